// The fake's input box, open-file dialog and DDE servers.
#include "FakeHost.h"
#include "support/Text.h"

namespace kv {

namespace {

template <typename Answer>
Answer NextAnswer(std::deque<Answer>& answers) {
    // Answer has to be an optional type, since an empty queue yields nullopt, which reads as a
    // cancelled dialog. A test can also queue nullopt itself to cancel one call and answer the
    // next.
    if (answers.empty()) return std::nullopt;
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

std::optional<std::string> FakeHost::ShowInputBox(const std::string& caption,
                                                  const std::string& prompt,
                                                  const std::string& defaultText) {
    inputBoxes.push_back({caption, prompt, defaultText});
    return NextAnswer(inputAnswers);
}

std::optional<std::string> FakeHost::ShowOpenFileDialog(OpenFileRequest& request) {
    // Recorded before FileName is overwritten, so the record shows the request as it arrived.
    fileDialogs.push_back(request);
    std::optional<std::string> chosen = NextAnswer(fileAnswers);
    if (chosen) request.FileName = *chosen;
    return chosen;
}

// Counts a use of a conversation that is not open. An open conversation whose server has been
// taken out of ddeServers also gives null, but is not counted.
FakeHost::FakeDdeServer* FakeHost::ServerOf(DdeConversation conversation) {
    auto open = ddeConversations.find(conversation);
    if (open == ddeConversations.end()) {
        ++deadConversationUses;
        return nullptr;
    }
    auto server = ddeServers.find(open->second);
    return server == ddeServers.end() ? nullptr : &server->second;
}

DdeConversation FakeHost::DdeConnect(const std::string& service, const std::string& topic) {
    const std::string key = UpperAscii(service + "|" + topic);
    // Numbering starts at 1, which leaves 0 to mean that no server answered.
    if (!ddeServers.count(key)) return 0;
    const DdeConversation conversation = nextConversation++;
    ddeConversations[conversation] = key;
    return conversation;
}

void FakeHost::DdeDisconnect(DdeConversation conversation) {
    // Closing the same conversation twice counts as a dead use.
    if (ddeConversations.erase(conversation) == 0) ++deadConversationUses;
}

bool FakeHost::DdePoke(DdeConversation conversation, const std::string& item,
                       const std::string& data, int timeoutMs) {
    // Noted before the conversation is looked up, so failed pokes leave their timeout too.
    ddeTimeouts.push_back(timeoutMs);
    FakeDdeServer* server = ServerOf(conversation);
    if (!server || !server->acceptsPokes) return false;
    server->pokes.emplace_back(item, data);
    return true;
}

bool FakeHost::DdeExecute(DdeConversation conversation, const std::string& command) {
    FakeDdeServer* server = ServerOf(conversation);
    if (!server || !server->startsExecutes) return false;
    server->executes.push_back(command);
    return true;
}

std::optional<std::string> FakeHost::DdeRequest(DdeConversation conversation,
                                                const std::string& item, int timeoutMs) {
    ddeTimeouts.push_back(timeoutMs);
    FakeDdeServer* server = ServerOf(conversation);
    if (!server) return std::nullopt;
    // The item name must match exactly, case included, unlike the service and topic.
    auto found = server->items.find(item);
    if (found == server->items.end()) return std::nullopt;
    return TextUpToNul(found->second);
}

}  // namespace kv
