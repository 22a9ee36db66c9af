// Runs DIALOG scripts in this process on the real host, and reaches the real
// window and controls they build.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogs/DialogState.h"
#include "engine/EngineState.h"
#include "engine/Lifecycle.h"
#include "language/Language.h"
#include "win32/dialogs/DlgFormView.h"
#include "win32/dialogs/Win32DialogHost.h"

#include "Win32TestSupport.h"

#include <shlobj.h>

namespace kv::test {

class ScriptDialogTest : public ::testing::Test {
protected:
    Win32DialogHost host;

    void SetUp() override {
        SetHost(host);
        InstallLanguage();
        PrepareRun("");
    }
    void TearDown() override {
        // Whatever the test left open closes as at the end of a run.
        Engine().ScriptEnded = true;
        if (Dialog().DialogExists) host.ScriptDialogView().RequestClose();
    }

    // Runs the lines and pauses after them, so that the dialog stays up; the code.
    std::int32_t Run(std::vector<std::string> lines) {
        lines.push_back("BREAK");
        lines.push_back("REM");
        Engine().CurrentLine = 0;
        std::optional<FinishReport> report = RunScript(lines);
        lastCode = report ? report->Code : -1;
        Settle();
        return lastCode == 30 ? 0 : lastCode;
    }

    TDlgForm& Form() {
        TDlgForm* form = static_cast<Win32DialogView&>(host.ScriptDialogView()).Form();
        if (!form) throw std::runtime_error("no dialog window");
        return *form;
    }
    HWND Window() { return Form().Handle(); }
    HWND Control(const std::string& name) {
        std::int32_t position = FindControl(name);
        if (position == 0) throw std::runtime_error("no control " + name);
        return Form().At(position).Handle;
    }
    void Settle() {
        FlushEvents(0, [this](MSG& message) { return host.TranslateWindowMessage(message); });
    }
    // The control's rectangle in the window's client coordinates.
    RECT ClientRect(HWND control) {
        RECT rect{};
        ::GetWindowRect(control, &rect);
        ::MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    // A letter variable of the run.
    std::string& Var(char name) {
        return Engine().Variables[static_cast<std::size_t>(name - 'A' + 10)];
    }

    std::int32_t lastCode = -1;
};

inline std::string ClassOf(HWND window) {
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

inline std::string TextOf(HWND window) {
    char text[512] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

inline LOGFONTA FontOf(HWND window) {
    LOGFONTA font{};
    auto handle = reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0));
    ::GetObjectA(handle, sizeof font, &font);
    return font;
}

// A drop as the shell posts it: a DROPFILES block with the names after it.
inline HGLOBAL MakeDrop(const std::vector<std::string>& files) {
    std::string names;
    for (const std::string& file : files) names += file + '\0';
    names += '\0';
    HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + names.size());
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size());
    ::GlobalUnlock(memory);
    return memory;
}

}  // namespace kv::test
