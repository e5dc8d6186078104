#pragma once
// Text is shown as plain text, never as markup. Names and captions come from league files,
// archives, packages and peers; a label or message box that reads its text as markup turns a
// name holding a link into a live link (a click asks the desktop to open any address or
// file) and one holding a picture tag into a picture of any size.
//
// Every message box the program shows is made plain by QtPrompter, every label a skin fills
// from a form model by ui/common's ApplyLabel, and the guard below makes every label of the
// application plain as it is first shown (a message box's own text, a label a skin made by
// hand, a window written later), so a window needs nothing of its own to follow the rule.

class QCoreApplication;
class QLabel;

namespace tf {

// The label shows its text as plain text and opens no link.
void ShowAsPlainText(QLabel* label);

// Makes every label of the application plain as it is first shown (its polish). Installed once,
// on the application object, by the program's start.
void InstallPlainTextGuard(QCoreApplication& app);

}  // namespace tf
