// The environment's windows at the screen's scaling: every control's text
// fits its rectangle, controls overlap only where one frames the other, and
// fonts, glyphs and designed sizes grow with the pixels per inch. CTest runs
// these tests again in prefixes of 120, 144 and 192 pixels per inch.
#include "DialogTestSupport.h"
#include "IdeTestSupport.h"
#include "ModalDriver.h"

#include <commctrl.h>

#include <algorithm>
#include <sstream>

#include "win32/ide/CheckWin.h"
#include "win32/ide/ErrorDlg.h"
#include "win32/ide/HelpWin.h"
#include "win32/ide/MakeExeDlg.h"
#include "win32/ide/WatchWin.h"
#include "win32/ui/DisplayScale.h"

namespace kv {
namespace {

// The name comes back as the class was registered, and the comparisons below are case-sensitive,
// hence "Static" and "Button". If the call fails the result is empty and matches no kind of
// control.
std::string ClassOf(HWND window) {
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

// Where a child lies in its parent's client area.
RECT PlaceIn(HWND parent, HWND child) {
    // GetWindowRect answers in screen coordinates and includes the child's border. Mapping from a
    // null window means from the screen, and the count of 2 converts both corners.
    RECT rect{};
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Measures text in the font a control draws with.
class ControlText {
public:
    // The device context is held for the object's whole life, so that every measurement uses the
    // font selected here.
    explicit ControlText(HWND control) : control_(control), dc_(::GetDC(control)) {
        // A control that was never given a font answers null and draws in the system font, so that
        // one is measured instead.
        auto font = reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0));
        previous_ = ::SelectObject(dc_, font ? font : ::GetStockObject(SYSTEM_FONT));
        ::GetTextMetricsA(dc_, &metrics_);
    }
    // The original font goes back before the context is released, so the control's own font is not
    // left selected in it.
    ~ControlText() {
        ::SelectObject(dc_, previous_);
        ::ReleaseDC(control_, dc_);
    }
    // A copy would release the same device context a second time.
    ControlText(const ControlText&) = delete;
    ControlText& operator=(const ControlText&) = delete;

    int Height() const { return metrics_.tmHeight; }
    int Leading() const { return metrics_.tmInternalLeading; }
    // The text is taken by value because the prefix marks are erased from it: "&File" is drawn,
    // and so measured, as "File".
    SIZE Extent(std::string text, bool prefixes) const {
        if (prefixes) std::erase(text, '&');
        SIZE size{};
        ::GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
        return size;
    }
    // The height the text takes wrapped at words within that width.
    int WrappedHeight(const std::string& text, int width, bool prefixes) const {
        // With DT_CALCRECT nothing is drawn; the rectangle only grows downwards to hold the
        // wrapped rows. As its top is 0, the bottom is the height.
        RECT rect{0, 0, width, 0};
        ::DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &rect,
                    DT_CALCRECT | DT_WORDBREAK | (prefixes ? 0 : DT_NOPREFIX));
        return rect.bottom;
    }

private:
    HWND control_;
    HDC dc_;
    HGDIOBJ previous_;
    TEXTMETRICA metrics_{};
};

// Walks a window's tree and collects every fault as a line of text instead of failing at the
// first, so one run names all the controls that need attention. Window visits the children,
// Overlap compares siblings, Control measures texts, and all of them report through Fault. An
// empty result means the layout holds.
class LayoutCheck {
public:
    explicit LayoutCheck(std::string window) : window_(std::move(window)) {}

    // Every visible control of the window, its children's children too.
    void Window(HWND window) {
        // The visible children are gathered before any check, since each has to be compared with
        // the siblings after it.
        std::vector<HWND> children;
        for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            if (::IsWindowVisible(child)) children.push_back(child);
        RECT client{};
        ::GetClientRect(window, &client);
        for (std::size_t i = 0; i < children.size(); ++i) {
            RECT place = PlaceIn(window, children[i]), inside{};
            // A child lies inside when cutting it to the client area changes nothing. In a client
            // 400 wide, a child from 380 to 410 is cut to 380 to 400 and reported. One without any
            // area is reported too, because its intersection is empty.
            if (!::IntersectRect(&inside, &place, &client) || !::EqualRect(&inside, &place))
                Fault(children[i], "lies outside its window's client area");
            // Starting at i + 1 takes each pair once, so four children give six comparisons and no
            // overlap is reported twice.
            for (std::size_t j = i + 1; j < children.size(); ++j) Overlap(window, children[i], children[j]);
            Control(children[i]);
            // Grandchildren are held against the client area of their own parent, not against that
            // of the top window.
            Window(children[i]);
        }
    }

    const std::string& Faults() const { return faults_; }

private:
    void Fault(HWND control, const std::string& what) {
        RECT rect{};
        ::GetWindowRect(control, &rect);
        std::ostringstream line;
        // A line reads like: editor: Button "OK" 75x23 is cut, followed by the pixels needed and
        // available.
        line << window_ << ": " << ClassOf(control) << " \"" << test::WindowText(control) << "\" "
             << (rect.right - rect.left) << "x" << (rect.bottom - rect.top) << " " << what << "\n";
        faults_ += line.str();
    }

    // Frames, panels, group boxes and tabs hold other controls inside them.
    static bool Frames(HWND control) {
        const std::string name = ClassOf(control);
        const LONG style = ::GetWindowLongA(control, GWL_STYLE);
        if (name == "Static") {
            const LONG type = style & SS_TYPEMASK;
            // The frame types from black to white have consecutive values, so a range covers them.
            // A sunken static counts as a panel only while it has no text; with text it is a label
            // and must not cover anything.
            return (type >= SS_BLACKFRAME && type <= SS_WHITEFRAME) || type == SS_ETCHEDFRAME ||
                   ((style & SS_SUNKEN) && test::WindowText(control).empty());
        }
        // Group boxes share the class "Button" with push buttons and check boxes, so only the type
        // bits tell them apart.
        if (name == "Button") return (style & BS_TYPEMASK) == BS_GROUPBOX;
        return name == WC_TABCONTROLA;
    }

    void Overlap(HWND parent, HWND first, HWND second) {
        RECT a = PlaceIn(parent, first), b = PlaceIn(parent, second), common{};
        // Controls that merely touch at an edge have no common area and pass.
        if (!::IntersectRect(&common, &a, &b)) return;
        // The common part equals b only when b lies wholly inside a. A frame from 0 to 100 may
        // hold a control from 10 to 50, but one from 90 to 120 sticks out and is still reported.
        if (Frames(first) && ::EqualRect(&common, &b)) return;
        if (Frames(second) && ::EqualRect(&common, &a)) return;
        Fault(first, "overlaps " + ClassOf(second) + " \"" + test::WindowText(second) + "\"");
    }

    void FitsWidth(HWND control, const SIZE& text, int room) {
        // Text that fills the room exactly still fits.
        if (text.cx > room)
            Fault(control, "is cut: the text needs " + std::to_string(text.cx) + " pixels across, it has " +
                               std::to_string(room));
    }
    void FitsHeight(HWND control, int needed, int room) {
        if (needed > room)
            Fault(control, "is cut: the text needs " + std::to_string(needed) + " pixels down, it has " +
                               std::to_string(room));
    }

    void Control(HWND control) {
        const std::string name = ClassOf(control), text = test::WindowText(control);
        const LONG style = ::GetWindowLongA(control, GWL_STYLE);
        RECT client{};
        ::GetClientRect(control, &client);
        ControlText measure(control);
        if (name == "Static" && !text.empty()) {
            const LONG type = style & SS_TYPEMASK;
            const bool prefixes = !(style & SS_NOPREFIX);
            // These types never wrap, so the width decides; the types handled next wrap at words,
            // so there the number of rows decides.
            if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE) {
                // A field that ends its text with "..." may cut it across.
                if (!(style & SS_ELLIPSISMASK)) FitsWidth(control, measure.Extent(text, prefixes), client.right);
                FitsHeight(control, measure.Height(), client.bottom);
            } else if (type == SS_LEFT || type == SS_RIGHT || type == SS_CENTER) {
                // The last row's internal leading may fall outside: its letters do not.
                FitsHeight(control, measure.WrappedHeight(text, client.right, prefixes) - measure.Leading(),
                           client.bottom);
            }
        } else if (name == "Button" && !text.empty()) {
            const LONG type = style & BS_TYPEMASK;
            const SIZE extent = measure.Extent(text, true);
            if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
                // The room is the client width less an edge on both sides and 2 pixels: with edges
                // of 2, a button 100 wide leaves 94 for its text.
                FitsWidth(control, extent, client.right - 2 * ::GetSystemMetrics(SM_CXEDGE) - 2);
                FitsHeight(control, measure.Height(), client.bottom - 2 * ::GetSystemMetrics(SM_CYEDGE));
            } else if (type == BS_GROUPBOX) {
                // The caption of a group box sits in its top border. One text height is kept free
                // at each end so that the border's corners remain visible.
                FitsWidth(control, extent, client.right - 2 * measure.Height());
            } else {
                // Check boxes and radio buttons come here. Their mark takes its width from the
                // text: with a mark of 15, a control 120 wide leaves 103.
                FitsWidth(control, extent, client.right - ::GetSystemMetrics(SM_CXMENUCHECK) - 2);
                FitsHeight(control, measure.Height(), client.bottom);
            }
        } else if (name == "Edit" && !(style & ES_MULTILINE)) {
            // Only the height is checked, as a single-line field scrolls sideways when its text is
            // longer.
            FitsHeight(control, measure.Height(), client.bottom);
        } else if (name == "ListBox" || name == "ComboLBox") {
            // A list scrolls, so its own height says nothing; what can cut the letters is the
            // height of a row.
            FitsHeight(control, measure.Height(),
                       static_cast<int>(::SendMessageA(control, LB_GETITEMHEIGHT, 0, 0)));
        } else if (name == WC_TREEVIEWA) {
            FitsHeight(control, measure.Height(), static_cast<int>(::SendMessageA(control, TVM_GETITEMHEIGHT, 0, 0)));
        } else if (name == WC_TABCONTROLA) {
            const auto count = static_cast<int>(::SendMessageA(control, TCM_GETITEMCOUNT, 0, 0));
            for (int k = 0; k < count; ++k) {
                char label[64] = {};
                TCITEMA item{};
                // The mask asks for the text only, and the control copies it into the buffer given
                // here, up to the stated size.
                item.mask = TCIF_TEXT;
                item.pszText = label;
                item.cchTextMax = sizeof label;
                ::SendMessageA(control, TCM_GETITEMA, k, reinterpret_cast<LPARAM>(&item));
                RECT tab{};
                ::SendMessageA(control, TCM_GETITEMRECT, k, reinterpret_cast<LPARAM>(&tab));
                FitsWidth(control, measure.Extent(label, true), tab.right - tab.left);
                FitsHeight(control, measure.Height(), tab.bottom - tab.top);
            }
        } else if (name == STATUSCLASSNAMEA) {
            // With no array to fill, the message just returns the number of parts.
            const auto parts = static_cast<int>(::SendMessageA(control, SB_GETPARTS, 0, 0));
            for (int k = 0; k < parts; ++k) {
                // SB_GETTEXTA takes no buffer length, so this array has to be larger than any text
                // a panel shows.
                char panel[256] = {};
                ::SendMessageA(control, SB_GETTEXTA, k, reinterpret_cast<LPARAM>(panel));
                RECT part{};
                ::SendMessageA(control, SB_GETRECT, k, reinterpret_cast<LPARAM>(&part));
                FitsWidth(control, measure.Extent(panel, false), part.right - part.left - 4);
                FitsHeight(control, measure.Height(), part.bottom - part.top);
            }
        } else if (name == WC_HEADERA) {
            const auto count = static_cast<int>(::SendMessageA(control, HDM_GETITEMCOUNT, 0, 0));
            for (int k = 0; k < count; ++k) {
                char label[64] = {};
                HDITEMA item{};
                item.mask = HDI_TEXT;
                item.pszText = label;
                item.cchTextMax = sizeof label;
                ::SendMessageA(control, HDM_GETITEMA, k, reinterpret_cast<LPARAM>(&item));
                RECT column{};
                ::SendMessageA(control, HDM_GETITEMRECT, k, reinterpret_cast<LPARAM>(&column));
                // Column titles are measured with their ampersands, unlike the tab labels above,
                // where they mark a shortcut and are not drawn.
                FitsWidth(control, measure.Extent(label, false), column.right - column.left);
                FitsHeight(control, measure.Height(), column.bottom - column.top);
            }
        } else if (name == TOOLBARCLASSNAMEA) {
            const auto count = static_cast<int>(::SendMessageA(control, TB_BUTTONCOUNT, 0, 0));
            for (int k = 0; k < count; ++k) {
                RECT button{}, inside{};
                ::SendMessageA(control, TB_GETITEMRECT, k, reinterpret_cast<LPARAM>(&button));
                // The same containment test as for child windows. Buttons are not windows of their
                // own, so the walk over the children would miss one that runs past the toolbar's
                // end.
                if (!::IntersectRect(&inside, &button, &client) || !::EqualRect(&inside, &button))
                    Fault(control, "cuts its button " + std::to_string(k));
            }
        }
        // The designed fonts are 11 and 12 pixels at 96 pixels per inch.
        if (::SendMessageA(control, WM_GETFONT, 0, 0) && measure.Height() < ui::Scaled(11))
            Fault(control, "draws in a font of " + std::to_string(measure.Height()) +
                               " pixels, not scaled with the screen");
    }

    std::string window_;
    std::string faults_;
};

std::string LayoutFaults(const std::string& name, HWND window) {
    LayoutCheck check(name);
    check.Window(window);
    return check.Faults();
}

SIZE ClientSize(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right, client.bottom};
}

class AtEveryScalingTest : public test::IdeTest {
protected:
    // A modal dialog of the environment, checked while it is open.
    static void CheckModal(const std::string& caption, const std::function<void()>& show, int width,
                           int height) {
        // The results are kept outside the callback, because the dialog and its controls are gone
        // by the time they are compared.
        std::string faults;
        SIZE client{};
        // Created before show, which blocks until the dialog closes; pressing Cancel in the
        // callback is what lets it return.
        test::ModalDriver driver(caption, [&](HWND dialog) {
            faults = LayoutFaults(caption, dialog);
            client = ClientSize(dialog);
            test::PressButton(dialog, IDCANCEL);
        });
        show();
        // Without this check a dialog that never appeared would leave the faults empty and pass.
        ASSERT_TRUE(driver.Found()) << caption;
        EXPECT_EQ(faults, "") << "at " << ui::ScreenPixelsPerInch() << " pixels per inch";
        // A width of 0 means that the caller gives no designed size, and only the texts are
        // checked.
        if (width) {   // a design in pixels, scaled; rounding gives or takes two
            EXPECT_NEAR(client.cx, ui::Scaled(width), 2) << caption;
            EXPECT_NEAR(client.cy, ui::Scaled(height), 2) << caption;
        }
    }
};

TEST_F(AtEveryScalingTest, TheProcessIsAwareOfTheSystemsScaling) {
    // The other tests depend on this: a process that is not aware is told 96 pixels per inch and
    // has its windows stretched by the system, so nothing would appear to need scaling.
    EXPECT_TRUE(::IsProcessDPIAware());
}

TEST_F(AtEveryScalingTest, TheErrorDialogAndMakeExeFitTheirTextsAtEveryScaling) {
    CheckModal("Script Error", [] {
        ShowErrorDialog(nullptr, FillErrorDialog(1234, 12,
                                                 "GOTO a_label_that_is_not_there_at_all, with a "
                                                 "comment long enough to wrap into the second row"));
    }, 432, 158);
    CheckModal("Make EXE", [] {
        ShowMakeExeDialog(nullptr, "C:\\Scripts\\A rather long script name.KVS", "INFO a");
    }, 317, 181);
}

TEST_F(AtEveryScalingTest, TheOtherBoxesFitTheirTextsAtEveryScaling) {
    CheckModal("About Kestovane", [this] { ShowAboutBox(Main().Handle()); }, 0, 0);
    CheckModal("Go to Line", [] {
        RunInputBox({nullptr, "Go to Line", "Line number (1 to 60000):", "12"});
    }, 0, 0);
    Command(IDM_NEW);
    Command(IDM_SEARCH);
    // The Find dialog is modeless, so it stays open while the test goes on and is checked
    // directly, without a driver.
    ASSERT_NE(Editor().FindDialog(), nullptr);
    EXPECT_EQ(LayoutFaults("Find", Editor().FindDialog()), "");
}

TEST_F(AtEveryScalingTest, TheMainWindowAndTheEditorGrowWithTheScreenAtEveryScaling) {
    Command(IDM_NEW);
    Text().SetText("INFO hello\r\n");
    test::Settle();
    EXPECT_EQ(LayoutFaults("main window", Main().Handle()), "");
    EXPECT_EQ(LayoutFaults("editor", Editor().Handle()), "");
    const int pixelsPerInch = ui::ScreenPixelsPerInch();
    // The drawn glyph sets of 16, 24 and 32 pixels: the largest the scaled 16 pixels hold.
    int glyph = 0, glyphHeight = 0;
    auto glyphs = reinterpret_cast<HIMAGELIST>(::SendMessageA(Main().Toolbar(), TB_GETIMAGELIST, 0, 0));
    ASSERT_TRUE(::ImageList_GetIconSize(glyphs, &glyph, &glyphHeight));
    // At 120 pixels per inch the scaled 16 pixels are 20, which holds only the set of 16; 144
    // gives 24 and 192 gives 32, each a set of its own.
    EXPECT_EQ(glyph, pixelsPerInch >= 192 ? 32 : pixelsPerInch >= 144 ? 24 : 16) << pixelsPerInch;
    RECT button{};
    ::SendMessageA(Main().Toolbar(), TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&button));
    EXPECT_NEAR(button.right - button.left, ui::Scaled(25), 1);
    // The script's font is 9 points at every scaling, as Set Font shows it.
    const LOGFONTA font = Editor().TextFont().Font;
    // A negative lfHeight is the character height in pixels. At 96 pixels per inch -12 gives 12 *
    // 72 / 96 = 9 points, and at 144 it takes -18 to give the same.
    EXPECT_EQ(::MulDiv(-font.lfHeight, 72, pixelsPerInch), 9) << font.lfHeight;
    // Its status bar writes in its designed 12 pixels, scaled, as the menus beside it are.
    ControlText status(Editor().StatusBar());
    EXPECT_GE(status.Height(), ui::Scaled(12)) << pixelsPerInch;
}

TEST_F(AtEveryScalingTest, TheDebugWindowFitsItsTextsAtEveryScaling) {
    std::unique_ptr<TWatchWin> window = TWatchWin::Create(false, {}, {});
    // The line number and "OK: False" are long values for their fields, so a field too narrow for
    // them is reported.
    window->Refresh({{"%A: 12", "%B: a longer text of a variable", "$1[0]>: first"}, "Line: 60000",
                     "OK: False"});
    window->Show();
    test::Settle();
    EXPECT_EQ(LayoutFaults("debug window", window->Handle()), "");
    RECT frame{};
    ::GetWindowRect(window->Handle(), &frame);
    EXPECT_EQ(frame.right - frame.left, ui::Scaled(335));
    EXPECT_GE(::SendMessageA(window->ListBox(), LB_GETITEMHEIGHT, 0, 0), ui::Scaled(13));
}

TEST_F(AtEveryScalingTest, TheHelpViewerFitsItsTextsAtEveryScaling) {
    HelpCall = ShowHelp;
    ShowHelp(nullptr, HelpCommand::Contents, {});
    test::Settle();
    ASSERT_NE(HelpViewer(), nullptr);
    EXPECT_EQ(LayoutFaults("help contents", HelpViewer()->Handle()), "");
    // Scaled, the designed 860 by 620 pixels may not fit: the window stays on the screen.
    RECT frame{}, work{}, inside{};
    ::GetWindowRect(HelpViewer()->Handle(), &frame);
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // The intersection must equal the frame, so a window that reaches past any side of the work
    // area fails, under the taskbar as well.
    EXPECT_TRUE(::IntersectRect(&inside, &frame, &work) && ::EqualRect(&inside, &frame)) << frame;
    // The second request reuses the viewer and brings up its index, so both views are measured in
    // turn.
    ShowHelp(nullptr, HelpCommand::PartialKey, "INFO");
    test::Settle();
    EXPECT_EQ(LayoutFaults("help index", HelpViewer()->Handle()), "");
    // The viewer is asked to close and Settle lets that finish, so that it is not left open after
    // the test.
    ShowHelp(nullptr, HelpCommand::Quit, {});
    test::Settle();
}

TEST_F(AtEveryScalingTest, CheckScriptsWindowFitsItsTextsAtEveryScaling) {
    Command(IDM_NEW);
    // The script has a command that does not exist and a jump to a missing label, which gives the
    // check something to list.
    Text().SetText("INFO a\r\n FROB\r\nGOTO x\r\n");
    Command(IDM_CHECKSCRIPT);
    // The command hands back no handle, so the window is looked up by its class and title.
    HWND findings = ::FindWindowA("TCheckWin", "Check Script");
    ASSERT_NE(findings, nullptr);
    EXPECT_EQ(LayoutFaults("Check Script", findings), "");
}

using ScriptDialogAtEveryScalingTest = test::ScriptDialogTest;

TEST_F(ScriptDialogAtEveryScalingTest, TheDialogsDesignValuesAreScaledAtEveryScaling) {
    // The cast is not checked at run time; it relies on the test's host having a Win32DialogView
    // as its view.
    auto& view = static_cast<Win32DialogView&>(host.ScriptDialogView());
    view.OpenWindow();
    HWND window = view.Form()->Handle();
    RECT frame{};
    ::GetWindowRect(window, &frame);
    // The size is compared by the client area and may be off by one through rounding, while the
    // position is that of the whole frame and must match exactly.
    EXPECT_NEAR(ClientSize(window).cx, ui::Scaled(224), 1);
    EXPECT_NEAR(ClientSize(window).cy, ui::Scaled(124), 1);
    EXPECT_EQ(frame.left, ui::Scaled(620));
    EXPECT_EQ(frame.top, ui::Scaled(176));
    // "MS Sans Serif" of 8 points.
    EXPECT_EQ(test::FontOf(window).lfHeight, -ui::Scaled(11));
    view.DestroyWindow();
}

}  // namespace
}  // namespace kv
