// What the run control needs from the environment's main window and editor:
// the script's text and name, the run controls, the marked line and the
// options of the Options menu.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ide/RunStates.h"
#include "win32/host/WinApi.h"

namespace kv {

class RunEnvironment {
public:
    virtual ~RunEnvironment() = default;

    virtual HWND MainWindow() = 0;
    virtual HWND EditorWindow() = 0;
    // The script's file name, or "Untitled.KVS".
    virtual std::string EditorCaption() = 0;
    // The text exactly as the editor holds it, lines ended by CR LF.
    virtual std::string EditorText() = 0;
    // The same text, for a caller that keeps it: an editor that holds a
    // copy of its text hands that over rather than copying it once more.
    virtual std::string TakeEditorText() { return EditorText(); }
    // The text's lines, the caller's own from then on.
    virtual std::vector<std::string> EditorLines() = 0;
    // One line (0-based) of the text; empty outside it. An editor that can
    // read a line without copying the whole text does so.
    virtual std::string EditorLine(std::int32_t index) {
        const std::vector<std::string> lines = EditorLines();
        if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return {};
        return lines[static_cast<std::size_t>(index)];
    }
    // Changes with every change of the editor's text; 0 when the editor
    // cannot tell, and then every debug run takes the lines afresh.
    virtual std::uint64_t EditorTextVersion() { return 0; }
    // Selects the line (0-based) and scrolls it into view.
    virtual void HighlightLine(std::int32_t index) = 0;
    // Run, Debug, Stop, Continue, Single Step and the editor's read-only
    // switch, as the run state shows them.
    virtual void SetRunButtons(const RunControls& controls) = 0;

    virtual bool MinimizeOnRun() = 0;
    virtual bool ShowListsInDebugWindow() = 0;
    virtual bool DebugWindowTopmost() = 0;
    // The debug window came up or went away: WatchBtn, the editor's
    // WatchVarItem and DBTopItem follow it.
    virtual void DebugWindowSwitched(bool shown) = 0;
};

}  // namespace kv
