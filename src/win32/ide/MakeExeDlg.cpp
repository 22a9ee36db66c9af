#include "win32/ide/MakeExeDlg.h"

#include <optional>

#include "ide/BuiltExecutable.h"
#include "ide/HelpTopics.h"
#include "ide/LauncherIcon.h"
#include "ide/MakeExe.h"
#include "win32/ide/EnvironmentBoxes.h"
#include "win32/ide/IdeHelp.h"
#include "win32/ide/MakeExeDialogIds.h"
#include "win32/launcher/LauncherImage.h"
#include "win32/ui/DesignedPlaces.h"
#include "win32/ui/DisplayScale.h"
#include "win32/ui/OpenFileDialog.h"

namespace kv {

namespace {

constexpr char DefaultIconText[] = "(default)";
constexpr int ClientWidth = 317, ClientHeight = 181;
constexpr int LabelWidth = 84, LabelHeight = 13;
constexpr int IconSize = 32;

// As designed, in pixels at 96 pixels per inch.
constexpr ui::ControlPlace DesignPlaces[] = {
    {KV_MAKEEXEDLG_BEVEL, 8, 8, 300, 128},
    {KV_MAKEEXEDLG_EXELABEL, 24, 24, LabelWidth, LabelHeight},
    {KV_MAKEEXEDLG_EXENAME, 112, 24, 184, LabelHeight},
    {KV_MAKEEXEDLG_ICONLABEL, 24, 48, LabelWidth, LabelHeight},
    {KV_MAKEEXEDLG_ICONNAME, 112, 48, 184, LabelHeight},
    {KV_MAKEEXEDLG_PANEL, 40, 80, 40, 40},
    {KV_MAKEEXEDLG_ICONPIC, 44, 84, IconSize, IconSize},
    {KV_MAKEEXEDLG_CHANGEICON, 112, 88, 72, 24},
    // Beside the icon: where the executable can run.
    {KV_MAKEEXEDLG_RUNTIMENOTE, 192, 80, 108, 52},
    {IDOK, 24, 148, 72, 24},
    {IDCANCEL, 122, 148, 72, 24},
    {KV_MAKEEXEDLG_HELP, 220, 148, 72, 24},
};

}  // namespace

MakeExeDialogFunction MakeExeDialogCall = ShowMakeExeDialog;

void ShowMakeExeDialog(HWND owner, const std::string& caption, const std::string& text) {
    TMakeEXEDlg(TheHost(), caption, text).ShowModal(owner);
}

TMakeEXEDlg::TMakeEXEDlg(Host& host, std::string caption, std::string text)
    : host_(host), caption_(std::move(caption)), text_(std::move(text)) {
    iconRequest_.Title = "Select Icon";
    iconRequest_.Filters = {{"Icon files (*.ico)", "*.ico"}};
    iconRequest_.DefaultExtension = "ico";
    iconRequest_.MustExist = true;
}

void TMakeEXEDlg::ShowModal(HWND owner) {
    ::DialogBoxParamA(::GetModuleHandleA(nullptr), KV_MAKEEXEDLG_DIALOG, owner, Procedure,
                      reinterpret_cast<LPARAM>(this));
    if (failure_) std::rethrow_exception(failure_);
}

INT_PTR CALLBACK TMakeEXEDlg::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<TMakeEXEDlg*>(lParam);
        ::SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        self->dialog_ = dialog;
        self->FormCreate();
        ::SetFocus(::GetDlgItem(dialog, IDOK));
        return FALSE;   // the focus is set
    }
    auto* self = reinterpret_cast<TMakeEXEDlg*>(::GetWindowLongPtrA(dialog, DWLP_USER));
    if (!self || message != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
        case KV_MAKEEXEDLG_CHANGEICON: self->ChangeIconBtnClick(); return TRUE;
        case IDOK: self->OKBtnClick(); return TRUE;
        case IDCANCEL: ::EndDialog(dialog, IDCANCEL); return TRUE;
        case KV_MAKEEXEDLG_HELP: self->HelpBtnClick(); return TRUE;
        default: return FALSE;
    }
}

void TMakeEXEDlg::FormCreate() {
    ui::PlaceAsDesigned(dialog_, DesignPlaces, ClientWidth, ClientHeight);
    ExeFileName = ExeFileNameFor(caption_);
    IconFileName.clear();
    ::SetDlgItemTextA(dialog_, KV_MAKEEXEDLG_EXENAME, ExeDisplayName(ExeFileName).c_str());
    ShowDefaultIcon();
}

void TMakeEXEDlg::ShowIcon(const std::string& launcherIconFile, const std::string& name) {
    IconHandle icon(::CreateIconFromResourceEx(
        reinterpret_cast<BYTE*>(const_cast<char*>(launcherIconFile.data()) +
                                (IconFileSize - IconImageSize)),
        IconImageSize, TRUE, 0x00030000, ui::Scaled(IconSize), ui::Scaled(IconSize), LR_DEFAULTCOLOR));
    ::SendDlgItemMessageA(dialog_, KV_MAKEEXEDLG_ICONPIC, STM_SETICON,
                          reinterpret_cast<WPARAM>(icon.Get()), 0);
    shownIcon_ = std::move(icon);
    ::SetDlgItemTextA(dialog_, KV_MAKEEXEDLG_ICONNAME, name.c_str());
}

void TMakeEXEDlg::ShowDefaultIcon() {
    ShowIcon(LauncherOwnIconFile(LauncherImageBytes()), DefaultIconText);
}

void TMakeEXEDlg::ChangeIconBtnClick() {
    std::optional<std::string> chosen = OpenFileDialogCall(dialog_, iconRequest_);
    if (!chosen) return;
    // The picture is the image the build will put into the executable.
    std::optional<std::string> bytes = host_.ReadFileBytes(*chosen);
    std::optional<std::string> icon = bytes ? LauncherIconFileFrom(*bytes) : std::nullopt;
    if (!icon) {
        IconFileName.clear();
        ShowDefaultIcon();
        WarningBoxCall(dialog_, std::string(IconRejectedText));
        return;
    }
    IconFileName = *chosen;
    ShowIcon(*icon, IconFileName);
}

void TMakeEXEDlg::OKBtnClick() {
    try {
        MakeExecutable(host_, LauncherImageBytes(), ExeFileName, caption_, IconFileName, text_);
    } catch (...) {
        // Reported by the environment's handler once the dialog is closed.
        failure_ = std::current_exception();
    }
    ::EndDialog(dialog_, IDOK);
}

void TMakeEXEDlg::HelpBtnClick() {
    HelpCall(dialog_, HelpCommand::Topic, std::string(MakeExeTopic));
}

}  // namespace kv
