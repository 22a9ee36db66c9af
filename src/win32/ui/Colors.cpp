/*
 * Resolves kept colours at each call, so 0x8000000F follows the system's current colour 15.
 */
#include "win32/ui/Colors.h"

namespace kv::ui {

COLORREF ColorOf(std::uint32_t kept) {
    if ((kept & 0xFF000000u) == 0x80000000u) return ::GetSysColor(static_cast<int>(kept & 0xFF));
    return static_cast<COLORREF>(kept & 0x00FFFFFFu);
}

}  // namespace kv::ui
