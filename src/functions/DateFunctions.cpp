// DATETIME: a date and time, given or current, as a stamp or by a pattern.
#include "engine/Errors.h"
#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "support/DateTime.h"
#include "functions/DateTimeFormat.h"
#include "functions/FunctionHandlers.h"
#include "host/Host.h"

namespace kv {

void DateTimeFunction(StatementContext& ctx, std::string& result) {
    // The pattern keeps its double quotes: a quoted text in it is written as it stands.
    const std::string pattern = NextArgumentAsWritten(ctx);
    const std::string valueText = NextArgument(ctx);
    const LocaleSettings& locale = TheHost().Locale();

    LocalDateTime value;
    if (valueText.empty()) {
        value = TheHost().Now();
    } else if (locale.DateSeparator != '\0' &&
               valueText.find(locale.DateSeparator) != std::string::npos) {
        if (!ReadDate(valueText, locale, TheHost().Now().Year, value))
            Engine().ErrorCode = Err::InvalidArgument;
    } else if (!UnpackStamp(TextToNumber(valueText), value)) {
        Engine().ErrorCode = Err::InvalidArgument;
    }
    // Also when an earlier call of the line failed.
    if (ErrorSet()) return;

    if (pattern.empty())
        result = NumberToText(PackStamp(value));
    else
        result = FormatDateTime(pattern, value, locale);
}

}  // namespace kv
