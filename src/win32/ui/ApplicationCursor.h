// The cursor shape for every window of the process: while busy, the
// hourglass replaces whatever shape a window chooses.
#pragma once

namespace kv::ui {

void SetBusyCursor(bool busy);
bool BusyCursor();

}  // namespace kv::ui
