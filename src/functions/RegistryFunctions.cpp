// REGREAD.
#include "engine/Errors.h"
#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"
#include "hostcmds/RegistryAccess.h"
#include "support/RegistryRoot.h"

namespace kv {

namespace {

// Raw bytes as decimal numbers joined by ",".
std::string ByteList(const std::string& data) {
    std::string text;
    for (std::size_t k = 0; k < data.size(); ++k) {
        if (k > 0) text += ',';
        // The cast keeps bytes from 128 up positive where char is signed: 0xFF is written as 255,
        // not -1.
        text += std::to_string(static_cast<unsigned char>(data[k]));
    }
    return text;
}

// A 32-bit number as the registry stores it, little-endian.
std::int32_t StoredNumber(const std::string& data) {
    std::uint32_t value = 0;
    // Takes at most four bytes, lowest first; missing high bytes count as zero and extra ones are
    // ignored. Bytes 2C 01 00 00 give 44 + 1 * 256 = 300.
    for (std::size_t k = 0; k < data.size() && k < 4; ++k)
        value |= std::uint32_t{static_cast<unsigned char>(data[k])} << (8 * k);
    return static_cast<std::int32_t>(value);
}

// A type without a text form gives empty text, and since the value was read, OkFlag stays true and
// the default is not used.
std::string ValueText(const RegistryValue& value) {
    switch (value.Type) {
        case RegistryType::String:
        case RegistryType::ExpandString: return TextUpToNul(value.Data);
        case RegistryType::Binary: return ByteList(value.Data);
        case RegistryType::Number: return NumberToText(StoredNumber(value.Data));
        default: return {};
    }
}

}  // namespace

void RegReadFunction(StatementContext& ctx, std::string& result) {
    // All four arguments are read in script order before anything is checked, so an error below
    // does not leave some of them unread.
    const std::string rootName = NextArgument(ctx);
    const std::string key = NextArgument(ctx);
    const std::string valueName = NextArgument(ctx);
    const std::string defaultValue = NextArgument(ctx);
    EngineState& engine = Engine();
    const std::optional<RegistryPlace> place = ResolveRegistryPlace(rootName, key);
    if (!place) {
        engine.ErrorCode = Err::InvalidArgument;
        return;
    }
    // A root alone is refused before the registry is touched. Like an unknown root, this sets
    // ErrorCode and returns without the default value.
    if (place->Path.empty()) {
        engine.ErrorCode = Err::MissingArgument;
        return;
    }
    Host& host = TheHost();
    RegistryKeyScope open(host.OpenRegistryKey(place->Root, place->Path, false));
    engine.OkFlag = open.IsOpen();
    if (open.IsOpen()) {
        const std::optional<RegistryValue> value =
            host.ReadRegistryValue(open.Key(), valueName, RegistryBufferBytes());
        // OkFlag first told whether the key opened; now it tells whether the value was read, which
        // also fails when the value is larger than the buffer.
        engine.OkFlag = value.has_value();
        if (value) result = ValueText(*value);
    }
    // Covers both failures, a key that does not open and a value that cannot be read.
    if (!engine.OkFlag) result = defaultValue;
}

}  // namespace kv
