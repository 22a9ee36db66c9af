#include "win32/ide/IdeDialogs.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>
#include <winspool.h>

#include <algorithm>

#include "support/Product.h"
#include "win32/host/ProcedureGuard.h"
#include "win32/ui/OpenFileDialog.h"

namespace kv {

ScriptFileDialogFunction ScriptOpenDialogCall = RunScriptOpenDialog;
ScriptFileDialogFunction ScriptSaveDialogCall = RunScriptSaveDialog;
QuestionBoxFunction QuestionBoxCall = RunQuestionBox;
SaveChangesBoxFunction SaveChangesBoxCall = RunSaveChangesBox;
FontDialogFunction FontDialogCall = RunFontDialog;
PrintDialogFunction PrintDialogCall = RunPrintDialog;
PrintSetupFunction PrintSetupCall = RunPrintSetup;

namespace {

constexpr char ScriptFilter[] = "Script Files (*.kvs)\0*.kvs\0All files (*.*)\0*.*\0";

// The printer and its settings, shared by Print and Print Setup for the
// program's whole run, as the system's dialogs expect.
HGLOBAL printerMode = nullptr;
// Both handles start null, which lets the first dialog pick the default printer.
HGLOBAL printerNames = nullptr;

// Fills the Open dialog's file-name combo box with the recent files once the
// dialog is up.
UINT_PTR CALLBACK RecentFilesHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    return GuardedProcedure<UINT_PTR>(0, [&]() -> UINT_PTR {
        if (message == WM_INITDIALOG) {
            ::SetWindowLongPtrA(dialog, GWLP_USERDATA,
                                reinterpret_cast<const OPENFILENAMEA*>(lParam)->lCustData);
            return 0;
        }
        if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(lParam)->code != CDN_INITDONE) return 0;
        const auto* recent = reinterpret_cast<const std::vector<std::string>*>(
            ::GetWindowLongPtrA(dialog, GWLP_USERDATA));
        HWND combo = ::GetDlgItem(::GetParent(dialog), cmb13);
        char className[32] = {};
        if (!recent || !combo) return 0;
        ::GetClassNameA(combo, className, sizeof className);
        const bool extended = lstrcmpiA(className, WC_COMBOBOXEXA) == 0;
        if (!extended && lstrcmpiA(className, "ComboBox") != 0) return 0;
        for (const std::string& name : *recent) {
            if (!extended) {
                ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
                continue;
            }
            COMBOBOXEXITEMA item{};
            item.mask = CBEIF_TEXT;
            item.iItem = -1;
            item.pszText = const_cast<char*>(name.c_str());
            ::SendMessageA(combo, CBEM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
        return 0;
    });
}

std::optional<std::string> RunScriptFileDialog(HWND owner, const ScriptFileRequest& request,
                                               bool save) {
    FileDialogSetup setup(owner, ScriptFilter, request.FileName);
    OPENFILENAMEA& dialog = setup.Dialog;
    dialog.lpstrDefExt = "kvs";
    dialog.Flags |= OFN_PATHMUSTEXIST;
    if (!request.Folder.empty()) dialog.lpstrInitialDir = request.Folder.c_str();
    if (save) {
        dialog.lpstrTitle = "Save Script";
        dialog.Flags |= OFN_OVERWRITEPROMPT;
        if (!::GetSaveFileNameA(&dialog)) return std::nullopt;
    } else {
        dialog.lpstrTitle = "Open Script";
        dialog.Flags |= OFN_FILEMUSTEXIST | OFN_ENABLEHOOK;
        dialog.lpfnHook = RecentFilesHook;
        dialog.lCustData = reinterpret_cast<LPARAM>(&request.RecentFiles);
        if (!::GetOpenFileNameA(&dialog)) return std::nullopt;
    }
    return setup.FileName();
}

// The system's print dialogs have nothing to offer, and may not say so
// clearly, when no printer is installed.
bool PrinterInstalled() {
    DWORD needed = 0, printers = 0;
    ::EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 1, nullptr, 0, &needed,
                    &printers);
    // Asked with no buffer, the call cannot return entries and leaves the count at 0, but it
    // reports the bytes needed. More than 0 bytes means there is a printer.
    return needed > 0;
}

// The print or printer setup dialog with the printer chosen last; the
// dialog's result when confirmed.
std::optional<PRINTDLGA> RunPrinterDialog(HWND owner, DWORD flags) {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hDevMode = printerMode;
    dialog.hDevNames = printerNames;
    dialog.Flags = flags;
    BOOL confirmed = ::PrintDlgA(&dialog);
    // Copied back even after a cancel, because the dialog may have replaced the handles it was
    // given and the old values would then be stale.
    printerMode = dialog.hDevMode;
    printerNames = dialog.hDevNames;
    if (!confirmed) return std::nullopt;
    return dialog;
}

}  // namespace

std::optional<std::string> RunScriptOpenDialog(HWND owner, const ScriptFileRequest& request) {
    return RunScriptFileDialog(owner, request, false);
}

std::optional<std::string> RunScriptSaveDialog(HWND owner, const ScriptFileRequest& request) {
    return RunScriptFileDialog(owner, request, true);
}

bool RunQuestionBox(HWND owner, const std::string& text) {
    return ::MessageBoxA(owner, text.c_str(), ProductName.c_str(), MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}

SaveChangesAnswer RunSaveChangesBox(HWND owner, const std::string& text) {
    switch (::MessageBoxA(owner, text.c_str(), ProductName.c_str(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES: return SaveChangesAnswer::Yes;
        case IDNO: return SaveChangesAnswer::No;
        default: return SaveChangesAnswer::Cancel;   // also a box that could not be shown
    }
}

bool RunFontDialog(HWND owner, FontChoice& choice) {
    CHOOSEFONTA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpLogFont = &choice.Font;
    dialog.rgbColors = choice.Color;
    // Effects: the stored colour, underline and strike-out are chosen here.
    // Vertical faces ("@...") draw a line of code as a column of boxes.
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_NOVECTORFONTS | CF_NOVERTFONTS |
                   CF_INITTOLOGFONTSTRUCT;
    if (!::ChooseFontA(&dialog)) return false;
    choice.Color = dialog.rgbColors;
    return true;
}

// There are three outcomes: NoPrinter is set, Printer holds the device context that PD_RETURNDC
// asked for, or neither because the dialog gave no result.
PrintChoice RunPrintDialog(HWND owner) {
    PrintChoice choice;
    if (!PrinterInstalled()) {
        choice.NoPrinter = true;
        return choice;
    }
    if (std::optional<PRINTDLGA> dialog = RunPrinterDialog(
            owner, PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE))
        choice.Printer.Reset(dialog->hDC);
    return choice;
}

// False means only that no printer is installed. A cancelled dialog still gives true, and a new
// choice is kept in the shared handles.
bool RunPrintSetup(HWND owner) {
    if (!PrinterInstalled()) return false;
    RunPrinterDialog(owner, PD_PRINTSETUP);
    return true;
}

}  // namespace kv
