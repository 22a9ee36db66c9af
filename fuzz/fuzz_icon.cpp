// The icon and PNG readers on any bytes: a file chosen as an icon comes
// from anywhere. Whatever they make of it must be an icon of the launcher's form.
#include "FuzzHost.h"
#include "ide/BuiltExecutable.h"
#include "ide/LauncherIcon.h"
#include "ide/PngImage.h"

namespace {

void ReadIcon(const std::string& bytes) {
    using namespace kv;
    DecodePng(bytes);
    std::optional<std::string> icon = LauncherIconFileFrom(bytes);
    if (icon && !IsLauncherIconFile(*icon)) fuzz::Broken("converted icon is not of the launcher's form");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::OnEngineStack(ReadIcon, kv::fuzz::InputText(data, size, 1 << 17));
    return 0;
}
