#include "ide/MainWindowSize.h"

#include <algorithm>

namespace kv {

namespace {
constexpr std::int32_t MaxMainWidth = 1024;

// Above 120 pixels per inch the toolbar, scaled with the screen, needs more
// than the fixed sizes of the two classic resolutions: the 96-pixel sizes
// scaled, which at 120 are those fixed sizes.
std::int32_t AtLeastScaled(std::int32_t fixed, std::int32_t at96, std::int32_t pixelsPerInch) {
    return std::max(fixed, at96 * pixelsPerInch / 96);
}
}

MainWindowLimits MainWindowSize(std::int32_t pixelsPerInch, std::int32_t captionHeight,
                                std::int32_t menuHeight) {
    if (pixelsPerInch <= 100) return {captionHeight + menuHeight + 45, 640, MaxMainWidth};
    const std::int32_t minWidth = AtLeastScaled(800, 640, pixelsPerInch);
    return {captionHeight + menuHeight + AtLeastScaled(56, 45, pixelsPerInch), minWidth,
            std::max(MaxMainWidth, minWidth)};
}

}  // namespace kv
