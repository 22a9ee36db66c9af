/*
 * Runs a modal dialog from a template and hands back the text typed into it. RunInputBox keeps the
 * session on its own stack and passes its address through DialogBoxParamA; WM_INITDIALOG stores
 * that address in DWLP_USER, where later messages find it. OK writes the answer before it ends the
 * dialog, so an unset answer means that the box was cancelled or could not be shown.
 */
#include "win32/ui/InputBox.h"

#include "win32/host/ProcedureGuard.h"
#include "win32/ui/InputBoxIds.h"
#include "win32/ui/Window.h"

namespace kv {

InputBoxFunction InputBoxCall = RunInputBox;

namespace {

struct InputBoxSession {
    const InputBoxRequest& Request;
    std::optional<std::string> Answer;
};

void CentreOnScreen(HWND dialog) {
    RECT box{};
    ::GetWindowRect(dialog, &box);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    ::SetWindowPos(dialog, nullptr, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                   (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string ItemText(HWND dialog, int item) {
    HWND control = ::GetDlgItem(dialog, item);
    // GetWindowTextA counts the ending zero in the room it is given. For "abc" the buffer holds 4
    // characters, 3 are reported as copied, and the resize drops the zero.
    std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(control)) + 1, '\0');
    const int length = ::GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

INT_PTR HandleInputBoxMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Still null for messages sent before WM_INITDIALOG, such as WM_SETFONT; they must leave the
    // session alone.
    auto* session = reinterpret_cast<InputBoxSession*>(::GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG: {
            session = reinterpret_cast<InputBoxSession*>(lParam);
            ::SetWindowLongPtrA(dialog, DWLP_USER, lParam);
            ::SetWindowTextA(dialog, session->Request.Caption.c_str());
            ::SetDlgItemTextA(dialog, KV_INPUTBOX_PROMPT, session->Request.Prompt.c_str());
            HWND value = ::GetDlgItem(dialog, KV_INPUTBOX_VALUE);
            ::SendMessageA(value, EM_LIMITTEXT, InputBoxTextLimit, 0);
            ::SetWindowTextA(value, session->Request.DefaultText.c_str());
            CentreOnScreen(dialog);
            return TRUE;   // the field, the first tab stop, gets the focus with its text selected
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    // Read while the field still exists. An empty field gives an empty string,
                    // which callers can tell from the nothing of a cancelled box.
                    session->Answer = ItemText(dialog, KV_INPUTBOX_VALUE);
                    ::EndDialog(dialog, IDOK);
                    return TRUE;
                // Escape and the close box arrive here too, through the dialog manager.
                case IDCANCEL:
                    ::EndDialog(dialog, IDCANCEL);
                    return TRUE;
                default: return FALSE;
            }
        default: return FALSE;
    }
}

INT_PTR CALLBACK InputBoxProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedProcedure<INT_PTR>(
        FALSE, [&] { return HandleInputBoxMessage(dialog, message, wParam, lParam); });
}

}  // namespace

std::optional<std::string> RunInputBox(const InputBoxRequest& request) {
    InputBoxSession session{request, std::nullopt};
    ::DialogBoxParamA(::GetModuleHandleA(nullptr), KV_INPUTBOX_DIALOG, request.Owner,
                      InputBoxProcedure, reinterpret_cast<LPARAM>(&session));
    return session.Answer;
}

}  // namespace kv
