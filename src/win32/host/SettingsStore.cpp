/*
 * Keeps settings as registry values, one key per section, opened and closed again around each
 * single read or write. Reads go through ReadValue, which fetches the raw type and bytes; the text
 * and number readers then interpret these or fall back to the caller's default. Writes go through
 * WriteValue, which creates the key first. Fonts are four such values, so saving one is not
 * atomic.
 */
#include "win32/host/SettingsStore.h"

#include <algorithm>
#include <optional>

#include "win32/host/Handles.h"

namespace kv {

namespace {

// Longest font name a stored font may have.
constexpr std::size_t MaxFontNameLength = 255;

// The bits of a stored font's "Style".
enum FontStyleBits : std::int32_t {
    StyleBold = 1,
    StyleItalic = 2,
    StyleUnderline = 4,
    StyleStrikeOut = 8
};

// No separator is added, so the root key's text must end in a backslash.
std::string SectionPath(const std::string& section) { return SettingsRootKey + section; }

// The section's existing key, for reading; empty when it cannot be opened.
RegistryKeyHandle OpenSection(const std::string& section) {
    RegistryKeyHandle key;
    ::RegOpenKeyExA(HKEY_CURRENT_USER, SectionPath(section).c_str(), 0, KEY_QUERY_VALUE,
                    key.Receive());
    return key;
}

// The section's key, created when missing, for writing; empty on failure.
RegistryKeyHandle CreateSection(const std::string& section) {
    RegistryKeyHandle key;
    ::RegCreateKeyExA(HKEY_CURRENT_USER, SectionPath(section).c_str(), 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, key.Receive(), nullptr);
    return key;
}

// Raw bytes as the registry holds them; a string's closing zero, if it was stored, is still in
// Data.
struct StoredValue {
    DWORD Type = REG_NONE;
    std::string Data;
};

// The value's type and all of its data, however long.
std::optional<StoredValue> ReadValue(const std::string& section, const std::string& name) {
    RegistryKeyHandle key = OpenSection(section);
    if (!key) return std::nullopt;
    StoredValue value;
    DWORD size = 0;
    // With a null buffer the call reports just the type and the size in bytes.
    if (::RegQueryValueExA(key.Get(), name.c_str(), nullptr, &value.Type, nullptr, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    for (;;) {
        // At least one byte, so that an empty value still gets a real buffer; the resize below
        // brings it back to 0.
        value.Data.assign(std::max<DWORD>(size, 1), '\0');
        size = static_cast<DWORD>(value.Data.size());
        LONG status = ::RegQueryValueExA(key.Get(), name.c_str(), nullptr, &value.Type,
                                         reinterpret_cast<BYTE*>(value.Data.data()), &size);
        // The failed call has put the size now needed into size, so the next round allocates
        // enough.
        if (status == ERROR_MORE_DATA) continue;  // the value grew in between
        if (status != ERROR_SUCCESS) return std::nullopt;
        value.Data.resize(size);
        return value;
    }
}

std::optional<std::int32_t> AsNumber(const StoredValue& value) {
    // The size is checked as well as the type, because the registry does not force a REG_DWORD to
    // be four bytes and the copy below fills exactly one DWORD.
    if (value.Type != REG_DWORD || value.Data.size() != sizeof(DWORD)) return std::nullopt;
    DWORD number = 0;
    std::copy(value.Data.begin(), value.Data.end(), reinterpret_cast<char*>(&number));
    return static_cast<std::int32_t>(number);
}

void WriteValue(const std::string& section, const std::string& name, DWORD type,
                const void* data, DWORD size) {
    // A key that cannot be created is empty, and the write is then silently dropped.
    RegistryKeyHandle key = CreateSection(section);
    if (key)
        ::RegSetValueExA(key.Get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
}

}  // namespace

std::string ReadSettingText(const std::string& section, const std::string& name,
                            const std::string& defaultValue) {
    std::optional<StoredValue> value = ReadValue(section, name);
    if (!value) return defaultValue;
    // Stored strings may lack a closing zero or hold several. The text ends at the first one, or
    // at the end of the data when there is none. References such as %PATH% in a REG_EXPAND_SZ stay
    // unexpanded.
    if (value->Type == REG_SZ || value->Type == REG_EXPAND_SZ)
        return value->Data.substr(0, value->Data.find('\0'));
    if (std::optional<std::int32_t> number = AsNumber(*value)) return std::to_string(*number);
    return defaultValue;
}

void WriteSettingText(const std::string& section, const std::string& name,
                      const std::string& value) {
    // The size counts the closing zero, as the registry expects for REG_SZ.
    WriteValue(section, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

std::int32_t ReadSettingNumber(const std::string& section, const std::string& name,
                               std::int32_t defaultValue) {
    std::optional<StoredValue> value = ReadValue(section, name);
    if (!value) return defaultValue;
    return AsNumber(*value).value_or(defaultValue);
}

void WriteSettingNumber(const std::string& section, const std::string& name,
                        std::int32_t value) {
    DWORD data = static_cast<DWORD>(value);
    WriteValue(section, name, REG_DWORD, &data, sizeof data);
}

FontDescription LoadFont(const std::string& section) {
    FontDescription font;
    // The font starts with its built-in defaults, so each missing value keeps its own default
    // independently of the others.
    font.Name = ReadSettingText(section, "Name", font.Name).substr(0, MaxFontNameLength);
    font.Size = ReadSettingNumber(section, "Size", font.Size);
    font.Color = ReadSettingNumber(section, "Color", font.Color);
    std::int32_t style = ReadSettingNumber(section, "Style", 0);
    // The masked bit converts to bool: style 6 gives 2 for italic and 4 for underline, both true,
    // and 0 for bold.
    font.Bold = style & StyleBold;
    font.Italic = style & StyleItalic;
    font.Underline = style & StyleUnderline;
    font.StrikeOut = style & StyleStrikeOut;
    return font;
}

void SaveFont(const std::string& section, const FontDescription& font) {
    // Must use the same bits as LoadFont; bold and strike-out together store 1 + 8 = 9.
    std::int32_t style = (font.Bold ? StyleBold : 0) | (font.Italic ? StyleItalic : 0) |
                         (font.Underline ? StyleUnderline : 0) |
                         (font.StrikeOut ? StyleStrikeOut : 0);
    WriteSettingText(section, "Name", font.Name);
    WriteSettingNumber(section, "Size", font.Size);
    WriteSettingNumber(section, "Color", font.Color);
    WriteSettingNumber(section, "Style", style);
}

}  // namespace kv
