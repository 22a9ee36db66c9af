// Options > Default Directory: the folder in which scripts' relative file
// names are resolved, kept in the settings store.
#include "engine/RunSession.h"
#include "ide/IdeSettings.h"
#include "win32/host/SettingsStore.h"
#include "win32/ide/EnvironmentModal.h"
#include "win32/ide/MainWin.h"
#include "win32/ui/InputBox.h"

namespace kv {

void TMainWin::DefDirItemClick() {
    std::string directory = TheRunSession().DefaultDirectory();
    if (directory.empty()) {
        // None stored: runs resolve in the current directory from now on.
        char current[MAX_PATH] = {};
        ::GetCurrentDirectoryA(MAX_PATH, current);
        directory = current;
        TheRunSession().SetDefaultDirectory(directory);
    }
    std::optional<std::string> entered = ShowEnvironmentModal(Handle(), [&directory](HWND owner) {
        return InputBoxCall(
            {owner, "Default Directory", "Enter directory for Kestovane:", directory});
    });
    if (!entered) return;
    TheRunSession().SetDefaultDirectory(*entered);
    WriteSettingText(IdeSettings::ProgramSection, IdeSettings::DefaultDirectory, *entered);
}

}  // namespace kv
