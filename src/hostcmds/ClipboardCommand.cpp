// CLIPBOARD: clearing the clipboard, or leaving a text on it.
#include "engine/Readers.h"
#include "hostcmds/HostCommandWords.h"
#include "hostcmds/HostCommands.h"
#include "hostcmds/SubCommand.h"

namespace kv {

namespace {

using HostCommandWords::ClipboardWord;

// 'CLIPBOARD APPEND[,<text>]': the clipboard's text, a line break and the
// text; just the text when the clipboard holds no text or an empty one.
void ClipboardAppend(StatementContext& ctx) {
    const std::string addition = NextParameter(ctx);
    if (ErrorSet()) return;
    Host& host = TheHost();
    const std::optional<std::string> current = host.ClipboardText();
    host.SetClipboardText(current && !current->empty() ? *current + "\r\n" + addition
                                                       : addition);
}

// 'CLIPBOARD SET[,<text>]': the text, also an empty one, as the only content.
void ClipboardSet(StatementContext& ctx) {
    const std::string text = NextParameter(ctx);
    if (ErrorSet()) return;
    TheHost().SetClipboardText(text);
}

}  // namespace

void ClipboardCommand(StatementContext& ctx) {
    const std::optional<ClipboardWord> sub =
        SubCommand(RequiredParameter(ctx), HostCommandWords::Clipboard);
    if (!sub) return;
    switch (*sub) {
        case ClipboardWord::Clear:
            if (!ErrorSet()) TheHost().ClearClipboard();
            break;
        case ClipboardWord::Append: ClipboardAppend(ctx); break;
        case ClipboardWord::Set: ClipboardSet(ctx); break;
    }
}

std::int32_t ClipboardCommandCheck(WrittenParameters& parameters) {
    return SubCommandOutcome(parameters, parameters.Required(), HostCommandWords::Clipboard,
                             Err::InvalidParameter);
}

}  // namespace kv
