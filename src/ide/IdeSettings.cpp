#include "ide/IdeSettings.h"

namespace kv {

namespace {
// The "Color" a font is read with when it may be missing.
constexpr std::int32_t NoStoredFont = 999;
}

bool ReadCheckMark(Host& host, const std::string& name, bool unstored) {
    return (host.ReadSettingNumber(IdeSettings::ProgramSection, name, unstored ? 1 : 0) & 0xFF) != 0;
}

void WriteCheckMark(Host& host, const std::string& name, bool checked) {
    host.WriteSettingNumber(IdeSettings::ProgramSection, name, checked ? 1 : 0);
}

bool HasStoredFont(Host& host, const std::string& section) {
    return host.ReadSettingNumber(section, "Color", NoStoredFont) != NoStoredFont;
}

}  // namespace kv
