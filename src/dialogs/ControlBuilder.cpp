/*
 * Turns the text of one dialog element, a kind word with semicolon-separated fields in
 * parentheses, into a component of the dialog and its counterpart in the view. BuildControl splits
 * the text and picks a function by kind; that function takes its fields from a FieldReader
 * strictly left to right, so the order of the reads is the format of the element. Controls are
 * registered through AddControl, while popup menus add their own components. An index into
 * Components is also the view's position for that item, and 0 means "none" or "failed", so a
 * control must not be the first component. Problems are reported in the engine's ErrorCode.
 */
#include "dialogs/ControlBuilder.h"

#include <limits>

#include "dialogs/ControlValues.h"
#include "dialogs/DialogState.h"
#include "dialogs/DialogWords.h"
#include "engine/Errors.h"
#include "engine/Styles.h"
#include "engine/Utilities.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace kv {

namespace {

using DialogWords::Kind;

constexpr std::int32_t ButtonWidth = 64, ButtonHeight = 24;
constexpr std::int32_t WideControlWidth = 180;
constexpr std::int32_t ProgressWidth = 144, ProgressHeight = 24;
constexpr std::int32_t RadioWidth = 80, RadioRowHeight = 18;
constexpr std::int32_t ListRows = 8;
constexpr std::int32_t StatusBarHeight = 24;
constexpr std::int32_t MaxProgressPosition = 65535;
// A width or height that cannot be given: "not given" for self-sizing kinds.
constexpr std::int32_t NotGiven = 1;
constexpr Color SystemWindowColor = 0x80000005;

struct ControlText {
    std::string KindWord;
    std::string FieldText;
};

// "EDIT(a;10)" gives "EDIT" and "a;10". Without "(" the whole text is the kind word. The first ")"
// of the text ends the fields and what follows it is dropped; if it is missing or stands before
// the "(", the fields run to the end of the text.
ControlText SplitControlText(const std::string& parameter) {
    std::size_t open = parameter.find('(');
    if (open == std::string::npos) return {parameter, {}};
    std::size_t close = parameter.find(')');
    std::size_t end = close != std::string::npos && close > open ? close : parameter.size();
    return {parameter.substr(0, open), parameter.substr(open + 1, end - open - 1)};
}

// Overwrites whatever code is there, so the last error of an element is the one that remains: a
// bad name followed by a refused AddControl ends as CannotCreateControl.
void SetError(std::int32_t code) { Engine().ErrorCode = code; }

ViewStyle ViewOf(const StyleRecord& style) {
    // The values are matched by position, so their order has to follow that of ViewStyle.
    return {style.Name,     style.Background, style.Foreground, style.FontName,
            style.FontSize, style.Bold,       style.Italic,     style.Alignment};
}

// Which parts of a named style the control takes; a name that is no style is ignored.
StyleUse StyleFor(const std::string& field, bool background, bool foreground, bool font,
                  bool alignment = false) {
    StyleUse use;
    if (field.empty()) return use;
    // Style stays unset when the name is not found. CreateEdit and ReadListOptions test it to tell
    // a style name from an option word.
    if (const StyleRecord* style = FindStyle(field)) {
        use.Style = ViewOf(*style);
        use.Background = background;
        use.Foreground = foreground;
        use.Font = font;
        use.Alignment = alignment;
    }
    return use;
}
StyleUse ColorsAndFont(const std::string& field) { return StyleFor(field, true, true, true); }

// Adds the control to the window's components and to the real window; error
// 21 when the name is taken, it would pass the windows a dialog may have or
// the coordinates a window may have, or the system cannot create it. The
// position it took, or 0.
std::int32_t AddControl(ControlRequest& request) {
    DialogState& dialog = Dialog();
    // Unnamed controls skip the test for duplicates, so a dialog can hold several of them.
    if (!request.Name.empty() && FindControl(request.Name) != 0) {
        SetError(Err::CannotCreateControl);
        return 0;
    }
    // A control counts as one window plus one for each item, so a radio group of three items
    // counts as four. The sum is made in 64 bits so that it cannot overflow before it is compared
    // with the limit.
    const std::int64_t windows = std::int64_t{dialog.ControlWindows} + 1 +
                                 static_cast<std::int64_t>(request.Items.size());
    // This is the index that push_back below will give the component. The view is told of it
    // first, so nothing may be added to Components in between.
    auto position = static_cast<std::int32_t>(dialog.Components.size());
    // The view is asked last, once the limits hold. When it refuses, neither the window count nor
    // Components has changed.
    if (windows > MaxControlWindows ||
        !RectangleFits(request.Left, request.Top, request.Width, request.Height) ||
        !View().AddControl(position, request)) {
        SetError(Err::CannotCreateControl);
        return 0;
    }
    dialog.ControlWindows = static_cast<std::int32_t>(windows);
    Component component;
    component.Kind = ComponentKind::Control;
    component.Control = request.Kind;
    component.Name = request.Name;
    dialog.Components.push_back(std::move(component));
    return position;
}

// The name and the four common fields; an invalid name leaves the control unnamed.
ControlRequest PlaceControl(ControlKind kind, FieldReader& fields, std::int32_t defaultWidth,
                            std::int32_t defaultHeight) {
    ControlRequest request;
    request.Kind = kind;
    request.Name = fields.NextField();
    if (!IsIdentifier(request.Name)) {
        SetError(Err::InvalidControlName);
        request.Name.clear();
    }
    // Top is read before left. A field that is empty or not a number takes its default, so
    // "BUTTON(b)" lands at 10, 10 with the button's standard size.
    request.Top = fields.NumberField(10);
    request.Left = fields.NumberField(10);
    request.Width = fields.NumberField(defaultWidth);
    request.Height = fields.NumberField(defaultHeight);
    return request;
}

void CreateButton(FieldReader& fields) {
    DialogState& dialog = Dialog();
    ControlRequest request = PlaceControl(ControlKind::Button, fields, ButtonWidth, ButtonHeight);
    request.Text = fields.NextField();
    if (request.Text.empty()) request.Text = request.Name;
    request.Style = ColorsAndFont(fields.NextField());
    // The first button that is really created becomes the default one. The flag is set only after
    // AddControl succeeds, so a refused button leaves the role to the next.
    request.DefaultButton = !dialog.DefaultButtonSet;
    if (AddControl(request) != 0 && request.DefaultButton) dialog.DefaultButtonSet = true;
}

void CreateEdit(FieldReader& fields) {
    ControlRequest request = PlaceControl(ControlKind::Edit, fields, WideControlWidth, TextRowHeight());
    request.Text = fields.NextField();
    std::string option = fields.NextField();
    request.Style = ColorsAndFont(option);
    // A style name is tried first: if a style called PASSWORD exists, the field gets that style
    // and is not made a password field.
    if (!request.Style.Style) request.Password = UpperAscii(option) == "PASSWORD";
    AddControl(request);
}

void CreateLabel(FieldReader& fields) {
    ControlRequest request = PlaceControl(ControlKind::Label, fields, NotGiven, TextRowHeight());
    // NotGiven is an ordinary number here, so a written width of 1 sizes the label to its text
    // just as a missing width does.
    request.AutoSize = request.Width == NotGiven;
    request.Text = fields.NextField();
    request.Style = StyleFor(fields.NextField(), true, true, true, true);
    AddControl(request);
}

void CreateCheck(FieldReader& fields) {
    ControlRequest request = PlaceControl(ControlKind::Check, fields, WideControlWidth, TextRowHeight());
    request.Text = fields.NextField();
    request.State = CheckStateOf(fields.NumberField(0));
    request.Style = ColorsAndFont(fields.NextField());
    AddControl(request);
}

void CreateProgress(FieldReader& fields) {
    ControlRequest request = PlaceControl(ControlKind::Progress, fields, ProgressWidth, ProgressHeight);
    request.State = fields.NumberField(0);
    // Out of range, here below 0 or above 65535, means no control at all rather than a clamped
    // position.
    if (request.State < 0 || request.State > MaxProgressPosition) {
        SetError(Err::CannotCreateControl);
        return;
    }
    request.Style = StyleFor(fields.NextField(), true, false, false);
    AddControl(request);
}

void CreateStatusBar(FieldReader& fields) {
    DialogState& dialog = Dialog();
    // A height other than 0 marks that the dialog has its status bar; a further one is ignored
    // without an error. The height is therefore set only once the bar has been created.
    if (dialog.StatusBarHeight != 0) return;
    ControlRequest request;
    request.Kind = ControlKind::StatusBar;
    request.Name = fields.NextField();
    // An empty name is allowed, but an invalid one refuses the bar, whereas PlaceControl would go
    // on with an unnamed control.
    if (!request.Name.empty() && !IsIdentifier(request.Name)) {
        SetError(Err::CannotCreateControl);
        return;
    }
    request.Text = fields.NextField();
    request.Style = StyleFor(fields.NextField(), false, true, true);
    if (AddControl(request) != 0) dialog.StatusBarHeight = StatusBarHeight;
}

// LIST and COMBO: option words up to the first empty field.
void ReadListOptions(FieldReader& fields, ControlRequest& request) {
    // The words may come in any order, the last style wins and unknown words are skipped silently.
    // An empty field ends the list, so in "SORTED;;Big" the style Big is not read.
    for (std::string option = fields.NextField(); !option.empty(); option = fields.NextField()) {
        if (UpperAscii(option) == "SORTED")
            request.Sorted = true;
        else if (StyleUse use = ColorsAndFont(option); use.Style)
            request.Style = use;
    }
}

void CreateList(FieldReader& fields) {
    ControlRequest request =
        PlaceControl(ControlKind::List, fields, WideControlWidth, ListRows * TextRowHeight());
    ReadListOptions(fields, request);
    AddControl(request);
}

void CreateCombo(FieldReader& fields) {
    ControlRequest request = PlaceControl(ControlKind::Combo, fields, WideControlWidth, TextRowHeight());
    ReadListOptions(fields, request);
    AddControl(request);
}

void CreateRadio(FieldReader& fields) {
    ControlRequest request = PlaceControl(ControlKind::Radio, fields, RadioWidth, NotGiven);
    request.Text = fields.NextField();
    std::string items = fields.NextField();
    // Splits at each bar and keeps empty pieces: "a|b|" gives "a", "b" and an empty item, and an
    // empty field gives one empty item. Items is thus not empty from here on.
    for (std::size_t start = 0;;) {
        std::size_t bar = items.find('|', start);
        request.Items.push_back(items.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // The height depends on the number of items, so it can be worked out only after the split:
    // three items take 18 * 4 = 72, one row more than the items.
    if (request.Height == NotGiven) {
        const std::int64_t rows = static_cast<std::int64_t>(request.Items.size()) + 1;
        const std::int64_t height = RadioRowHeight * rows;
        if (height > std::numeric_limits<std::int32_t>::max()) {
            SetError(Err::CannotCreateControl);
            return;
        }
        request.Height = static_cast<std::int32_t>(height);
    }
    // The selected item is looked up by its text, so this has to follow the filling of Items.
    request.Selected = ItemIndexOf(request.Items, fields.NextField());
    request.Style = ColorsAndFont(fields.NextField());
    AddControl(request);
}

void CreatePicture(FieldReader& fields) {
    const DialogState& dialog = Dialog();
    ControlRequest request = PlaceControl(ControlKind::Picture, fields, NotGiven, 0);
    request.AutoSize = request.Width == NotGiven;
    std::string file = fields.NextField();
    request.Stretch = UpperAscii(fields.NextField()) == "STRETCH";
    request.Clickable = dialog.ClickEnabled;
    request.Cursor = dialog.ClickCursor;
    // The file is loaded into an existing control, so it waits for the position. A picture without
    // a file stays in the dialog, empty.
    std::int32_t position = AddControl(request);
    if (position != 0 && !file.empty()) LoadPicture(position, file);
}

void CreateTaskIcon(FieldReader& fields) {
    ControlRequest request;
    request.Kind = ControlKind::TaskIcon;
    request.Name = fields.NextField();
    if (!IsIdentifier(request.Name)) {
        SetError(Err::InvalidControlName);
        request.Name.clear();
    }
    std::int32_t position = AddControl(request);
    if (position == 0) return;
    std::string iconFile = fields.NextField();
    // Whether the file is an executable is judged by the name as written, while the view gets the
    // resolved one. An empty field passes an empty file name on to the view.
    bool loaded = iconFile.empty()
                      ? View().SetTrayIconImage(position, {}, PictureFormat::Icon)
                      : View().SetTrayIconImage(position, ResolveFileName(iconFile),
                                                IsExecutableName(iconFile)
                                                    ? PictureFormat::ExecutableIcon
                                                    : PictureFormat::Icon);
    // A failed load is only recorded; the icon still gets its text and is activated. Activation
    // comes last, after image and text have been set.
    if (!loaded) SetError(Err::FileMissing);
    View().SetText(position, fields.NextField());
    View().SetTrayIconActive(position, true);
}

// STYLE: window options and window styles, up to the first empty field.
void ApplyWindowStyle(FieldReader& fields) {
    DialogState& dialog = Dialog();
    DialogView& view = View();
    for (std::string word = fields.NextField(); !word.empty(); word = fields.NextField()) {
        // Option words are tried before styles, so a style with the name of an option cannot be
        // chosen here. An unknown word sets an error, yet the words after it still apply.
        auto option = DialogWords::WindowOptions.Select(word);
        if (!option) {
            if (const StyleRecord* style = FindStyle(word))
                view.SetWindowStyle(ViewOf(*style));
            else
                SetError(Err::InvalidParameter);
            continue;
        }
        switch (*option) {
            case DialogWords::WindowOption::NoTitle: {
                view.SetBorder(WindowBorder::None);
                // The caption's height comes off the frame along with the title bar: with a
                // caption of 23, a height of 300 becomes 277.
                WindowFrame frame = view.Frame();
                frame.Height -= dialog.CaptionHeight;
                view.SetFrame(frame);
                break;
            }
            case DialogWords::WindowOption::Resiz:
                view.SetBorder(WindowBorder::Sizeable);
                view.SetWindowColor(SystemWindowColor);
                break;
            case DialogWords::WindowOption::OnTop:
                view.SetTopmost(true);
                dialog.StayOnTop = true;
                break;
        }
    }
}

// CLICK: pictures created from now on report clicks; the last valid cursor word wins.
void SetClickCursor(FieldReader& fields) {
    DialogState& dialog = Dialog();
    // Set before any word is read, so CLICK without fields also enables clicks, with the cursor
    // that is already set. An invalid word leaves the cursor as it was.
    dialog.ClickEnabled = true;
    for (std::string word = fields.NextField(); !word.empty(); word = fields.NextField()) {
        auto cursor = DialogWords::CursorWords.Select(word);
        if (!cursor) {
            SetError(Err::InvalidParameter);
            continue;
        }
        switch (*cursor) {
            case DialogWords::CursorWord::Arrow: dialog.ClickCursor = CursorId::Arrow; break;
            case DialogWords::CursorWord::Cross: dialog.ClickCursor = CursorId::Cross; break;
            case DialogWords::CursorWord::Hand: dialog.ClickCursor = CursorId::Hand; break;
            case DialogWords::CursorWord::Magnify: dialog.ClickCursor = CursorId::Magnify; break;
        }
    }
}

void BuildPopupMenu(FieldReader& fields) {
    DialogState& dialog = Dialog();
    // The menu takes the next index and its items the ones after it: a menu at 5 has its first
    // items at 6 and 7. These entries bypass AddControl, so they have no name check and do not
    // count towards ControlWindows. A later menu replaces this one in PopupIndex.
    auto menu = static_cast<std::int32_t>(dialog.Components.size());
    dialog.PopupIndex = menu;
    dialog.Components.push_back({ComponentKind::PopupMenu, {}, {}, {}});
    View().AddPopupMenu(menu);
    for (std::string caption = fields.NextField(); !caption.empty(); caption = fields.NextField()) {
        auto item = static_cast<std::int32_t>(dialog.Components.size());
        dialog.Components.push_back({ComponentKind::MenuItem, {}, {}, caption});
        View().AddMenuItem(menu, item, caption);
    }
}

void EnableDragDrop() {
    Dialog().DragDropEnabled = true;
    View().AcceptDroppedFiles(true);
}

// The kinds that take the keyboard focus when they come first.
bool TakesFirstFocus(Kind kind) {
    switch (kind) {
        case Kind::Ok: case Kind::Cancel: case Kind::Button: case Kind::TaskIcon: case Kind::Edit:
        case Kind::Check: case Kind::Radio: case Kind::List: case Kind::Combo:
            return true;
        default:
            return false;
    }
}

void CreateControl(Kind kind, FieldReader& fields) {
    DialogState& dialog = Dialog();
    // 0 means no focus control has been chosen yet. The size of Components is the position
    // AddControl is about to hand out, so this has to run before the control is created.
    if (TakesFirstFocus(kind) && dialog.FocusIndex == 0)
        dialog.FocusIndex = static_cast<std::int32_t>(dialog.Components.size());
    switch (kind) {
        case Kind::Ok: case Kind::Cancel: case Kind::Button: CreateButton(fields); break;
        case Kind::Edit: CreateEdit(fields); break;
        case Kind::Text: CreateLabel(fields); break;
        case Kind::Check: CreateCheck(fields); break;
        case Kind::Progress: CreateProgress(fields); break;
        case Kind::Status: CreateStatusBar(fields); break;
        case Kind::List: CreateList(fields); break;
        case Kind::Combo: CreateCombo(fields); break;
        case Kind::Radio: CreateRadio(fields); break;
        case Kind::Bitmap: CreatePicture(fields); break;
        case Kind::TaskIcon: CreateTaskIcon(fields); break;
        default: break;
    }
}

// OK and CANCEL: a button of fixed name and caption, placed at the bottom later.
void CreateStandardButton(const char* name, std::int32_t& index) {
    DialogState& dialog = Dialog();
    // The name is the only field, so everything else takes its default and CreateButton uses the
    // name as the caption too. Fields written after OK or CANCEL are not looked at.
    FieldReader fields(name);
    auto position = static_cast<std::int32_t>(dialog.Components.size());
    CreateControl(Kind::Button, fields);
    // CreateControl returns nothing, so growth of Components shows whether the button was made. A
    // second OK is refused because its name is taken, and the index keeps pointing to the first.
    if (static_cast<std::int32_t>(dialog.Components.size()) > position) index = position;
    dialog.AutoPlaceButtons = true;
}

}  // namespace

std::string FieldReader::NextField() {
    // "a;;b" gives "a", an empty field and "b", then empty fields for good. Missing trailing
    // fields therefore read as empty, which selects defaults and ends the loops that read up to an
    // empty field.
    std::size_t semicolon = rest_.find(';');
    std::string field = rest_.substr(0, semicolon);
    rest_.erase(0, semicolon == std::string::npos ? rest_.size() : semicolon + 1);
    return field;
}

std::int32_t FieldReader::NumberField(std::int32_t defaultValue) {
    std::int32_t value = 0;
    return ParseInteger(NextField(), value) ? value : defaultValue;
}

bool RectangleFits(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    // Only the far edges are tested, in 64 bits: left 2147483647 with width 1 gives 2147483648 and
    // does not fit. A negative width or height is not refused as such.
    const std::int64_t right = std::int64_t{left} + width, bottom = std::int64_t{top} + height;
    return right >= lowest && right <= highest && bottom >= lowest && bottom <= highest;
}

// Follows the screen's resolution in whole pixels: 96 per inch gives 18, 120 gives 22.
std::int32_t TextRowHeight() { return View().PixelsPerInch() / 6 + 2; }

bool BuildControl(const std::string& parameter) {
    ControlText text = SplitControlText(parameter);
    auto kind = DialogWords::Kinds.Select(text.KindWord);
    // False means only that the kind word is unknown. A known kind returns true even when its
    // control was refused, so callers have to look at ErrorCode as well.
    if (!kind) return false;
    FieldReader fields(text.FieldText);
    switch (*kind) {
        // The index is passed by reference, so that one function can fill in either OkIndex or
        // CancelIndex.
        case Kind::Ok: CreateStandardButton("OK", Dialog().OkIndex); break;
        case Kind::Cancel: CreateStandardButton("Cancel", Dialog().CancelIndex); break;
        case Kind::Style: ApplyWindowStyle(fields); break;
        case Kind::Popup: BuildPopupMenu(fields); break;
        case Kind::Click: SetClickCursor(fields); break;
        case Kind::DragDrop: EnableDragDrop(); break;
        default: CreateControl(*kind, fields); break;
    }
    return true;
}

}  // namespace kv
