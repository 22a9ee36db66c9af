// Check Script's findings: a small modeless window beside the editor that
// lists each line a run would stop at (line, text, message); a double click
// or Enter on one shows that line in the editor.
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
    // chosen gets the 0-based index of the line a person picked.
    TCheckWin(HWND owner, std::function<void(std::int32_t)> chosen);

    // Lists the findings against the lines they were found in, and shows the window.
    void ShowFindings(const CheckReport& report, const std::vector<std::string>& lines);
    HWND List() const { return list_; }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ChooseSelected();
    void PlaceBelowOwner();

    std::function<void(std::int32_t)> chosen_;
    HWND list_ = nullptr;
    std::vector<std::int32_t> lines_;   // the finding's 0-based line, by row
};

}  // namespace kv
