// Which failed DDE transactions are tried again, and how often.
#include <gtest/gtest.h>

#include "host/DdeRetry.h"

namespace kv {
namespace {

struct RetryCase {
    DdeFailure failure;
    bool request, poke, execute;   // tried again after a first failed try
};

TEST(DdeTryAgain, TheLibrarysHiccupsButNoAnswerOfTheServer) {
    const RetryCase cases[] = {
        {DdeFailure::Busy, true, true, true},
        {DdeFailure::OutOfMemory, true, true, true},
        {DdeFailure::NotPosted, true, true, true},
        // A poke or execute may already have been carried out.
        {DdeFailure::StrayAnswer, true, false, false},
        {DdeFailure::Refused, false, false, false},
        {DdeFailure::TimedOut, false, false, false},
        {DdeFailure::Other, false, false, false},
    };
    for (const RetryCase& c : cases) {
        const int failure = static_cast<int>(c.failure);
        EXPECT_EQ(DdeTryAgain(DdeTransaction::Request, c.failure, 1), c.request) << failure;
        EXPECT_EQ(DdeTryAgain(DdeTransaction::Poke, c.failure, 1), c.poke) << failure;
        EXPECT_EQ(DdeTryAgain(DdeTransaction::Execute, c.failure, 1), c.execute) << failure;
    }
}

TEST(DdeTryAgain, ABoundedNumberOfTries) {
    int tries = 1;
    while (DdeTryAgain(DdeTransaction::Request, DdeFailure::StrayAnswer, tries)) ++tries;
    EXPECT_EQ(tries, DdeTransactionTries);
    EXPECT_GT(DdeTransactionTries, 1);
}

}  // namespace
}  // namespace kv
