#include "win32/ide/EnvironmentBoxes.h"

#include "support/Product.h"

namespace kv {

WarningBoxFunction WarningBoxCall = ShowWarningBox;
HelpTopicFunction HelpTopicCall = ShowHelpTopic;

void ShowWarningBox(HWND owner, const std::string& text) {
    ::MessageBoxA(owner, text.c_str(), ProductName.c_str(), MB_OK | MB_ICONWARNING);
}

void ShowHelpTopic(HWND owner, const std::string& topic) {
    std::string text = "Help on \"" + topic + "\" is not available yet: this version has no help viewer.";
    ::MessageBoxA(owner, text.c_str(), ProductName.c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace kv
