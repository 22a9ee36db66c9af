/*
 * Turns the engine's signed setting into a byte count; the sign test precedes the cast, which
 * would make -1 huge.
 */
#include "hostcmds/RegistryAccess.h"

#include <algorithm>

#include "engine/EngineState.h"

namespace kv {

std::size_t RegistryBufferBytes() {
    const std::int32_t size = Engine().RegistryBufferSize;
    if (size < 0) return DefaultRegistryBufferBytes;   // NotANumber is negative too
    return std::min(static_cast<std::size_t>(size), MaxRegistryBufferBytes);
}

}  // namespace kv
