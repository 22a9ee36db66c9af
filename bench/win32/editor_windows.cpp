// The environment's editor under Wine, in the real main window and editor:
// start-up to a shown main window, opening a 2 MB script of 60,000 lines,
// finding a word on its last line from the top, Replace All of 10,000
// occurrences, and typing a character in the middle of the script until the
// editor has painted it, coloured and plain. Prints each figure with its
// goal; the best of the runs. Exits with 1 when a step did not do its work
// or a figure missed its goal.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "WindowBench.h"
#include "win32/host/WinApi.h"

#include <commctrl.h>
#include <dlgs.h>

#include "language/Language.h"
#include "win32/host/Handles.h"
#include "win32/host/Win32Host.h"
#include "win32/ide/EnvironmentBoxes.h"
#include "win32/ide/IdeDialogs.h"
#include "win32/ide/IdeIds.h"
#include "win32/ide/MainWin.h"
#include "win32/ide/ScriptColours.h"
#include "win32/ide/ScriptWin.h"

namespace {

constexpr int Runs = 3;
constexpr int Lines = 60'000;
constexpr int Occurrences = 10'000;
constexpr char LastWord[] = "ZEBRAWORD";
// Its command word is none until an "I" is typed before it.
constexpr int TypedLine = Lines / 2 + 1;
constexpr char UntypedCommand[] = "NFO %A";
constexpr int Typings = 20;

using kv::bench::Now;
using kv::bench::Settle;

// 60,000 lines of about 35 bytes; every sixth line holds "foo" for Replace
// All, only the last one the word the search looks for, and the one in the
// middle a command word that typing completes.
std::string WriteScript() {
    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    std::string name = std::string(folder) + "kvbench_editor.kvs";
    std::ofstream file(name, std::ios::binary);
    for (int i = 0; i < Lines - 1; ++i) {
        if (i == TypedLine)
            file << UntypedCommand << " REM typed line " << i << "\r\n";
        else if (i % 6 == 0 && i / 6 < Occurrences)
            file << "%A = @SUCC(%A) REM foo line " << i << "\r\n";
        else
            file << "%B = @LEN(%A) REM plain line " << i << "\r\n";
    }
    file << "INFO " << LastWord << "\r\n";
    return name;
}

// Where the line's row starts in the control's client area.
int RowTop(HWND control, std::int32_t line) {
    const auto offset = ::SendMessageA(control, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    return static_cast<int>(HIWORD(::SendMessageA(control, EM_POSFROMCHAR, static_cast<WPARAM>(offset), 0)));
}

// Whether a pixel of the colour is painted in the line's row of the control,
// read from the screen in one copy.
bool RowShows(HWND control, std::int32_t line, COLORREF colour) {
    const int top = RowTop(control, line), height = RowTop(control, line + 1) - top;
    RECT client{};
    ::GetClientRect(control, &client);
    if (height <= 0 || client.right <= 0) return false;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, client.right, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    kv::BitmapHandle row(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    kv::CreatedDCHandle memory(::CreateCompatibleDC(nullptr));
    {
        kv::SelectedObject selected(memory.Get(), row.Get());
        kv::WindowDC screen(control);
        ::BitBlt(memory.Get(), 0, 0, client.right, height, screen.Get(), 0, top, SRCCOPY);
    }
    const DWORD wanted = static_cast<DWORD>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
    const auto* pixels = static_cast<const DWORD*>(bits);
    return std::any_of(pixels, pixels + client.right * height,
                       [wanted](DWORD pixel) { return (pixel & 0xFFFFFF) == wanted; });
}

COLORREF FirstRunColour(std::string_view line) {
    std::vector<kv::ui::TextEditColourRun> runs;
    kv::ScriptColourer()(line, runs);
    return runs.empty() ? ::GetSysColor(COLOR_WINDOWTEXT) : static_cast<COLORREF>(runs.front().Colour);
}

// Paints whatever the editor window and its controls have left to paint.
void Paint(HWND window) { ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

// The best time from an "I" typed before the middle line's command word
// until the editor has painted it; worked stays true only when the
// character arrived and the line's colours turned from an invalid command
// to a command (none of either when colouring is off). Backspace takes the
// character back before the next one, outside the time.
double TimeTyping(kv::TScriptWin& editor, bool colouring, bool& worked) {
    kv::EditorControl& text = editor.Editor();
    const HWND control = text.Handle();
    text.SetColouring(colouring);
    text.Select(text.LineStart(TypedLine), 0);
    text.ScrollCaretIntoView();
    // Scrolled on until the line, now the last in view, is halfway down, where a person works.
    const int top = RowTop(control, TypedLine), rowHeight = RowTop(control, TypedLine + 1) - top;
    if (rowHeight > 0) ::SendMessageA(control, EM_LINESCROLL, 0, top / rowHeight / 2);
    ::SetFocus(control);
    Settle();
    Paint(editor.Handle());
    const COLORREF command = FirstRunColour("INFO"), invalid = FirstRunColour("FROB");
    worked = worked && ::IsWindowVisible(control) && RowShows(control, TypedLine, invalid) == colouring;
    double best = 1e9;
    for (int i = 0; i < Typings; ++i) {
        const double start = Now();
        ::SendMessageA(control, WM_CHAR, 'I', 1);
        Paint(editor.Handle());
        best = std::min(best, Now() - start);
        worked = worked && text.Line(TypedLine).starts_with(std::string("I") + UntypedCommand) &&
                 RowShows(control, TypedLine, command) == colouring && !RowShows(control, TypedLine, invalid);
        ::SendMessageA(control, WM_CHAR, '\b', 1);
        Paint(editor.Handle());
        worked = worked && text.Line(TypedLine).starts_with(UntypedCommand);
    }
    return best;
}

// Prints the figure beside its goal; false when it missed it.
bool Report(const char* what, double seconds, double goal) {
    const bool met = seconds < goal;
    std::printf("  %-46s %9.2f ms  (goal: under %.0f ms)%s\n", what, seconds * 1000, goal * 1000,
                met ? "" : "  MISSED");
    return met;
}

}  // namespace

int main() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    kv::Win32Host host;
    kv::SetHost(host);
    kv::InstallLanguage();
    kv::WarningBoxCall = [](HWND, const std::string& text) {
        std::fprintf(stderr, "warning: %s\n", text.c_str());
    };
    kv::QuestionBoxCall = [](HWND, const std::string&) { return false; };
    const std::string script = WriteScript();

    double startUp = 1e9, open = 1e9, find = 1e9, replaceAll = 1e9, typed = 1e9, typedPlain = 1e9;
    bool worked = true;
    for (int run = 0; run < Runs; ++run) {
        double start = Now();
        auto main = std::make_unique<kv::TMainWin>(host, [] {});
        ::ShowWindow(main->Handle(), SW_SHOW);
        ::UpdateWindow(main->Handle());
        startUp = std::min(startUp, Now() - start);
        Settle();

        start = Now();
        main->OpenDroppedFile(script);
        open = std::min(open, Now() - start);
        kv::EditorControl& text = main->Editor().Editor();
        worked = worked && text.LineCount() == Lines + 1;

        // Maximised, as on a person's screen: a paint's cost grows with the view.
        // The placement is put back, since the editor stores it as it closes.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        ::GetWindowPlacement(main->Editor().Handle(), &placement);
        ::ShowWindow(main->Editor().Handle(), SW_MAXIMIZE);
        typed = std::min(typed, TimeTyping(main->Editor(), true, worked));
        typedPlain = std::min(typedPlain, TimeTyping(main->Editor(), false, worked));
        ::SetWindowPlacement(main->Editor().Handle(), &placement);
        text.SetColouring(true);

        text.Select(0, 0);
        start = Now();
        bool found = main->Editor().FindInEditor(LastWord, kv::SearchOptions{});
        find = std::min(find, Now() - start);
        worked = worked && found && text.LineOfOffset(text.Selection().Start) == Lines - 1;

        text.Select(0, 0);
        ::SendMessageA(main->Handle(), WM_COMMAND, IDM_SEARCH, 0);
        HWND dialog = main->Editor().FindDialog();
        ::SetDlgItemTextA(dialog, edt1, "foo");
        ::SetDlgItemTextA(dialog, edt2, "bar");
        start = Now();
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(psh2, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, psh2)));
        replaceAll = std::min(replaceAll, Now() - start);
        worked = worked && text.Text().find("foo") == std::string::npos;
        main.reset();
        Settle();
    }
    ::DeleteFileA(script.c_str());

    std::printf("The environment's editor under Wine (best of %d)\n", Runs);
    bool met = Report("start-up to a shown main window", startUp, 0.300);
    met = Report("open a 2 MB, 60000-line script", open, 0.300) && met;
    met = Report("find a word on the last line from the top", find, 0.020) && met;
    met = Report("Replace All of 10000 occurrences", replaceAll, 1.0) && met;
    met = Report("type a character mid-script, coloured, painted", typed, 0.005) && met;
    std::printf("  %-46s %9.2f ms\n", "  the same with colouring off", typedPlain * 1000);
    if (!worked) std::fprintf(stderr, "bench: a step of the editor benchmark did not do its work\n");
    if (!met) std::fprintf(stderr, "bench: a figure of the editor benchmark missed its goal\n");
    return worked && met ? 0 : 1;
}
