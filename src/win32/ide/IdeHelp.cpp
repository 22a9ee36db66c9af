#include "win32/ide/IdeHelp.h"

#include "ide/HelpTopics.h"
#include "ide/ProgramFiles.h"
#include "support/Product.h"
#include "win32/ide/EnvironmentModal.h"

namespace kv {

HelpFunction HelpCall = ShowHelp;

std::string HelpFilePath() {
    char program[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    return BesideProgram(program, HelpFileName);
}

void ShowHelp(HWND owner, HelpCommand command, const std::string& argument) {
    std::string what;
    switch (command) {
        case HelpCommand::Topic: what = "The help topic \"" + argument + "\""; break;
        case HelpCommand::Contents: what = "The help contents"; break;
        case HelpCommand::PartialKey: what = "The help search"; break;
        case HelpCommand::HelpOnHelp: what = "Help on help"; break;
    }
    std::string text = what + " cannot be shown: this version has no help viewer for " +
                       HelpFilePath() + ".";
    ShowEnvironmentModal(owner, [&text](HWND boxOwner) {
        return ::MessageBoxA(boxOwner, text.c_str(), ProductName.c_str(),
                             MB_OK | MB_ICONINFORMATION);
    });
}

}  // namespace kv
