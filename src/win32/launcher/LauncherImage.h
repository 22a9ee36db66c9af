// The launcher program whole, as the build linked and checked it: the first
// block of every built executable.
#pragma once

#include <cstddef>
#include <string_view>

namespace kv {

inline constexpr std::size_t LauncherImageSize = 9216;
extern const unsigned char LauncherImage[LauncherImageSize];

inline std::string_view LauncherImageBytes() {
    return {reinterpret_cast<const char*>(LauncherImage), LauncherImageSize};
}

}  // namespace kv
