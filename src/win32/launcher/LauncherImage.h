// The launcher program whole, as the build linked and checked it: the first
// block of every built executable.
#pragma once

#include <string_view>

#include "ide/BuiltExecutable.h"

namespace kv {

extern const unsigned char LauncherImage[LauncherSize];

inline std::string_view LauncherImageBytes() {
    return {reinterpret_cast<const char*>(LauncherImage), LauncherSize};
}

}  // namespace kv
