// Kestovane.exe, the environment.
#include "engine/ScriptText.h"
#include "win32/host/WinApi.h"
#include "win32/ide/StartUp.h"

// Splits the process's ANSI command line into arguments; the environment's return value becomes
// the exit code.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    return kv::StartEnvironment(showCommand, kv::CommandLineArguments(::GetCommandLineA()));
}
