#include "engine/Unattended.h"

#include "engine/EngineState.h"

namespace kv {

namespace {

// A box's text may hold line breaks; on standard output each box is one line.
std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 1);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
        line += c == '\r' || c == '\n' ? ' ' : c;
    }
    return line + "\n";
}

}  // namespace

void RequirePerson(std::string_view what) {
    if (Engine().Unattended) throw NeedsPerson(what);
}

BoxButton AnswerUnattended(const std::string& text, BoxStyle style) {
    switch (style) {
        case BoxStyle::Info: TheHost().WriteStandardOutput(OneLine(text)); break;
        case BoxStyle::Warning: TheHost().WriteStandardOutput(OneLine("warning: " + text)); break;
        case BoxStyle::YesNoQuestion: throw NeedsPerson("@ASK");
        case BoxStyle::OkCancelQuestion: throw NeedsPerson("@QUERY");
    }
    return BoxButton::Ok;
}

}  // namespace kv
