/*
 * Splits a filter text into description and pattern pairs, and keeps the one OpenFileRequest that
 * lasts until a new dialog window resets it.
 */
#include "dialogs/FileDialog.h"

#include "support/Text.h"

namespace kv {

namespace {

// "*.txt" -> "TXT files (*.txt)|*.txt": the extension is at most three characters.
std::string ExpandExtensionFilter(const std::string& filter) {
    // Only the description is cut and uppercased: "*.html" gives "HTM files (*.html)|*.html".
    return UpperAscii(filter.substr(2, 3)) + " files (" + filter + ")|" + filter;
}

}  // namespace

std::vector<FileFilter> FileDlgFilters(const std::string& filter) {
    const std::string text = filter.starts_with("*.") ? ExpandExtensionFilter(filter) : filter;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(text.substr(start, bar - start));
    parts.push_back(text.substr(start));
    std::vector<FileFilter> filters;
    // "A|B|C" gives the pairs A, B and C, C; an empty text still gives one filter, with both parts
    // empty.
    for (std::size_t k = 0; k < parts.size(); k += 2)
        filters.push_back({parts[k], k + 1 < parts.size() ? parts[k + 1] : parts[k]});
    return filters;
}

OpenFileRequest& FileDlg() {
    static OpenFileRequest state;
    return state;
}

void ResetFileDlg() { FileDlg() = OpenFileRequest{}; }

}  // namespace kv
