#pragma once
// Keeping the report on screen as a file of the user's choice: "Disk" writes it as a text
// file, "Html" as an HTML page like the one the HTML route opens. A chosen file that already
// holds something (20 bytes or more) is replaced, added to or left alone, as the user answers.

#include "model/World.h"
#include "reports/ReportViewer.h"

namespace tf {

// A file of fewer bytes counts as empty and is replaced without a question.
inline constexpr std::uint64_t kSaveFileHoldsSomething = 20;

// The text save. True when the viewer should redraw its page (the save ran or the user
// declined to touch an existing file); false when the file dialog was cancelled.
bool DiskStatReportChoice(World& w, ReportSaveDialogs& dialogs);

// The HTML save of the first `lineCount` lines (the viewer's scroll maximum).
void HtmlStatReportChoice(World& w, ReportSaveDialogs& dialogs, long lineCount);

// The name the dialog hands back for a file clicked or typed with the extension: the file's
// name without its last four characters when it ends with `extension` (in any case).
std::string SaveNameWithoutExtension(const std::string& fileName, const std::string& extension);

}  // namespace tf
