#include "dialogs/WindowCommand.h"

#include <algorithm>
#include <array>

#include "dialogs/SendKeys.h"
#include "dialogs/TargetWindow.h"
#include "engine/Errors.h"
#include "engine/Readers.h"
#include "support/Numbers.h"

namespace kv {

namespace {

// 'WINDOW POSITION,<window>,<top>,<left>,<width>,<height>': empty numbers are
// 0; unreadable ones are -1 and keep the window's current value.
void PositionWindow(StatementContext& ctx, const std::string& window) {
    FourNumbers n{};
    ReadFourNumbers(ctx, n);
    if (ErrorSet()) return;
    Engine().OkFlag = MoveTargetWindow(window, n[1], n[2], n[3], n[4]);
}

// 'WINDOW SEND,<window>,<keys>'.
void SendKeysToWindow(StatementContext& ctx, const std::string& window) {
    const std::string keys = RequiredParameter(ctx);
    if (ErrorSet()) return;
    Engine().OkFlag = SendKeys(window, keys);
}

// The system's messages below WM_USER whose parameters are addresses, of
// windows in general and of the standard controls (edit, list box, combo box).
// A script's number is no address: a window of this process would read or
// write there, and the system would copy from or to that place of ours.
constexpr auto PointerMessages = std::to_array<std::uint16_t>({
    0x0001, 0x000C, 0x000D, 0x001A, 0x001B, 0x0024, 0x002B, 0x002C, 0x002D, 0x0039,
    0x0046, 0x0047, 0x004A, 0x004E, 0x0053, 0x007C, 0x007D, 0x0081, 0x0083, 0x0087,
    0x00B0, 0x00B2, 0x00B3, 0x00B4, 0x00C2, 0x00C4, 0x00CB, 0x0140, 0x0143, 0x0145,
    0x0148, 0x014A, 0x014C, 0x014D, 0x0152, 0x0158, 0x0180, 0x0181, 0x0189, 0x018C,
    0x018D, 0x018F, 0x0191, 0x0192, 0x0196, 0x0198, 0x01A2, 0x0213, 0x0214, 0x0216,
    0x0220, 0x0229, 0x0309, 0x030B, 0x030C});
static_assert(std::is_sorted(PointerMessages.begin(), PointerMessages.end()));

bool CarriesAddress(std::uint16_t message) {
    return std::binary_search(PointerMessages.begin(), PointerMessages.end(), message);
}

// 'WINDOW MESSAGE,<window>,<message>,<first>,<second>', or to every top-level
// window for BROADCAST; waits until the message has been handled. The message
// number and the first parameter keep their low 16 bits. OkFlag is left alone,
// except that a message that carries an address is not sent and clears it.
void SendMessageToWindow(StatementContext& ctx, const std::string& window) {
    const bool broadcast = EqualsIgnoringAsciiCase(window, "BROADCAST");
    const WindowHandle target = broadcast ? 0 : FindTargetWindow(window);
    if (!broadcast && target == 0) return;
    const auto message = static_cast<std::uint16_t>(TextToNumber(NextParameter(ctx)));
    const auto first = static_cast<std::uint16_t>(TextToNumber(ParameterOrDefault(ctx, "0")));
    const std::int32_t second = TextToNumber(ParameterOrDefault(ctx, "0"));
    if (ErrorSet()) return;
    if (CarriesAddress(message)) {
        Engine().OkFlag = false;
        return;
    }
    if (broadcast)
        TheHost().BroadcastWindowMessage(message, first, second);
    else
        TheHost().SendWindowMessage(target, message, first, second);
}

void ApplyAction(const std::string& window, WindowAction action) {
    Engine().OkFlag = ShowTargetWindow(window, action);
}

}  // namespace

void WindowCommand(StatementContext& ctx) {
    const std::string word = RequiredParameter(ctx);
    const std::string window = RequiredParameter(ctx);
    if (ErrorSet()) return;
    const std::optional<WindowSubCommand> sub = WindowSubCommands.Select(word);
    if (!sub) return SetErrorUnlessSet(Err::InvalidParameter);
    switch (*sub) {
        case WindowSubCommand::Activate: ApplyAction(window, WindowAction::Activate); break;
        case WindowSubCommand::Maximize: ApplyAction(window, WindowAction::Maximize); break;
        case WindowSubCommand::Iconize: ApplyAction(window, WindowAction::Iconize); break;
        case WindowSubCommand::Normal: ApplyAction(window, WindowAction::Normal); break;
        case WindowSubCommand::Position: PositionWindow(ctx, window); break;
        case WindowSubCommand::OnTop: ApplyAction(window, WindowAction::OnTop); break;
        case WindowSubCommand::Close: ApplyAction(window, WindowAction::Close); break;
        case WindowSubCommand::Send: SendKeysToWindow(ctx, window); break;
        case WindowSubCommand::Hide: ApplyAction(window, WindowAction::Hide); break;
        case WindowSubCommand::Message: SendMessageToWindow(ctx, window); break;
    }
}

}  // namespace kv
