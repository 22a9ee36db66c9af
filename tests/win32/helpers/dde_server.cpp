// dde_server SERVICE: a DDE server for the tests. It serves the topic "Orders"
// of that service until it is told "[quit]" and answers:
//   request Total      -> "42"
//   request Log        -> what it received so far, one line each:
//                         "POKE item=data" and "EXECUTE command"
//   request Slow       -> "late", after hanging for 3 seconds
//   request Answers    -> how many requests it answered and refused before
//                         this one: "answered 7 refused 2"
//   request any other  -> refused
//   poke ReadOnly      -> refused
//   execute [slow]     -> carried out after 3 seconds
//   execute [quit]     -> ends the program
#include <windows.h>
#include <ddeml.h>

#include <string>

namespace {

// Serves DDE conversations from a callback that the library calls while main's loop dispatches
// messages. Main starts the library, creates the topic handle and only then registers the service,
// so the callback has its globals ready before a client can connect. Accepted pokes and all
// commands are appended to one log that a request can read back. Everything runs on one thread, so
// a transaction that sleeps holds up the others as well.
constexpr DWORD HangMs = 3000;

DWORD instance = 0;
HSZ topicName = nullptr;
std::string received;
int answered = 0;
int refused = 0;

std::string NameText(HSZ name) {
    char text[256] = {};
    ::DdeQueryStringA(instance, name, text, sizeof text, CP_WINANSI);
    return text;
}

// The first DdeGetData call, without a buffer, returns the size and the second copies the bytes.
// The text ends at the first NUL, so a terminator the client sent is dropped; without one it is
// kept whole.
std::string DataText(HDDEDATA data) {
    std::string text(::DdeGetData(data, nullptr, 0, 0), '\0');
    if (!text.empty())
        ::DdeGetData(data, reinterpret_cast<BYTE*>(text.data()), static_cast<DWORD>(text.size()), 0);
    return text.substr(0, text.find('\0'));
}

// The terminator is sent along, as CF_TEXT expects: "42" makes 3 bytes.
HDDEDATA Answer(HSZ item, const std::string& text) {
    return ::DdeCreateDataHandle(instance,
                                 reinterpret_cast<BYTE*>(const_cast<char*>(text.c_str())),
                                 static_cast<DWORD>(text.size() + 1), 0, item, CF_TEXT, 0);
}

HDDEDATA CALLBACK Callback(UINT type, UINT format, HCONV, HSZ topic, HSZ item, HDDEDATA data,
                           ULONG_PTR, ULONG_PTR) {
    switch (type) {
        case XTYP_CONNECT:
            return reinterpret_cast<HDDEDATA>(
                static_cast<ULONG_PTR>(::DdeCmpStringHandles(topic, topicName) == 0));
        case XTYP_REQUEST: {
            if (format != CF_TEXT) return nullptr;
            const std::string name = NameText(item);
            if (lstrcmpiA(name.c_str(), "Answers") == 0)
                return Answer(item, "answered " + std::to_string(answered) + " refused " +
                                        std::to_string(refused));
            HDDEDATA answer = nullptr;
            if (lstrcmpiA(name.c_str(), "Total") == 0) answer = Answer(item, "42");
            if (lstrcmpiA(name.c_str(), "Log") == 0) answer = Answer(item, received);
            if (lstrcmpiA(name.c_str(), "Slow") == 0) {
                ::Sleep(HangMs);
                answer = Answer(item, "late");
            }
            ++(answer ? answered : refused);
            return answer;
        }
        case XTYP_POKE: {
            const std::string name = NameText(item);
            if (lstrcmpiA(name.c_str(), "ReadOnly") == 0)
                return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
            received += "POKE " + name + "=" + DataText(data) + "\n";
            return reinterpret_cast<HDDEDATA>(DDE_FACK);
        }
        case XTYP_EXECUTE: {
            const std::string command = DataText(data);
            received += "EXECUTE " + command + "\n";
            if (command == "[slow]") ::Sleep(HangMs);
            if (command == "[quit]") ::PostQuitMessage(0);
            return reinterpret_cast<HDDEDATA>(DDE_FACK);
        }
        default: return nullptr;
    }
}

}  // namespace

// Returns 2 without a service name, 1 when DDE cannot start or the name cannot be registered, and
// 0 after the loop ends.
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (::DdeInitializeA(&instance, Callback, APPCLASS_STANDARD | CBF_SKIP_REGISTRATIONS |
                                                  CBF_SKIP_UNREGISTRATIONS, 0) != DMLERR_NO_ERROR)
        return 1;
    HSZ service = ::DdeCreateStringHandleA(instance, argv[1], CP_WINANSI);
    topicName = ::DdeCreateStringHandleA(instance, "Orders", CP_WINANSI);
    if (!::DdeNameService(instance, service, nullptr, DNS_REGISTER)) return 1;
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    ::DdeNameService(instance, service, nullptr, DNS_UNREGISTER);
    ::DdeFreeStringHandle(instance, service);
    ::DdeFreeStringHandle(instance, topicName);
    ::DdeUninitialize(instance);
    return 0;
}
