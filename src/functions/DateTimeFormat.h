// Writing a date and time by a pattern of specifier letters.
#pragma once

#include <string>
#include <string_view>

#include "host/LocaleSettings.h"

namespace kv {

std::string FormatDateTime(std::string_view pattern, const LocalDateTime& value,
                           const LocaleSettings& locale);

}  // namespace kv
