/*
 * Drives the DDE statement against fake servers and checks each line by a pair: the error code and
 * OkFlag. Faulty statements end in an error code, while a server that is absent or refuses only
 * clears OkFlag with code 0. LINK opens the one conversation that POKE, EXECUTE and RequestDdeItem
 * use, until TERMINATE, another LINK or the end of the dialog closes it. The statements need a
 * showing dialog, so SetUp pretends there is one.
 */
#include "EngineFixture.h"
#include "dialogs/DialogState.h"
#include "engine/Errors.h"
#include "hostcmds/DdeLink.h"

namespace kv {
namespace {

class DdeCommandTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EndDdeConversation();
        // The length is given because the text holds a zero byte, at which a plain literal would
        // end: two digits, the zero and four letters make 7. The key is upper case although the
        // scripts write "shop,orders", so names match in any case.
        host.ddeServers["SHOP|ORDERS"].items["Total"] = std::string("42\0junk", 7);
        Dialog().DialogShowing = true;
    }
    void TearDown() override {
        // Ended before the base class tears down, in the reverse order of SetUp, so that no link
        // is carried into the next test.
        EndDdeConversation();
        EngineTest::TearDown();
    }
    FakeHost::FakeDdeServer& Shop() { return host.ddeServers["SHOP|ORDERS"]; }

    // Runs one line from a true OkFlag and gives the line's outcome.
    std::pair<std::int32_t, bool> Line(const std::string& line) {
        // Set anew for each line, so that a false flag in the result comes from this line and not
        // from an earlier one. The braces below evaluate left to right: the line runs before the
        // flag is read.
        Engine().OkFlag = true;
        return {Run({line}).Code, Engine().OkFlag};
    }
};

using Outcome = std::pair<std::int32_t, bool>;

// The dialog is checked before the words and parameters. "DDE" and "DDE FOO" give 22 here, but 2
// once a dialog shows.
TEST_F(DdeCommandTest, WithoutDialogEveryStatementFails) {
    Dialog().DialogShowing = false;
    for (const char* line : {"DDE LINK,shop,orders", "DDE TERMINATE", "DDE", "DDE FOO"}) {
        EXPECT_EQ(Line(line), Outcome(22, false)) << line;
    }
    EXPECT_TRUE(host.ddeConversations.empty());
}

TEST_F(DdeCommandTest, LinkPokeExecuteTerminate) {
    EXPECT_EQ(Line("DDE LINK,shop,orders"), Outcome(0, true));
    EXPECT_TRUE(Engine().DdeLinkOpen);
    EXPECT_EQ(Line("DDE POKE,Count,7"), Outcome(0, true));
    EXPECT_EQ(Line("DDE EXECUTE,[Print]"), Outcome(0, true));
    EXPECT_EQ(Shop().pokes, (std::vector<std::pair<std::string, std::string>>{{"Count", "7"}}));
    EXPECT_EQ(Shop().executes, std::vector<std::string>{"[Print]"});
    EXPECT_EQ(host.ddeTimeouts, std::vector<int>{10000});
    EXPECT_EQ(Line("DDE TERMINATE"), Outcome(0, true));
    EXPECT_FALSE(Engine().DdeLinkOpen);
    EXPECT_TRUE(host.ddeConversations.empty());
    // Without a link both statements fail quietly and must not reach the server: the poke count
    // stays at 1 and the closed conversation is not touched.
    EXPECT_EQ(Line("DDE POKE,Count,8"), Outcome(0, false));
    EXPECT_EQ(Line("DDE EXECUTE,[Print]"), Outcome(0, false));
    EXPECT_EQ(Shop().pokes.size(), 1u);
    EXPECT_EQ(host.deadConversationUses, 0);
}

TEST_F(DdeCommandTest, FailuresOnlyClearOkFlag) {
    EXPECT_EQ(Line("DDE POKE,item,data"), Outcome(0, false));   // before any LINK
    EXPECT_EQ(Line("DDE LINK,nobody,home"), Outcome(0, false));
    EXPECT_FALSE(Engine().DdeLinkOpen);
    EXPECT_EQ(Line("DDE TERMINATE"), Outcome(0, true));   // also without a link
    EXPECT_EQ(Line("DDE LINK,shop,orders"), Outcome(0, true));
    Shop().acceptsPokes = false;
    Shop().startsExecutes = false;
    EXPECT_EQ(Line("DDE POKE,item,data"), Outcome(0, false));
    EXPECT_EQ(Line("DDE EXECUTE,cmd"), Outcome(0, false));
}

TEST_F(DdeCommandTest, LinkAgainClosesTheEarlierLink) {
    // Naming the key is enough to create a server with default settings, which accepts a link.
    host.ddeServers["OTHER|TOPIC"];
    Line("DDE LINK,shop,orders");
    EXPECT_EQ(Line("DDE LINK,other,topic"), Outcome(0, true));
    ASSERT_EQ(host.ddeConversations.size(), 1u);
    EXPECT_EQ(host.ddeConversations.begin()->second, "OTHER|TOPIC");
    // A failed link leaves none open.
    EXPECT_EQ(Line("DDE LINK,nobody,home"), Outcome(0, false));
    EXPECT_TRUE(host.ddeConversations.empty());
}

// Parameters are counted and evaluated before the word is judged: "DDE FOO,a" lacks one and gives
// 2, while "DDE FOO,a,b" gets as far as 14. Each of these errors clears OkFlag as well and opens
// no conversation.
TEST_F(DdeCommandTest, ParameterErrors) {
    struct Case {
        const char* Line;
        std::int32_t Code;
    } cases[] = {
        {"DDE", 2},
        {"DDE LINK,shop", 2},
        {"DDE POKE,item", 2},
        {"DDE EXECUTE", 2},
        {"DDE FOO", 2},           // an unknown word takes two parameters first
        {"DDE FOO,a", 2},
        {"DDE FOO,a,b", 14},
        {"DDE INK,a,b", 14},      // found inside LINK, not at its place
        {"DDE ERMINATE", 14},     // after TERMINATE's place: no parameters
        {"DDE LINK,@NOPE(),x", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Line(c.Line), Outcome(c.Code, false)) << c.Line;
    }
    EXPECT_TRUE(host.ddeConversations.empty());
}

// A shortened word is accepted if it is first found where a word starts, in either case. That is
// why "L" works as LINK while "INK" above does not.
TEST_F(DdeCommandTest, FragmentsAtTheirPlaces) {
    EXPECT_EQ(Line("DDE L,shop,orders"), Outcome(0, true));
    EXPECT_EQ(Line("DDE p,Count,9"), Outcome(0, true));
    EXPECT_EQ(Line("DDE EX,go"), Outcome(0, true));
    EXPECT_EQ(Line("DDE T"), Outcome(0, true));
    EXPECT_EQ(Shop().executes, std::vector<std::string>{"go"});
    EXPECT_FALSE(Engine().DdeLinkOpen);
}

// The dialog's conversation goes with its window; a later dialog must not see
// the old link as open.
TEST_F(DdeCommandTest, ClosingTheDialogEndsTheLink) {
    Line("DDE LINK,shop,orders");
    Dialog().DialogShowing = false;
    EndDdeConversation();
    EXPECT_FALSE(Engine().DdeLinkOpen);
    EXPECT_TRUE(host.ddeConversations.empty());
    Dialog().DialogShowing = true;
    // The dialog is back, so the code is 0 and not 22, but the link must be opened again.
    EXPECT_EQ(Line("DDE POKE,Count,1"), Outcome(0, false));
    EXPECT_EQ(RequestDdeItem("Total"), std::nullopt);
    EXPECT_EQ(host.deadConversationUses, 0);
}

// A missing item gives no value rather than an empty text. Both requests pass the same timeout,
// the failing one too.
TEST_F(DdeCommandTest, RequestCutsAtTheFirstZero) {
    Line("DDE LINK,shop,orders");
    EXPECT_EQ(RequestDdeItem("Total"), std::optional<std::string>("42"));
    EXPECT_EQ(RequestDdeItem("Missing"), std::nullopt);
    EXPECT_EQ(host.ddeTimeouts, (std::vector<int>{10000, 10000}));
}

}  // namespace
}  // namespace kv
