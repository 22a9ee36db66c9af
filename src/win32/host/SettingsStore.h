// The environment's settings under HKEY_CURRENT_USER\Software\Zemtrix\Kestovane\2.0\.
// A section is a subkey of that root. Reading never fails: anything missing or
// of the wrong type gives the caller's default. Writing creates missing keys
// and ignores failures.
#pragma once

#include <cstdint>
#include <string>

#include "support/Product.h"

namespace kv {

// A font as the settings keep it; the windows make the real font from it.
struct FontDescription {
    std::string Name = "MS Sans Serif";
    std::int32_t Size = 10;   // points
    std::int32_t Color = 0;   // an RGB value or a system colour constant
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
};

// The text of a string value, or the decimal text of a number value.
std::string ReadSettingText(const std::string& section, const std::string& name,
                            const std::string& defaultValue);
void WriteSettingText(const std::string& section, const std::string& name,
                      const std::string& value);
// The value of a number value; a value of any other type gives the default.
std::int32_t ReadSettingNumber(const std::string& section, const std::string& name,
                               std::int32_t defaultValue);
void WriteSettingNumber(const std::string& section, const std::string& name,
                        std::int32_t value);

// "Name", "Size", "Color" and "Style" (1 bold, 2 italic, 4 underline, 8 strike-out).
FontDescription LoadFont(const std::string& section);
void SaveFont(const std::string& section, const FontDescription& font);

}  // namespace kv
