// A built executable's launcher starts KVRUN.EXE with its window hidden.
#pragma once

namespace kv {

// The system applies a start's show command to the first window the
// process shows; when that command hides, a window of our own takes it
// here, so that the script's first dialog or box shows as it asks.
void TakeHiddenStartShowCommand();

}  // namespace kv
