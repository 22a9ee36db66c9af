// exit_with CODE [MS]: sleeps MS milliseconds, then exits with CODE
// (decimal, may be negative or use all 32 bits).
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) return 255;
    if (argc > 2) ::Sleep(static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)));
    ::ExitProcess(static_cast<UINT>(std::strtoll(argv[1], nullptr, 10)));
}
