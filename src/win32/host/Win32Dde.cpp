// Win32Host: DDE client conversations, carried by a thread of their own
// (DdeClientThread) that each call waits for with a limit.
#include "win32/host/Win32Host.h"

#include "win32/host/DdeClient.h"
#include "win32/host/DdeClientThread.h"

namespace kv {

namespace {

// Without a hung window a connect takes well under a second.
constexpr DWORD ConnectLimitMs = 5000;
// The library waits that long for a server's goodbye.
constexpr int DisconnectTimeoutMs = 10000;
// Beyond a transaction's own time limit and the wait for an earlier execute.
constexpr DWORD SlackMs = 1000;

DWORD TransactionLimit(int timeoutMs) {
    return DdeClient::ExecuteSettleMs + static_cast<DWORD>(timeoutMs > 0 ? timeoutMs : 0) + SlackMs;
}

}  // namespace

// This thread's messages are dispatched during the wait: its own windows, the
// script dialog's among them, must answer the connect broadcast too. A thread
// that overruns the limit is stuck; it is left to end on its own, and a new
// one carries the next call.
bool Win32Host::OnDdeThread(const DdeClientThread::Work& work, DWORD limitMs) {
    if (!ddeThread_) ddeThread_ = DdeClientThread::Start();
    if (!ddeThread_) return false;
    std::shared_ptr<KernelHandle> done = ddeThread_->Post(work);
    if (!done) return false;
    const DWORD start = ::GetTickCount();
    for (DWORD waited = 0; waited < limitMs; waited = ::GetTickCount() - start) {
        HANDLE event = done->Get();
        // After WM_QUIT only messages sent by other threads are taken.
        const DWORD wakeMask = QuitReceived() ? QS_SENDMESSAGE : QS_ALLINPUT;
        const DWORD woken = ::MsgWaitForMultipleObjects(1, &event, FALSE, limitMs - waited, wakeMask);
        if (woken == WAIT_OBJECT_0) return true;
        if (QuitReceived()) {
            MSG msg;
            ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        } else {
            PumpMessages();
        }
    }
    if (::WaitForSingleObject(done->Get(), 0) == WAIT_OBJECT_0) return true;
    ddeThread_->Retire();
    ddeThread_.reset();
    return false;
}

DdeConversation Win32Host::DdeConnect(const std::string& service, const std::string& topic) {
    auto opened = std::make_shared<DdeConversation>(0);
    const bool done = OnDdeThread(
        [=](DdeClient& client) { *opened = client.Connect(service, topic); }, ConnectLimitMs);
    return done ? *opened : 0;
}

void Win32Host::DdeDisconnect(DdeConversation conversation) {
    if (conversation == 0 || !ddeThread_) return;
    OnDdeThread([=](DdeClient& client) { client.Disconnect(conversation); },
                TransactionLimit(DisconnectTimeoutMs));
}

bool Win32Host::DdePoke(DdeConversation conversation, const std::string& item,
                        const std::string& data, int timeoutMs) {
    if (conversation == 0 || !ddeThread_) return false;
    auto accepted = std::make_shared<bool>(false);
    const bool done = OnDdeThread(
        [=](DdeClient& client) { *accepted = client.Poke(conversation, item, data, timeoutMs); },
        TransactionLimit(timeoutMs));
    return done && *accepted;
}

bool Win32Host::DdeExecute(DdeConversation conversation, const std::string& command) {
    if (conversation == 0 || !ddeThread_) return false;
    auto started = std::make_shared<bool>(false);
    const bool done = OnDdeThread(
        [=](DdeClient& client) { *started = client.Execute(conversation, command); },
        TransactionLimit(0));
    return done && *started;
}

std::optional<std::string> Win32Host::DdeRequest(DdeConversation conversation,
                                                 const std::string& item, int timeoutMs) {
    if (conversation == 0 || !ddeThread_) return std::nullopt;
    auto data = std::make_shared<std::optional<std::string>>();
    const bool done = OnDdeThread(
        [=](DdeClient& client) { *data = client.Request(conversation, item, timeoutMs); },
        TransactionLimit(timeoutMs));
    return done ? *data : std::nullopt;
}

}  // namespace kv
