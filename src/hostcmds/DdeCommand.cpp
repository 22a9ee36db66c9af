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
    // Every word found before TERMINATE's place, unknown ones too, takes its
    // parameters; those before EXECUTE's take two.
    const std::size_t position = PackedPosition(Dde.Packed(), word);
    std::string first, second;
    if (position < Dde.PositionOf(DdeWord::Terminate)) first = RequiredParameter(ctx);
    if (position < Dde.PositionOf(DdeWord::Execute)) second = RequiredParameter(ctx);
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

}  // namespace kv
