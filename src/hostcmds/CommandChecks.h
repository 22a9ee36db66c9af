// Error checks that the host commands share.
#pragma once

#include "engine/EngineState.h"
#include "engine/Errors.h"

namespace kv {

// True once the line has set an error code; a command then leaves the system
// as it is.
inline bool ErrorSet() { return Engine().ErrorCode != 0; }

// Error 14 for an unknown sub-command or name, unless an error is set already.
inline void SetInvalidParameter() {
    if (!ErrorSet()) Engine().ErrorCode = Err::InvalidParameter;
}

}  // namespace kv
