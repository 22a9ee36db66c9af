// Check Script's findings: a small modeless window beside the editor that
// lists each line a run would stop at (line, text, message); a double click
// or Enter on one shows that line in the editor, F1 the help topic that
// explains it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "language/ScriptCheck.h"
#include "win32/ui/Window.h"

namespace kv {

class TCheckWin final : public ui::Window {
public:
    // chosen gets the 0-based index of the line a person picked, help the
    // topic of the finding F1 was pressed on.
    TCheckWin(HWND owner, std::function<void(std::int32_t)> chosen,
              std::function<void(const std::string&)> help);

    // Lists the findings against the lines they were found in, and shows the window.
    void ShowFindings(const CheckReport& report, const std::vector<std::string>& lines);
    HWND List() const { return list_; }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The row selected, or -1.
    int SelectedRow() const;
    void PlaceBelowOwner();

    std::function<void(std::int32_t)> chosen_;
    std::function<void(const std::string&)> help_;
    HWND list_ = nullptr;
    std::vector<CheckFinding> findings_;   // by row
};

}  // namespace kv
