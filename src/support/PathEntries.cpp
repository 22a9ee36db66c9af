#include "support/PathEntries.h"

#include <string_view>
#include <vector>

namespace kv {

namespace {

std::string_view Bare(std::string_view entry) {
    if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"')
        entry = entry.substr(1, entry.size() - 2);
    while (entry.size() > 1 && (entry.back() == '\\' || entry.back() == '/'))
        entry.remove_suffix(1);
    return entry;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameFolder(std::string_view entry, std::string_view folder) {
    entry = Bare(entry);
    folder = Bare(folder);
    if (entry.empty() || entry.size() != folder.size()) return false;
    for (size_t i = 0; i < entry.size(); ++i)
        if (Lower(entry[i]) != Lower(folder[i])) return false;
    return true;
}

std::vector<std::string_view> Entries(std::string_view path) {
    std::vector<std::string_view> entries;
    size_t start = 0;
    for (;;) {
        size_t end = path.find(';', start);
        entries.push_back(path.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return entries;
        start = end + 1;
    }
}

}  // namespace

bool HasPathEntry(const std::string& path, const std::string& folder) {
    for (std::string_view entry : Entries(path))
        if (SameFolder(entry, folder)) return true;
    return false;
}

std::string WithPathEntry(const std::string& path, const std::string& folder) {
    if (HasPathEntry(path, folder)) return path;
    if (path.empty()) return folder;
    // Before a separator at the end, which stays last: removing the folder
    // again gives back the value as it was.
    if (path.back() == ';') return path + folder + ";";
    return path + ";" + folder;
}

std::string WithoutPathEntry(const std::string& path, const std::string& folder) {
    std::string result;
    bool first = true;
    for (std::string_view entry : Entries(path)) {
        if (SameFolder(entry, folder)) continue;
        if (!first) result += ';';
        result += entry;
        first = false;
    }
    return result;
}

}  // namespace kv
