/*
 * Puts up the warning boxes as message boxes that return once the person has answered; the narrow
 * text goes through FitMessageBoxText first, the wide one is passed on as it is.
 */
#include "win32/ide/EnvironmentBoxes.h"

#include "support/Product.h"
#include "win32/host/AnsiText.h"
#include "win32/host/MessageBoxText.h"

namespace kv {

WarningBoxFunction WarningBoxCall = ShowWarningBox;
WideWarningBoxFunction WideWarningBoxCall = ShowWideWarningBox;

void ShowWarningBox(HWND owner, const std::string& text) {
    ::MessageBoxA(owner, FitMessageBoxText(text).c_str(), ProductName.c_str(),
                  MB_OK | MB_ICONWARNING);
}

void ShowWideWarningBox(HWND owner, const std::wstring& text) {
    ::MessageBoxW(owner, text.c_str(), FromAnsi(ProductName).c_str(), MB_OK | MB_ICONWARNING);
}

}  // namespace kv
