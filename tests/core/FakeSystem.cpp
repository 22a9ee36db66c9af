// The fake host's simulated file system, INI files, registry, clipboard,
// windows and system queries.
#include <algorithm>
#include <cstdio>

#include "FakeHost.h"
#include "engine/Readers.h"

namespace kv {

namespace {

std::string Upper(const std::string& text) { return UpperAscii(text); }

// "*" and "?" as the file system matches them, case ignored.
bool WildcardMatch(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    // The star either matches nothing, and the rest of the pattern goes on from here, or takes one
    // character and is tried again. For "*.TXT" and "a.txt" it takes "a", then ".TXT" matches
    // ".txt" letter by letter.
    if (*pattern == '*')
        return WildcardMatch(pattern + 1, name) || (*name && WildcardMatch(pattern, name + 1));
    // The pattern still needs a character here, so "a?" does not match "a".
    if (*name == '\0') return false;
    const char p = UpperAsciiChar(*pattern);
    return (p == '?' || p == UpperAsciiChar(*name)) && WildcardMatch(pattern + 1, name + 1);
}

// Gives "C:\WORK" for "C:\WORK\A.TXT" and "C:" for "C:\A.TXT", without a trailing backslash; a
// path with no backslash gives an empty text.
std::string ParentOf(const std::string& path) {
    std::size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string LeafOf(const std::string& path) {
    std::size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Takes a root in the form ParentOf returns it, "C:", not "C:\".
bool IsDriveRoot(const std::string& path) { return path.size() == 2 && path[1] == ':'; }

}  // namespace

// The result points into the files vector: adding or removing a file can invalidate it, so don't
// keep it across such a call.
FakeHost::FakeFile* FakeHost::FindFile(const std::string& path) {
    std::string full = Upper(FullPathName(path));
    for (FakeFile& file : files)
        if (Upper(file.Name) == full) return &file;
    return nullptr;
}

bool FakeHost::SameFile(const std::string& a, const std::string& b) {
    // The spellings of one name the real system takes besides case: "/" and ".\".
    auto file = [&](std::string name) {
        std::replace(name.begin(), name.end(), '/', '\\');
        for (std::size_t at; (at = name.find("\\.\\")) != std::string::npos;) name.erase(at, 2);
        if (name.starts_with(".\\")) name.erase(0, 2);
        return FindFile(name);
    };
    FakeFile* first = file(a);
    return first && first == file(b);
}

void FakeHost::AddFile(const std::string& path, const std::string& content,
                       std::uint32_t attributes, std::uint32_t stamp) {
    // Appends without checking for a duplicate name or a missing folder, so a test can set up
    // files freely. FindFile returns the first match, which makes a second file of the same name
    // unreachable through it.
    files.push_back({FullPathName(path), content, attributes, stamp});
}

bool FakeHost::DirectoryExists(const std::string& path) const {
    // A path with a colon in second place counts as complete; any other is taken relative to the
    // current directory.
    std::string full = path.size() > 1 && path[1] == ':' ? path : currentDirectory + "\\" + path;
    // Turns "C:\" into "C:", the form IsDriveRoot expects.
    if (!full.empty() && full.back() == '\\') full.pop_back();
    // Roots need no entry in directories, and the letter is not compared with drives.
    if (IsDriveRoot(full)) return true;
    return std::any_of(directories.begin(), directories.end(),
                       [&](const std::string& d) { return Upper(d) == Upper(full); });
}

bool FakeHost::CopyFileTo(const std::string& source, const std::string& destination,
                          bool failIfExists) {
    FakeFile* from = FindFile(source);
    if (!from || !DirectoryExists(ParentOf(FullPathName(destination)))) return false;
    // Works on a copy because AddFile may reallocate files and leave the source pointer dangling.
    FakeFile copy = *from;
    if (FakeFile* to = FindFile(destination)) {
        // A read-only target is refused even when overwriting is allowed. Otherwise it takes over
        // content and stamp but keeps its own name and attributes.
        if (failIfExists || (to->Attributes & FileAttribute::ReadOnly)) return false;
        to->Content = copy.Content;
        to->Stamp = copy.Stamp;
        return true;
    }
    AddFile(destination, copy.Content, copy.Attributes, copy.Stamp);
    return true;
}

bool FakeHost::MoveFileTo(const std::string& source, const std::string& destination) {
    FakeFile* from = FindFile(source);
    // A move does not overwrite: the target must be free and its folder must exist. The entry is
    // renamed where it stands, so its place in the listing order stays the same.
    if (!from || FindFile(destination) || !DirectoryExists(ParentOf(FullPathName(destination))))
        return false;
    from->Name = FullPathName(destination);
    return true;
}

bool FakeHost::RemoveFile(const std::string& name) {
    FakeFile* file = FindFile(name);
    if (!file || (file->Attributes & FileAttribute::ReadOnly)) return false;
    // The pointer's distance from the start of the vector is the index to erase.
    files.erase(files.begin() + (file - files.data()));
    return true;
}

std::optional<std::uint32_t> FakeHost::WritableFileStamp(const std::string& name) {
    FakeFile* file = FindFile(name);
    if (!file || (file->Attributes & FileAttribute::ReadOnly)) return std::nullopt;
    return file->Stamp;
}

std::optional<std::uint32_t> FakeHost::FileAttributes(const std::string& name) {
    if (const FakeFile* file = FindFile(name)) return file->Attributes;
    if (DirectoryExists(name)) return FileAttribute::Directory;
    return std::nullopt;
}

// Unlike WritableFileStamp, this does not look at the read-only attribute.
bool FakeHost::SetFileStamp(const std::string& name, std::uint32_t stamp) {
    FakeFile* file = FindFile(name);
    if (!file) return false;
    file->Stamp = stamp;
    return true;
}

bool FakeHost::MakeDirectory(const std::string& path) {
    std::string full = FullPathName(path);
    // Creates a single level only: the parent must already exist, and neither a folder nor a file
    // may have the name.
    if (DirectoryExists(full) || FindFile(full) || !DirectoryExists(ParentOf(full))) return false;
    directories.push_back(full);
    return true;
}

bool FakeHost::ChangeDirectory(const std::string& path) {
    if (!DirectoryExists(path)) return false;
    currentDirectory = FullPathName(path);
    return true;
}

bool FakeHost::RemoveEmptyDirectory(const std::string& path) {
    std::string full = Upper(FullPathName(path));
    // Looks at direct children only; a deeper entry counts through the folder that holds it,
    // provided that folder is listed.
    auto isInside = [&](const std::string& name) { return Upper(ParentOf(name)) == full; };
    if (std::any_of(files.begin(), files.end(), [&](const FakeFile& f) { return isInside(f.Name); }) ||
        std::any_of(directories.begin(), directories.end(), isInside))
        return false;
    auto found = std::find_if(directories.begin(), directories.end(),
                              [&](const std::string& d) { return Upper(d) == full; });
    // A drive root ends here, since it exists without being listed.
    if (found == directories.end()) return false;
    directories.erase(found);
    return true;
}

void FakeHost::FindFiles(const std::string& pattern,
                         const std::function<bool(const DirEntry&)>& visit) {
    std::string full = FullPathName(pattern);
    std::string folder = Upper(ParentOf(full));
    std::string leafPattern = LeafOf(full);
    // The entries are gathered before the first visit, so the callback may delete or create files
    // without disturbing the loop. Folders come before files, both in their stored order.
    std::vector<DirEntry> entries;
    // As the real system does, a folder that is not a drive's root lists
    // itself and its parent first.
    if (listsOwnEntries && !IsDriveRoot(folder) && DirectoryExists(folder))
        for (const char* own : {".", ".."})
            if (WildcardMatch(leafPattern.c_str(), own))
                entries.push_back({own, "", FileAttribute::Directory, 0, 0});
    for (const std::string& d : directories)
        if (Upper(ParentOf(d)) == folder && WildcardMatch(leafPattern.c_str(), LeafOf(d).c_str()))
            entries.push_back({LeafOf(d), "", FileAttribute::Directory, 0, 0});
    for (const FakeFile& f : files)
        if (Upper(ParentOf(f.Name)) == folder &&
            WildcardMatch(leafPattern.c_str(), LeafOf(f.Name).c_str()))
            entries.push_back({LeafOf(f.Name), f.ShortName, f.Attributes,
                               static_cast<std::uint32_t>(f.Content.size()), f.Stamp});
    // The callback stops the listing by returning false.
    for (const DirEntry& entry : entries)
        if (!visit(entry)) return;
}

std::optional<std::string> FakeHost::ReadFileBytes(const std::string& name) {
    FakeFile* file = FindFile(name);
    if (!file) return std::nullopt;
    return file->Content;
}

bool FakeHost::WriteFileBytes(const std::string& name, const std::string& bytes) {
    // Rewriting a file keeps its attributes and stamp; a new one gets AddFile's defaults and needs
    // an existing folder.
    if (FakeFile* file = FindFile(name)) {
        if (file->Attributes & FileAttribute::ReadOnly) return false;
        file->Content = bytes;
        return true;
    }
    if (!DirectoryExists(ParentOf(FullPathName(name)))) return false;
    AddFile(name, bytes);
    return true;
}

std::optional<std::string> FakeHost::DriveDirectory(char drive) {
    // The letter is compared as given, so drives holds 'C' and a request for 'c' finds nothing.
    if (std::find(drives.begin(), drives.end(), drive) == drives.end()) return std::nullopt;
    // A scripted directory wins, then the current directory if it lies on this drive, and last the
    // root, such as "D:\" for 'D'.
    auto found = driveDirectories.find(drive);
    if (found != driveDirectories.end()) return found->second;
    if (!currentDirectory.empty() && currentDirectory[0] == drive) return currentDirectory;
    return std::string(1, drive) + ":\\";
}

std::optional<std::string> FakeHost::EnvironmentVariable(const std::string& name) {
    // Tests that fill environment directly must use upper-case names, or the lookup misses them.
    auto found = environment.find(Upper(name));
    if (found == environment.end()) return std::nullopt;
    return found->second;
}

std::string FakeHost::ReadIniString(const std::string& file, const std::string& section,
                                        const std::string& key,
                                        const std::string& defaultValue) {
    // The file name is used as passed, not expanded to a full path, so a value is found again only
    // under the same spelling, apart from case.
    auto found = profile.find(Upper(file + "|" + section + "|" + key));
    return found == profile.end() ? defaultValue : found->second;
}

void FakeHost::WriteIniString(const std::string& file, const std::string& section,
                                  const std::string& key, const std::string& value) {
    profile[Upper(file + "|" + section + "|" + key)] = value;
}

RegistryKey FakeHost::OpenRegistryKey(RegistryRootKey root, const std::string& path, bool) {
    // A missing key gives 0. Otherwise each call hands out a new number, so one key can be open
    // several times and each handle must be closed.
    if (!registry.count({root, Upper(path)})) return 0;
    RegistryKey key = nextKey++;
    openKeys[key] = {root, Upper(path)};
    return key;
}

RegistryKey FakeHost::CreateRegistryKey(RegistryRootKey root, const std::string& path) {
    if (IsProtected(root)) return 0;
    std::string upper = Upper(path);
    // Creates every key on the way down: "Software\KvContract" first makes "SOFTWARE", then the
    // full path after the loop.
    for (std::size_t slash = upper.find('\\'); slash != std::string::npos;
         slash = upper.find('\\', slash + 1)) {
        // Indexing the map creates the key if it is absent and leaves the values of an existing
        // one alone.
        registry[{root, upper.substr(0, slash)}];
        // emplace does not replace an entry, so the spelling from the first creation stays.
        keySpellings.emplace(std::pair{root, upper.substr(0, slash)}, path.substr(0, slash));
    }
    registry[{root, upper}];
    keySpellings.emplace(std::pair{root, upper}, path);
    return OpenRegistryKey(root, path, true);
}

bool FakeHost::IsProtected(RegistryRootKey root) const {
    return std::find(protectedRoots.begin(), protectedRoots.end(), root) != protectedRoots.end();
}

void FakeHost::CloseRegistryKey(RegistryKey key) { openKeys.erase(key); }

bool FakeHost::DeleteRegistryKey(RegistryRootKey root, const std::string& path) {
    if (IsProtected(root)) return false;
    std::string upper = Upper(path);
    // A key with subkeys is not deleted. The added backslash matters: without it "A\BC" would
    // block the deletion of "A\B".
    for (const auto& [name, key] : registry)
        if (name.first == root && name.second.rfind(upper + "\\", 0) == 0) return false;
    // Dropped so that a key created again later takes its new spelling.
    keySpellings.erase({root, upper});
    return registry.erase({root, upper}) > 0;
}

namespace {

template <typename Keys>
auto* ValueOf(Keys& values, const std::string& name) {
    // Value names ignore case. The pointer leads into the key's vector and holds only until a
    // value is added there.
    auto found = std::find_if(values.begin(), values.end(),
                              [&](const auto& v) { return UpperAscii(v.first) == UpperAscii(name); });
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace

std::optional<std::uint32_t> FakeHost::RegistryValueType(RegistryKey key,
                                                         const std::string& name) {
    // at() throws std::out_of_range for a handle that is not open, so using a key after closing it
    // fails the test. The other calls that take a key handle to read or write rely on this as
    // well.
    RegistryValue* value = ValueOf(registry[openKeys.at(key)].Values, name);
    if (!value) return std::nullopt;
    return value->Type;
}

std::optional<RegistryValue> FakeHost::ReadRegistryValue(RegistryKey key, const std::string& name,
                                                         std::size_t bufferSize) {
    RegistryValue* value = ValueOf(registry[openKeys.at(key)].Values, name);
    // Data of exactly bufferSize bytes still fits; one byte more gives nothing, not a shortened
    // value.
    if (!value || value->Data.size() > bufferSize) return std::nullopt;
    return *value;
}

bool FakeHost::WriteRegistryValue(RegistryKey key, const std::string& name,
                                  const RegistryValue& value) {
    if (registryWritesFail) return false;
    auto& values = registry[openKeys.at(key)].Values;
    // An existing value is replaced in place and keeps its first spelling and its index; a new one
    // goes to the end.
    if (RegistryValue* existing = ValueOf(values, name))
        *existing = value;
    else
        values.emplace_back(name, value);
    return true;
}

std::optional<std::string> FakeHost::RegistrySubKeyName(RegistryKey key, std::uint32_t index,
                                                        std::size_t bufferSize) {
    const auto& [root, path] = openKeys.at(key);
    std::uint32_t seen = 0;
    for (const auto& [name, unused] : registry) {
        // The keys are walked in the map's order, sorted by upper-cased path, and filtered down to
        // those below the open key.
        if (name.first != root || name.second.rfind(path + "\\", 0) != 0) continue;
        std::string rest = name.second.substr(path.size() + 1);
        // Only direct children count: below "SOFTWARE", "SOFTWARE\A" leaves "A", while
        // "SOFTWARE\A\B" leaves "A\B" and is skipped.
        if (rest.find('\\') != std::string::npos) continue;
        // Keys a test put straight into registry have no recorded spelling and are reported in
        // upper case.
        if (auto spelled = keySpellings.find(name); spelled != keySpellings.end())
            rest = LeafOf(spelled->second);
        if (seen++ == index) {
            // The buffer needs one place more than the name's length: 8 characters are refused
            // with bufferSize 8 and returned with 9.
            if (rest.size() >= bufferSize) return std::nullopt;
            return rest;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FakeHost::RegistryValueName(RegistryKey key, std::uint32_t index,
                                                       std::size_t bufferSize) {
    const auto& values = registry[openKeys.at(key)].Values;
    // An index past the end and a name too long for the buffer give the same empty answer.
    if (index >= values.size() || values[index].first.size() >= bufferSize) return std::nullopt;
    return values[index].first;
}

WindowHandle FakeHost::FindTopLevelWindow(const std::string& title, const std::string& className) {
    for (std::size_t k = 0; k < windows.size(); ++k) {
        if (windows[k].Closed) continue;
        // A class name, when given, decides alone and the title is ignored. The first open window
        // that matches wins.
        bool match = className.empty() ? Upper(windows[k].Title) == Upper(title)
                                       : Upper(windows[k].ClassName) == Upper(className);
        if (match) return k + 1;
    }
    return 0;
}

std::optional<WindowRect> FakeHost::WindowRectangle(WindowHandle window) {
    const FakeWindow* found = Window(window);
    if (!found) return std::nullopt;
    return found->Rect;
}

int FakeHost::WindowShowState(WindowHandle window) {
    const FakeWindow* found = Window(window);
    return found ? found->State : 0;
}

FakeHost::FakeWindow* FakeHost::Window(WindowHandle window) {
    // Zero is ruled out first, since it would wrap around in the subtraction. Closed windows keep
    // their slot, so the handles of later windows stay the same.
    if (window == 0 || window > windows.size() || windows[window - 1].Closed) return nullptr;
    return &windows[window - 1];
}

void FakeHost::ShowWindowAs(WindowHandle window, WindowShow show) {
    FakeWindow* shown = Window(window);
    if (!shown) return;
    // Hiding changes only this flag; the show state stays as it was.
    shown->Visible = show != WindowShow::Hidden;
    switch (show) {
        case WindowShow::Restore:
            // A minimized window goes back to the state it was minimized from.
            shown->State = shown->State == ShowState::Minimized ? shown->RestoredState
                                                                 : ShowState::Normal;
            break;
        case WindowShow::Normal: shown->State = ShowState::Normal; break;
        case WindowShow::Maximized: shown->State = ShowState::Maximized; break;
        case WindowShow::Minimized:
            // A second minimize must not store Minimized as the state to return to. Maximized,
            // minimized twice and then restored ends as Maximized again.
            if (shown->State != ShowState::Minimized) shown->RestoredState = shown->State;
            shown->State = ShowState::Minimized;
            break;
        case WindowShow::Hidden: break;
    }
}

void FakeHost::KeepOnTop(WindowHandle window) {
    if (FakeWindow* kept = Window(window)) kept->Topmost = true;
}

void FakeHost::MoveWindowTo(WindowHandle window, const WindowPlace& place) {
    // Position and size become edges: Left 10 with Width 200 gives a right edge of 210.
    if (FakeWindow* moved = Window(window))
        moved->Rect = {place.Left, place.Top, place.Left + place.Width, place.Top + place.Height};
}

void FakeHost::SendWindowMessage(WindowHandle window, std::uint32_t message, std::uint32_t first,
                                 std::int32_t second) {
    sentMessages.push_back({window, message, first, second});
    // 0x0010 is WM_CLOSE. The message is recorded first, so it appears even if the handle names no
    // window.
    if (message == 0x0010 && closeRemovesWindow)
        if (FakeWindow* closed = Window(window)) closed->Closed = true;
}

void FakeHost::BroadcastWindowMessage(std::uint32_t message, std::uint32_t first,
                                      std::int32_t second) {
    // One record stands for the whole broadcast, and no window changes, whatever the message is.
    sentMessages.push_back({BroadcastTarget, message, first, second});
}

std::uint32_t FakeHost::WindowThread(WindowHandle window) {
    const FakeWindow* owner = Window(window);
    return owner ? owner->Thread : 0;
}

bool FakeHost::AttachInput(std::uint32_t thread, bool attach) {
    // Logged before the answer is worked out, so refused attempts appear as well. Thread 0, which
    // WindowThread gives for an unknown window, is refused.
    inputLog.push_back((attach ? "attach " : "detach ") + std::to_string(thread));
    return !attachRefused && thread != 0 && thread != ownThread;
}

std::uint8_t FakeHost::CharacterKey(unsigned char character) {
    return static_cast<std::uint8_t>(UpperAsciiChar(static_cast<char>(character)));
}

std::uint32_t FakeHost::KeyScanCode(std::uint8_t virtualKey) {
    // Key 0x41 gives 0x51, and so does 0xC1, because the top bit is masked off.
    return 0x10 + (virtualKey & 0x7Fu);
}

void FakeHost::SetKeyPressed(std::uint8_t virtualKey, bool pressed) {
    inputLog.push_back("key " + std::to_string(virtualKey) + (pressed ? " down" : " up"));
}

void FakeHost::PostWindowMessage(WindowHandle window, std::uint32_t message,
                                 std::uint32_t wParam, std::uint32_t lParam) {
    char text[64];
    // The longest line is 42 characters, with every number at its full 32-bit width, so it fits
    // the buffer.
    std::snprintf(text, sizeof text, "post %u %04x %08x %08x", static_cast<unsigned>(window),
                  message, wParam, lParam);
    inputLog.push_back(text);
}

std::optional<VolumeSpace> FakeHost::QueryVolumeSpace(const std::string& root) {
    // The root must be spelled exactly as in the map, "C:\" with its backslash; label and drive
    // type are looked up the same way.
    auto found = volumeSpaces.find(root);
    if (found == volumeSpaces.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> FakeHost::VolumeLabel(const std::string& root) {
    auto found = volumeLabels.find(root);
    if (found == volumeLabels.end()) return std::nullopt;
    return found->second;
}

DriveType FakeHost::QueryDriveType(const std::string& root) {
    auto found = driveTypes.find(root);
    return found == driveTypes.end() ? DriveType::Unknown : found->second;
}

MciReply FakeHost::SendMciCommand(const std::string& command) {
    // Commands that fail are recorded too.
    mciCommands.push_back(command);
    auto found = mciReplies.find(command);
    if (found == mciReplies.end()) return {false, "The specified command is not recognized."};
    return found->second;
}

int FakeHost::CompareTextIgnoringCase(const std::string& a, const std::string& b) {
    const int order = SortKeyIgnoringCase(a).compare(SortKeyIgnoringCase(b));
    return (order > 0) - (order < 0);
}

std::string FakeHost::SortKeyIgnoringCase(const std::string& text) {
    if (textKey) return textKey(text);
    std::string key = text;
    for (char& c : key) c = UpperAsciiChar(c);
    return key;
}

}  // namespace kv
