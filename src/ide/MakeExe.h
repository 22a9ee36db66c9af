// Make EXE through the host: the names it proposes, and the build that the
// environment's dialog and KVMAKE.EXE share.
#pragma once

#include <string>
#include <string_view>

#include "host/Host.h"

namespace kv {

// The script's name with the extension ".EXE", in the script's folder; a
// script never saved (Untitled.KVS) gives Untitled.EXE in the current one.
std::string ExeFileNameFor(std::string_view scriptCaption);
// The name after its last "\" or ":", as the dialog shows it.
std::string ExeDisplayName(std::string_view exeFileName);

// The warning for a file that holds no icon image.
inline constexpr std::string_view IconRejectedText =
    "Kestovane cannot extract icon from this file.";

// Reads the icon file (none when the name is empty), converts it to the
// launcher's form (LauncherIcon.h) and builds the whole
// executable in memory, then writes it beside its place and puts it there,
// replacing a file of that name, unless that file is the script file or the
// icon file itself, under whatever name. Throws KvError with the reason; on
// failure a file already there is left as it was.
void MakeExecutable(Host& host, std::string_view launcher, const std::string& exeFileName,
                    const std::string& scriptFileName, const std::string& iconFileName,
                    std::string_view scriptText);

}  // namespace kv
