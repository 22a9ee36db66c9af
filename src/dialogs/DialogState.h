// State of the one script dialog a run may build.
#pragma once

namespace kv {

struct DialogState {
    bool DialogShowing = false;
    bool StayOnTop = false;
};

// The process-wide dialog state.
DialogState& Dialog();

}  // namespace kv
