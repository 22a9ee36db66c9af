// The environment's modal dialogs, each shown through a call that tests
// replace to answer without a window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win32/host/Handles.h"
#include "win32/host/WinApi.h"

namespace kv {

// Open Script and Save Script.
struct ScriptFileRequest {
    std::string FileName;                  // the name the dialog starts with
    std::vector<std::string> RecentFiles;  // the Open dialog's file-name list
    std::string Folder;                    // where it starts when FileName names none
};
using ScriptFileDialogFunction = std::optional<std::string> (*)(HWND owner,
                                                                const ScriptFileRequest& request);
extern ScriptFileDialogFunction ScriptOpenDialogCall;
extern ScriptFileDialogFunction ScriptSaveDialogCall;
std::optional<std::string> RunScriptOpenDialog(HWND owner, const ScriptFileRequest& request);
std::optional<std::string> RunScriptSaveDialog(HWND owner, const ScriptFileRequest& request);

// A Yes/No question titled with the application's title: true for Yes.
using QuestionBoxFunction = bool (*)(HWND owner, const std::string& text);
extern QuestionBoxFunction QuestionBoxCall;
bool RunQuestionBox(HWND owner, const std::string& text);

// "Save changes?" with Yes, No and Cancel; Escape and the close button are Cancel.
enum class SaveChangesAnswer { Yes, No, Cancel };
using SaveChangesBoxFunction = SaveChangesAnswer (*)(HWND owner, const std::string& text);
extern SaveChangesBoxFunction SaveChangesBoxCall;
SaveChangesAnswer RunSaveChangesBox(HWND owner, const std::string& text);

// The font dialog, started with the font and its colour; both change on OK.
struct FontChoice {
    LOGFONTA Font{};
    COLORREF Color = 0;
};
using FontDialogFunction = bool (*)(HWND owner, FontChoice& choice);
extern FontDialogFunction FontDialogCall;
bool RunFontDialog(HWND owner, FontChoice& choice);

// The print dialog: the chosen printer's device context, or none when the
// user cancelled. noPrinter is set when there is no printer to choose.
struct PrintChoice {
    CreatedDCHandle Printer;
    bool NoPrinter = false;
};
using PrintDialogFunction = PrintChoice (*)(HWND owner);
extern PrintDialogFunction PrintDialogCall;
PrintChoice RunPrintDialog(HWND owner);
// The printer setup dialog: false when there is no printer to set up.
using PrintSetupFunction = bool (*)(HWND owner);
extern PrintSetupFunction PrintSetupCall;
bool RunPrintSetup(HWND owner);

// The About box.
using AboutBoxFunction = void (*)(HWND owner);
extern AboutBoxFunction AboutBoxCall;
void ShowAboutBox(HWND owner);

}  // namespace kv
