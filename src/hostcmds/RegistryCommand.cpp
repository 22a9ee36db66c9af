// REGISTRY: writing values and deleting keys, under a named root or under the
// scripts' own area (DEFAULT).
#include <optional>

#include "engine/Errors.h"
#include "engine/Readers.h"
#include "engine/Utilities.h"
#include "hostcmds/HostCommandWords.h"
#include "hostcmds/HostCommands.h"
#include "hostcmds/RegistryAccess.h"
#include "hostcmds/SubCommand.h"
#include "support/RegistryRoot.h"

namespace kv {

namespace {

using HostCommandWords::RegistryWord;

// A 32-bit number value as the registry stores it, little-endian.
std::string NumberBytes(std::int32_t number) {
    const auto bits = static_cast<std::uint32_t>(number);
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
    return bytes;
}

// The data parameter and those after it, up to the first empty one, each give
// the low 8 bits of its number. Items beyond the buffer are still read (their
// calls run) but cut.
std::string BinaryBytes(StatementContext& ctx, const std::string& first) {
    const std::size_t limit = RegistryBufferBytes();
    std::string bytes;
    for (std::string item = first; !item.empty(); item = NextParameter(ctx))
        if (bytes.size() < limit) bytes += static_cast<char>(TextToNumber(item) & 0xFF);
    return bytes;
}

// Writes '<value name>,<data>[,<data>...]' into the open key. A new value is
// a string; an existing value keeps its type: string, number or binary.
void WriteValue(StatementContext& ctx, RegistryKey key) {
    EngineState& engine = Engine();
    Host& host = TheHost();
    const std::string name = NextParameter(ctx);
    const std::string data = NextParameter(ctx);
    const std::optional<std::uint32_t> type = host.RegistryValueType(key, name);
    engine.OkFlag = type.has_value();

    RegistryValue value;
    if (!type || *type == RegistryType::String) {
        value = {RegistryType::String, data + '\0'};
    } else if (*type == RegistryType::Number) {
        const std::int32_t number = TextToNumber(data);
        if (number == NotANumber) {
            engine.ErrorCode = Err::InvalidArgument;
            return;
        }
        value = {RegistryType::Number, NumberBytes(number)};
    } else if (*type == RegistryType::Binary) {
        value = {RegistryType::Binary, BinaryBytes(ctx, data)};
    } else {
        engine.ErrorCode = Err::InvalidArgument;
        return;
    }
    if (ErrorSet()) return;
    engine.OkFlag = host.WriteRegistryValue(key, name, value);
}

// Opens the key, creating it and missing keys above it, and writes the value.
void RegistryWrite(StatementContext& ctx, const RegistryPlace& place) {
    const RegistryKeyScope key(TheHost().CreateRegistryKey(place.Root, place.Path));
    Engine().OkFlag = key.IsOpen();
    if (key.IsOpen()) WriteValue(ctx, key.Key());
}

}  // namespace

void RegistryCommand(StatementContext& ctx) {
    const std::string word = RequiredParameter(ctx);
    const std::string rootName = RequiredParameter(ctx);
    const std::string key = RequiredParameter(ctx);
    if (ErrorSet()) return;
    const std::optional<RegistryWord> sub = SubCommand(word, HostCommandWords::Registry);
    const std::optional<RegistryPlace> place = ResolveRegistryPlace(rootName, key);
    if (!place) SetErrorUnlessSet(Err::InvalidParameter);
    if (!sub || !place) return;
    switch (*sub) {
        case RegistryWord::Write: RegistryWrite(ctx, *place); break;
        case RegistryWord::Delete:
            Engine().OkFlag = TheHost().DeleteRegistryKey(place->Root, place->Path);
            break;
    }
}

std::int32_t RegistryCommandCheck(WrittenParameters& parameters) {
    const std::optional<std::string> word = parameters.Required();
    const std::optional<std::string> rootName = parameters.Required();
    parameters.Required();
    // Either word refused gives the same error.
    const bool wordRefused =
        parameters.NeedWord(word) && !HostCommandWords::Registry.Select(*word);
    const bool rootRefused =
        parameters.NeedWord(rootName) && !ResolveRegistryPlace(*rootName, {});
    return parameters.Outcome(wordRefused || rootRefused ? Err::InvalidParameter : 0);
}

}  // namespace kv
