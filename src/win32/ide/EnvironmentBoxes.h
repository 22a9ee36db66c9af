// The environment's warning box, through a call that tests replace to
// answer without a window.
#pragma once

#include <string>

#include "win32/host/WinApi.h"

namespace kv {

// A warning box titled with the application's title.
using WarningBoxFunction = void (*)(HWND owner, const std::string& text);
extern WarningBoxFunction WarningBoxCall;
void ShowWarningBox(HWND owner, const std::string& text);
// The same box for a text in Unicode: one that names what the code page lacks.
using WideWarningBoxFunction = void (*)(HWND owner, const std::wstring& text);
extern WideWarningBoxFunction WideWarningBoxCall;
void ShowWideWarningBox(HWND owner, const std::wstring& text);

}  // namespace kv
