// The script dialog's open-file dialog: its filter rules, and the state it
// keeps from one call to the next.
#pragma once

#include <string>
#include <vector>

#include "host/Host.h"

namespace kv {

// A filter text as the dialog's file-type list. "*.ext" becomes
// "EXT files (*.ext)" with the pattern *.ext; any other text is description
// and pattern pairs separated by "|", and a last description without a
// pattern serves as its own pattern.
std::vector<FileFilter> FileDlgFilters(const std::string& filter);

// The FileDlg of the current dialog window: it starts with the file chosen last.
OpenFileRequest& FileDlg();
// A new dialog window comes with a new FileDlg.
void ResetFileDlg();

}  // namespace kv
