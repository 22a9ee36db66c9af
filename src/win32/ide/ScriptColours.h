// The editor's colours for the runs LineColours finds.
#pragma once

#include "win32/ui/TextEdit.h"

namespace kv {

// Colours the lines of a script, chosen to read on the system's window
// colour as it is when called (lighter on a dark window).
ui::TextEditColourer ScriptColourer();

}  // namespace kv
