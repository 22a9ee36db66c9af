// The readers of dates, times, numbers, key names and registry paths, on any text.
#include "FuzzHost.h"
#include "engine/Lifecycle.h"
#include "engine/Readers.h"
#include "host/LocaleSettings.h"
#include "support/DateTime.h"
#include "support/Numbers.h"
#include "support/RegistryRoot.h"

namespace {

void ReadAll(const std::string& text) {
    using namespace kv;
    fuzz::FreshEngine();
    PrepareRun("");
    const LocaleSettings locale{};
    LocalDateTime date{};
    // A stamp of 0 counts as a date that cannot be packed; only other stamps have to unpack again.
    if (ReadDate(text, locale, 2024, date) && PackStamp(date) != 0) {
        LocalDateTime back{};
        if (!UnpackStamp(PackStamp(date), back)) fuzz::Broken("packed date does not unpack");
    }
    LocalDateTime time{};
    // The result is not checked: reading only has to end without a failure.
    ReadTimeOfDay(text, locale, time);

    std::int32_t number = 0;
    if (ParseInteger(text, number)) {
        std::int32_t again = 0;
        // Compares the numbers, not the texts, as the input may spell a number differently from
        // NumberToText.
        if (!ParseInteger(NumberToText(number), again) || again != number)
            fuzz::Broken("number does not round-trip");
    }
    const std::size_t comma = text.find(',');
    // Splits at the first comma: "a,b,c" gives "a" and "b,c". Without a comma, substr takes the
    // whole text and the second part is empty.
    ResolveRegistryPlace(text.substr(0, comma), comma == std::string::npos ? "" : text.substr(comma + 1));

    // Key names are read by @KEY from its argument.
    StatementContext ctx;
    LoadLine(ctx, "@KEY(" + text + ")");
    // Cursor positions in a line count from 1.
    ctx.Cursor = 1;
    NextParameter(ctx);
    ReleaseRunObjects();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::OnEngineStack(ReadAll, kv::fuzz::InputText(data, size, 1 << 12));
    return 0;
}
