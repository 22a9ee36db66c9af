// Where the find dialog stands after a find: where it was, unless it would
// cover the text just found; then just below that text, or else just above
// it, inside the work area.
#pragma once

#include <optional>

namespace kv {

// Screen rectangles: right and bottom are one past the last pixel.
struct ScreenBox {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The dialog's new top, or nothing when it may stay.
std::optional<int> FindDialogTop(const ScreenBox& dialog, const ScreenBox& found,
                                 const ScreenBox& workArea);

}  // namespace kv
