#include "dialogs/DialogState.h"

namespace kv {

DialogState& Dialog() {
    static DialogState state;
    return state;
}

}  // namespace kv
