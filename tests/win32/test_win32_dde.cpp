// Win32Host's DDE client against the helper server dde_server.exe, which
// records what it receives and answers requests.
#include <gtest/gtest.h>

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
