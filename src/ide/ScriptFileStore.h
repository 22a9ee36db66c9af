// Reading and writing script files through the host. Failures throw KvError
// with a message naming the file; the caller's state is untouched by then.
#pragma once

#include <string>

#include "host/Host.h"

namespace kv {

// The file's text for the editor (line ends made CR LF; NUL bytes refused).
std::string LoadScriptFile(Host& host, const std::string& fileName);

// Writes the text exactly, never leaving a half-written script under its
// name: the text goes to a temporary file beside it, the old file becomes
// the ".~kv" backup, and the temporary file takes the script's name. When
// the backup cannot be made (an old backup that cannot be removed), the
// complete temporary file is copied over the script instead. A script that
// is read-only or in use is refused.
void SaveScriptFile(Host& host, const std::string& fileName, const std::string& text);

// Writes the editor's text to the run copy beside the script and returns
// the copy's name.
std::string WriteRunCopy(Host& host, const std::string& caption, const std::string& text);

}  // namespace kv
