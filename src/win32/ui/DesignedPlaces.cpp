#include "win32/ui/DesignedPlaces.h"

#include "win32/ui/StoredFont.h"

namespace kv::ui {

void PlaceAsDesigned(HWND dialog, std::span<const ControlPlace> places, int clientWidth,
                     int clientHeight) {
    for (const ControlPlace& place : places)
        ::SetWindowPos(::GetDlgItem(dialog, place.Id), nullptr, Scaled(place.Left), Scaled(place.Top),
                       Scaled(place.Width), Scaled(place.Height), SWP_NOZORDER | SWP_NOACTIVATE);
    // The templates' "MS Sans Serif" 8 is a bitmap face, which lacks most
    // scaled sizes: scaled, the controls take the designed font as a pixel font.
    if (ScreenPixelsPerInch() != 96) {
        static const FontHandle scaledFont = MakePixelFont("MS Sans Serif", 11);
        for (const ControlPlace& place : places)
            ::SendDlgItemMessageA(dialog, place.Id, WM_SETFONT,
                                  reinterpret_cast<WPARAM>(scaledFont.Get()), FALSE);
    }
    RECT frame{0, 0, Scaled(clientWidth), Scaled(clientHeight)};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongA(dialog, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongA(dialog, GWL_EXSTYLE)));
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    ::SetWindowPos(dialog, nullptr, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                   (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kv::ui
