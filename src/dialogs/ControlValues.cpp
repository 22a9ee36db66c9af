/*
 * Reads, sets, clears and acts on dialog controls by name. The by-name functions resolve the name
 * through Lookup to a position in Dialog().Components and a kind, and the kind decides which view
 * calls are made, because a value is text for one kind and a selection or a number for another. No
 * value is cached here; reads ask the view. Failures go to Engine().ErrorCode, except that
 * SetControlValue returns false for a name it cannot use and leaves the code to its caller.
 */
#include "dialogs/ControlValues.h"

#include "dialogs/DialogState.h"
#include "engine/Errors.h"
#include "engine/Utilities.h"
#include "host/Host.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace kv {

namespace {

// Inclusive limit: SetControlValue passes 65535 on to the view, while 65536 sets Err::Unexpected.
constexpr std::int32_t MaxProgressPosition = 65535;

// The position and kind of the named control, or position 0 for none.
struct NamedControl {
    // 0 is free to mean "none" because controls start at FirstControlPosition, which is 2.
    std::int32_t Position = 0;
    ControlKind Kind = ControlKind::Button;
};

// A malformed name and an unknown one both give position 0, so a caller that must tell them apart
// has to call IsIdentifier itself, as ControlAction does. Kind means something only when Position
// is not 0.
NamedControl Lookup(const std::string& name) {
    if (!IsIdentifier(name)) return {};
    std::int32_t position = FindControl(name);
    if (position == 0) return {};
    return {position, Dialog().Components[static_cast<std::size_t>(position)].Control};
}

std::string SelectedText(std::int32_t position) {
    std::int32_t selected = View().SelectedItem(position);
    return selected < 0 ? std::string() : View().Item(position, selected);
}

// A list box's selected line is replaced; without a selection the value is a new line.
void PutListLine(std::int32_t position, const std::string& value) {
    DialogView& view = View();
    std::int32_t selected = view.SelectedItem(position);
    if (selected < 0) {
        view.AddItem(position, value);
        return;
    }
    view.DeleteItem(position, selected);
    view.InsertItem(position, selected, value);
    view.SelectItem(position, selected);
}

// Bitmap is also the result for an unrecognised extension, so callers must test known before using
// the format. A dot counts only after the last separator: in "C:\a.b\pic" the dot is at 4 and the
// last slash at 6, so there is no extension.
PictureFormat FormatByExtension(const std::string& file, bool& known) {
    std::size_t dot = file.find_last_of('.');
    std::size_t slash = file.find_last_of("\\/:");
    std::string extension =
        dot == std::string::npos || (slash != std::string::npos && slash > dot)
            ? std::string()
            : UpperAscii(file.substr(dot + 1));
    known = true;
    if (extension == "EXE") return PictureFormat::ExecutableIcon;
    if (extension == "BMP") return PictureFormat::Bitmap;
    if (extension == "ICO") return PictureFormat::Icon;
    if (extension == "WMF" || extension == "EMF") return PictureFormat::Metafile;
    known = false;
    return PictureFormat::Bitmap;
}

}  // namespace

std::vector<std::string> ControlItems(std::int32_t position) {
    DialogView& view = View();
    std::vector<std::string> items;
    std::int32_t count = view.ItemCount(position);
    for (std::int32_t index = 0; index < count; ++index) items.push_back(view.Item(position, index));
    return items;
}

std::int32_t CheckStateOf(std::int32_t value) { return value == 1 || value == 2 ? value : 0; }

// With duplicate items the lowest index wins; an empty list gives -1.
std::int32_t ItemIndexOf(const std::vector<std::string>& items, const std::string& text) {
    Host& host = TheHost();
    for (std::size_t index = 0; index < items.size(); ++index)
        if (host.CompareTextIgnoringCase(items[index], text) == 0)
            return static_cast<std::int32_t>(index);
    return -1;
}

bool IsExecutableName(const std::string& file) {
    bool known = false;
    // The call must stay on the left of &&, which is evaluated first, because it fills known.
    return FormatByExtension(file, known) == PictureFormat::ExecutableIcon && known;
}

bool LoadPicture(std::int32_t position, const std::string& file) {
    std::string path = ResolveFileName(file);
    bool known = false;
    PictureFormat format = FormatByExtension(path, known);
    // An unrecognised extension never reaches the view. The visibility is set either way, so a
    // failed load also hides a picture that was showing.
    bool loaded = known && View().LoadPicture(position, path, format);
    View().SetVisible(position, loaded);
    return loaded;
}

// Once a case matches, the result is true even if the value was refused. The refusal is reported
// through ErrorCode or OkFlag, and the caller does not replace it with an invalid-name error.
bool SetControlValue(const std::string& name, const std::string& value) {
    NamedControl control = Lookup(name);
    if (control.Position == 0) return false;
    DialogView& view = View();
    const std::int32_t at = control.Position;
    switch (control.Kind) {
        case ControlKind::Label:
        case ControlKind::StatusBar:
        case ControlKind::Edit:
        case ControlKind::Combo:
        case ControlKind::Button:
        case ControlKind::TaskIcon:
            view.SetText(at, value);
            return true;
        case ControlKind::Check:
            // An empty value is read as "0" and unchecks the box; "2" grays it, and "7" becomes 0
            // through CheckStateOf.
            view.SetCheckState(at, CheckStateOf(TextToNumber(value.empty() ? "0" : value)));
            return true;
        case ControlKind::List:
            PutListLine(at, value);
            return true;
        case ControlKind::Radio:
            // A value matching no item gives index -1, the same argument ClearControl uses to
            // deselect a radio group.
            view.SelectItem(at, ItemIndexOf(ControlItems(at), value));
            return true;
        case ControlKind::Progress: {
            std::int32_t position = TextToNumber(value);
            // The bar cannot take it: the run ends as it does on any failure of the system.
            if (position < 0 || position > MaxProgressPosition)
                Engine().ErrorCode = Err::Unexpected;
            else
                view.SetProgress(at, position);
            return true;
        }
        case ControlKind::Picture:
            // A picture that fails to load is not an error of the command; the script sees it in
            // OkFlag.
            Engine().OkFlag = LoadPicture(at, value);
            return true;
    }
    return false;
}

// An empty result is ambiguous: a list without a selection gives it with no error, while an
// unknown name or a kind without a readable value also sets InvalidControlName.
std::string GetControlValue(const std::string& name) {
    NamedControl control = Lookup(name);
    const std::int32_t at = control.Position;
    if (at != 0) {
        switch (control.Kind) {
            case ControlKind::Edit:
            case ControlKind::Combo: return View().Text(at);
            // Only state 1 reads as "1"; grayed (2) reads as empty, just like unchecked.
            case ControlKind::Check: return View().CheckState(at) == 1 ? "1" : "";
            case ControlKind::List:
            case ControlKind::Radio: return SelectedText(at);
            default: break;
        }
    }
    Engine().ErrorCode = Err::InvalidControlName;
    return {};
}

// The selectedOnly flag matters for list boxes alone; the other kinds are cleared the same way
// with or without it.
void ClearControl(const std::string& name, bool selectedOnly) {
    NamedControl control = Lookup(name);
    DialogView& view = View();
    const std::int32_t at = control.Position;
    if (at == 0) {
        Engine().ErrorCode = Err::InvalidControlName;
        return;
    }
    switch (control.Kind) {
        case ControlKind::Label:
        case ControlKind::StatusBar:
        case ControlKind::Edit:
        case ControlKind::Combo:
            view.SetText(at, {});
            break;
        case ControlKind::Check: view.SetCheckState(at, 0); break;
        case ControlKind::Radio: view.SelectItem(at, -1); break;
        case ControlKind::Progress: view.SetProgress(at, 0); break;
        case ControlKind::List:
            // Clearing the selected line when nothing is selected does nothing and raises no
            // error.
            if (!selectedOnly)
                view.ClearItems(at);
            else if (std::int32_t selected = view.SelectedItem(at); selected >= 0)
                view.DeleteItem(at, selected);
            break;
        case ControlKind::Picture: view.SetVisible(at, false); break;
        // Buttons and tray icons end here, although SetControlValue accepts a text for them.
        default: Engine().ErrorCode = Err::InvalidControlName; break;
    }
}

void ControlAction(const std::string& name, ControlActionKind action) {
    EngineState& engine = Engine();
    // Checked before Lookup because position 0 would hide the reason: a malformed name is an error
    // for every action, but a well-formed unknown name is ignored for Focus.
    if (!IsIdentifier(name)) {
        engine.ErrorCode = Err::InvalidControlName;
        return;
    }
    NamedControl control = Lookup(name);
    DialogView& view = View();
    const std::int32_t at = control.Position;
    if (at == 0) {
        if (action != ControlActionKind::Focus) engine.ErrorCode = Err::InvalidControlName;
        return;
    }
    const bool trayIcon = control.Kind == ControlKind::TaskIcon;
    switch (action) {
        case ControlActionKind::Focus:
            // Focusing a label or picture is silently skipped, so it does not reach the failure
            // below.
            if (control.Kind == ControlKind::Label || control.Kind == ControlKind::Picture) return;
            // A control that cannot take the focus ends the run like a failure of the system.
            if (!view.Focus(at)) engine.ErrorCode = Err::Unexpected;
            break;
        case ControlActionKind::Enable:
        case ControlActionKind::Disable: {
            bool enable = action == ControlActionKind::Enable;
            // For a tray icon, enabling and disabling switch its active state instead of the
            // control's enabled state; Show and Hide make no such distinction.
            if (trayIcon)
                view.SetTrayIconActive(at, enable);
            else
                view.SetEnabled(at, enable);
            break;
        }
        case ControlActionKind::Show: view.SetVisible(at, true); break;
        case ControlActionKind::Hide: view.SetVisible(at, false); break;
    }
}

}  // namespace kv
