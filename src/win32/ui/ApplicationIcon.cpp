/*
 * Looks for MAINICON in the program's own module before trying the system's icon.
 */
#include "win32/ui/ApplicationIcon.h"

namespace kv::ui {

HICON ApplicationIcon() {
    HICON icon = ::LoadIconA(::GetModuleHandleA(nullptr), "MAINICON");
    return icon ? icon : ::LoadIconA(nullptr, IDI_APPLICATION);
}

}  // namespace kv::ui
