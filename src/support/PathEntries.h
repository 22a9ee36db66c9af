// The entries of a PATH value: adding and removing one folder while every
// other entry, and the text between them, stays exactly as it was.
#pragma once

#include <string>

namespace kv {

// Whether the folder is one of the entries. Entries compare without regard
// to ASCII case, to quotes around them or to a trailing backslash.
bool HasPathEntry(const std::string& path, const std::string& folder);

// The value with the folder as its last entry (before a ";" the value ends
// with); unchanged when it is one already.
std::string WithPathEntry(const std::string& path, const std::string& folder);

// The value without every entry naming the folder, each with its separator.
std::string WithoutPathEntry(const std::string& path, const std::string& folder);

}  // namespace kv
