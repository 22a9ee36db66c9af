// Texts for boxes of a fixed size: a box shows what fits of a long text,
// never nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

inline constexpr std::string_view BoxEllipsis = "...";

// The text as a box of at most maxRows rows of lineWidth characters shows
// it: each of its lines (CR LF, CR or LF end them) takes as many rows as its
// length needs. A text that needs more rows is cut where the rows run out
// and ends with "..." in the last row; one that fits stays as it is.
std::string FitBoxText(std::string_view text, std::size_t maxRows, std::size_t lineWidth);

// The text with every run of more than longestRun characters without blanks
// or line breaks broken into lines of lineWidth characters: a box wraps at
// blanks only, and would otherwise grow past the screen's edges.
std::string BreakLongRuns(std::string_view text, std::size_t longestRun, std::size_t lineWidth);

}  // namespace kv
