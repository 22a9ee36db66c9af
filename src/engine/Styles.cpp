#include "engine/Styles.h"

#include <array>

#include "engine/EngineState.h"
#include "engine/Readers.h"

namespace kv {

namespace {

constexpr std::size_t ColorFieldWidth = 8;
const std::string ColorNames =
    "BACKGRNDFOREGRNDBLACK   DKRED   DKGREEN BROWN   DKBLUE  MAGENTA "
    "GRAY    SILVER  RED     LTGREEN YELLOW  LTBLUE  CYAN    WHITE   ";
constexpr std::array<Color, 16> ColorValues = {
    0x8000000F, 0x000000, 0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
    0x808080,   0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFFFF00, 0xFFFFFF};

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return UpperAscii(a) == UpperAscii(b);
}

}  // namespace

const StyleRecord* FindStyle(const std::string& name) {
    const auto& styles = Engine().Styles;
    if (!styles) return nullptr;
    for (const auto& style : *styles)
        if (SameNameIgnoringCase(style->Name, name)) return style.get();
    return nullptr;
}

ColorLookup ColorByName(const std::string& text) {
    std::string upper = UpperAscii(text);
    for (std::size_t index = 0; index < ColorValues.size(); ++index) {
        std::string field = ColorNames.substr(index * ColorFieldWidth, ColorFieldWidth);
        field.erase(field.find_last_not_of(' ') + 1);
        if (upper == field) return {ColorValues[index], false};
    }
    std::size_t found = upper.empty() ? std::string::npos : ColorNames.find(upper);
    if (found == std::string::npos) return {ColorValues[0], true};
    return {ColorValues[(found + 1) / ColorFieldWidth], false};
}

bool DefineStyle(const std::string& name, const std::string& background,
                 const std::string& foreground, const std::string& attributes,
                 std::int32_t size, const std::string& font) {
    EngineState& engine = Engine();
    if (FindStyle(name)) return false;
    if (!engine.Styles) engine.Styles = std::make_unique<StyleList>();
    bool failed = false;
    auto style = std::make_unique<StyleRecord>();
    style->Name = name.substr(0, StyleNameSize);
    ColorLookup back = ColorByName(background);
    ColorLookup fore = ColorByName(foreground);
    style->Background = back.Value;
    style->Foreground = fore.Value;
    failed = back.Failed || fore.Failed;
    if (font.empty())
        failed = true;
    else
        style->FontName = font.substr(0, StyleFontNameSize);
    if (size < 7)
        failed = true;
    else
        style->FontSize = size;
    for (char c : UpperAscii(attributes)) {
        switch (c) {
            case 'B': style->Bold = true; break;
            case 'I': style->Italic = true; break;
            case 'L': style->Alignment = 0; break;
            case 'R': style->Alignment = 1; break;
            case 'C': style->Alignment = 2; break;
            default: break;
        }
    }
    engine.Styles->push_back(std::move(style));
    return !failed;
}

}  // namespace kv
