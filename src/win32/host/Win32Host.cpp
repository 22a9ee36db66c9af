// Win32Host: construction, boxes, the script dialog view and the settings
// forwards. The pump, the shell, files and sound have files of their own.
#include "win32/host/Win32Host.h"

#include <objbase.h>

#include "support/Failures.h"
#include "support/Product.h"
#include "win32/host/MessageBoxText.h"
#include "win32/host/SettingsStore.h"
#include "win32/host/StandardStreams.h"

namespace kv {

namespace {

// Sets up and tears down the host, shows message boxes and passes settings on to the SettingsStore
// functions. Each message box asks BoxOwner for its parent, which consults the test last given to
// KeepUsableUnderBoxes; without a test the active window is taken as it is. The input box, the
// open-file dialog and the script dialog throw KvError here. The destructor ends DDE and COM if
// they were started.
std::uint32_t SystemTicks() { return ::GetTickCount(); }

constexpr DWORD DdeEndLimitMs = 3000;

UINT BoxFlags(BoxStyle style) {
    switch (style) {
        case BoxStyle::Info: return MB_OK | MB_ICONINFORMATION;
        case BoxStyle::Warning: return MB_OK | MB_ICONEXCLAMATION;
        case BoxStyle::YesNoQuestion: return MB_YESNO | MB_ICONQUESTION;
        case BoxStyle::OkCancelQuestion: return MB_OKCANCEL | MB_ICONQUESTION;
    }
    // Reached only by a value outside the four styles.
    return MB_OK;
}

}  // namespace

Win32Host::Win32Host() : Win32Host(SystemTicks) {}

Win32Host::Win32Host(TickSource ticks) : ticks_(ticks) {}

Win32Host::~Win32Host() {
    // Its conversations end with the DDE thread; a stuck one is not waited for long.
    if (ddeThread_) {
        ddeThread_->Retire();
        ddeThread_->WaitEnded(DdeEndLimitMs);
    }
    if (comInitialized_) ::CoUninitialize();
}

BoxButton Win32Host::ShowMessageBox(const std::string& text, const std::string& caption,
                                BoxStyle style) {
    bool taskModal = false;
    HWND owner = BoxOwner(taskModal);
    UINT flags = BoxFlags(style) | (taskModal ? MB_TASKMODAL : 0);
    switch (::MessageBoxA(owner, FitMessageBoxText(text).c_str(), caption.c_str(), flags)) {
        case IDOK: return BoxButton::Ok;
        case IDYES: return BoxButton::Yes;
        case IDNO: return BoxButton::No;
        default: return BoxButton::Cancel;  // IDCANCEL, or the box could not be shown
    }
}

void Win32Host::KeepUsableUnderBoxes(UsableWindowTest keepUsable) {
    keepUsable_ = std::move(keepUsable);
}

HWND Win32Host::BoxOwner(bool& taskModal) const {
    // Owned by the active window, or modal to the whole task when there is none.
    HWND owner = ::GetActiveWindow();
    if (!keepUsable_) {
        taskModal = owner == nullptr;
        return owner;
    }
    taskModal = false;
    // An active window that the test accepts is dropped as owner, because an owned box would
    // disable it. With taskModal false as well, a box without owner disables no window.
    return owner && keepUsable_(owner) ? nullptr : owner;
}

std::string Win32Host::ApplicationTitle() { return ProductName; }

// The windows of the program's own come with Win32DialogHost (src/win32/dialogs).
std::optional<std::string> Win32Host::ShowInputBox(const std::string&, const std::string&,
                                                   const std::string&) {
    throw KvError("This program shows no input box");
}

std::optional<std::string> Win32Host::ShowOpenFileDialog(OpenFileRequest&) {
    throw KvError("This program shows no open-file dialog");
}

void Win32Host::WriteStandardOutput(const std::string& text) {
    WriteStandardStream(STD_OUTPUT_HANDLE, text);
}

std::string Win32Host::ReadSettingText(const std::string& section, const std::string& name,
                                       const std::string& defaultValue) {
    // The namespace must be spelled out: the bare name would find this member and call itself
    // without end.
    return kv::ReadSettingText(section, name, defaultValue);
}

void Win32Host::WriteSettingText(const std::string& section, const std::string& name,
                                 const std::string& value) {
    kv::WriteSettingText(section, name, value);
}

std::int32_t Win32Host::ReadSettingNumber(const std::string& section, const std::string& name,
                                          std::int32_t defaultValue) {
    return kv::ReadSettingNumber(section, name, defaultValue);
}

void Win32Host::WriteSettingNumber(const std::string& section, const std::string& name,
                                   std::int32_t value) {
    kv::WriteSettingNumber(section, name, value);
}

DialogView& Win32Host::ScriptDialogView() { throw KvError("This program has no script dialog"); }

void Win32Host::ResetCursor() { ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW)); }

// An empty filter turns filtering off, since DrainQueue tests it first.
void Win32Host::SetMessageFilter(MessageFilter filter) { filter_ = std::move(filter); }

}  // namespace kv
