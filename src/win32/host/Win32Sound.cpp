// Win32Host: the system beep and wave files.
#include "win32/host/SystemText.h"
#include "win32/host/Win32Host.h"

namespace kv {

void Win32Host::MessageBeep(std::uint32_t soundType) { ::MessageBeep(soundType); }

void Win32Host::PlaySoundFile(const std::string& file, bool synchronous) {
    // A file that cannot be played stays silent instead of sounding the
    // system's default sound in its place.
    if (SystemTakes(file))
        ::sndPlaySoundA(file.c_str(), (synchronous ? SND_SYNC : SND_ASYNC) | SND_NODEFAULT);
}

}  // namespace kv
