// Win32Host: DDE client conversations through the DDE management library.
#include "win32/host/Win32Host.h"

#include <ddeml.h>

#include "support/Text.h"

namespace kv {

namespace {

// A client serves nothing and needs none of the library's notices.
HDDEDATA CALLBACK ClientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

// A string handle of the library, freed with the object.
class DdeName {
public:
    DdeName(DWORD instance, const std::string& text)
        : instance_(instance), handle_(::DdeCreateStringHandleA(instance, text.c_str(), CP_WINANSI)) {}
    ~DdeName() {
        if (handle_) ::DdeFreeStringHandle(instance_, handle_);
    }
    DdeName(const DdeName&) = delete;
    DdeName& operator=(const DdeName&) = delete;
    HSZ Handle() const { return handle_; }

private:
    DWORD instance_;
    HSZ handle_;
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

HCONV ConversationOf(DdeConversation conversation) { return reinterpret_cast<HCONV>(conversation); }

// The text with its closing zero, as the library sends data.
HDDEDATA SendText(HCONV conversation, const std::string& text, HSZ item, UINT format,
                  UINT type, DWORD timeout, DWORD* result) {
    return ::DdeClientTransaction(reinterpret_cast<BYTE*>(const_cast<char*>(text.c_str())),
                                  static_cast<DWORD>(text.size() + 1), conversation, item,
                                  format, type, timeout, result);
}

DWORD TimeoutOf(int milliseconds) { return milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 1; }

// A poke succeeded when the server acknowledged it, not merely answered.
bool Acknowledged(HDDEDATA returned, DWORD result) {
    return returned != nullptr && (LOWORD(result) & DDE_FACK) != 0;
}

}  // namespace

DdeConversation Win32Host::DdeConnect(const std::string& service, const std::string& topic) {
    if (ddeInstance_ == 0 &&
        ::DdeInitializeA(&ddeInstance_, ClientCallback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) {
        ddeInstance_ = 0;
        return 0;
    }
    DdeName serviceName(ddeInstance_, service), topicName(ddeInstance_, topic);
    if (!serviceName.Handle() || !topicName.Handle()) return 0;
    HCONV conversation =
        ::DdeConnect(ddeInstance_, serviceName.Handle(), topicName.Handle(), nullptr);
    return reinterpret_cast<DdeConversation>(conversation);
}

void Win32Host::DdeDisconnect(DdeConversation conversation) {
    if (conversation != 0) ::DdeDisconnect(ConversationOf(conversation));
}

bool Win32Host::DdePoke(DdeConversation conversation, const std::string& item,
                        const std::string& data, int timeoutMs) {
    if (conversation == 0) return false;
    DdeName itemName(ddeInstance_, item);
    if (!itemName.Handle()) return false;
    HeldItemAtom held(item);
    DWORD result = 0;
    HDDEDATA returned = SendText(ConversationOf(conversation), data, itemName.Handle(), CF_TEXT,
                                 XTYP_POKE, TimeoutOf(timeoutMs), &result);
    return Acknowledged(returned, result);
}

bool Win32Host::DdeExecute(DdeConversation conversation, const std::string& command) {
    if (conversation == 0) return false;
    DWORD transaction = 0;
    // Asynchronous: a server that is slow to carry the command out holds nothing up.
    return SendText(ConversationOf(conversation), command, nullptr, CF_TEXT, XTYP_EXECUTE,
                    TIMEOUT_ASYNC, &transaction) != nullptr;
}

std::optional<std::string> Win32Host::DdeRequest(DdeConversation conversation,
                                                 const std::string& item, int timeoutMs) {
    if (conversation == 0) return std::nullopt;
    DdeName itemName(ddeInstance_, item);
    if (!itemName.Handle()) return std::nullopt;
    HeldItemAtom held(item);
    HDDEDATA data = ::DdeClientTransaction(nullptr, 0, ConversationOf(conversation),
                                           itemName.Handle(), CF_TEXT, XTYP_REQUEST,
                                           TimeoutOf(timeoutMs), nullptr);
    if (!data) return std::nullopt;
    std::string text(::DdeGetData(data, nullptr, 0, 0), '\0');
    if (!text.empty())
        ::DdeGetData(data, reinterpret_cast<BYTE*>(text.data()), static_cast<DWORD>(text.size()), 0);
    ::DdeFreeDataHandle(data);
    return TextUpToNul(text);
}

}  // namespace kv
