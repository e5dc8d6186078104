// The saved-game list. The names it offers and deletes come from the league folder's own
// listing; a name is deleted only as a plain file of that folder.

#include "game/gamescreen/films/SavedGames.h"

#include <sys/stat.h>
#include <unistd.h>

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

void ResumeChoicesForm::ReadLists() {
  const std::string folder = ResolveNoCase(w_.program.LeagueFolder);
  File1.Items = FilesWithExtension(folder, "HAL");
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
  const std::string folder = ResolveNoCase(w_.program.LeagueFolder);
  File1.Items = FilesWithExtension(folder, "HAL");
  File1.ListIndex = -1;
}

void ResumeChoicesForm::ClearCommand_Click() {
  const std::string question = "Clear All Saved Games?";
  if (w_.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Critical) == MsgNo) return;
  ReadLists();
  for (const std::string& name : File1.Items) DeleteLeagueFile(w_, name);
  for (const std::string& name : File2.Items) DeleteLeagueFile(w_, name);
  ReadLists();
  Visible = false;
}

void ResumeChoicesForm::CancelCommand_Click() { Visible = false; }

}  // namespace tf
