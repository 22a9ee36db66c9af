#include "win32/ide/ErrorDlg.h"

#include "win32/ide/EnvironmentBoxes.h"
#include "win32/ide/ErrorDialogIds.h"

namespace kv {

namespace {
constexpr char ErrorMessagesTopic[] = "Error_Messages";
}

ErrorDialogFunction ErrorDialogCall = ShowErrorDialog;

void ShowErrorDialog(HWND owner, const ErrorDialogTexts& texts) { TErrorDlg(texts).ShowModal(owner); }

void TErrorDlg::ShowModal(HWND owner) {
    ::DialogBoxParamA(::GetModuleHandleA(nullptr), KV_ERRORDLG_DIALOG, owner, Procedure,
                      reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK TErrorDlg::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            const auto* self = reinterpret_cast<const TErrorDlg*>(lParam);
            ::SendDlgItemMessageA(dialog, KV_ERRORDLG_IMAGE, STM_SETICON,
                                  reinterpret_cast<WPARAM>(::LoadIconA(nullptr, IDI_ERROR)), 0);
            ::SetDlgItemTextA(dialog, KV_ERRORDLG_LINENO, self->texts_.LineNo.c_str());
            ::SetDlgItemTextA(dialog, KV_ERRORDLG_COMMAND, self->texts_.Command.c_str());
            ::SetDlgItemTextA(dialog, KV_ERRORDLG_ERRMSG, self->texts_.ErrMsg.c_str());
            return TRUE;   // the focus goes to OK
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                case IDCANCEL:
                    ::EndDialog(dialog, IDOK);
                    return TRUE;
                case KV_ERRORDLG_HELP:
                    HelpTopicCall(dialog, ErrorMessagesTopic);
                    return TRUE;
                default: return FALSE;
            }
        default: return FALSE;
    }
}

}  // namespace kv
