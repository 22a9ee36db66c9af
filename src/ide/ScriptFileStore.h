// Reading and writing script files through the host. Failures throw KvError
// with a message naming the file; the caller's state is untouched by then.
#pragma once

#include <string>

#include "engine/Errors.h"
#include "host/Host.h"

namespace kv {

// The script's file is there but may not be written: it is read-only, or
// this user may not write it, or another program holds it. Nothing was
// written or renamed; the script can still be saved under another name.
class ScriptNotWritable : public KvError {
public:
    using KvError::KvError;
};

// The file's text for the editor (line ends made CR LF; NUL bytes refused).
// A name that stands for a device is refused.
std::string LoadScriptFile(Host& host, const std::string& fileName);

// Writes the text exactly, never leaving a half-written script under its
// name: the text goes to a temporary file beside it, the old file becomes
// the ".~kv" backup, and the temporary file takes the script's name. When
// the backup cannot be made (an old backup that cannot be removed), the
// complete temporary file is copied over the script instead. A device name is
// refused; a script that may not be written throws ScriptNotWritable.
void SaveScriptFile(Host& host, const std::string& fileName, const std::string& text);

// Writes the editor's text to the run copy beside the script and returns
// the copy's name.
std::string WriteRunCopy(Host& host, const std::string& caption, const std::string& text);

}  // namespace kv
