// The player windows in the self-test drives: the player search and the player research from
// the main window's menus (the windows drive), and the card printer from the roster window's
// Roster Tools menu (the roster drive), each pictured as a person leaves it.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "ui/playerwindows/PlayerWindows.h"
#include "ui/roster/RosterWindow.h"

namespace tf {

namespace {

// The item's rectangle is in viewport coordinates, so the click goes to the viewport and not to
// the list itself. The row must exist, because item() gives null outside the list; callers check
// the count first.
void ClickRow(QListWidget* list, int row) {
  SelfTestDrive::ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
}

// False when no modal window is active, and also while another one, such as a message box, lies on
// top of the T. Steps use it as their condition, so their actions can rely on finding that window.
template <typename T>
bool ModalIs() {
  return qobject_cast<T*>(QApplication::activeModalWidget()) != nullptr;
}

}  // namespace

// The steps hold the drive by reference, so it must outlive them. They start and end with no modal
// window open, which lets other main window steps follow.
void AddPlayerWindowsSteps(SelfTestDrive& drive) {
  // The search for the league's quarterbacks.
  drive.Then("menu PLAYERSEARCH", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("PLAYERSEARCH"); });
  drive.Shown<PlayerSearchDialog>("PlayerSearch-opened", [](PlayerSearchDialog& search) {
    SelfTestDrive::Type(search.OffenseBox(), QStringLiteral("QB"));
    SelfTestDrive::Click(search.SearchButton());
  });
  // The result is read in a step of its own after the Search click, and the window is looked up
  // afresh, since the reference given to the earlier step belongs to that call.
  drive.Then("player search: found", [] { return ModalIs<PlayerSearchDialog>(); }, [&drive] {
    PlayerSearchDialog* search = SelfTestDrive::Showing<PlayerSearchDialog>();
    std::printf("player search: %s\n", search->FoundLabel()->text().toStdString().c_str());
    std::fflush(stdout);
    drive.Picture(*search, "PlayerSearch");
    // Leaving comes last: the picture needs the window, and the next menu step needs it gone.
    SelfTestDrive::Click(search->ExitButton());
  });
  // The research of the league folder: the first team's players.
  drive.Then("menu PlayerResearch", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("PlayerResearch"); });
  drive.Shown<PlayerResearchDialog>("PlayerResearch-opened", [](PlayerResearchDialog& research) {
    // With no teams nothing is clicked, and the next step still runs and prints "none" as the
    // team.
    if (research.Teams()->count() > 0) ClickRow(research.Teams(), 0);
  });
  drive.Then("player research: players", [] { return ModalIs<PlayerResearchDialog>(); }, [&drive] {
    PlayerResearchDialog* research = SelfTestDrive::Showing<PlayerResearchDialog>();
    // The count is checked before item(0) is used, as that would be null in an empty list. The
    // temporary strings behind c_str() live until the printf call ends.
    std::printf("player research: %d teams, %d players of %s\n", research->Teams()->count(),
                research->Players()->count(),
                research->Teams()->count() > 0 ? research->Teams()->item(0)->text().toStdString().c_str() : "none");
    std::fflush(stdout);
    drive.Picture(*research, "PlayerResearch");
    SelfTestDrive::Click(research->CancelButton());
  });
  // The action is empty; the step serves only to check that Cancel has left no modal window
  // behind.
  drive.Then("back at the main window after the research", SelfTestDrive::NoModal, {});
}

// Expects the roster window to be the active modal one, and closes the card printer at the end so
// that the roster window can be active again.
void AddPrintCardsSteps(SelfTestDrive& drive) {
  drive.Then("roster window: Roster Tools menu Print Player Cards", [] { return ModalIs<RosterDialog>(); }, [] {
    RosterDialog* roster = SelfTestDrive::Showing<RosterDialog>();
    QAction* action = SelfTestDrive::MenuAction(*roster, QStringLiteral("Print Player Cards"));
    std::printf("roster menu Print Player Cards: %s\n",
                action == nullptr ? "missing" : action->isEnabled() ? "enabled" : "disabled");
    std::fflush(stdout);
    // A missing or disabled entry is only reported above, so the null check must come first here.
    if (action != nullptr && action->isEnabled()) action->trigger();
  });
  // Five players on large cards.
  drive.Shown<PrintPlayerCardsDialog>("PrintPlayerCards-opened", [](PrintPlayerCardsDialog& cards) {
    // The second limit covers a short list: with three players, rows 0 to 2 are clicked and the
    // loop stops.
    for (int row = 0; row < 5 && row < cards.Players()->count(); ++row) ClickRow(cards.Players(), row);
    SelfTestDrive::Click(cards.SizeOption(1));
  });
  drive.Then("print cards: chosen", [] { return ModalIs<PrintPlayerCardsDialog>(); }, [&drive] {
    PrintPlayerCardsDialog* cards = SelfTestDrive::Showing<PrintPlayerCardsDialog>();
    // Pictured before Print is clicked, while the choices show without the question on top.
    drive.Picture(*cards, "PrintPlayerCards");
    SelfTestDrive::Click(cards->PrintButton());
  });
  drive.Then("print cards: the question", [] { return ModalIs<QMessageBox>(); }, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    std::printf("question: %s\n", box->text().toStdString().c_str());
    std::fflush(stdout);
    // button() gives null if the box has no Yes; the question then stays unanswered and the next
    // step's condition does not hold.
    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
  });
  // While the question is open it is the active modal window, so this condition can hold only once
  // it has been answered and closed.
  drive.Then("print cards: printed", [] { return ModalIs<PrintPlayerCardsDialog>(); }, [] {
    SelfTestDrive::Click(SelfTestDrive::Showing<PrintPlayerCardsDialog>()->ExitButton());
  });
}

}  // namespace tf
