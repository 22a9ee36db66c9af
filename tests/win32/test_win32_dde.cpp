// Win32Host's DDE client against the helper server dde_server.exe, which
// records what it receives and answers requests.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "DdeHelperServer.h"
#include "win32/host/Win32Host.h"

namespace kv {
namespace {

constexpr int ShortTimeoutMs = 500;
constexpr DWORD StartTimeoutMs = 15000;

class Win32DdeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.Started());
        // The server is ready once it answers.
        const DWORD start = ::GetTickCount();
        while (!(conversation_ = host_.DdeConnect(service_, "Orders")) &&
               ::GetTickCount() - start < StartTimeoutMs)
            ::Sleep(50);
        ASSERT_NE(conversation_, 0u) << "the helper server did not answer";
    }

    void TearDown() override {
        if (conversation_) host_.DdeDisconnect(conversation_);
    }

    // What the server has received, asked over the same conversation.
    std::string Log() { return host_.DdeRequest(conversation_, "Log", 5000).value_or("<none>"); }

    test::DdeHelperServer server_;
    const std::string& service_ = server_.Service();
    Win32Host host_;
    DdeConversation conversation_ = 0;
};

TEST_F(Win32DdeTest, RequestAnswersTheItem) {
    EXPECT_EQ(host_.DdeRequest(conversation_, "Total", 5000), std::optional<std::string>("42"));
    EXPECT_EQ(host_.DdeRequest(conversation_, "Nothing", 5000), std::nullopt);
}

// Wine's library loses every second answer of a plain run of requests unless
// the client sees to it; a refusal is the server's answer and is asked once.
TEST_F(Win32DdeTest, EveryRequestOfALongRunIsAnswered) {
    int answeredTotal = 0, refusedNothing = 0;
    for (int k = 0; k < 100; ++k) {
        if (host_.DdeRequest(conversation_, "Total", 5000) == std::optional<std::string>("42"))
            ++answeredTotal;
        // Every fourth request asks for an item the server refuses.
        if (k % 4 == 3 && host_.DdeRequest(conversation_, "Nothing", 5000) == std::nullopt)
            ++refusedNothing;
    }
    EXPECT_EQ(answeredTotal, 100);
    EXPECT_EQ(refusedNothing, 25);
    // What the server answered: each refused item was asked for once; the
    // answered ones at least once each.
    const std::string answers = host_.DdeRequest(conversation_, "Answers", 5000).value_or("");
    int answered = 0, refused = 0;
    ASSERT_EQ(std::sscanf(answers.c_str(), "answered %d refused %d", &answered, &refused), 2)
        << answers;
    EXPECT_GE(answered, 100);
    EXPECT_EQ(refused, 25);
}

// The shell's own server, which Wine's library serves as it does ours.
TEST(Win32DdeShell, EveryRequestOfALongRunIsAnswered) {
    Win32Host host;
    const DdeConversation conversation = host.DdeConnect("PROGMAN", "PROGMAN");
    ASSERT_NE(conversation, 0u);
    int answered = 0;
    for (int k = 0; k < 100; ++k)
        if (host.DdeRequest(conversation, "Groups", 5000)) ++answered;
    host.DdeDisconnect(conversation);
    EXPECT_EQ(answered, 100);
}

TEST_F(Win32DdeTest, PokeReachesTheServer) {
    EXPECT_TRUE(host_.DdePoke(conversation_, "Count", "7", 5000));
    EXPECT_EQ(Log(), "POKE Count=7\n");
}

TEST_F(Win32DdeTest, RefusedPokeFails) {
    EXPECT_FALSE(host_.DdePoke(conversation_, "ReadOnly", "1", 5000));
    EXPECT_EQ(Log(), "");
}

TEST_F(Win32DdeTest, ServiceAndTopicMustAnswer) {
    EXPECT_EQ(host_.DdeConnect(service_ + "X", "Orders"), 0u);
    EXPECT_EQ(host_.DdeConnect(service_, "Invoices"), 0u);
    // Names are not case-sensitive.
    host_.DdeDisconnect(conversation_);
    conversation_ = host_.DdeConnect(service_, "ORDERS");
    EXPECT_NE(conversation_, 0u);
}

// A hung server costs the request its time limit, not the run.
TEST_F(Win32DdeTest, RequestGivesUpAfterItsTime) {
    const DWORD start = ::GetTickCount();
    EXPECT_EQ(host_.DdeRequest(conversation_, "Slow", ShortTimeoutMs), std::nullopt);
    EXPECT_LT(::GetTickCount() - start, 2500u);
}

// Execute starts the command and comes back while the server still works on it.
TEST_F(Win32DdeTest, ExecuteDoesNotWaitForTheServer) {
    const DWORD start = ::GetTickCount();
    EXPECT_TRUE(host_.DdeExecute(conversation_, "[slow]"));
    EXPECT_LT(::GetTickCount() - start, 2500u);
    EXPECT_EQ(Log(), "EXECUTE [slow]\n");   // the server got it all the same
}

// The library takes names of at most 255 characters; longer ones fail as
// unknown ones would.
TEST_F(Win32DdeTest, OverlongNamesFail) {
    const std::string name(300, 'n');
    EXPECT_EQ(host_.DdeConnect(name, "Orders"), 0u);
    EXPECT_EQ(host_.DdeConnect(service_, name), 0u);
    EXPECT_FALSE(host_.DdePoke(conversation_, name, "7", ShortTimeoutMs));
    EXPECT_EQ(host_.DdeRequest(conversation_, name, ShortTimeoutMs), std::nullopt);
    EXPECT_EQ(host_.DdeRequest(conversation_, "Total", 5000), std::optional<std::string>("42"));
}

TEST_F(Win32DdeTest, NoConversationDoesNothing) {
    EXPECT_FALSE(host_.DdePoke(0, "Count", "7", ShortTimeoutMs));
    EXPECT_FALSE(host_.DdeExecute(0, "[Print]"));
    EXPECT_EQ(host_.DdeRequest(0, "Total", ShortTimeoutMs), std::nullopt);
    EXPECT_EQ(Log(), "");
}

}  // namespace
}  // namespace kv
