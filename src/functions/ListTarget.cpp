#include "functions/ListTarget.h"

#include <algorithm>

#include "dialogs/ControlValues.h"
#include "dialogs/DialogState.h"
#include "engine/Errors.h"
#include "engine/Utilities.h"
#include "functions/ListFile.h"
#include "engine/ScriptList.h"

namespace kv {

namespace {

// One of the four slots of the engine, by its number 1..4.
class NumberedList final : public ListTarget {
public:
    // Numbers 1 to 4 become indexes 0 to 3. ResolveListRef checks the range first; a 0 here would
    // wrap to a huge index.
    explicit NumberedList(std::int32_t number) : index_(static_cast<std::size_t>(number - 1)) {}

    bool HasList() const override { return Slot() != nullptr; }

    void CreateList(bool sorted) override {
        // An existing list is never replaced: it must be closed first, and its items survive the
        // refused CREATE.
        if (HasList()) {
            Engine().ErrorCode = Err::InvalidListOperation;
            return;
        }
        Slot() = std::make_unique<ScriptList>(sorted);
        // The position is stored apart from the list and CloseList leaves it alone, so a new list
        // would otherwise start at the old one's position.
        SetTargetPosition(0);
    }

    void CloseList() override { Slot().reset(); }

    std::int32_t TargetCount() override { return List().Count(); }
    std::int32_t TargetPosition() override { return Engine().ListPositions[index_]; }
    void SetTargetPosition(std::int32_t position) override {
        Engine().ListPositions[index_] = position;
    }
    // No bound: a walk off the end leaves the position past the last item.
    void AdvancePosition() override {
        std::int32_t& position = Engine().ListPositions[index_];
        // Checked before the increment, since signed overflow is undefined.
        if (position == INT32_MAX) throw RangeError("List position overflow");
        ++position;
    }
    void AddItem(const std::string& text) override { List().Add(text); }
    void InsertAtPosition(const std::string& text) override {
        List().Insert(TargetPosition(), text);
    }
    void ClearTarget() override {
        List().Clear();
        SetTargetPosition(0);
    }
    std::vector<std::string> AllItems() override { return List().Items(); }
    void AddItems(std::vector<std::string>&& texts) override { List().AddAll(std::move(texts)); }
    std::int32_t FindContaining(std::int32_t from, std::string_view upperPattern) override {
        // Tests the items as views inside the list, where the base version fetches a string
        // through ItemAt for every index.
        return List().FindFrom(from, [&](std::string_view item) {
            return ContainsUpperAscii(item, upperPattern);
        });
    }

protected:
    std::string ItemAt(std::int32_t index) override { return List().Item(index); }
    void DeleteAt(std::int32_t index) override { List().Delete(index); }
    void ReplaceAt(std::int32_t index, const std::string& text) override {
        List().Put(index, text);
    }

private:
    // Returns a changeable reference even from a const method, because the slot belongs to the
    // engine and not to this object. CreateList and CloseList write through it.
    std::unique_ptr<ScriptList>& Slot() const { return Engine().ListSlots[index_]; }
    // Callers check HasList first; an empty slot here is a fault of the caller.
    ScriptList& List() const {
        if (!Slot()) throw KvError("List slot is empty");
        return *Slot();
    }

    std::size_t index_;
};

// A list box or combo box of the showing dialog: its lines are the items and
// its selected line is the position.
class DialogList final : public ListTarget {
public:
    explicit DialogList(std::int32_t control) : control_(control) {}

    bool HasList() const override { return true; }
    void CreateList(bool) override {}
    void CloseList() override {}

    std::int32_t TargetCount() override { return View().ItemCount(control_); }
    std::int32_t TargetPosition() override { return View().SelectedItem(control_); }
    void SetTargetPosition(std::int32_t position) override {
        View().SelectItem(control_, position);
    }
    // Past the last line nothing is selected.
    void AdvancePosition() override {
        const std::int32_t next = TargetPosition() + 1;
        SetTargetPosition(next < TargetCount() ? next : -1);
    }
    void AddItem(const std::string& text) override { View().AddItem(control_, text); }
    // Without a selection the line goes to the end.
    void InsertAtPosition(const std::string& text) override {
        const std::int32_t selected = TargetPosition();
        View().InsertItem(control_, selected >= 0 ? selected : TargetCount(), text);
    }
    void ClearTarget() override { View().ClearItems(control_); }
    std::vector<std::string> AllItems() override { return ControlItems(control_); }

protected:
    std::string ItemAt(std::int32_t index) override { return View().Item(control_, index); }
    void DeleteAt(std::int32_t index) override { View().DeleteItem(control_, index); }
    // The line is replaced in place and stays selected.
    void ReplaceAt(std::int32_t index, const std::string& text) override {
        View().DeleteItem(control_, index);
        View().InsertItem(control_, index, text);
        View().SelectItem(control_, index);
    }

private:
    std::int32_t control_;
};

}  // namespace

void ListTarget::AddItems(std::vector<std::string>&& texts) {
    for (const std::string& text : texts) AddItem(text);
}

std::int32_t ListTarget::FindContaining(std::int32_t from, std::string_view upperPattern) {
    // A negative start, as with no selection, searches from the first item.
    for (std::int32_t index = std::max(from, 0); index < TargetCount(); ++index)
        if (ContainsUpperAscii(ItemAt(index), upperPattern)) return index;
    return -1;
}

bool ListTarget::PositionValid() {
    // An empty list has no valid position, even at 0. Both -1 and a position past the last item
    // are invalid.
    const std::int32_t position = TargetPosition();
    return position >= 0 && position < TargetCount();
}

std::string ListTarget::CurrentItem() {
    if (!PositionValid()) {
        Engine().ErrorCode = Err::ListIndexRange;
        return {};
    }
    return ItemAt(TargetPosition());
}

void ListTarget::DeleteCurrent() {
    if (!PositionValid()) {
        Engine().ErrorCode = Err::ListIndexRange;
        return;
    }
    // The position is read before the deletion, which may change a control's selection.
    std::int32_t position = TargetPosition();
    DeleteAt(position);
    // Deleting inside the list lets the follower slide into the same index. Only at the end must
    // the position step back: with three items and position 2, two remain and it becomes 1. When
    // the sole item goes, the result is -1 and is not stored.
    if (position >= TargetCount()) {
        --position;
        if (position >= 0) SetTargetPosition(position);
    }
}

void ListTarget::PutAtPosition(const std::string& text) {
    if (PositionValid())
        ReplaceAt(TargetPosition(), text);
    else
        AddItem(text);
}

void ListTarget::LoadTarget(const std::string& file) {
    const std::optional<std::string> bytes = TheHost().ReadFileBytes(file);
    if (!bytes) {
        Engine().OkFlag = false;
        return;
    }
    // The old items are cleared only once the file has been read, so a failed read loses nothing.
    ClearTarget();
    AddItems(ParseListFile(*bytes));
    SetTargetPosition(0);
}

void ListTarget::SaveTarget(const std::string& file) {
    if (!TheHost().WriteFileBytes(file, FormatListFile(AllItems()))) {
        Engine().OkFlag = false;
        return;
    }
    // A successful save also moves the position back to the first item.
    SetTargetPosition(0);
}

std::optional<std::int32_t> ListNumber(const std::string& text) {
    std::int32_t number = 0;
    if (ParseInteger(text, number) && number >= 1 && number <= ListCount) return number;
    return std::nullopt;
}

std::unique_ptr<ListTarget> ResolveListRef(const std::string& text) {
    if (const std::optional<std::int32_t> number = ListNumber(text))
        return std::make_unique<NumberedList>(*number);
    if (Dialog().DialogShowing && IsIdentifier(text))
        if (std::unique_ptr<ListTarget> control = FindDialogList(text)) return control;
    Engine().ErrorCode = Err::InvalidListOperation;
    return nullptr;
}

std::unique_ptr<ListTarget> FindDialogList(const std::string& name) {
    // Position 0 means that no such control exists. Any other value serves both as the index into
    // Components and as the control number for the view. No error is set here; ResolveListRef does
    // that for its callers.
    const std::int32_t position = FindControl(name);
    if (position == 0) return nullptr;
    const ControlKind kind = Dialog().Components[static_cast<std::size_t>(position)].Control;
    if (kind != ControlKind::List && kind != ControlKind::Combo) return nullptr;
    return std::make_unique<DialogList>(position);
}

}  // namespace kv
