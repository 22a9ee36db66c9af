// The environment's settings sections and option values, and the rules for
// reading them: a check mark is the lowest byte of a number value, and a font
// counts as stored only when its "Color" value is there and is not 999.
#pragma once

#include <string>

#include "host/Host.h"

namespace kv {

namespace IdeSettings {
inline const std::string MainSection = "Main";
inline const std::string EditorSection = "Sourcewin";
inline const std::string DebugWindowSection = "DebugWin";
inline const std::string ProgramSection = "Program";
inline const std::string HistorySection = "History";

// Check marks of the Options menu, in ProgramSection.
inline const std::string MinimizeOnRun = "MinOnRun";
inline const std::string ShowListsInDebugWindow = "DBList";
inline const std::string DebugWindowTopmost = "DBOnTop";
// The editor colours each line by what it runs; on when never stored.
inline const std::string ColourScript = "Colours";
// The editor's gutter of line numbers; on when never stored.
inline const std::string LineNumbers = "LineNumbers";
// The find dialog's "Wrap around", a check mark in ProgramSection too.
inline const std::string FindWrapAround = "FindWrap";
// Text, in ProgramSection.
inline const std::string DefaultDirectory = "DefaultDir";
}  // namespace IdeSettings

// unstored: the mark of a value never written.
bool ReadCheckMark(Host& host, const std::string& name, bool unstored = false);
void WriteCheckMark(Host& host, const std::string& name, bool checked);

// Whether the editor or the debug window should load its font from section.
bool HasStoredFont(Host& host, const std::string& section);

}  // namespace kv
