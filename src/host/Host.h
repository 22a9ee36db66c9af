// The seam between the portable core and the operating system.
// Portable code reaches the system only through this interface; it speaks plain
// C++ types so the native tests can replace it with a scripted fake.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/DialogView.h"
#include "host/LocaleSettings.h"
#include "host/SystemTypes.h"

namespace kv {

// The longest text the system takes as a path or a name; every call with a
// longer one fails as it would for a missing file.
constexpr std::size_t MaxSystemPathLength = 32767;

// Icon and buttons of a modal message box.
enum class BoxStyle { Info, Warning, YesNoQuestion, OkCancelQuestion };

// The button that closed a message box.
enum class BoxButton { Ok, Cancel, Yes, No };

// One entry of an open-file dialog's file-type list.
struct FileFilter {
    std::string Description;
    std::string Pattern;   // one or more patterns separated by ";"
};

// What an open-file dialog shows; FileName and FilterIndex come back as the
// user left them, so the next call starts there.
struct OpenFileRequest {
    std::string Title;
    std::vector<FileFilter> Filters;
    std::string FileName;       // the name the dialog starts with
    std::int32_t FilterIndex = 1;   // 1-based
    std::string DefaultExtension;   // added to a name typed without one
    bool MustExist = false;         // only an existing file in an existing folder is taken
};

// A DDE client conversation; 0 stands for none.
using DdeConversation = std::uintptr_t;

// A started process; 0 stands for no process.
using ProcessHandle = std::uintptr_t;

// What the shell did with a start request.
struct ShellStartResult {
    bool Started = false;        // the shell carried out the verb
    ProcessHandle Process = 0;   // handle of the new process, 0 when none was created
};

struct ShellRequest {
    std::string Verb{};        // empty: the file's default action
    std::string File{};
    std::string Parameters{};
    std::string Directory{};   // empty: the current directory
    int ShowMode = 5;        // show-window code
    // The shell explains a failed start in its own box; unattended scripts
    // test the outcome instead and never wait on such a box.
    bool ShellReportsErrors = false;
};

enum class WaitOutcome { Ended, TimedOut, Failed };

class Host {
public:
    virtual ~Host() = default;

    // --- boxes and input ---
    virtual BoxButton ShowMessageBox(const std::string& text, const std::string& caption,
                                 BoxStyle style) = 0;
    virtual std::string ApplicationTitle() = 0;
    // A modal input box centred on the screen: the prompt, an edit field of at
    // most 255 typed characters holding the default (all of it selected), OK
    // and Cancel. The field's text when closed with OK; nothing otherwise.
    virtual std::optional<std::string> ShowInputBox(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::string& defaultText) = 0;
    // The system's open-file dialog, owned by the script dialog: the chosen
    // file's full path; nothing when cancelled.
    virtual std::optional<std::string> ShowOpenFileDialog(OpenFileRequest& request) = 0;
    // Writes the text as it is to the process's standard output; nothing when
    // the process has none. What an unattended run shows instead of a box.
    virtual void WriteStandardOutput(const std::string& text) = 0;

    // --- message pump and time ---
    // Called before every script line; may skip the real queue check when the
    // last one was only moments ago.
    virtual void ProcessMessages() = 0;
    // Always drains the queue; used by waits.
    virtual void PumpMessages() = 0;
    virtual std::uint32_t TickCount() = 0;
    virtual void Sleep(int milliseconds) = 0;

    // --- shell and processes ---
    virtual ShellStartResult ShellStart(const ShellRequest& request) = 0;
    // A negative time waits without limit.
    virtual WaitOutcome WaitForProcess(ProcessHandle process, int milliseconds) = 0;
    // Nothing while the process still runs or when the code cannot be read.
    virtual std::optional<std::int32_t> ProcessExitCode(ProcessHandle process) = 0;
    virtual void CloseProcess(ProcessHandle process) = 0;
    virtual void TerminateProcess(ProcessHandle process, std::uint32_t exitCode) = 0;
    // Flags as ExitWindowsEx takes them.
    virtual void ShutdownSystem(std::uint32_t flags) = 0;

    // --- files and directories ---
    // True for a file; false for a directory or nothing.
    virtual bool FileExists(const std::string& name) = 0;
    // The name unchanged when the system cannot make it a full path.
    virtual std::string FullPathName(const std::string& name) = 0;
    // The short (8.3) form, or nothing when the system has none.
    virtual std::optional<std::string> ShortPathName(const std::string& path) = 0;
    // True when both names are one existing file, however each is spelt
    // (case, short form, relative, "/" or ".\"); false when either is missing.
    virtual bool SameFile(const std::string& a, const std::string& b) = 0;
    virtual std::string CurrentDirectory() = 0;
    virtual bool CopyFileTo(const std::string& source, const std::string& destination,
                            bool failIfExists) = 0;
    // Fails when the destination exists.
    virtual bool MoveFileTo(const std::string& source, const std::string& destination) = 0;
    virtual bool RemoveFile(const std::string& name) = 0;
    // The last-write time of a file that can be opened for writing, as a local
    // packed stamp; nothing when it cannot be opened or read.
    virtual std::optional<std::uint32_t> WritableFileStamp(const std::string& name) = 0;
    // The FileAttribute bits of a file or directory; nothing when there is none.
    virtual std::optional<std::uint32_t> FileAttributes(const std::string& name) = 0;
    virtual bool SetFileStamp(const std::string& name, std::uint32_t stamp) = 0;
    virtual bool MakeDirectory(const std::string& path) = 0;
    virtual bool ChangeDirectory(const std::string& path) = 0;
    virtual bool RemoveEmptyDirectory(const std::string& path) = 0;
    // Entries matching a pattern with * and ?, in the system's order,
    // until the visitor returns false.
    virtual void FindFiles(const std::string& pattern,
                           const std::function<bool(const DirEntry&)>& visit) = 0;
    // The current directory of the drive with that letter (A to Z); nothing
    // when there is no such drive.
    virtual std::optional<std::string> DriveDirectory(char drive) = 0;
    virtual std::string WindowsDirectory() = 0;
    // Nothing when the variable is not set; names ignore case.
    virtual std::optional<std::string> EnvironmentVariable(const std::string& name) = 0;
    // A whole file's bytes, nothing when it cannot be read.
    virtual std::optional<std::string> ReadFileBytes(const std::string& name) = 0;
    // Creates or overwrites the file with exactly these bytes.
    virtual bool WriteFileBytes(const std::string& name, const std::string& bytes) = 0;

    // --- INI files ---
    // The whole value, or the default when the file, section or key is
    // missing; section and key names ignore case.
    virtual std::string ReadIniString(const std::string& file, const std::string& section,
                                          const std::string& key,
                                          const std::string& defaultValue) = 0;
    virtual void WriteIniString(const std::string& file, const std::string& section,
                                    const std::string& key, const std::string& value) = 0;

    // --- registry ---
    virtual RegistryKey OpenRegistryKey(RegistryRootKey root, const std::string& path,
                                        bool fullAccess) = 0;
    // Opens the key, creating it and missing keys above it.
    virtual RegistryKey CreateRegistryKey(RegistryRootKey root, const std::string& path) = 0;
    virtual void CloseRegistryKey(RegistryKey key) = 0;
    // Fails for a key that has sub-keys.
    virtual bool DeleteRegistryKey(RegistryRootKey root, const std::string& path) = 0;
    virtual std::optional<std::uint32_t> RegistryValueType(RegistryKey key,
                                                           const std::string& name) = 0;
    // Nothing when the value is missing or larger than the buffer.
    virtual std::optional<RegistryValue> ReadRegistryValue(RegistryKey key,
                                                           const std::string& name,
                                                           std::size_t bufferSize) = 0;
    virtual bool WriteRegistryValue(RegistryKey key, const std::string& name,
                                    const RegistryValue& value) = 0;
    // The name of the sub-key or value at an index; nothing past the last one
    // or when the name does not fit the buffer.
    virtual std::optional<std::string> RegistrySubKeyName(RegistryKey key, std::uint32_t index,
                                                          std::size_t bufferSize) = 0;
    virtual std::optional<std::string> RegistryValueName(RegistryKey key, std::uint32_t index,
                                                         std::size_t bufferSize) = 0;

    // --- settings store (the environment's registry key) ---
    virtual std::string ReadSettingText(const std::string& section, const std::string& name,
                                        const std::string& defaultValue) = 0;
    virtual void WriteSettingText(const std::string& section, const std::string& name,
                                  const std::string& value) = 0;
    virtual std::int32_t ReadSettingNumber(const std::string& section, const std::string& name,
                                           std::int32_t defaultValue) = 0;
    virtual void WriteSettingNumber(const std::string& section, const std::string& name,
                                    std::int32_t value) = 0;

    // --- clipboard ---
    // Each throws KvError when another program keeps the clipboard open.
    // Nothing when the clipboard holds no text.
    virtual std::optional<std::string> ClipboardText() = 0;
    // Empties the clipboard and leaves the text as its only content.
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual void ClearClipboard() = 0;

    // --- DDE client conversations ---
    // Each transaction, and the disconnect, first lets an execute still under
    // way on the conversation finish, for a bounded time.
    // A conversation with a server's service and topic; 0 when none answers,
    // or when the answers do not come within a few seconds (a hung window
    // holds the system's search for the server up).
    virtual DdeConversation DdeConnect(const std::string& service, const std::string& topic) = 0;
    virtual void DdeDisconnect(DdeConversation conversation) = 0;
    // Sends the data as text with its closing zero; true when the server
    // accepted it within the time.
    virtual bool DdePoke(DdeConversation conversation, const std::string& item,
                         const std::string& data, int timeoutMs) = 0;
    // Starts an execute transaction without waiting for the server to finish;
    // true when it started.
    virtual bool DdeExecute(DdeConversation conversation, const std::string& command) = 0;
    // The item's data as text up to its first zero; nothing when none came
    // within the time.
    virtual std::optional<std::string> DdeRequest(DdeConversation conversation,
                                                  const std::string& item, int timeoutMs) = 0;

    // --- windows of other programs ---
    // The first top-level window with that exact title (case ignored), or of
    // that class when the class name is not empty.
    virtual WindowHandle FindTopLevelWindow(const std::string& title,
                                            const std::string& className) = 0;
    virtual std::optional<WindowRect> WindowRectangle(WindowHandle window) = 0;
    virtual int WindowShowState(WindowHandle window) = 0;
    virtual void ShowWindowAs(WindowHandle window, WindowShow show) = 0;
    virtual void BringToForeground(WindowHandle window) = 0;
    // Above all windows that are not topmost, and kept there; neither moved,
    // sized nor redrawn.
    virtual void KeepOnTop(WindowHandle window) = 0;
    // Moves and sizes the window (screen coordinates) and lets it repaint.
    virtual void MoveWindowTo(WindowHandle window, const WindowPlace& place) = 0;
    // Sends the message and waits until the window has handled it, for at
    // most half a minute; a window that does not answer at all is given up at
    // once. The answer is dropped.
    virtual void SendWindowMessage(WindowHandle window, std::uint32_t message,
                                   std::uint32_t first, std::int32_t second) = 0;
    // The same, to every top-level window, waiting half a minute in all.
    virtual void BroadcastWindowMessage(std::uint32_t message, std::uint32_t first,
                                        std::int32_t second) = 0;
    // Typing into another program: the thread that owns a window (0 for none),
    // the caller's own thread, and sharing the caller's input state (focus,
    // keyboard state) with another thread's, or ending that.
    virtual std::uint32_t WindowThread(WindowHandle window) = 0;
    virtual std::uint32_t CurrentThread() = 0;
    virtual bool AttachInput(std::uint32_t thread, bool attach) = 0;
    // The window with the keyboard focus in the caller's (shared) input state.
    virtual WindowHandle FocusWindow() = 0;
    // The virtual key the keyboard layout gives a character, shift state dropped.
    virtual std::uint8_t CharacterKey(unsigned char character) = 0;
    virtual std::uint32_t KeyScanCode(std::uint8_t virtualKey) = 0;
    // Marks the key pressed or released in the caller's (shared) keyboard state.
    virtual void SetKeyPressed(std::uint8_t virtualKey, bool pressed) = 0;
    // Queues the message for the window and returns at once.
    virtual void PostWindowMessage(WindowHandle window, std::uint32_t message,
                                   std::uint32_t wParam, std::uint32_t lParam) = 0;

    // --- script dialog view ---
    // The script's dialog window and its controls.
    virtual DialogView& ScriptDialogView() = 0;
    // Puts the screen's mouse cursor back to the default shape.
    virtual void ResetCursor() = 0;

    // --- sound and MCI ---
    virtual void MessageBeep(std::uint32_t soundType) = 0;
    virtual void PlaySoundFile(const std::string& file, bool synchronous) = 0;
    // A reply of at most 254 characters, or the error text.
    virtual MciReply SendMciCommand(const std::string& command) = 0;

    // --- system: information, volumes, regional settings and clock ---
    virtual SystemInfo QuerySystemInfo() = 0;
    virtual std::optional<VolumeSpace> QueryVolumeSpace(const std::string& root) = 0;
    virtual std::optional<std::string> VolumeLabel(const std::string& root) = 0;
    virtual DriveType QueryDriveType(const std::string& root) = 0;
    virtual const LocaleSettings& Locale() = 0;
    virtual LocalDateTime Now() = 0;
    // Case-insensitive comparison by the user's locale: <0, 0 or >0.
    virtual int CompareTextIgnoringCase(const std::string& a, const std::string& b) = 0;
    // The text's key for that comparison, made once for many comparisons: two
    // keys compare as byte texts (std::string's order) the way their texts
    // compare, and are equal exactly when the texts compare equal.
    virtual std::string SortKeyIgnoringCase(const std::string& text) = 0;
};

// The host the engine talks to; installed once at start-up.
void SetHost(Host& host);
Host& TheHost();

}  // namespace kv
