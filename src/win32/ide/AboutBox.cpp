// TAboutBox: the program's icon, its name in bold and its version.
#include "support/Product.h"
#include "win32/host/ProcedureGuard.h"
#include "win32/ide/IdeDialogs.h"
#include "win32/ide/IdeIds.h"
#include "win32/host/Handles.h"

namespace kv {

namespace {

INT_PTR CALLBACK AboutBoxProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return GuardedProcedure<INT_PTR>(FALSE, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG: {
                ::SetDlgItemTextA(dialog, IDC_ABOUT_VERSION, ("Version " + ProductVersion).c_str());
                HWND product = ::GetDlgItem(dialog, IDC_ABOUT_PRODUCT);
                LOGFONTA font{};
                ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(product, WM_GETFONT, 0, 0)),
                             sizeof font, &font);
                font.lfWeight = FW_BOLD;
                HFONT bold = ::CreateFontIndirectA(&font);
                ::SendMessageA(product, WM_SETFONT, reinterpret_cast<WPARAM>(bold), FALSE);
                ::SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(bold));
                return TRUE;
            }
            case WM_COMMAND:
                if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) ::EndDialog(dialog, IDOK);
                return TRUE;
            case WM_DESTROY:
                FontHandle(reinterpret_cast<HFONT>(::GetWindowLongPtrA(dialog, DWLP_USER)));
                return FALSE;
            default:
                return FALSE;
        }
    });
}

}  // namespace

// Code that calls through this pointer can be given another function at run time.
AboutBoxFunction AboutBoxCall = ShowAboutBox;

void ShowAboutBox(HWND owner) {
    ::DialogBoxParamA(::GetModuleHandleA(nullptr), KV_ABOUTBOX, owner, AboutBoxProcedure, 0);
}

}  // namespace kv
