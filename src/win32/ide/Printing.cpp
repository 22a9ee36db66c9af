// Print and Print Setup: the script's lines on the chosen printer in the
// editor's font, one printed line each, a new page when one is full.
#include "win32/ide/MainWin.h"

#include "win32/host/Handles.h"
#include "win32/ide/EnvironmentModal.h"
#include "win32/ide/IdeDialogs.h"
#include "win32/ui/StoredFont.h"

namespace kv {

namespace {

constexpr char NoPrinterMessage[] = "No printer is installed.";

// The editor's font at the printer's resolution.
FontHandle PrinterFont(HDC printer, LOGFONTA font) {
    // Scales the height from screen to printer: -13 at 96 dots per inch becomes -81 at 600. The
    // sign survives, so a negative height still means character height.
    font.lfHeight = ::MulDiv(font.lfHeight, ::GetDeviceCaps(printer, LOGPIXELSY),
                             ui::ScreenPixelsPerInch());
    return FontHandle(::CreateFontIndirectA(&font));
}

bool PrintLines(HDC printer, const std::string& title, const std::vector<std::string>& lines,
                const LOGFONTA& font) {
    FontHandle printerFont = PrinterFont(printer, font);
    // Declared after the font and so destroyed before it; GDI cannot delete a font that is still
    // selected.
    SelectedObject selected(printer, printerFont.Get());
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(printer, &metrics);
    const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    const int pageHeight = ::GetDeviceCaps(printer, VERTRES);

    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = title.c_str();
    if (::StartDocA(printer, &document) <= 0) return false;
    // The first page starts before the loop, so an empty script prints one blank page.
    bool printed = ::StartPage(printer) > 0;
    int y = 0;
    for (const std::string& line : lines) {
        if (!printed) break;
        if (y + lineHeight > pageHeight) {
            printed = ::EndPage(printer) > 0 && ::StartPage(printer) > 0;
            y = 0;
        }
        ::TextOutA(printer, 0, y, line.c_str(), static_cast<int>(line.size()));
        y += lineHeight;
    }
    if (printed) printed = ::EndPage(printer) > 0;
    // A page that failed to start or end drops the whole job.
    if (!printed) {
        ::AbortDoc(printer);
        return false;
    }
    return ::EndDoc(printer) > 0;
}

}  // namespace

void TMainWin::PrintItemClick() {
    PrintChoice choice = ShowEnvironmentModal(Handle(), PrintDialogCall);
    if (!choice.Printer) {
        if (choice.NoPrinter) EnvironmentWarning(Handle(), NoPrinterMessage);
        return;
    }
    if (!PrintLines(choice.Printer.Get(), editor_->Caption(), editor_->Lines(),
                    editor_->TextFont().Font))
        EnvironmentWarning(Handle(), "The script could not be printed.");
}

void TMainWin::SetupItemClick() {
    if (!ShowEnvironmentModal(Handle(), PrintSetupCall))
        EnvironmentWarning(Handle(), NoPrinterMessage);
}

}  // namespace kv
