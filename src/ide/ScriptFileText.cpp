/*
 * Turns a file's bytes into text whose line breaks are all CR LF, after refusing bytes with a NUL
 * among them.
 */
#include "ide/ScriptFileText.h"

#include "engine/Errors.h"

namespace kv {

std::string NormalizeLineEnds(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            result += "\r\n";
            // Steps over the LF, which would otherwise add a second break.
            ++i;
        } else if (c == '\r' || c == '\n') {
            // An LF followed by a lone CR makes two breaks, since only CR then LF is a pair.
            result += "\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

std::string ScriptTextFromBytes(std::string_view bytes, std::string_view fileName) {
    if (bytes.find('\0') != std::string_view::npos)
        throw KvError("Cannot open " + std::string(fileName) +
                      ": the file contains NUL bytes, so it is not a script text.");
    return NormalizeLineEnds(bytes);
}

}  // namespace kv
