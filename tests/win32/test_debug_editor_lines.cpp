// The editor's text and lines, which a debug run takes, follow every change
// of its text; HighlightLine marks lines by the control's own index.
#include <gtest/gtest.h>

#include <memory>

#include "Win32TestSupport.h"
#include "win32/host/Win32Host.h"
#include "win32/ide/ScriptWin.h"

namespace kv::test {
namespace {

class EditorLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetHost(host);
        window = std::make_unique<TScriptWin>(mainWindow.Handle(), [] { return false; });
    }

    Win32Host host;
    ProbeWindow mainWindow;
    std::unique_ptr<TScriptWin> window;
    TScriptWin& editor() { return *window; }
    HWND Text() { return editor().Editor().Handle(); }
};

TEST_F(EditorLinesTest, LinesFollowEveryChange) {
    using Lines = std::vector<std::string>;
    editor().Editor().SetText("a\r\nb");
    EXPECT_EQ(editor().Lines(), (Lines{"a", "b"}));

    ::SendMessageA(Text(), EM_SETSEL, 4, 4);
    ::SendMessageA(Text(), WM_CHAR, 'c', 0);   // typed
    EXPECT_EQ(editor().Lines(), (Lines{"a", "bc"}));

    ::SendMessageA(Text(), EM_SETSEL, 0, 0);
    ::SendMessageA(Text(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("BREAK\r\n"));
    EXPECT_EQ(editor().Lines(), (Lines{"BREAK", "a", "bc"}));

    ::SendMessageA(Text(), EM_UNDO, 0, 0);
    EXPECT_EQ(editor().Lines(), (Lines{"a", "bc"}));

    // Set from outside, which sends no change notice for a multi-line control.
    ::SendMessageA(Text(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x\r\ny\r\nz"));
    EXPECT_EQ(editor().Lines(), (Lines{"x", "y", "z"}));
}

// A debug run takes the text the editor keeps; the editor's own reading of it
// goes to the control again.
TEST_F(EditorLinesTest, TakenTextLeavesTheEditorItsText) {
    EditorControl& control = editor().Editor();
    control.SetText("a\r\nb");
    EXPECT_EQ(control.TakeText(), "a\r\nb");
    EXPECT_EQ(control.Text(), "a\r\nb");
    EXPECT_EQ(control.TakeText(), "a\r\nb") << "taken when it was not kept";
    ::SendMessageA(Text(), EM_SETSEL, 4, 4);
    ::SendMessageA(Text(), WM_CHAR, 'c', 0);
    EXPECT_EQ(control.TakeText(), "a\r\nbc");
    EXPECT_EQ(control.Text(), "a\r\nbc");
}

TEST_F(EditorLinesTest, HighlightLineSelectsTheLineOrAnEnd) {
    editor().Editor().SetText("first\r\n  second\r\nthird");
    struct Case {
        std::int32_t Index;
        std::size_t Start, Length;
    } cases[] = {{1, 7, 8}, {2, 17, 5}, {3, 22, 0}, {99, 22, 0}, {-1, 0, 0}, {0, 0, 5}};
    for (const Case& c : cases) {
        editor().HighlightLine(c.Index);
        TextSelection selection = editor().Editor().Selection();
        EXPECT_EQ(selection.Start, c.Start) << c.Index;
        EXPECT_EQ(selection.Length, c.Length) << c.Index;
    }
}

}  // namespace
}  // namespace kv::test
