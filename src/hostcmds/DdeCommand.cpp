// DDE LINK, POKE, EXECUTE and TERMINATE over the script dialog's conversation.
#include "engine/Extensions.h"
#include "engine/Readers.h"
#include "engine/Errors.h"
#include "hostcmds/DdeLink.h"
#include "hostcmds/HostCommandWords.h"
#include "hostcmds/HostCommands.h"
#include "support/Keywords.h"

namespace kv {

using HostCommandWords::Dde;
using HostCommandWords::DdeWord;

namespace {

// The conversation of the showing dialog; 0 while it has no link. A handle
// is never used again once its conversation has ended.
DdeConversation conversation = 0;

void CloseLink() {
    if (conversation != 0) TheHost().DdeDisconnect(conversation);
    conversation = 0;
}

bool Linked() { return Engine().DdeLinkOpen && conversation != 0; }

// Every word found before TERMINATE's place, unknown ones too, takes its
// parameters; those before EXECUTE's take two.
std::size_t ParametersTaken(std::size_t position) {
    if (position >= Dde.PositionOf(DdeWord::Terminate)) return 0;
    return position < Dde.PositionOf(DdeWord::Execute) ? 2 : 1;
}

bool OpenLink(const std::string& service, const std::string& topic) {
    CloseLink();
    conversation = TheHost().DdeConnect(service, topic);
    Engine().DdeLinkOpen = conversation != 0;
    return Engine().DdeLinkOpen;
}

}  // namespace

void EndDdeConversation() {
    CloseLink();
    Engine().DdeLinkOpen = false;
}

std::optional<std::string> RequestDdeItem(const std::string& item) {
    if (!Linked()) return std::nullopt;
    return TheHost().DdeRequest(conversation, item, DdeTimeoutMs);
}

bool DdeCommand(StatementContext& ctx) {
    if (!Extensions().DialogShowing()) {
        Engine().ErrorCode = Err::NoDialogShowing;
        return false;
    }
    const std::string word = RequiredParameter(ctx);
    const std::size_t position = PackedPosition(Dde.Packed(), word);
    const std::size_t taken = ParametersTaken(position);
    std::string first, second;
    if (taken >= 1) first = RequiredParameter(ctx);
    if (taken >= 2) second = RequiredParameter(ctx);
    if (ErrorSet()) return false;
    const std::optional<DdeWord> selected = Dde.AtPosition(position);
    if (!selected) {
        SetErrorUnlessSet(Err::InvalidParameter);
        return false;
    }
    switch (*selected) {
        case DdeWord::Link: return OpenLink(first, second);
        case DdeWord::Poke:
            return Linked() && TheHost().DdePoke(conversation, first, second, DdeTimeoutMs);
        case DdeWord::Execute: return Linked() && TheHost().DdeExecute(conversation, first);
        case DdeWord::Terminate:
            if (Engine().DdeLinkOpen) CloseLink();
            Engine().DdeLinkOpen = false;
            return true;
    }
    return false;
}

std::int32_t DdeCommandCheck(WrittenParameters& parameters) {
    const std::optional<std::string> word = parameters.Required();
    if (!parameters.NeedWord(word)) return parameters.Outcome(0);
    const std::size_t position = PackedPosition(Dde.Packed(), *word);
    for (std::size_t k = 0; k < ParametersTaken(position); ++k) parameters.Required();
    return parameters.Outcome(Dde.AtPosition(position) ? 0 : Err::InvalidParameter);
}

}  // namespace kv
