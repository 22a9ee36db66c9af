/*
 * Works out from a stop's outcome what to show.
 */
#include "ide/ScriptStopped.h"

#include "engine/Errors.h"

namespace kv {

StopView ScriptStoppedView(bool ended, std::int32_t line, std::int32_t code) {
    StopView view;
    view.State = StateAfterStop(ended);
    view.MarkedLine = line;
    if (code > 0 && code < Err::Breakpoint && line > 0) --view.MarkedLine;
    view.ShowsErrorDialog = code > 0;
    return view;
}

}  // namespace kv
