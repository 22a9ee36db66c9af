#include "automation/WindowCommand.h"

#include <algorithm>
#include <array>

#include "automation/SendKeys.h"
#include "automation/TargetWindow.h"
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

// The system's messages below WM_USER whose parameters are addresses (or, as
// a file drop's, a handle of memory), of windows in general, of dialogs and
// of the standard controls (edit, list box, combo box), with the parameters
// that are: a script's number is no address. A window of
// this process would read or write there, and the system would copy from or
// to that place of ours. 0 stands for no address and is taken, as in
// 'WINDOW MESSAGE,BROADCAST,26' (settings changed).
struct AddressMessage {
    std::uint16_t Message;
    bool First, Second;
};
constexpr auto AddressMessages = std::to_array<AddressMessage>({
    {0x0001, false, true}, {0x000C, false, true}, {0x000D, false, true}, {0x001A, false, true},
    {0x001B, false, true}, {0x0024, false, true}, {0x002B, false, true}, {0x002C, false, true},
    {0x002D, false, true}, {0x0039, false, true}, {0x0046, false, true}, {0x0047, false, true},
    {0x004A, false, true}, {0x004E, false, true}, {0x0053, false, true}, {0x007C, false, true},
    {0x007D, false, true}, {0x0081, false, true}, {0x0083, false, true}, {0x0087, false, true},
    {0x00B0, true, true},  {0x00B2, false, true}, {0x00B3, false, true}, {0x00B4, false, true},
    {0x00C2, false, true}, {0x00C4, false, true}, {0x00CB, false, true}, {0x0110, false, true},
    {0x0140, true, true},
    {0x0143, false, true}, {0x0145, false, true}, {0x0148, false, true}, {0x014A, false, true},
    {0x014C, false, true}, {0x014D, false, true}, {0x0152, false, true}, {0x0158, false, true},
    {0x0180, false, true}, {0x0181, false, true}, {0x0189, false, true}, {0x018C, false, true},
    {0x018D, false, true}, {0x018F, false, true}, {0x0191, false, true}, {0x0192, false, true},
    {0x0196, false, true}, {0x0198, false, true}, {0x01A2, false, true}, {0x0213, false, true},
    {0x0214, false, true}, {0x0216, false, true}, {0x0220, false, true}, {0x0229, false, true},
    {0x0233, true, false},
    {0x0309, false, true}, {0x030B, false, true}, {0x030C, false, true}});
static_assert(std::is_sorted(AddressMessages.begin(), AddressMessages.end(),
                             [](const AddressMessage& a, const AddressMessage& b) {
                                 return a.Message < b.Message;
                             }));

bool PassesAnAddress(std::uint16_t message, std::uint16_t first, std::int32_t second) {
    const auto found = std::lower_bound(
        AddressMessages.begin(), AddressMessages.end(), message,
        [](const AddressMessage& entry, std::uint16_t m) { return entry.Message < m; });
    if (found == AddressMessages.end() || found->Message != message) return false;
    return (found->First && first != 0) || (found->Second && second != 0);
}

// A window's creation and destruction come from the system alone: sent to a
// window of this program they would rebind or unbind it under its owner.
bool IsLifecycleMessage(std::uint16_t message) {
    constexpr std::uint16_t Create = 0x0001, Destroy = 0x0002;
    constexpr std::uint16_t NcCreate = 0x0081, NcDestroy = 0x0082;
    return message == Create || message == Destroy || message == NcCreate || message == NcDestroy;
}

bool IsOwnWindow(WindowHandle window) {
    Host& host = TheHost();
    return window == 0 || host.WindowThread(window) == host.CurrentThread();
}

// 'WINDOW MESSAGE,<window>,<message>,<first>,<second>', or to every top-level
// window for BROADCAST; waits until the message has been handled. The message
// number and the first parameter keep their low 16 bits. OkFlag is left alone,
// except that a message that would pass a number as an address, or create or
// destroy a window of this program (a broadcast reaches them too), is not
// sent and clears it.
void SendMessageToWindow(StatementContext& ctx, const std::string& window) {
    const bool broadcast = EqualsIgnoringAsciiCase(window, "BROADCAST");
    const WindowHandle target = broadcast ? 0 : FindTargetWindow(window);
    if (!broadcast && target == 0) return;
    const auto message = static_cast<std::uint16_t>(TextToNumber(NextParameter(ctx)));
    const auto first = static_cast<std::uint16_t>(TextToNumber(ParameterOrDefault(ctx, "0")));
    const std::int32_t second = TextToNumber(ParameterOrDefault(ctx, "0"));
    if (ErrorSet()) return;
    if (PassesAnAddress(message, first, second) ||
        (IsLifecycleMessage(message) && IsOwnWindow(target))) {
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

std::int32_t WindowCommandCheck(WrittenParameters& parameters) {
    const std::optional<std::string> word = parameters.Required();
    parameters.Required();
    return SubCommandOutcome(parameters, word, WindowSubCommands, Err::InvalidParameter);
}

}  // namespace kv
