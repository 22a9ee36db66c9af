#include "win32/ide/ErrorDlg.h"

#include <algorithm>

#include "ide/HelpTopics.h"
#include "support/BoxText.h"
#include "win32/host/ProcedureGuard.h"
#include "win32/ide/IdeHelp.h"
#include "win32/ide/ErrorDialogIds.h"
#include "win32/ui/DesignedPlaces.h"
#include "win32/ui/StoredFont.h"

namespace kv {

namespace {

// The inside of the window only; PlaceAsDesigned adds the frame and caption.
constexpr int ClientWidth = 432, ClientHeight = 158;
// The three labels are right-aligned and end where the fields begin; they
// start after the picture, so that a wider font still fits.
constexpr int LabelLeft = 60, LabelRight = 122;
constexpr int LabelHeight = 13;

// As designed, in pixels at 96 pixels per inch.
constexpr ui::ControlPlace DesignPlaces[] = {
    {KV_ERRORDLG_BEVEL, 8, 8, 413, 101},
    {KV_ERRORDLG_IMAGE, 24, 24, 32, 32},
    {KV_ERRORDLG_LINENO_LABEL, LabelLeft, 24, LabelRight - LabelLeft, LabelHeight},
    {KV_ERRORDLG_COMMAND_LABEL, LabelLeft, 40, LabelRight - LabelLeft, LabelHeight},
    {KV_ERRORDLG_ERRMSG_LABEL, LabelLeft, 68, LabelRight - LabelLeft, LabelHeight},
    {KV_ERRORDLG_LINENO, 128, 24, 280, LabelHeight},
    {KV_ERRORDLG_COMMAND, 128, 40, 280, 24},
    {KV_ERRORDLG_ERRMSG, 128, 68, 280, 26},
    {IDOK, 102, 124, 75, 25},
    {KV_ERRORDLG_HELP, 250, 124, 75, 25},
};

// The two rows of a field that a long line or message fills, with "..."
// where it was cut: a static control given a text far too long for it
// shows nothing at all.
void SetFittingText(HWND dialog, int id, const std::string& text) {
    HWND field = ::GetDlgItem(dialog, id);
    RECT place{};
    ::GetClientRect(field, &place);
    const TEXTMETRICA font = ui::ControlTextMetrics(field);
    // Wrapping at words leaves rows short of the field's width.
    const LONG across = place.right * 4 / 5 / std::max<LONG>(font.tmAveCharWidth, 1);
    // A row shown in part counts: the line's field shows two.
    const LONG rows = (place.bottom + font.tmHeight / 2) / std::max<LONG>(font.tmHeight, 1);
    ::SetWindowTextA(field, FitBoxText(text, static_cast<std::size_t>(std::max<LONG>(rows, 1)),
                                       static_cast<std::size_t>(std::max<LONG>(across, 1)))
                                .c_str());
}

}  // namespace

ErrorDialogFunction ErrorDialogCall = ShowErrorDialog;

// The temporary lives until ShowModal returns, which is after the dialog has closed, so the
// pointer given to Procedure stays valid.
void ShowErrorDialog(HWND owner, const ErrorDialogTexts& texts) { TErrorDlg(texts).ShowModal(owner); }

void TErrorDlg::ShowModal(HWND owner) {
    ::DialogBoxParamA(::GetModuleHandleA(nullptr), KV_ERRORDLG_DIALOG, owner, Procedure,
                      reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK TErrorDlg::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedProcedure<INT_PTR>(FALSE, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG: {
                const auto* self = reinterpret_cast<const TErrorDlg*>(lParam);
                ui::PlaceAsDesigned(dialog, DesignPlaces, ClientWidth, ClientHeight);
                // The system's picture at the scaled size, not its 32 pixels.
                const int iconSize = ui::Scaled(32);
                ::SendDlgItemMessageA(dialog, KV_ERRORDLG_IMAGE, STM_SETICON,
                                      reinterpret_cast<WPARAM>(::LoadImageA(
                                          nullptr, IDI_ERROR, IMAGE_ICON, iconSize, iconSize, LR_SHARED)),
                                      0);
                ::SetWindowLongPtrA(dialog, DWLP_USER, lParam);
                ::SetDlgItemTextA(dialog, KV_ERRORDLG_LINENO, self->texts_.LineNo.c_str());
                ::SetDlgItemTextA(dialog, KV_ERRORDLG_ERRMSG_LABEL,
                                  ErrorCodeLabel(self->texts_.Code).c_str());
                SetFittingText(dialog, KV_ERRORDLG_COMMAND, self->texts_.Command);
                SetFittingText(dialog, KV_ERRORDLG_ERRMSG, self->texts_.ErrMsg);
                return TRUE;   // the focus goes to OK
            }
            case WM_COMMAND:
                switch (LOWORD(wParam)) {
                    case IDOK:
                    case IDCANCEL:
                        ::EndDialog(dialog, IDOK);
                        return TRUE;
                    case KV_ERRORDLG_HELP: {
                        const auto* self =
                            reinterpret_cast<const TErrorDlg*>(::GetWindowLongPtrA(dialog, DWLP_USER));
                        HelpCall(dialog, HelpCommand::Topic, ErrorHelpTopic(self->texts_.Code));
                        return TRUE;
                    }
                    default: return FALSE;
                }
            default: return FALSE;
        }
    });
}

}  // namespace kv
