/*
 * Turns list items into text and back, with one pair of functions for files and another for the
 * clipboard, whose rules for line ends and empty text differ.
 */
#include "functions/ListFile.h"

#include "engine/ScriptText.h"
#include "support/Text.h"

namespace kv {

std::string FormatListFile(const std::vector<std::string>& items) {
    std::string bytes;
    for (const std::string& item : items) {
        bytes += item;
        bytes += "\r\n";
    }
    return TextUpToNul(bytes);
}

// The same lines as a script file's.
std::vector<std::string> ParseListFile(const std::string& bytes) {
    return SplitScriptLines(TextUpToNul(bytes));
}

std::string FormatClipboardList(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) text += "\r\n";
        text += items[k];
    }
    return text;
}

std::vector<std::string> ParseClipboardList(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    do {
        // For "a\r\nb\r\n" the lines are "a" and "b": start goes 0, 3, 6, and 6 is the size, so no
        // empty line follows. Without a CR the rest is the last line.
        std::size_t end = text.find('\r', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (start < text.size() && text[start] == '\n') ++start;
    } while (start < text.size());
    return lines;
}

}  // namespace kv
