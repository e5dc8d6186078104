/*
 * Reads a coach file, checks it and lays its plan, player settings and colours over the league
 * team whose number the file carries. ImportCoach does this for both ways in, a double-click on
 * one file and Import All. LoadTeam, SaveTeam and the lock check take only the World, so the team
 * reaches them through side 1 and the scratch fields, which must be set first. The file's settings
 * go onto the loaded side and the league's records, and SaveTeam comes last. In the window, Dir1's
 * Change callback refills the file list whenever the folder list reports a change.
 */
#include "exchange/CoachImport.h"

#include <sys/stat.h>
#include <unistd.h>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/TeamFiles.h"
#include "exchange/CoachExport.h"
#include "exchange/CoachFile.h"
#include "exchange/CoachSettingsFields.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "leaguetools/CoachLockGate.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/Cp1252.h"
#include "support/TextCase.h"

namespace tf {

using namespace coachfile;

namespace {

constexpr int kLargestTargetUsage = 31999;

// Every special-teams flag of a player is cleared, then set where the file names his slot.
void ApplySpecialTeamFlags(Side& s, int p, const CoachFileSettingsRecord& r) {
  PlayerRecord& pr = s.Players[p];
  PlayerUsageRecord& u = s.PlayerUsage[p];
  pr.IsKickoffKicker = r.KickoffKicker == p ? 1 : 0;
  pr.IsFieldGoalKicker = r.FieldGoalKicker == p ? 1 : 0;
  pr.IsPunter = r.Punter == p ? 1 : 0;
  pr.IsPuntReturner1 = r.PuntReturner1 == p ? 1 : 0;
  s.PlayerRatings[p].IsPuntReturner2 = r.PuntReturner2 == p ? 1 : 0;
  pr.IsLongSnapper = r.LongSnapper == p ? 1 : 0;
  pr.IsHolder = r.Holder == p ? 1 : 0;
  u.IsExtraPointKicker = r.ExtraPointKicker == p ? 1 : 0;
  pr.KickReturnerSlot = 0;
  u.CoverageUnitSlot = 0;
  for (int k = 1; k <= 3; ++k) {
    // The last match wins when the file names a player twice: in places 1 and 3 he gets slot 3. A
    // player in none of the three keeps the zeros set above.
    if (r.KickReturners[k] == p) pr.KickReturnerSlot = k;
    if (r.StCoverage[k] == p) u.CoverageUnitSlot = k;
  }
}

// Step 5: the settings of every roster slot that holds a player of the team.
void ApplyPlayerSettings(Side& s, int team, CoachFileSettingsRecord& r) {
  auto copyIn = [](const U8& fileByte, U8& playerByte) { playerByte = fileByte; };
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    // This test also covers the bytes the file carries for every slot, so a slot without a player
    // of this team keeps all it held.
    if (s.Players[p].PlayerTeam != team) continue;
    VisitEverySlotBytes(s, p, r, copyIn);
    VisitTeamSlotBytes(s, p, r, copyIn);
    const auto targets = TargetUsageFields(s, p);
    for (int k = 1; k <= 5; ++k) {
      const int value = r.TargetUsage[k][p];
      // A number outside 0 to 31999 is skipped and the player keeps the one he had: 31999 is
      // stored, 32000 and -1 are not. The file's rows count from 1 and the pointer array from 0,
      // hence k - 1.
      if (value >= 0 && value <= kLargestTargetUsage) *targets[static_cast<std::size_t>(k - 1)] = value;
    }
    const int pull = r.PullWhenOutOfPosition[p];
    // Unlike the target numbers, a bad value here is replaced and not skipped: a 7 in the file
    // becomes 0.
    s.PlayerUsage[p].PullWhenOutOfPosition = pull == 0 || pull == 1 ? pull : 0;
    PlayerExtraRecord& x = s.PlayerExtras[p];
    for (int f = 1; f <= 13; ++f) {
      // The same lineup byte is held twice, in the player's extra record and in the side's table
      // by formation. Both must be written or the two would disagree.
      OffenseFormationByte(x, f) = r.OffenseSlots[f][p];
      s.OffenseSlotByPlayer[f][p] = r.OffenseSlots[f][p];
    }
    for (int f = 1; f <= 16; ++f) {
      DefenseFormationByte(x, f) = r.DefenseSlots[f][p];
      s.DefenseSlotByPlayer[f][p] = r.DefenseSlots[f][p];
    }
    ApplySpecialTeamFlags(s, p, r);
  }
  VisitSpecialTeams(s, r, [](const U8& fileByte, int& slot) { slot = fileByte; });
}

bool IsOwnRegularFile(const std::string& path) {
  struct stat st {};
  // lstat looks at the entry itself and does not follow it, so a symbolic link fails S_ISREG even
  // when it points to a regular file. A missing path fails too.
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool ImportCoach(World& w, const std::string& folder, const std::string& name) {
  Prompter& prompt = *w.services.Prompt;
  // Step 1, with the checks a file from elsewhere needs before any of it is used.
  std::string refusal;
  std::optional<CoachFile> file;
  // Either failure leaves file empty with a reason in refusal: a name that gives no path inside
  // the folder, or a file that ReadCoachFile turns down.
  if (const std::optional<std::string> path = BareNameInside(folder, name)) file = ReadCoachFile(*path, refusal);
  else refusal = name + " cannot be read as a coach file!";
  if (!file) {
    prompt.Tell(refusal, kInvalidCoachFileTitle);
    return false;
  }
  // Step 2.
  if (file->Plan.CoachExportEdition != kCoachFileEdition) {
    prompt.Tell(kWrongEditionText, kInvalidCoachFileTitle);
    return false;
  }
  refusal = CoachFileFault(*file);
  // The stamp comes from the file and is used below as an index into the league's arrays, so the
  // slot test must pass before any of those uses.
  const int team = file->Plan.TeamNumberStamp;
  if (refusal.empty() && !IsUsedSlot(w, team))
    refusal = "The coach file is for team slot " + std::to_string(team) + ", which holds no team in this league!";
  if (!refusal.empty()) {
    prompt.Tell(refusal, kInvalidCoachFileTitle);
    return false;
  }
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = team;
  w.sides[1].SideTeamNumber = team;
  // A locked team takes another coach only after its password is given.
  w.league.CoachRecords[team] = ReadCoachRecord(w, team);
  // A refusal here ends the import before the plan is written, and without a further message from
  // this function.
  if (!CoachLockAllows(w)) return false;

  // Step 3: the plan, marked as already upgraded, goes into the league's plans.
  GamePlanRecord plan = file->Plan;
  plan.DefenseWeightUpgradeMarker = 8;
  plan.TeamNumberStamp = team;
  WriteGamePlan(w, team, plan);
  // Step 4.
  w.game.GameInProgress = "N";
  w.game.BatchResetMode = 0;
  LoadTeam(w);
  // Step 5.
  Side& s = w.sides[1];
  // The settings must wait until LoadTeam has filled side 1, since they are laid over the loaded
  // players.
  CoachFileSettingsRecord& r = file->Settings;
  ApplyPlayerSettings(s, team, r);
  // Step 6.
  ReturnToProgramFolder(w);
  const auto colors = TeamColors(w.league.TeamMisc[team]);
  for (int k = 1; k <= 5; ++k) *colors[static_cast<std::size_t>(k - 1)] = r.Colors[k];
  GamePlanRecord& loaded = w.league.GamePlans[team];
  VisitPlanSettings(loaded, r, [](const U8& fileByte, U8& planByte) { planByte = fileByte; });
  // Ranks up to 4 are kept and larger ones become 2, so a 5 from the file is stored as 2. This has
  // to follow VisitPlanSettings, which copies the byte unchecked.
  if (loaded.RankCover > 4) loaded.RankCover = 2;
  loaded.TeamNumberStamp = team;
  // Step 7.
  SaveTeam(w);
  return true;
}

bool DeleteCoachFile(const std::string& folder, const std::string& name) {
  const std::optional<std::string> path = BareNameInside(folder, name);
  // The file type is tested again at the moment of deletion, whatever the list showed earlier.
  if (!path || !IsOwnRegularFile(*path)) return false;
  return ::unlink(path->c_str()) == 0;
}

std::vector<std::string> CoachFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  // The extension may stand anywhere in the name, so "old.coa.bak" is listed as well. The
  // regular-file test is the one DeleteCoachFile uses.
  for (const std::string& name : ListFolder(folder))
    if (UpperAscii(name).find(".COA") != std::string::npos && IsOwnRegularFile(JoinPath(folder, name)))
      names.push_back(name);
  return names;
}

// ---- the Import Coaches window ----

ImportCoachesForm::ImportCoachesForm(World& w) : w_(w) {
  // The callback holds this form's address, so a copied or moved form would still call back into
  // the first one.
  Dir1.Change = [this] { Dir1_Change(); };
}

void ImportCoachesForm::Form_Load() {
  const FormScale scale = CoachFilesWindowScale(w_, kDesignWidth, kDesignHeight, 0.85);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Frame1, &Label1, &File1, &Frame2, &Dir1Box, &Command3, &LookInGameCommand,
                        &LookInLeagueFolderFolderCommand, &LookInDownloadsFolderCommand, &Command1, &Command2});
  Dir1.SetPath(w_.program.LeagueFolder);
  OfferDrives(w_, Dir1, DriveChoice::Move);
}

void ImportCoachesForm::Form_Activate() {
  JumpToLeagueFolder(w_, Dir1);
  Command1.Enabled = !w_.services.Windows.IsShowing(FormId::ROSTERFORM);
}

std::string ImportCoachesForm::Folder() const { return WithTrailingSep(Dir1.Path()); }

void ImportCoachesForm::Dir1_Change() {
  File1.Items = CoachFilesIn(Dir1.Path());
  // The old index belonged to the previous folder's list, so the selection is dropped with it.
  File1.ListIndex = -1;
}

void ImportCoachesForm::BackToLeagueFolder() {
  // Stepping through the program folder first makes the second call a change of path even if the
  // list already stood on the league folder. The file list can then be read anew, without the
  // files just deleted.
  Dir1.SetPath(w_.program.ProgramFolder);
  Dir1.SetPath(w_.program.LeagueFolder);
}

void ImportCoachesForm::Command3_Click() {
  Dir1.SetPath(w_.program.ProgramFolder);
  Dir1.SetPath(FootballTreeOn(w_.program.DataDrive));
}

void ImportCoachesForm::LookInDownloadsFolderCommand_Click() {
  JumpToGameFolder(w_, Dir1);
  JumpToDownloadsFolder(w_, Dir1);
}

void ImportCoachesForm::File1_DblClick(int index) {
  if (index < 0 || index >= static_cast<int>(File1.Items.size())) return;
  Prompter& prompt = *w_.services.Prompt;
  const std::string name = File1.Items[static_cast<std::size_t>(index)];
  const std::string folder = Folder();
  // Step 1: the file's team, read from its plan.
  std::string refusal;
  std::optional<CoachFile> file;
  // This first read serves only to learn the file's team and to refuse a bad file early.
  // ImportCoach reads and checks the file again for itself.
  if (const std::optional<std::string> path = BareNameInside(folder, name)) file = ReadCoachFile(*path, refusal);
  else refusal = name + " cannot be read as a coach file!";
  if (!file) {
    prompt.Tell(refusal, kInvalidCoachFileTitle);
    return;
  }
  const int team = file->Plan.TeamNumberStamp;
  // Step 2.
  const int only = w_.windows.CoachImportTeam;
  // A CoachImportTeam outside 1 to kMaxTeams sets no limit. With 5, a file stamped 7 is refused
  // and one stamped 5 goes on.
  if (only >= 1 && only <= kMaxTeams && only != team) {
    prompt.Tell("Selected coach file must be " + UpperUtf8(Cp1252ToUtf8(Trim(w_.league.CityNames[only]))) + " from the same league.",
                "Invalid coach selection!");
    return;
  }
  // Steps 3 to 5.
  CoachFileName = name;
  if (ImportCoach(w_, folder, name)) {
    DeleteCoachFile(folder, name);
    prompt.Tell(CoachFileName + " imported!", CoachFileName + " imported!");
  }
  BackToLeagueFolder();
}

void ImportCoachesForm::Command1_Click() {
  Prompter& prompt = *w_.services.Prompt;
  if (File1.Items.empty()) {
    const std::string none = "No coaching files in this folder!";
    prompt.Tell(none, none);
    return;
  }
  const std::string folder = Folder();
  // The loop walks a copy because Dir1_Change replaces File1.Items, and the indexes must keep to
  // the list as it was at the click.
  const std::vector<std::string> names = File1.Items;
  for (std::size_t i = 0; i < names.size(); ++i) {
    File1.ListIndex = static_cast<int>(i);
    CoachFileName = names[i];
    // A refused file stays in the folder and does not stop the loop; the next name is tried.
    if (ImportCoach(w_, folder, CoachFileName)) DeleteCoachFile(folder, CoachFileName);
  }
  BackToLeagueFolder();
  prompt.Tell("Finished importing coaches!", "Finished Importing Coaches");
  Visible = false;
}

}  // namespace tf
