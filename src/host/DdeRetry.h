// When a failed DDE transaction is tried again. The system's DDE library has
// hiccups of its own: under Wine a server's data comes with a stray positive
// acknowledgement, which the conversation's next transaction takes for its
// own answer and fails on; memory or a full message queue can fail a try too.
// Those are tried again, a few times; what the server answered (it refused,
// or the time ran out) is final. The host translates the library's errors
// into DdeFailure and asks here; nothing else decides it.
#pragma once

namespace kv {

enum class DdeTransaction { Request, Poke, Execute };

// Why one try of a transaction failed.
enum class DdeFailure {
    Refused,       // the server said no
    Busy,          // the server was busy and took nothing
    StrayAnswer,   // an answer of an earlier transaction came first
    OutOfMemory,   // the library could not allocate what the try needed
    NotPosted,     // the message could not be posted: the server's queue is full
    TimedOut,      // no answer within the transaction's time
    Other,
};

// Tries a transaction gets in all, and the pause, with messages pumped,
// before each further try.
constexpr int DdeTransactionTries = 3;
constexpr int DdeRetryPauseMs = 20;

// Whether the transaction that failed so on its try number `tries` (1 for the
// first) is tried again. A stray answer may have been taken for a poke's or
// an execute's acknowledgement after the server had carried it out: only a
// request, which changes nothing, is asked again then.
bool DdeTryAgain(DdeTransaction transaction, DdeFailure failure, int tries);

}  // namespace kv
