#include "ide/FindingLine.h"

#include <algorithm>

namespace kv {

std::int32_t LocateFinding(const FindingPlace& place, const std::vector<std::string>& lines) {
    const auto count = static_cast<std::int64_t>(lines.size());
    auto holds = [&](std::int64_t index) {
        return index >= 0 && index < count && lines[static_cast<std::size_t>(index)] == place.Text;
    };
    if (holds(place.Index)) return place.Index;
    // Lines added or removed above it moved it by their number.
    const std::int64_t moved =
        std::clamp<std::int64_t>(std::int64_t{place.Index} + (count - place.LineCount), 0,
                                 std::max<std::int64_t>(count - 1, 0));
    for (std::int64_t distance = 0; distance <= count; ++distance) {
        if (holds(moved - distance)) return static_cast<std::int32_t>(moved - distance);
        if (holds(moved + distance)) return static_cast<std::int32_t>(moved + distance);
    }
    return -1;
}

}  // namespace kv
