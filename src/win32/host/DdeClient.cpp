// DDE client conversations through the DDE management library.
#include "win32/host/DdeClient.h"

#include <atomic>

#include "host/DdeRetry.h"
#include "support/Text.h"

namespace kv {

namespace {

// The client of this thread, for the library's callback, which names no instance.
thread_local DdeClient* threadClient = nullptr;

// Numbers for conversations, never given out twice in the process.
std::atomic<DdeConversation> lastConversation{0};

// A string handle of the library, freed with the object.
class DdeName {
public:
    DdeName(DWORD instance, const std::string& text) : instance_(instance) {
        if (instance) handle_ = ::DdeCreateStringHandleA(instance, text.c_str(), CP_WINANSI);
    }
    ~DdeName() {
        if (handle_) ::DdeFreeStringHandle(instance_, handle_);
    }
    DdeName(const DdeName&) = delete;
    DdeName& operator=(const DdeName&) = delete;
    HSZ Handle() const { return handle_; }

private:
    DWORD instance_;
    HSZ handle_ = nullptr;
};

// An item's name reaches the server as a global atom that the library adds
// and deletes around each transaction. Wine's library deletes a request's
// atom once more after the answer; when the next item takes that atom number,
// the server finds no name and gets a null item. A reference of our own, held
// until the answer is in, makes that rare, though not never.
class HeldItemAtom {
public:
    explicit HeldItemAtom(const std::string& item) : atom_(::GlobalAddAtomA(item.c_str())) {}
    ~HeldItemAtom() {
        if (atom_) ::GlobalDeleteAtom(atom_);
    }
    HeldItemAtom(const HeldItemAtom&) = delete;
    HeldItemAtom& operator=(const HeldItemAtom&) = delete;

private:
    ATOM atom_;
};

// The text with its closing zero, as the library sends data.
HDDEDATA SendText(HCONV conversation, const std::string& text, HSZ item, UINT type,
                  DWORD timeout, DWORD* result) {
    return ::DdeClientTransaction(reinterpret_cast<BYTE*>(const_cast<char*>(text.c_str())),
                                  static_cast<DWORD>(text.size() + 1), conversation, item,
                                  CF_TEXT, type, timeout, result);
}

DWORD TimeoutOf(int milliseconds) { return milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 1; }

// A poke succeeded when the server acknowledged it, not merely answered.
bool Acknowledged(HDDEDATA returned, DWORD result) {
    return returned != nullptr && (LOWORD(result) & DDE_FACK) != 0;
}

// Why a try failed, from the library's last error and the status word of the
// acknowledgement it took for the answer. A positive acknowledgement of a
// try that failed was no answer to it: an earlier transaction's, come late.
DdeFailure FailureOf(DWORD instance, DWORD status) {
    switch (::DdeGetLastError(instance)) {
        case DMLERR_BUSY: return DdeFailure::Busy;
        case DMLERR_MEMORY_ERROR:
        case DMLERR_LOW_MEMORY: return DdeFailure::OutOfMemory;
        case DMLERR_POSTMSG_FAILED: return DdeFailure::NotPosted;
        case DMLERR_DATAACKTIMEOUT:
        case DMLERR_POKEACKTIMEOUT:
        case DMLERR_EXECACKTIMEOUT: return DdeFailure::TimedOut;
        case DMLERR_NO_ERROR:
        case DMLERR_NOTPROCESSED:
            if (LOWORD(status) & DDE_FACK) return DdeFailure::StrayAnswer;
            return LOWORD(status) & DDE_FBUSY ? DdeFailure::Busy : DdeFailure::Refused;
        default: return DdeFailure::Other;
    }
}

// Messages pumped for a moment before the next try: the library's windows
// take in what is still on its way.
void PauseBeforeRetry() {
    const DWORD start = ::GetTickCount();
    for (DWORD waited = 0; waited < DdeRetryPauseMs; waited = ::GetTickCount() - start) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, DdeRetryPauseMs - waited, QS_ALLINPUT);
        DdeClient::DispatchQueued();
    }
}

}  // namespace

void DdeClient::DispatchQueued() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
}

DdeClient::DdeClient() {
    if (::DdeInitializeA(&instance_, Callback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR)
        instance_ = 0;
    threadClient = this;
}

DdeClient::~DdeClient() {
    if (instance_ != 0) ::DdeUninitialize(instance_);
    threadClient = nullptr;
}

// A client serves nothing; it only hears that an execute has finished.
HDDEDATA CALLBACK DdeClient::Callback(UINT type, UINT, HCONV conversation, HSZ, HSZ, HDDEDATA,
                                      ULONG_PTR, ULONG_PTR) {
    if (type == XTYP_XACT_COMPLETE && threadClient)
        for (auto& [number, open] : threadClient->conversations_)
            if (open.Handle == conversation) open.ExecuteAnswered = true;
    return nullptr;
}

DdeClient::Conversation* DdeClient::Find(DdeConversation conversation) {
    auto found = conversations_.find(conversation);
    return found == conversations_.end() ? nullptr : &found->second;
}

// The library keeps an asynchronous transaction queued after its answer
// under Wine, where it takes the replies meant for the next transaction; it
// is dropped, answered or not, once the wait is over.
void DdeClient::Settle(Conversation& conversation) {
    if (!conversation.ExecuteStarted) return;
    const DWORD start = ::GetTickCount();
    for (DWORD waited = 0; !conversation.ExecuteAnswered && waited < ExecuteSettleMs;
         waited = ::GetTickCount() - start) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, ExecuteSettleMs - waited, QS_ALLINPUT);
        DispatchQueued();
    }
    ::DdeAbandonTransaction(instance_, conversation.Handle, 0);
    conversation.ExecuteStarted = false;
}

// Answers still queued from earlier transactions are dispatched first, so
// that the library, which matches an answer to the transaction waiting,
// cannot take one of them for this try's.
template <typename Try>
void DdeClient::Transact(Conversation& conversation, DdeTransaction transaction, Try tryOnce) {
    Settle(conversation);
    for (int tries = 1;; ++tries) {
        DispatchQueued();
        const std::optional<DdeFailure> failure = tryOnce();
        if (!failure || !DdeTryAgain(transaction, *failure, tries)) return;
        PauseBeforeRetry();
    }
}

DdeConversation DdeClient::Connect(const std::string& service, const std::string& topic) {
    DdeName serviceName(instance_, service), topicName(instance_, topic);
    if (!serviceName.Handle() || !topicName.Handle()) return 0;
    HCONV handle = ::DdeConnect(instance_, serviceName.Handle(), topicName.Handle(), nullptr);
    if (!handle) return 0;
    const DdeConversation number = ++lastConversation;
    conversations_[number] = {handle, false, false};
    return number;
}

// Ending the link is a transaction too: it waits for a command under way.
void DdeClient::Disconnect(DdeConversation conversation) {
    Conversation* open = Find(conversation);
    if (!open) return;
    Settle(*open);
    ::DdeDisconnect(open->Handle);
    conversations_.erase(conversation);
}

bool DdeClient::Poke(DdeConversation conversation, const std::string& item,
                     const std::string& data, int timeoutMs) {
    Conversation* open = Find(conversation);
    if (!open) return false;
    DdeName itemName(instance_, item);
    if (!itemName.Handle()) return false;
    HeldItemAtom held(item);
    bool accepted = false;
    Transact(*open, DdeTransaction::Poke, [&]() -> std::optional<DdeFailure> {
        DWORD result = 0;
        HDDEDATA returned = SendText(open->Handle, data, itemName.Handle(), XTYP_POKE,
                                     TimeoutOf(timeoutMs), &result);
        accepted = Acknowledged(returned, result);
        if (accepted) return std::nullopt;
        return FailureOf(instance_, result);
    });
    return accepted;
}

// Asynchronous: a server that is slow to carry the command out holds nothing
// up until the conversation's next transaction.
bool DdeClient::Execute(DdeConversation conversation, const std::string& command) {
    Conversation* open = Find(conversation);
    if (!open) return false;
    Transact(*open, DdeTransaction::Execute, [&]() -> std::optional<DdeFailure> {
        DWORD transaction = 0;
        open->ExecuteAnswered = false;
        open->ExecuteStarted = SendText(open->Handle, command, nullptr, XTYP_EXECUTE,
                                        TIMEOUT_ASYNC, &transaction) != nullptr;
        if (open->ExecuteStarted) return std::nullopt;
        return FailureOf(instance_, 0);
    });
    return open->ExecuteStarted;
}

std::optional<std::string> DdeClient::Request(DdeConversation conversation,
                                              const std::string& item, int timeoutMs) {
    Conversation* open = Find(conversation);
    if (!open) return std::nullopt;
    DdeName itemName(instance_, item);
    if (!itemName.Handle()) return std::nullopt;
    HeldItemAtom held(item);
    std::optional<std::string> text;
    Transact(*open, DdeTransaction::Request, [&]() -> std::optional<DdeFailure> {
        DWORD status = 0;
        HDDEDATA data = ::DdeClientTransaction(nullptr, 0, open->Handle, itemName.Handle(),
                                               CF_TEXT, XTYP_REQUEST, TimeoutOf(timeoutMs), &status);
        if (!data) return FailureOf(instance_, status);
        std::string bytes(::DdeGetData(data, nullptr, 0, 0), '\0');
        if (!bytes.empty())
            ::DdeGetData(data, reinterpret_cast<BYTE*>(bytes.data()),
                         static_cast<DWORD>(bytes.size()), 0);
        ::DdeFreeDataHandle(data);
        text = TextUpToNul(bytes);
        return std::nullopt;
    });
    return text;
}

}  // namespace kv
