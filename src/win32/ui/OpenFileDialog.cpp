#include "win32/ui/OpenFileDialog.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace kv {

OpenFileDialogFunction OpenFileDialogCall = RunOpenFileDialog;

namespace {

// Room for a long path; the dialog reports a longer choice as a failure.
constexpr std::size_t FileNameRoom = 4096;

// Description and pattern of each entry, each ending in a zero, and one more
// zero after the last.
std::string FilterText(const std::vector<FileFilter>& filters) {
    std::string text;
    for (const FileFilter& filter : filters) {
        text += filter.Description;
        text += '\0';
        text += filter.Pattern;
        text += '\0';
    }
    text += '\0';
    return text;
}

}  // namespace

std::optional<std::string> RunOpenFileDialog(HWND owner, OpenFileRequest& request) {
    const std::string filter = FilterText(request.Filters);
    std::vector<char> fileName(FileNameRoom, '\0');
    std::copy_n(request.FileName.begin(), std::min(request.FileName.size(), FileNameRoom - 1),
                fileName.begin());
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(std::max(request.FilterIndex, 1));
    dialog.lpstrFile = fileName.data();
    dialog.nMaxFile = static_cast<DWORD>(fileName.size());
    dialog.lpstrTitle = request.Title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    if (request.MustExist) dialog.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    if (!request.DefaultExtension.empty()) dialog.lpstrDefExt = request.DefaultExtension.c_str();
    if (!::GetOpenFileNameA(&dialog)) return std::nullopt;
    request.FileName = fileName.data();
    request.FilterIndex = static_cast<std::int32_t>(dialog.nFilterIndex);
    return request.FileName;
}

}  // namespace kv
