// The main window's size limits: a bar of fixed height whose width the user
// may change within limits that depend on the screen's resolution.
#pragma once

#include <cstdint>

namespace kv {

struct MainWindowLimits {
    std::int32_t FixedHeight = 0;   // outer height
    std::int32_t MinWidth = 0;
    std::int32_t MaxWidth = 0;
};

MainWindowLimits MainWindowSize(std::int32_t pixelsPerInch, std::int32_t captionHeight,
                                std::int32_t menuHeight);

}  // namespace kv
