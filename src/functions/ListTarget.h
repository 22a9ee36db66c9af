// What a list reference names: one of the four numbered lists, or a list box
// or combo box of the showing dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineState.h"

namespace kv {

class ListTarget {
public:
    virtual ~ListTarget() = default;

    // False for a numbered slot that holds no list.
    virtual bool HasList() const = 0;
    // CREATE and CLOSE; a dialog list ignores both.
    virtual void CreateList(bool sorted) = 0;
    virtual void CloseList() = 0;

    virtual std::int32_t TargetCount() = 0;
    virtual std::int32_t TargetPosition() = 0;
    virtual void SetTargetPosition(std::int32_t position) = 0;
    virtual void AdvancePosition() = 0;
    virtual void AddItem(const std::string& text) = 0;
    // Inserts before the position; the list itself refuses what it cannot do.
    virtual void InsertAtPosition(const std::string& text) = 0;
    // Removes every item; a numbered list also goes back to position 0.
    virtual void ClearTarget() = 0;
    virtual std::vector<std::string> AllItems() = 0;
    // AddItem for each text in turn.
    virtual void AddItems(std::vector<std::string>&& texts);
    // The first index from `from` on whose item holds the upper-cased pattern
    // (a to z compared regardless of case); -1 when none does.
    virtual std::int32_t FindContaining(std::int32_t from, std::string_view upperPattern);

    bool PositionValid();
    // The item at the position; error 19 and the empty text when it is not valid.
    std::string CurrentItem();
    // Deletes the item at the position and keeps the position on its follower.
    void DeleteCurrent();
    // Replaces the item at a valid position, otherwise adds the text.
    void PutAtPosition(const std::string& text);
    // Replace the items by a list file's lines, or write them to one; a
    // failure sets OkFlag false and changes nothing.
    void LoadTarget(const std::string& file);
    void SaveTarget(const std::string& file);

protected:
    virtual std::string ItemAt(std::int32_t index) = 0;
    virtual void DeleteAt(std::int32_t index) = 0;
    virtual void ReplaceAt(std::int32_t index, const std::string& text) = 0;
};

// The list reference as text: 1 to 4 (also written $1 to $4), or the name of
// a list control of the showing dialog. Error 4 and null when it names nothing.
std::unique_ptr<ListTarget> ResolveListRef(const std::string& text);
// The numbered list a reference names, if it names one.
std::optional<std::int32_t> ListNumber(const std::string& text);

// The list box or combo box of that name on the showing script dialog, or null.
std::unique_ptr<ListTarget> FindDialogList(const std::string& name);

}  // namespace kv
