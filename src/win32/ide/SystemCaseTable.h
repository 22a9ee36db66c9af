// The system's upper-case form of every character code, for the search.
#pragma once

#include "ide/TextSearch.h"

namespace kv {

// Built once, by converting every code with the system's character-set rules.
const CaseTable& SystemCaseTable();

}  // namespace kv
