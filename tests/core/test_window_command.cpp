// WINDOW: sub-commands, the actions on a found window, POSITION, MESSAGE and
// the key sending of SEND, against the fake host's windows.
#include "EngineFixture.h"
#include "automation/TargetWindow.h"
#include "automation/WindowCommand.h"
#include "engine/Errors.h"
#include "support/Numbers.h"

namespace kv {
namespace {

using SentMessage = FakeHost::SentMessage;

// Gives each test two windows, one normal and one minimized. Their handles are their positions in
// host.windows counted from 1, so reordering the list in SetUp breaks AppHandle and CalcHandle.
class WindowCommandTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host.windows = {{"My App", "AppClass", {10, 20, 410, 320}},
                        {"Calc", "SciCalc", {100, 100, 300, 400}, ShowState::Minimized}};
        // 99 belongs to neither window, so a test can tell a handle stored by the command, or the
        // 0 of a failed search, from a value nobody touched.
        LastTargetWindow() = 99;
    }
    const FakeHost::FakeWindow& App() const { return host.windows[0]; }
    const FakeHost::FakeWindow& Calc() const { return host.windows[1]; }
    static constexpr WindowHandle AppHandle = 1, CalcHandle = 2;
};

// Positions count from 1 in one joined text in which neighbouring names share letters. POSITION
// starts at 30 and its last two letters, at 36, begin ONTOP; the SE of CLOSE, at 44, begins SEND.
// Inserting or reordering a name shifts all the positions after it.
TEST_F(WindowCommandTest, SubCommandPositions) {
    using W = WindowSubCommand;
    const std::pair<W, std::size_t> positions[] = {
        {W::Activate, 1}, {W::Maximize, 9}, {W::Iconize, 17}, {W::Normal, 24},
        {W::Position, 30}, {W::OnTop, 36},  {W::Close, 41},   {W::Send, 44},
        {W::Hide, 48},     {W::Message, 52}};
    for (auto [sub, position] : positions)
        EXPECT_EQ(WindowSubCommands.PositionOf(sub), position) << static_cast<int>(sub);
    // A text selects a sub-command only if the place where it is first found is the start of a
    // name. TOP is found at 38, in the middle of ONTOP.
    EXPECT_EQ(WindowSubCommands.Select("TOP"), std::nullopt);
    EXPECT_EQ(WindowSubCommands.Select("ontop"), W::OnTop);
    EXPECT_EQ(WindowSubCommands.Select("ICON"), W::Iconize);
    EXPECT_EQ(WindowSubCommands.Select("ON"), std::nullopt);   // first inside ICONIZE
    EXPECT_EQ(WindowSubCommands.Select("END"), std::nullopt);  // inside CLOSEND
}

TEST_F(WindowCommandTest, ParameterErrorsLeaveTheWindowsAlone) {
    struct Case {
        const char* Line;
        std::int32_t Code;
    } cases[] = {
        {"WINDOW", Err::MissingParameter},
        {"WINDOW MAXIMIZE", Err::MissingParameter},
        {"WINDOW ,My App", Err::MissingParameter},
        {"WINDOW TOP", Err::MissingParameter},   // the missing window comes first
        {"WINDOW TOP,My App", Err::InvalidParameter},
        {"WINDOW MAX IMIZE,My App", Err::InvalidParameter},
        {"WINDOW SEND,My App", Err::MissingParameter},
        {"WINDOW SEND,My App,", Err::MissingParameter},
        {"WINDOW MAXIMIZE,@NOPE(My App)", Err::InvalidFunction},
        {"WINDOW SEND,My App,@NOPE(x)", Err::InvalidFunction},
        {"WINDOW POSITION,My App,1,@NOPE(2),3,4", Err::InvalidFunction},
        {"WINDOW MESSAGE,My App,16,@NOPE(0)", Err::InvalidFunction},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run({c.Line}).Code, c.Code) << c.Line;
        // The errors must come before any effect, even when the bad function stands in a late
        // parameter. With @NOPE(2) as the second number of POSITION, the window must not have
        // moved to the first one.
        EXPECT_EQ(App().State, ShowState::Normal) << c.Line;
        EXPECT_EQ(App().Rect.Left, 10) << c.Line;
        EXPECT_TRUE(host.sentMessages.empty()) << c.Line;
        EXPECT_TRUE(host.inputLog.empty()) << c.Line;
    }
}

// Names may be shortened and written in any case, so "ic" means ICONIZE. A leading # looks for the
// window by class instead of title. HIDE changes the visibility and leaves the show state as it
// was.
TEST_F(WindowCommandTest, ShowActions) {
    struct Case {
        const char* Line;
        int Before, After;
        bool Visible;
    } cases[] = {
        {"WINDOW MAXIMIZE,My App", ShowState::Normal, ShowState::Maximized, true},
        {"WINDOW ICONIZE,#appclass", ShowState::Maximized, ShowState::Minimized, true},
        {"window ic,MY APP", ShowState::Normal, ShowState::Minimized, true},
        {"WINDOW NORMAL,My App", ShowState::Maximized, ShowState::Normal, true},
        {"WINDOW HIDE,My App", ShowState::Maximized, ShowState::Maximized, false},
    };
    for (const Case& c : cases) {
        // Each case sets its own start, because the one before may have left the window minimized.
        host.windows[0].State = c.Before;
        host.windows[0].Visible = true;
        // Starting from false proves that the command itself sets the flag.
        Engine().OkFlag = false;
        EXPECT_EQ(Run({c.Line}).Code, 0) << c.Line;
        EXPECT_EQ(App().State, c.After) << c.Line;
        EXPECT_EQ(App().Visible, c.Visible) << c.Line;
        EXPECT_TRUE(Engine().OkFlag) << c.Line;
        EXPECT_EQ(LastTargetWindow(), AppHandle) << c.Line;
    }
}

TEST_F(WindowCommandTest, ActivateRestoresAMinimizedWindowElseBringsItToTheFront) {
    Run({"WINDOW ACTIVATE,Calc"});
    EXPECT_EQ(Calc().State, ShowState::Normal);
    EXPECT_EQ(host.foreground, 0u) << "restoring activates it already";
    Run({"WINDOW ACTIVATE,#AppClass"});
    EXPECT_EQ(host.foreground, AppHandle);
    EXPECT_EQ(App().State, ShowState::Normal);
    EXPECT_TRUE(Engine().OkFlag);
}

TEST_F(WindowCommandTest, OnTopAndClose) {
    Run({"WINDOW ONTOP,My App"});
    EXPECT_TRUE(App().Topmost);
    EXPECT_FALSE(Calc().Topmost);
    Run({"WINDOW CLOSE,Calc"});
    EXPECT_EQ(host.sentMessages, (std::vector<SentMessage>{{CalcHandle, 0x0010, 0, 0}}));
    EXPECT_TRUE(Engine().OkFlag);
    // The first CLOSE has removed the window, so this search fails and nothing more is sent: the
    // count stays at 1.
    Run({"WINDOW CLOSE,Calc"});
    EXPECT_FALSE(Engine().OkFlag) << "the window is gone";
    EXPECT_EQ(host.sentMessages.size(), 1u);
}

// A failed search is an outcome the script can test through OkFlag, not a script error, so the
// code stays 0. A bare # names an empty class and finds no window.
TEST_F(WindowCommandTest, MissingWindowClearsOkFlagWithoutError) {
    for (const char* line : {"WINDOW ACTIVATE,Nowhere", "WINDOW MAXIMIZE,#NoClass",
                             "WINDOW ONTOP,#", "WINDOW CLOSE,Nowhere", "WINDOW HIDE,Nowhere",
                             "WINDOW POSITION,Nowhere,1,2,3,4", "WINDOW SEND,Nowhere,abc"}) {
        Engine().OkFlag = true;
        LastTargetWindow() = 99;
        EXPECT_EQ(Run({line}).Code, 0) << line;
        EXPECT_FALSE(Engine().OkFlag) << line;
        EXPECT_EQ(host.foreground, 0u) << line;
        EXPECT_TRUE(host.sentMessages.empty()) << line;
        EXPECT_TRUE(host.inputLog.empty()) << line;
    }
    // Checked once after the loop, so it covers the last line: the failed search of SEND replaced
    // the 99 with 0.
    EXPECT_EQ(LastTargetWindow(), 0u);
}

// The arguments run top, left, but the place holds left, top: 5 and 7 give {7, 5, ...}. A negative
// top or left keeps the current one, while 0 is a real coordinate. For width and height 0 also
// means keep, so 0 and -1 leave 400 (410 - 10) by 300 (320 - 20).
TEST_F(WindowCommandTest, NewPlaceKeepsWhatIsNotGiven) {
    const WindowRect current{10, 20, 410, 320};
    struct Case {
        std::int32_t Top, Left, Width, Height;
        WindowPlace Place;
    } cases[] = {
        {-1, -1, 400, 300, {10, 20, 400, 300}},
        {0, 0, 400, 300, {0, 0, 400, 300}},
        {5, 7, 0, -1, {7, 5, 400, 300}},
        {-2, 0, 1, 1, {0, 20, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewWindowPlace(current, c.Top, c.Left, c.Width, c.Height), c.Place)
            << c.Top << "," << c.Left << "," << c.Width << "," << c.Height;
    // A rectangle whose size does not fit 32 bits is kept within them.
    EXPECT_EQ(NewWindowPlace({-2147483647 - 1, 0, 2147483647, 0}, 0, 0, 0, 0).Width, 2147483647);
}

// An empty or absent parameter counts as 0, which moves the window to the top left corner but
// keeps its size. Text that is no number keeps the old value: "x,5,big," leaves the top at 20 and
// the width at 400, and only the left edge moves to 5. Given 50,60,70,80, the right edge is 60 +
// 70 and the bottom 50 + 80.
TEST_F(WindowCommandTest, PositionReadsTopLeftWidthHeight) {
    struct Case {
        const char* Line;
        WindowRect Rect;
    } cases[] = {
        {"WINDOW POSITION,My App,-1,-1,400,300", {10, 20, 410, 320}},
        {"WINDOW POSITION,My App,,,400,300", {0, 0, 400, 300}},
        {"WINDOW POSITION,My App,50,60,70,80", {60, 50, 130, 130}},
        {"WINDOW POSITION,My App,x,5,big,", {5, 20, 405, 320}},
        {"WINDOW POSITION,My App", {0, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        // The cases move the same window, and those that keep a value depend on this starting
        // rectangle.
        host.windows[0].Rect = {10, 20, 410, 320};
        Engine().OkFlag = false;
        EXPECT_EQ(Run({c.Line}).Code, 0) << c.Line;
        const WindowRect& r = App().Rect;
        EXPECT_EQ((std::array{r.Left, r.Top, r.Right, r.Bottom}),
                  (std::array{c.Rect.Left, c.Rect.Top, c.Rect.Right, c.Rect.Bottom}))
            << c.Line;
        EXPECT_TRUE(Engine().OkFlag) << c.Line;
    }
}

// The message number and the first parameter are cut to 16 bits, the second stays whole. 66561 is
// 0x10401 and becomes 0x401, 65538 becomes 2 and -1 becomes 0xFFFF, while -5 passes unchanged.
// Text that is no number turns into NotANumber, whose low 16 bits are 0x8001.
TEST_F(WindowCommandTest, MessageNumbersAndParameters) {
    struct Case {
        const char* Line;
        SentMessage Sent;
    } cases[] = {
        {"WINDOW MESSAGE,BROADCAST,26", {FakeHost::BroadcastTarget, 26, 0, 0}},
        {"WINDOW MESSAGE,broadcast,26,,", {FakeHost::BroadcastTarget, 26, 0, 0}},
        {"WINDOW MESSAGE,My App,66561,65538,-5", {AppHandle, 0x401, 2, -5}},
        {"WINDOW MESSAGE,#SciCalc,$400,-1,$FFFFFFFF", {CalcHandle, 0x400, 0xFFFF, -1}},
        {"WINDOW MESSAGE,My App,,7,2147483647", {AppHandle, 0, 7, 2147483647}},
        {"WINDOW MESSAGE,My App,x,y,z", {AppHandle, 0x8001, 0x8001, NotANumber}},
    };
    for (const Case& c : cases) {
        host.sentMessages.clear();
        // A sent message must leave OkFlag as it was, which takes a run with each value to show.
        // That is why the same message is expected twice below.
        for (bool ok : {true, false}) {
            Engine().OkFlag = ok;
            EXPECT_EQ(Run({c.Line}).Code, 0) << c.Line;
            EXPECT_EQ(Engine().OkFlag, ok) << c.Line;
        }
        EXPECT_EQ(host.sentMessages, (std::vector<SentMessage>{c.Sent, c.Sent})) << c.Line;
    }
}

TEST_F(WindowCommandTest, MessageToAMissingWindowIsNotSent) {
    // Other sub-commands clear OkFlag when the window is missing; MESSAGE does not, so the flag
    // has to start as true here.
    Engine().OkFlag = true;
    EXPECT_EQ(Run({"WINDOW MESSAGE,Nowhere,16", "WINDOW MESSAGE,#,16"}).Code, 0);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_TRUE(host.sentMessages.empty());
}

// A script's number is no address: messages that would pass one are refused,
// after the 16-bit cut too; 0 stands for none and is sent.
TEST_F(WindowCommandTest, MessagesThatWouldPassANumberAsAnAddressAreNotSent) {
    // 65548 is 0x1000C and becomes 12 after the cut, so a check on the uncut number would let it
    // through. In the $B0 line it is the first parameter, 4, that would be the address.
    for (const char* line : {"WINDOW MESSAGE,My App,12,0,1000", "WINDOW MESSAGE,My App,13,255,4096",
                             "WINDOW MESSAGE,My App,74,0,1", "WINDOW MESSAGE,#SciCalc,$180,0,1",
                             "WINDOW MESSAGE,My App,65548,0,5", "WINDOW MESSAGE,My App,$B0,4",
                             "WINDOW MESSAGE,BROADCAST,$4A,0,8"}) {
        Engine().OkFlag = true;
        EXPECT_EQ(Run({line}).Code, 0) << line;
        EXPECT_FALSE(Engine().OkFlag) << line;
    }
    EXPECT_TRUE(host.sentMessages.empty());
    // The window is looked for first: a missing one still leaves OkFlag alone.
    Engine().OkFlag = true;
    EXPECT_EQ(Run({"WINDOW MESSAGE,Nowhere,12,0,1"}).Code, 0);
    EXPECT_TRUE(Engine().OkFlag);
    // The same message 12 goes out once its second parameter is 0; the 7 before it is no address
    // for this message. The list below holds this one alone, so none of the earlier lines sent
    // anything.
    EXPECT_EQ(Run({"WINDOW MESSAGE,My App,12,7,0"}).Code, 0);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_EQ(host.sentMessages, (std::vector<SentMessage>{{AppHandle, 12, 7, 0}}));
}

// Creation and destruction come from the system alone: sent to a window of
// this program's own thread, or broadcast (which reaches it), they are
// refused and clear OkFlag; another program's window still gets them. The
// dialog initialisation and a file drop pass addresses too.
TEST_F(WindowCommandTest, LifecycleMessagesNeverReachThisProgramsOwnWindows) {
    host.windows[0].Thread = FakeHost::ownThread;
    const struct {
        const char* Line;
        bool Sent;
    } cases[] = {
        {"WINDOW MESSAGE,My App,129,0,0", false},   {"WINDOW MESSAGE,My App,1", false},
        {"WINDOW MESSAGE,My App,2", false},         {"WINDOW MESSAGE,My App,$82,5,0", false},
        {"WINDOW MESSAGE,My App,65665", false},     {"WINDOW MESSAGE,BROADCAST,2", false},
        {"WINDOW MESSAGE,My App,$110,0,99", false}, {"WINDOW MESSAGE,#SciCalc,$233,4", false},
        {"WINDOW MESSAGE,#SciCalc,129,0,0", true},  {"WINDOW MESSAGE,#SciCalc,2", true},
        {"WINDOW MESSAGE,My App,$110", true},
    };
    for (const auto& c : cases) {
        host.sentMessages.clear();
        Engine().OkFlag = true;
        EXPECT_EQ(Run({c.Line}).Code, 0) << c.Line;
        EXPECT_EQ(Engine().OkFlag, c.Sent) << c.Line;
        EXPECT_EQ(host.sentMessages.size(), c.Sent ? 1u : 0u) << c.Line;
    }
}

// --- SEND ---

class SendKeysTest : public WindowCommandTest {
protected:
    // The base SetUp has to run first, since it creates the window changed here. Thread 7 is not
    // the host's own thread, so typing has to attach to it.
    void SetUp() override {
        WindowCommandTest::SetUp();
        host.windows[0].Thread = 7;
        host.focus = 5;   // a child of My App, say
    }
};

// Typing attaches to the target's thread, posts to whichever window has the focus and detaches at
// the end. Letters go as a single character post each, while @CTRL and @KEY give separate posts
// for pressing and releasing. The %A between them adds no post.
TEST_F(SendKeysTest, PostsToTheFocusWindowWhileAttached) {
    const std::uint32_t before = host.tick;
    EXPECT_EQ(Run({"WINDOW SEND,My App,ab@CTRL(c)%A@KEY(F1)"}).Code, 0);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_EQ(host.foreground, AppHandle);
    // The last field of a post holds the repeat count 1 in its low word and the scan code above
    // it. The fake host's scan code is the key code plus 0x10: the letter a has key 0x41 and gives
    // 0x51. A release also sets the two top bits, hence c0. The state of Ctrl changes just before
    // the matching post, so the receiver sees it right.
    EXPECT_EQ(host.inputLog, (std::vector<std::string>{
                                 "attach 7",
                                 "post 5 0102 00000061 00510001",
                                 "post 5 0102 00000062 00520001",
                                 "key 17 down",
                                 "post 5 0100 00000011 00210001",
                                 "post 5 0100 00000043 00530001",
                                 "post 5 0101 00000043 c0530001",
                                 "key 17 up",
                                 "post 5 0101 00000011 c0210001",
                                 "post 5 0100 00000070 00800001",
                                 "post 5 0101 00000070 c0800001",
                                 "detach 7",
                             }));
    // The window remembered is the one that got the keys, 5, not the My App window the script
    // named.
    EXPECT_EQ(LastTargetWindow(), 5u);
    // The pauses add up to at least 1080 ms: 40 for each of the two characters and four times 250
    // for the keys.
    EXPECT_GE(host.tick - before, 40u + 40u + 250u * 4) << "the pauses ran the pump";
}

TEST_F(SendKeysTest, EachByteGoesToTheWindowFocusedAtTheTime) {
    // The focus moves once the first character has been posted.
    host.onPump = [&] { if (host.inputLog.size() > 1) host.focus = 6; };
    Run({"WINDOW SEND,My App,xy"});
    EXPECT_EQ(host.inputLog, (std::vector<std::string>{"attach 7",
                                                       "post 5 0102 00000078 00680001",
                                                       "post 6 0102 00000079 00690001",
                                                       "detach 7"}));
}

TEST_F(SendKeysTest, StopEndsTheTypingAndReleasesWhatIsDown) {
    // Stop arrives during the pause after the second byte.
    host.onPump = [&] { if (host.inputLog.size() >= 5) Engine().StopRequested = true; };
    Run({"WINDOW SEND,My App,@SHIFT(x)yz"});
    // After the stop y and z are not typed, but Shift is still released and the thread detached.
    // Without these two steps the target would be left with Shift held and its input still joined
    // to this thread.
    EXPECT_EQ(host.inputLog, (std::vector<std::string>{"attach 7",
                                                       "key 16 down",
                                                       "post 5 0100 00000010 00200001",
                                                       "post 5 0100 00000058 00680001",
                                                       "post 5 0101 00000058 c0680001",
                                                       "key 16 up",
                                                       "post 5 0101 00000010 c0200001",
                                                       "detach 7"}));
}

TEST_F(SendKeysTest, WithoutAFocusWindowTheTargetGetsTheKeys) {
    host.focus = 0;
    Run({"WINDOW SEND,My App,x"});
    // With no focus window the posts go to the target itself, whose handle is 1.
    EXPECT_EQ(host.inputLog, (std::vector<std::string>{"attach 7",
                                                       "post 1 0102 00000078 00680001",
                                                       "detach 7"}));
}

TEST_F(SendKeysTest, MinimizedTargetIsRestoredFirst) {
    host.windows[0].State = ShowState::Minimized;
    Run({"WINDOW SEND,My App,x"});
    EXPECT_EQ(App().State, ShowState::Normal);
    // The three entries are attach, one post and detach: restoring the window adds nothing to the
    // input log.
    EXPECT_EQ(host.inputLog.size(), 3u);
}

TEST_F(SendKeysTest, RefusedAttachmentTypesNothingAndClearsOkFlag) {
    host.attachRefused = true;
    Engine().OkFlag = true;
    Run({"WINDOW SEND,My App,abc"});
    EXPECT_FALSE(Engine().OkFlag);
    // The attempt is logged even though it is refused. No detach may follow, since nothing was
    // attached.
    EXPECT_EQ(host.inputLog, (std::vector<std::string>{"attach 7"}));
}

TEST_F(SendKeysTest, OwnWindowNeedsNoAttachment) {
    // The window now belongs to the host's own thread, so neither an attach nor a detach may show
    // up around the post.
    host.windows[0].Thread = FakeHost::ownThread;
    Run({"WINDOW SEND,My App,x"});
    EXPECT_EQ(host.inputLog, (std::vector<std::string>{"post 5 0102 00000078 00680001"}));
    EXPECT_TRUE(Engine().OkFlag);
}

TEST_F(SendKeysTest, TargetClosedMeanwhile) {
    // Found by name, then gone before its thread is asked for.
    host.windows[0].Thread = 0;
    // The search by title still succeeds, but thread 0 cannot be attached to, so SEND ends as it
    // does for a refused attachment.
    Run({"WINDOW SEND,My App,x"});
    EXPECT_FALSE(Engine().OkFlag);
    EXPECT_EQ(host.inputLog, (std::vector<std::string>{"attach 0"}));
}

}  // namespace
}  // namespace kv
