#include "win32/ide/IdeHelp.h"

#include <fstream>
#include <sstream>

#include "engine/Errors.h"
#include "ide/HelpTopics.h"
#include "ide/ProgramFiles.h"
#include "language/HelpWords.h"
#include "win32/ide/EnvironmentModal.h"
#include "win32/ide/HelpWin.h"

namespace kv {

namespace {

constexpr char HowToUseHelpTopic[] = "how_to_use_help";

THelpWin* openViewer = nullptr;

HelpFile ReadHelpFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw KvError("The help file " + path + " cannot be opened.");
    std::stringstream text;
    text << in.rdbuf();
    return HelpFile::Parse(text.str());
}

// The open viewer, or a new one on the help file; nullptr when the file
// cannot be read, which the user is told.
THelpWin* Viewer(HWND owner) {
    if (openViewer) return openViewer;
    try {
        openViewer = new THelpWin(ReadHelpFile(HelpFilePath()), [] { openViewer = nullptr; });
    } catch (const KvError& error) {
        EnvironmentWarning(owner, std::string("Help cannot be shown: ") + error.what());
    }
    return openViewer;
}

}  // namespace

HelpFunction HelpCall = ShowHelp;

std::string HelpFilePath() {
    char program[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    return BesideProgram(program, HelpFileName);
}

THelpWin* HelpViewer() { return openViewer; }

void ShowHelp(HWND owner, HelpCommand command, const std::string& argument) {
    if (command == HelpCommand::Quit) {
        delete openViewer;   // not from inside the viewer's own messages: no deferral needed
        openViewer = nullptr;
        return;
    }
    THelpWin* viewer = Viewer(owner);
    if (!viewer) return;
    // Help from a box's own Help button goes with the box, which stays in reach.
    if (owner && IsModalWindow(owner)) viewer->StayWith(owner);
    switch (command) {
        case HelpCommand::Contents: viewer->ShowContents(); break;
        case HelpCommand::Topic:
            if (!viewer->ShowTopic(argument)) viewer->ShowIndex(TopicWord(argument));
            break;
        case HelpCommand::PartialKey: viewer->ShowIndex(argument); break;
        case HelpCommand::HelpOnHelp: viewer->ShowTopic(HowToUseHelpTopic); break;
        case HelpCommand::Quit: break;
    }
}

}  // namespace kv
