#include "support/BoxText.h"

#include <algorithm>

namespace kv {

std::string FitBoxText(std::string_view text, std::size_t maxRows, std::size_t lineWidth) {
    lineWidth = std::max(lineWidth, BoxEllipsis.size() + 1);
    maxRows = std::max<std::size_t>(maxRows, 1);
    std::size_t rows = 0;
    std::size_t lineStart = 0;
    // Where the text shown so far ends, and how full its last row is.
    std::size_t shownEnd = 0;
    std::size_t lastRowFill = 0;
    for (;;) {
        std::size_t lineEnd = text.find_first_of("\r\n", lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        const std::size_t length = lineEnd - lineStart;
        const std::size_t lineRows = std::max<std::size_t>(1, (length + lineWidth - 1) / lineWidth);
        if (rows + lineRows > maxRows) {
            if (rows < maxRows) {
                // The rows left of this line, with room for the ellipsis in the last.
                const std::size_t kept = (maxRows - rows) * lineWidth - BoxEllipsis.size();
                return std::string(text.substr(0, lineStart + kept)) + std::string(BoxEllipsis);
            }
            // No row left: the ellipsis ends the last row shown.
            const std::size_t overflow =
                std::min(shownEnd, (lastRowFill + BoxEllipsis.size()) -
                                       std::min(lastRowFill + BoxEllipsis.size(), lineWidth));
            return std::string(text.substr(0, shownEnd - overflow)) + std::string(BoxEllipsis);
        }
        rows += lineRows;
        shownEnd = lineEnd;
        lastRowFill = length - (lineRows - 1) * lineWidth;
        if (lineEnd == text.size()) return std::string(text);
        lineStart = lineEnd + (text.compare(lineEnd, 2, "\r\n") == 0 ? 2 : 1);
    }
}

std::string BreakLongRuns(std::string_view text, std::size_t longestRun, std::size_t lineWidth) {
    lineWidth = std::max<std::size_t>(lineWidth, 1);
    auto separates = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::string broken;
    broken.reserve(text.size());
    std::size_t k = 0;
    while (k < text.size()) {
        std::size_t end = k;
        while (end < text.size() && !separates(text[end])) ++end;
        const std::size_t run = end - k;
        const std::size_t pieceLength = run > longestRun ? lineWidth : run;
        for (std::size_t piece = 0; piece < run; piece += pieceLength) {
            if (piece > 0) broken += '\n';
            broken.append(text.substr(k + piece, std::min(pieceLength, run - piece)));
        }
        while (end < text.size() && separates(text[end])) broken += text[end++];
        k = end;
    }
    return broken;
}

}  // namespace kv
