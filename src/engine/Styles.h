// Named styles that a script's dialogs and controls refer to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {

// 0x00BBGGRR; the top bit marks a system colour whose index is the low byte.
using Color = std::uint32_t;

constexpr std::size_t StyleNameSize = 16;
constexpr std::size_t StyleFontNameSize = 32;

struct StyleRecord {
    std::string Name;       // at most 16 characters
    Color Background = 0;
    Color Foreground = 0;
    std::string FontName;   // at most 32 characters
    std::int32_t FontSize = 0;
    bool Bold = false;
    bool Italic = false;
    std::uint8_t Alignment = 0;   // 0 left, 1 right, 2 centred
};

using StyleList = std::vector<std::unique_ptr<StyleRecord>>;

// The first style of that name (case of A..Z ignored), or null.
const StyleRecord* FindStyle(const std::string& name);

struct ColorLookup {
    Color Value = 0;
    bool Failed = false;
};
ColorLookup ColorByName(const std::string& text);

// A style's parts as OPTION STYLE lists them.
struct StyleDefinition {
    std::string Name;
    std::string FontName;
    std::int32_t FontSize = 0;
    std::string Attributes;   // letters B, I, L, R, C
    std::string Background;   // colour names
    std::string Foreground;
};

// Adds a style; false when the name exists or a part was invalid (the style is
// still added in the latter case).
bool DefineStyle(const StyleDefinition& definition);

}  // namespace kv
