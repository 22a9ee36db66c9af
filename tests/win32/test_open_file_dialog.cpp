// The real open-file dialog, answered from a second thread: the filter list
// it shows, a file name typed and OK pressed, and Cancel.
#include <gtest/gtest.h>

#include <vector>

#include "ModalDriver.h"
#include "Win32TestSupport.h"

#include <dlgs.h>
#include "win32/ui/OpenFileDialog.h"

namespace kv {
namespace {

using test::ModalDriver;

struct Seen {
    std::vector<std::string> Filters;
    std::string StartName;
};

// Runs the dialog; the driver reads it, types the name (when not empty) and
// presses OK, or Cancel for an empty name.
std::optional<std::string> Answer(OpenFileRequest& request, const std::string& name, Seen& seen) {
    ModalDriver driver(request.Title, [&](HWND dialog) {
        seen.Filters = test::FilterEntries(dialog);
        seen.StartName = test::WindowText(test::FileNameField(dialog));
        if (name.empty()) {
            test::PressButton(dialog, IDCANCEL);
            return;
        }
        ::SendMessageA(test::FileNameField(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
        test::PressButton(dialog, IDOK);
    });
    return RunOpenFileDialog(nullptr, request);
}

TEST(OpenFileDialogTest, ChoosesAFileAndStartsWithItNextTime) {
    test::TempFolder folder;
    const std::string file = folder.AddFile("a.txt", "x");
    char before[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, before);
    OpenFileRequest request;
    request.Title = "Open Test";
    request.Filters = {{"Text", "*.txt"}, {"Any", "Any"}};
    Seen seen;
    EXPECT_EQ(Answer(request, file, seen), std::optional<std::string>(file));
    EXPECT_EQ(seen.Filters, (std::vector<std::string>{"Text", "Any"}));
    EXPECT_EQ(request.FileName, file);
    char after[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, after);
    EXPECT_STREQ(after, before);   // the script's directory is left alone

    Seen again;
    EXPECT_EQ(Answer(request, "", again), std::nullopt);
    EXPECT_NE(again.StartName.find("a.txt"), std::string::npos) << again.StartName;
    EXPECT_EQ(request.FileName, file);   // a cancel keeps the last choice
}

}  // namespace
}  // namespace kv
