// The script dialog's DDE client conversation, shared by DDE and @DDEITEM.
#pragma once

#include <optional>
#include <string>

namespace kv {

// How long a poke or a request may wait for the server.
constexpr int DdeTimeoutMs = 10000;

// The dialog window goes: its conversation ends and DdeLinkOpen is cleared,
// so nothing in a later dialog can use the old link.
void EndDdeConversation();

// The item's data over the open link; nothing when none came back.
std::optional<std::string> RequestDdeItem(const std::string& item);

}  // namespace kv
