/*
 * Holds the one engine state, built on the first call.
 */
#include "engine/EngineState.h"

namespace kv {

EngineState& Engine() {
    static EngineState state;
    return state;
}

}  // namespace kv
