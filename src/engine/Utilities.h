// Small routines that the engine, the functions and the environment share.
#pragma once

#include <cstdint>
#include <string>

#include "engine/EngineState.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace kv {

void ShowWarning(const std::string& message);
// True when Yes was pressed.
bool AskYesNo(const std::string& message);
// Processes messages until the given time has passed.
void Delay(std::int32_t milliseconds);
std::string ResolveFileName(const std::string& name);
// Starts the request through the shell and, when asked, waits for the program
// to end: its exit code, 0 when not waited for, -1 on failure.
std::int32_t ShellRun(const ShellRequest& request, bool wait);
std::string ShortFileName(const std::string& path);

// Which directory entries a listing keeps and which of their fields it writes.
struct DirListing {
    std::uint16_t AttributeMask = 0;   // FileAttribute bits; 0 keeps every entry
    bool WantName = false;
    bool WantSize = false;
    bool WantTime = false;
};
// Reads attribute letters A D H R S V and field letters F Z T; only the name
// when neither Z nor T is given.
DirListing ParseAttributeLetters(const std::string& letters);
// The entry's fields as script text, joined by FieldSeparator; empty when the
// listing's mask keeps none of the entry's attributes.
std::string FormatDirEntry(const DirListing& listing, const DirEntry& entry);

}  // namespace kv
