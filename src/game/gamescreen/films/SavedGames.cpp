// The saved-game list. The names it offers and deletes come from the league folder's own
// listing; a name is deleted only as a plain file of that folder.

#include "game/gamescreen/films/SavedGames.h"

#include <sys/stat.h>
#include <unistd.h>

#include "data/Folders.h"
#include "game/engine/completion/RecordedGames.h"
#include "game/gamescreen/films/GameFilms.h"
#include "model/World.h"
#include "support/Paths.h"

namespace tf {
namespace {

constexpr int kRightButton = 2;

std::string Selected(const ListControl& list) {
  if (list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size())) return {};
  return list.Items[static_cast<std::size_t>(list.ListIndex)];
}

}  // namespace

bool DeleteLeagueFile(const World& w, const std::string& name) {
  const std::optional<std::string> path = BareNameInside(ResolveNoCase(w.program.LeagueFolder), name);
  if (!path) return false;
  const std::string resolved = ResolveNoCase(*path);
  struct stat st {};
  if (::lstat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return ::unlink(resolved.c_str()) == 0;
}

void ResumeChoicesForm::Form_Load() {
  Label1.Caption = "Available Games:";
  ClearCommand.Caption = "Clear All Saved Games";
  CancelCommand.Caption = "Cancel";
}

// The games to choose from: the saved games of the league folder but those of a game that has
// ended (recorded in the league, or saved at the fourth quarter's last second).
std::vector<std::string> ResumeChoicesForm::GamesToResume() const {
  const std::string folder = ResolveNoCase(w_.program.LeagueFolder);
  std::vector<std::string> games;
  for (std::string& name : FilesWithExtension(folder, "HAL"))
    if (!SavedGameFinished(w_, name)) games.push_back(std::move(name));
  return games;
}

void ResumeChoicesForm::ReadLists() {
  const std::string folder = ResolveNoCase(w_.program.LeagueFolder);
  File1.Items = GamesToResume();
  File1.ListIndex = -1;
  File2.Items = FilesWithExtension(folder, "HA2");
  File2.ListIndex = -1;
}

void ResumeChoicesForm::Form_Activate() {
  Visible = true;
  ReadLists();
}

void ResumeChoicesForm::File1_DblClick() {
  const std::string name = Selected(File1);
  if (name.empty()) return;
  w_.completion.BoxFileName = name;
  Visible = false;
}

void ResumeChoicesForm::File1_MouseDown(int button) {
  const std::string name = Selected(File1);
  if (button != kRightButton || name.empty()) return;
  const std::string question = "Delete " + name;
  if (w_.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  DeleteLeagueFile(w_, name);
  ReturnToProgramFolder(w_);
  File1.Items = GamesToResume();
  File1.ListIndex = -1;
}

void ResumeChoicesForm::ClearCommand_Click() {
  const std::string question = "Clear All Saved Games?";
  if (w_.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Critical) == MsgNo) return;
  // Every saved game goes, those of ended games the list leaves out as well.
  const std::string folder = ResolveNoCase(w_.program.LeagueFolder);
  for (const std::string& name : FilesWithExtension(folder, "HAL")) DeleteLeagueFile(w_, name);
  for (const std::string& name : FilesWithExtension(folder, "HA2")) DeleteLeagueFile(w_, name);
  ReadLists();
  Visible = false;
}

void ResumeChoicesForm::CancelCommand_Click() { Visible = false; }

}  // namespace tf
