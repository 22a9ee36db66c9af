// KVMAKE.EXE: builds an executable from a script, as the environment's Make
// EXE does, for build scripts.
//
//   KVMAKE script.kvs [/icon file.ico] [/out file.exe]
//
// The executable goes beside the script under its name with ".EXE" unless
// /out names another. Exit code 0 when it was written, 1 when it could not
// be, 2 for a wrong command line.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/Errors.h"
#include "ide/MakeExe.h"
#include "ide/ScriptFileStore.h"
#include "support/Text.h"
#include "win32/host/Win32Host.h"
#include "win32/launcher/LauncherImage.h"

namespace {

constexpr char Usage[] = "Usage: KVMAKE script.kvs [/icon file.ico] [/out file.exe]\n";

struct Request {
    std::string Script, Icon, Out;
};

// False for an unknown option, a missing value or no script.
bool ReadArguments(int argc, char** argv, Request& request) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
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
            if (++i == argc) return false;
            *value = argv[i];
        }
    }
    return !request.Script.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    if (!ReadArguments(argc, argv, request)) {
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
