// The DDE client conversations of one thread. The library's instance and its
// conversations belong to the thread that made them: every call is made there.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/DdeRetry.h"
#include "host/Host.h"
#include "win32/host/WinApi.h"

#include <ddeml.h>

namespace kv {

class DdeClient {
public:
    DdeClient();
    // Ends every conversation still open.
    ~DdeClient();
    DdeClient(const DdeClient&) = delete;
    DdeClient& operator=(const DdeClient&) = delete;

    // The calls of Host's DDE group. A conversation is named by a number that
    // no other conversation of the process ever had; a number this client did
    // not give out names none.
    DdeConversation Connect(const std::string& service, const std::string& topic);
    void Disconnect(DdeConversation conversation);
    bool Poke(DdeConversation conversation, const std::string& item, const std::string& data,
              int timeoutMs);
    bool Execute(DdeConversation conversation, const std::string& command);
    std::optional<std::string> Request(DdeConversation conversation, const std::string& item,
                                       int timeoutMs);

    // How long the next transaction waits for an execute still under way.
    static constexpr DWORD ExecuteSettleMs = 10000;
    // Dispatches the thread's queued messages: the library's windows receive
    // the servers' answers there.
    static void DispatchQueued();

private:
    struct Conversation {
        HCONV Handle;
        // An execute was started since the last transaction, and has been answered.
        bool ExecuteStarted;
        bool ExecuteAnswered;
    };

    static HDDEDATA CALLBACK Callback(UINT type, UINT format, HCONV conversation, HSZ, HSZ,
                                      HDDEDATA, ULONG_PTR, ULONG_PTR);
    Conversation* Find(DdeConversation conversation);
    // Lets an execute under way on the conversation finish, then drops it.
    void Settle(Conversation& conversation);
    // Settles the conversation, then calls tryOnce, which gives the failure
    // of its try or nothing, until it succeeds or DdeTryAgain says no.
    template <typename Try>
    void Transact(Conversation& conversation, DdeTransaction transaction, Try tryOnce);

    DWORD instance_ = 0;   // 0 when the library could not start
    std::map<DdeConversation, Conversation> conversations_;
};

}  // namespace kv
