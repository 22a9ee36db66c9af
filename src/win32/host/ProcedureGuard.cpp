#include "win32/host/ProcedureGuard.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "win32/host/WinApi.h"

namespace kv {

namespace {

UiExceptionHandler& Handler() {
    static UiExceptionHandler handler = [](const std::exception& error) {
        std::string text = std::string("Program error: ") + error.what();
        // Unattended runs (KV_NO_UI set, as KVRUN.EXE knows it) must not wait on a box.
        char value[8];
        if (::GetEnvironmentVariableA("KV_NO_UI", value, sizeof value) > 0) {
            std::fprintf(stderr, "%s\n", text.c_str());
            return;
        }
        ::MessageBoxA(nullptr, text.c_str(), "Kestovane", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    };
    return handler;
}

}  // namespace

void SetUiExceptionHandler(UiExceptionHandler handler) { Handler() = std::move(handler); }

void ReportUiException(const std::exception& error) {
    try {
        Handler()(error);
    } catch (...) {
        // The handler itself failed; there is nobody left to tell.
    }
}

void ReportUnknownUiException() { ReportUiException(std::runtime_error("Unknown failure in a window")); }

}  // namespace kv
