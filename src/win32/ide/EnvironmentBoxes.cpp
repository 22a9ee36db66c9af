#include "win32/ide/EnvironmentBoxes.h"

#include "support/Product.h"
#include "win32/host/MessageBoxText.h"

namespace kv {

WarningBoxFunction WarningBoxCall = ShowWarningBox;

void ShowWarningBox(HWND owner, const std::string& text) {
    ::MessageBoxA(owner, FitMessageBoxText(text).c_str(), ProductName.c_str(),
                  MB_OK | MB_ICONWARNING);
}

}  // namespace kv
