#include "dialogs/WindowCommand.h"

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

// 'WINDOW MESSAGE,<window>,<message>,<first>,<second>', or to every top-level
// window for BROADCAST; waits until the message has been handled. The message
// number and the first parameter keep their low 16 bits. OkFlag is left alone.
void SendMessageToWindow(StatementContext& ctx, const std::string& window) {
    const bool broadcast = EqualsIgnoringAsciiCase(window, "BROADCAST");
    const WindowHandle target = broadcast ? 0 : FindTargetWindow(window);
    if (!broadcast && target == 0) return;
    const auto message = static_cast<std::uint16_t>(TextToNumber(NextParameter(ctx)));
    const auto first = static_cast<std::uint16_t>(TextToNumber(ParameterOrDefault(ctx, "0")));
    const std::int32_t second = TextToNumber(ParameterOrDefault(ctx, "0"));
    if (ErrorSet()) return;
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
