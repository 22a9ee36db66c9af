// The packed sub-command strings of the host commands.
#pragma once

#include "support/Keywords.h"

namespace kv::HostCommandWords {

enum class FileWord { Copy, Rename, Delete, SetDate };
// The words stand end to end in enumerator order: counting from zero, COPY starts at 0, RENAME at
// 4, DELETE at 10 and SETDATE at 16.
inline constexpr KeywordTable<FileWord, 4> File{"COPYRENAMEDELETESETDATE",
                                                {"COPY", "RENAME", "DELETE", "SETDATE"}};

enum class DirectoryWord { Create, Change, Delete };
inline constexpr KeywordTable<DirectoryWord, 3> Directory{"CREATECHANGEDELETE",
                                                          {"CREATE", "CHANGE", "DELETE"}};

enum class IniFileWord { Open, Write };
inline constexpr KeywordTable<IniFileWord, 2> IniFile{"OPENWRITE", {"OPEN", "WRITE"}};

enum class RegistryWord { Write, Delete };
inline constexpr KeywordTable<RegistryWord, 2> Registry{"WRITEDELETE", {"WRITE", "DELETE"}};

// ClipboardCommand switches on these, so a new word needs an enumerator here, its text in both
// parts of the table and a case there.
enum class ClipboardWord { Clear, Append, Set };
inline constexpr KeywordTable<ClipboardWord, 3> Clipboard{"CLEARAPPENDSET",
                                                          {"CLEAR", "APPEND", "SET"}};

enum class DdeWord { Link, Poke, Execute, Terminate };
inline constexpr KeywordTable<DdeWord, 4> Dde{"LINKPOKEXECUTERMINATE",
                                              {"LINK", "POKE", "EXECUTE", "TERMINATE"}};

}  // namespace kv::HostCommandWords
