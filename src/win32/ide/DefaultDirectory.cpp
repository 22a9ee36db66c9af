// Options > Default Directory: the folder in which scripts' relative file
// names are resolved, kept in the settings store.
#include "engine/EngineState.h"
#include "engine/Utilities.h"
#include "ide/IdeSettings.h"
#include "win32/host/SettingsStore.h"
#include "win32/ide/EnvironmentModal.h"
#include "win32/ide/MainWin.h"
#include "win32/ui/InputBox.h"

namespace kv {

void TMainWin::DefDirItemClick() {
    // Loads the stored directory into the engine's cache when it is still empty.
    ResolveFileName("~.XXX");
    std::string& directory = Engine().DefaultDirCache;
    if (directory.empty()) {
        char current[MAX_PATH] = {};
        ::GetCurrentDirectoryA(MAX_PATH, current);
        directory = current;
    }
    std::optional<std::string> entered = ShowEnvironmentModal(Handle(), [&directory](HWND owner) {
        return InputBoxCall(
            {owner, "Default Directory", "Enter directory for Kestovane:", directory});
    });
    if (!entered) return;
    directory = *entered;
    WriteSettingText(IdeSettings::ProgramSection, IdeSettings::DefaultDirectory, *entered);
}

}  // namespace kv
