// What the layers above the engine lend it: the command words, the @function
// evaluator and the script dialog. The engine calls them through this record and
// never includes those layers; the language layer installs them once, before
// the first run.
#pragma once

#include <string>
#include <string_view>

#include "engine/EngineState.h"

namespace kv {

using CommandHandler = void (*)(StatementContext& ctx);

struct EngineExtensions {
    // The handler of a command word (a to z in either case), or nullptr for no command.
    CommandHandler (*FindCommand)(std::string_view word) = nullptr;
    // Evaluates the @function call whose "@" stands at Cursor.
    void (*EvaluateFunction)(StatementContext& ctx) = nullptr;
    // A script dialog is showing.
    bool (*DialogShowing)() = nullptr;
    // Sets the named control of the showing dialog; false when none takes a value.
    bool (*SetControlValue)(const std::string& name, const std::string& value) = nullptr;
    // A new run starts: the dialog's per-run settings go back to their defaults.
    void (*ResetDialogForRun)() = nullptr;
    // Asks the dialog's window to close; with ScriptEnded set it closes.
    void (*CloseDialog)() = nullptr;
};

void InstallExtensions(const EngineExtensions& extensions);

namespace detail {
inline const EngineExtensions* installedExtensions = nullptr;
[[noreturn]] void NoExtensionsInstalled();
}  // namespace detail

// The installed extensions; KvError when none are. Inline: every line asks.
inline const EngineExtensions& Extensions() {
    if (!detail::installedExtensions) detail::NoExtensionsInstalled();
    return *detail::installedExtensions;
}

}  // namespace kv
