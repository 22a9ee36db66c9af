/*
 * Builds date and time patterns from a system date format and three clock flags, keeping no state.
 */
#include "host/LocaleSettings.h"

namespace kv {

std::string DatePatternFromSystem(std::string_view systemFormat) {
    std::string pattern;
    bool quoted = false;
    for (char c : systemFormat) {
        // Quotes stay in the pattern, and letters between them keep their case, even a g.
        if (c == '\'') quoted = !quoted;
        if (!quoted && (c == 'g' || c == 'G')) continue;   // no eras here
        if (!quoted && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        pattern += c;
    }
    // A dropped era leaves its blank behind.
    const std::size_t first = pattern.find_first_not_of(' ');
    // Empty, blank or era-only input ends here, since substr would throw on npos.
    if (first == std::string::npos) return {};
    return pattern.substr(first, pattern.find_last_not_of(' ') - first + 1);
}

std::string TimePattern(bool leadingZero, bool withSeconds, bool twelveHour) {
    std::string pattern = leadingZero ? "hh" : "h";
    pattern += withSeconds ? ":mm:ss" : ":mm";
    if (twelveHour) pattern += " AMPM";
    return pattern;
}

}  // namespace kv
