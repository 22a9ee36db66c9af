// The @function names and their handlers. A name is known by the position
// where it first occurs in the packed string of its range (FunctionWords.h),
// so prefixes and fragments select a function too.
#pragma once

#include <string_view>
#include <vector>

#include "functions/FunctionHandlers.h"

namespace kv {

// The handler a name (a to z in either case) selects; nullptr when it selects none.
FunctionHandler FindFunction(std::string_view name);

// The function name that name selects by the same rule ("le" is LEN); empty when none.
std::string_view FunctionWord(std::string_view name);

// The pure form of the function a name selects, when it has one.
PureFunction FindPureFunction(std::string_view name);

struct FunctionName {
    std::string_view Name;
    FunctionHandler Handler;
};
// Every name of the eight ranges, in the order of their packed strings.
std::vector<FunctionName> FunctionNames();

}  // namespace kv
