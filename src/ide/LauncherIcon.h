// The icon that goes into a built executable: the launcher holds one image
// of 32 x 32 pixels in the standard 16 colours with its mask, so an icon
// file of any current form is converted to that.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// An icon file of the launcher's one form (BuiltExecutable.h) made from the
// given icon file: a file of that form itself, unchanged; otherwise its
// 32 x 32 image, or the nearest size scaled, in the nearest of the standard
// 16 colours. Nothing when the file holds no image that can be read.
std::optional<std::string> LauncherIconFileFrom(std::string_view iconFile);

// The launcher's own icon as an icon file of that form.
std::string LauncherOwnIconFile(std::string_view launcher);

}  // namespace kv
