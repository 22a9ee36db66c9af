#include "dialogs/TargetWindow.h"

#include "host/Host.h"

namespace kv {

WindowHandle FindTargetWindow(const std::string& text) {
    if (text.empty()) return 0;
    if (text[0] != '#') return TheHost().FindTopLevelWindow(text, {});
    const std::string className = text.substr(1);
    // A lone "#" names no class; asking the host would match by empty title.
    if (className.empty()) return 0;
    return TheHost().FindTopLevelWindow({}, className);
}

}  // namespace kv
