// Check Script's findings: a small modeless window beside the editor that
// lists each line a run would stop at (line, text, message); a double click
// or Enter on one shows that line in the editor, F1 the help topic that
// explains it. It belongs to the text it checked: its caption says when the
// text has changed since.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ide/FindingLine.h"
#include "language/ScriptCheck.h"
#include "win32/ui/Window.h"

namespace kv {

class TCheckWin final : public ui::Window {
public:
    // chosen gets where the finding a person picked was found, help the
    // topic of the finding F1 was pressed on.
    TCheckWin(HWND owner, std::function<void(const FindingPlace&)> chosen,
              std::function<void(const std::string&)> help);

    // Lists the findings against the lines they were found in, and shows the window.
    void ShowFindings(const CheckReport& report, const std::vector<std::string>& lines);
    // The text has changed since the check.
    void MarkOutOfDate();
    bool OutOfDate() const { return outOfDate_; }
    // No findings, and out of sight: the script they were found in is gone.
    void Clear();
    HWND List() const { return list_; }

private:
    struct Row {
        CheckFinding Finding;
        FindingPlace Place;
        std::string Number;
        std::string ShownText;
    };

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The row selected, or -1.
    int SelectedRow() const;
    void PlaceBelowOwner();
    // The list asks for the cells it shows.
    const std::string& Cell(int row, int column) const;

    std::function<void(const FindingPlace&)> chosen_;
    std::function<void(const std::string&)> help_;
    HWND list_ = nullptr;
    std::vector<Row> rows_;
    bool outOfDate_ = false;
    std::wstring wideCell_;   // a cell asked for in UTF-16, kept while the list reads it
};

}  // namespace kv
