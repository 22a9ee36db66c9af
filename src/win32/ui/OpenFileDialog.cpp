/*
 * Carries an OpenFileRequest into the system's OPENFILENAMEA record and the user's choice back
 * out. FileDialogSetup supplies the writable path buffer and the common flags, then
 * RunOpenFileDialog adds the request's own settings. The record holds bare pointers, so the filter
 * text, the setup and the request's strings must outlive the dialog. The request is changed only
 * when a file was chosen.
 */
#include "win32/ui/OpenFileDialog.h"

#include <algorithm>

namespace kv {

OpenFileDialogFunction OpenFileDialogCall = RunOpenFileDialog;

namespace {

// Description and pattern of each entry, each ending in a zero, and one more
// zero after the last.
std::string FilterText(const std::vector<FileFilter>& filters) {
    std::string text;
    for (const FileFilter& filter : filters) {
        text += filter.Description;
        // Appended as a character, since a "\0" literal would count as an empty string and add
        // nothing.
        text += '\0';
        text += filter.Pattern;
        text += '\0';
    }
    text += '\0';
    return text;
}

}  // namespace

FileDialogSetup::FileDialogSetup(HWND owner, const char* filter, const std::string& fileName)
    : fileName_(FileNameRoom, '\0') {
    // A longer name is cut to 4095 characters, so that a zero still ends it.
    std::copy_n(fileName.begin(), std::min(fileName.size(), FileNameRoom - 1), fileName_.begin());
    Dialog.lStructSize = sizeof Dialog;
    Dialog.hwndOwner = owner;
    Dialog.lpstrFilter = filter;
    Dialog.nFilterIndex = 1;
    Dialog.lpstrFile = fileName_.data();
    Dialog.nMaxFile = static_cast<DWORD>(fileName_.size());
    Dialog.Flags = FileDialogFlags;
}

std::optional<std::string> RunOpenFileDialog(HWND owner, OpenFileRequest& request) {
    const std::string filter = FilterText(request.Filters);
    FileDialogSetup setup(owner, filter.c_str(), request.FileName);
    // Filters count from 1; 0 would mean a custom filter, which this record does not supply.
    setup.Dialog.nFilterIndex = static_cast<DWORD>(std::max(request.FilterIndex, 1));
    setup.Dialog.lpstrTitle = request.Title.c_str();
    if (request.MustExist) setup.Dialog.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    if (!request.DefaultExtension.empty()) setup.Dialog.lpstrDefExt = request.DefaultExtension.c_str();
    if (!::GetOpenFileNameA(&setup.Dialog)) return std::nullopt;
    request.FileName = setup.FileName();
    request.FilterIndex = static_cast<std::int32_t>(setup.Dialog.nFilterIndex);
    return request.FileName;
}

}  // namespace kv
