#include "ide/FindDialogPlace.h"

#include <algorithm>

namespace kv {

namespace {

// Room between the found text and the dialog, so the selection stays readable.
constexpr int Gap = 8;

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace

std::optional<int> FindDialogTop(const ScreenBox& dialog, const ScreenBox& found,
                                 const ScreenBox& workArea) {
    if (!Overlap(dialog, found)) return std::nullopt;
    const int height = dialog.Bottom - dialog.Top;
    const int below = found.Bottom + Gap;
    const int above = found.Top - Gap - height;
    if (below + height <= workArea.Bottom) return below;
    if (above >= workArea.Top) return above;
    // No side has room for all of it: the side with more, kept on the screen.
    const bool belowRoomier = workArea.Bottom - found.Bottom > found.Top - workArea.Top;
    return belowRoomier ? std::min(below, workArea.Bottom - height) : std::max(above, workArea.Top);
}

}  // namespace kv
