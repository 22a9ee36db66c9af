// A script file's bytes as the editor's text. The editor separates lines by
// CR LF only, so that its lines are the engine's lines.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// Every CR or LF that is not part of a CR LF pair becomes the pair; all other
// bytes stay as they are. Used on load and on paste.
std::string NormalizeLineEnds(std::string_view text);

// The editor's text for a file's bytes. Throws KvError, naming the file, for
// bytes the editor cannot hold: a NUL would cut the text, and a later Save
// would lose the rest of the file.
std::string ScriptTextFromBytes(std::string_view bytes, std::string_view fileName);

}  // namespace kv
