#include "automation/SendKeys.h"

#include "automation/KeyPlan.h"
#include "automation/TargetWindow.h"
#include "engine/EngineState.h"
#include "engine/Utilities.h"
#include "host/Host.h"

namespace kv {

namespace {

class HostKeyLayout final : public KeyLayout {
public:
    explicit HostKeyLayout(Host& host) : host_(host) {}
    std::uint8_t CharacterKey(unsigned char character) const override {
        return host_.CharacterKey(character);
    }
    std::uint32_t ScanCode(std::uint8_t virtualKey) const override {
        return host_.KeyScanCode(virtualKey);
    }

private:
    Host& host_;
};

}  // namespace

bool SendKeys(const std::string& windowText, const std::string& keys) {
    if (!ShowTargetWindow(windowText, WindowAction::Activate)) return false;
    Host& host = TheHost();
    const WindowHandle target = LastTargetWindow();

    // Another thread's focus window and keyboard state can be read and set
    // only while its input is attached to ours; our own need no attaching.
    // A thread that refuses the attachment gets no keys, and the script hears so.
    const std::uint32_t thread = host.WindowThread(target);
    const bool ownThread = thread == host.CurrentThread();
    if (!ownThread && !host.AttachInput(thread, true)) return false;

    auto perform = [&](const KeyStep& step) {
        // With no focus window a posted message would land in our own queue.
        const WindowHandle focus = host.FocusWindow();
        LastTargetWindow() = focus != 0 ? focus : target;
        if (step.KeyState) host.SetKeyPressed(step.KeyState->VirtualKey, step.KeyState->Pressed);
        for (const PostedKeyMessage& message : step.Messages)
            host.PostWindowMessage(LastTargetWindow(), message.Message, message.WParam,
                                   message.LParam);
        Delay(step.PauseMs);
    };
    // A plan holds a step for each byte, then the releases of the modifiers the
    // bytes leave down. Stop ends the typing between two bytes; the modifiers
    // down at that point are still released.
    const HostKeyLayout layout(host);
    const std::vector<KeyStep> plan = PlanKeys(keys, layout);
    std::size_t typed = 0;
    for (; typed < keys.size() && !Engine().StopRequested; ++typed) perform(plan[typed]);
    const std::vector<KeyStep> ending =
        typed == keys.size() ? plan : PlanKeys(keys.substr(0, typed), layout);
    for (std::size_t k = typed; k < ending.size(); ++k) perform(ending[k]);

    // Detach from the thread attached above, whichever window has the focus now.
    if (!ownThread) host.AttachInput(thread, false);
    return true;
}

}  // namespace kv
