// KVMAKE.EXE: builds an executable from a script, as the environment's Make
// EXE does, for build scripts.
//
//   KVMAKE script.kvs [/icon file.ico] [/out file.exe]
//
// The executable goes beside the script under its name with ".EXE" unless
// /out names another. Exit code 0 when it was written, 1 when it could not
// be, 2 for a wrong command line. The command line is read as Unicode, so
// that a name the code page cannot hold is named as the reason (exit code 1).
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Errors.h"
#include "ide/MakeExe.h"
#include "ide/ScriptFileStore.h"
#include "support/Text.h"
#include "win32/host/AnsiText.h"
#include "win32/host/Win32Host.h"

#include <shellapi.h>
#include "win32/launcher/LauncherImage.h"

namespace {

constexpr char Usage[] = "Usage: KVMAKE script.kvs [/icon file.ico] [/out file.exe]\n";

struct Request {
    std::string Script, Icon, Out;
};

// The words of the command line as typed, in Unicode.
std::vector<std::wstring> CommandLineWords() {
    int count = 0;
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::wstring> result;
    for (int i = 0; words && i < count; ++i) result.emplace_back(words[i]);
    ::LocalFree(words);
    return result;
}

// A message on standard error: a console shows it as it is, a file or pipe
// gets it in UTF-8, since a name in it may be outside the code page.
void ReportWide(const std::wstring& message) {
    HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0, written = 0;
    const std::wstring line = L"KVMAKE: " + message + L"\n";
    if (::GetConsoleMode(error, &mode)) {
        ::WriteConsoleW(error, line.c_str(), static_cast<DWORD>(line.size()), &written, nullptr);
        return;
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), bytes.data(), size, nullptr,
                          nullptr);
    std::fflush(stderr);
    ::WriteFile(error, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// The words in the code page, after the program's name; nothing, with the
// reason reported, when one holds a character the code page lacks.
std::optional<std::vector<std::string>> AnsiWords(const std::vector<std::wstring>& words) {
    std::vector<std::string> result;
    for (std::size_t i = 1; i < words.size(); ++i) {
        kv::AnsiText word = kv::ToAnsi(words[i]);
        if (!word.Unusable.empty()) {
            ReportWide(kv::UnusableNameMessage(words[i], word.Unusable));
            return std::nullopt;
        }
        result.push_back(std::move(word.Text));
    }
    return result;
}

// False for an unknown option, a missing value or no script.
bool ReadArguments(const std::vector<std::string>& words, Request& request) {
    const std::size_t count = words.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view argument = words[i];
        std::string* value = nullptr;
        if (kv::EqualsIgnoringAsciiCase(argument, "/icon"))
            value = &request.Icon;
        else if (kv::EqualsIgnoringAsciiCase(argument, "/out"))
            value = &request.Out;
        else if (argument.starts_with('/') || !request.Script.empty())
            return false;
        else
            request.Script = argument;
        if (value) {
            if (++i == count) return false;
            *value = words[i];
        }
    }
    return !request.Script.empty();
}

}  // namespace

int main() {
    const std::optional<std::vector<std::string>> words = AnsiWords(CommandLineWords());
    if (!words) return 1;
    Request request;
    if (!ReadArguments(*words, request)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    kv::Win32Host host;
    try {
        const std::string script = host.FullPathName(request.Script);
        const std::string exe = host.FullPathName(
            request.Out.empty() ? kv::ExeFileNameFor(script) : request.Out);
        const std::string icon = request.Icon.empty() ? "" : host.FullPathName(request.Icon);
        const std::string text = kv::LoadScriptFile(host, script);
        kv::MakeExecutable(host, kv::LauncherImageBytes(), exe, script, icon, text);
        std::printf("KVMAKE: wrote %s\n", exe.c_str());
        return 0;
    } catch (const kv::KvError& error) {
        std::fprintf(stderr, "KVMAKE: %s\n", error.what());
        return 1;
    }
}
