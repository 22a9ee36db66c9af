/*
 * Picks limits by resolution: 96 pixels per inch, caption 20 and menu 20 give height 85 and width
 * 640 to 1024.
 */
#include "ide/MainWindowSize.h"

namespace kv {

namespace {
constexpr std::int32_t MaxMainWidth = 1024;
}

MainWindowLimits MainWindowSize(std::int32_t pixelsPerInch, std::int32_t captionHeight,
                                std::int32_t menuHeight) {
    bool lowResolution = pixelsPerInch <= 100;
    std::int32_t baseHeight = lowResolution ? 45 : 56;
    return {captionHeight + menuHeight + baseHeight, lowResolution ? 640 : 800, MaxMainWidth};
}

}  // namespace kv
