/*
 * Runs the window in which a visiting and a home team are picked, each from its own folder, and
 * starts their game. Changing a folder fills that side's list, clicking a team loads it and shows
 * its label, roster and logo, and the play command checks the choice, loads both teams again and
 * hands over to the pre-game windows. The loaders work on the World, so the side, the team number
 * and the league folder are set there before each call. Code that points LeagueFolder at a side's
 * folder must take care of putting it back, also when a load throws.
 */
#include "season/TeamChoice.h"

#include <utility>

#include "data/Parks.h"
#include "data/PictureChoice.h"
#include "data/PointSpread.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "model/FormControls.h"
#include "game/engine/flow/GameFlow.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/rosters/Lineups.h"
#include "season/ScheduledGames.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr long kRed = Rgb(255, 0, 0);
constexpr std::uint64_t kSmallestTeamLogo = 50;
// Counts the extension too: "ab.jpg" has 6 characters and passes, "a.jpg" has 5 and does not.
constexpr std::size_t kShortestTeamLogoName = 6;

// An empty folder stays empty, so it does not turn into the root folder "/".
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Text already at or over the width is returned whole, not cut.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The printer's tab to a column (from 1): blanks up to it, or one blank past it.
std::string TabTo(std::string text, std::size_t column) {
  // For column 30, text of up to 28 characters is filled to 29, so what follows starts in column
  // 30. Text of 29 characters gets one blank, and what follows starts in column 31.
  if (text.size() + 1 < column) return Padded(std::move(text), column - 1);
  return text + " ";
}

// Compares in upper case, so "bears.Jpg" counts as a picture name as well.
bool IsTeamLogoName(const std::string& name) {
  const std::string upper = UpperAscii(name);
  auto ends = [&upper](const char* tail) {
    const std::string t(tail);
    return upper.size() >= t.size() && upper.compare(upper.size() - t.size(), t.size(), t) == 0;
  };
  return ends(".JPG") || ends(".BMP") || ends(".GIF") || ends(".WMF") || ends(".JPEG");
}

}  // namespace

std::vector<int> SortedTeamOrder(const Arr<std::string, 1, kTransferSlot>& names) {
  std::vector<int> order;
  for (int slot = 1; slot <= kMaxTeams; ++slot)
    if (!Trim(names[slot]).empty()) order.push_back(slot);
  // Equal names may change places: with "B" in slots 1 and 2 and "A" in slot 3, the first pass
  // swaps slots 1 and 3 and the result is 3, 2, 1. Another sort could order such teams
  // differently.
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i + 1; j < order.size(); ++j)
      if (names[order[i]] > names[order[j]]) std::swap(order[i], order[j]);
  return order;
}

TeamChoiceForm::TeamChoiceForm(World& w) : w_(w) {
  // The callbacks hold this object's address, which is why the form cannot be copied.
  for (int side = 1; side <= 2; ++side) TeamDir[side].Change = [this, side] { TeamDir_Change(side); };
}

void TeamChoiceForm::Form_Load() {
  const ScreenSize screen = w_.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, 12840, 10170, 0.95);
  Width = scale.Width;
  Height = Width / 1.26;
  for (int side = 1; side <= 2; ++side) {
    SideView& s = Sides[side];
    // Setting the path can run TeamDir_Change, which fills the list and turns the label red. The
    // clearing therefore comes after it, so the window starts out blank.
    TeamDir[side].SetPath(w_.program.LeagueFolder);
    s.TeamList.clear();
    s.TeamOrder.clear();
    s.TeamListIndex = -1;
    ClearRoster(side);
    s.LabelForeColor = kWhite;
    s.LabelBackColor = kBlack;
  }
}

void TeamChoiceForm::Form_Activate() {
  World& w = w_;
  GameState& g = w.game;
  // A folder list set to another folder runs its change, which reads that folder's teams.
  for (int side = 1; side <= 2; ++side) TeamDir[side].SetPath(w.program.LeagueFolder);
  LeagueGamePictureVisible = g.GameKind == "L";
  for (int side = 1; side <= 2; ++side) {
    Sides[side].LogoVisible = false;
    Sides[side].Logo.clear();
  }
  // This is the folder CancelCommand_Click goes back to.
  SavedLeagueFolder = w.program.LeagueFolder;
  Caption = g.GameKind == "E"   ? "Choose teams for an exhibition game."
            : g.GameKind == "S" ? "Choose teams for a scenario game."
                                : "Choose teams for an unscheduled league game.";
  Sides[1].LabelCaption = "Visiting Team";
  Sides[2].LabelCaption = "Home Team";
  w.completion.AutoplayStopAfterGame = "Y";
  g.AutoStepCounter = 0;
  g.AutoStepFired = "N";
  g.ZoomTarget = "N";
  g.GameOverFlag = "N";
  g.GameSetupDone = 0;
  g.GameStarted = "N";
  // Forgets the teams of an earlier visit, so the exhibition and scenario checks in
  // PlayCommand_Click ask for a fresh click on both sides.
  ChosenHomeTeam = 0;
  ChosenVisitingTeam = 0;
  LoadLeague(w);
  // Both lists are filled from the league just loaded. TeamList_Click looks names up in
  // FolderTeamNames instead, which TeamDir_Change fills.
  for (int side = 1; side <= 2; ++side) FillTeamList(side, w.league.CityNames);
  Visible = true;
}

// TeamList and TeamOrder run in parallel: entry i shows the name of slot TeamOrder[i]. They must
// be rebuilt together, or a click would load another team than the one shown.
void TeamChoiceForm::FillTeamList(int side, const Arr<std::string, 1, kTransferSlot>& names) {
  SideView& s = Sides[side];
  s.TeamOrder = SortedTeamOrder(names);
  s.TeamList.clear();
  for (int team : s.TeamOrder) s.TeamList.push_back(RTrim(names[team]));
  s.TeamListIndex = -1;
}

void TeamChoiceForm::ClearRoster(int side) {
  SideView& s = Sides[side];
  s.RosterLines.clear();
  s.RosterBackColor = kWhite;
  s.RosterForeColor = kBlack;
}

void TeamChoiceForm::SetBusy(bool on) {
  BusyPointer = on;
  // The callback is optional, and calling an empty std::function would throw.
  if (Busy) Busy(on);
}

void TeamChoiceForm::TeamDir_Change(int side) {
  World& w = w_;
  SideView& s = Sides[side];
  SetBusy(true);
  ClearRoster(side);
  s.LabelCaption = side == 1 ? "Visiting Team" : "Home Team";
  s.LabelForeColor = kWhite;
  s.LabelBackColor = kRed;
  const std::string saved = w.program.LeagueFolder;
  s.TeamList.clear();
  // Clears the previous folder's names first, so none can remain for a slot the new folder leaves
  // unnamed.
  for (int team = 1; team <= kMaxTeams; ++team) s.FolderTeamNames[team].clear();
  // ReadAllCityNames is given no folder, so the side's folder stands in as the league folder for
  // the length of the read.
  w.program.LeagueFolder = TeamDir[side].Path();
  try {
    ReadAllCityNames(w, s.FolderTeamNames);
  } catch (...) {
    // The folder and the pointer are both put back before the error goes on; otherwise later reads
    // would use the side's folder and the window would look busy for good.
    w.program.LeagueFolder = saved;
    SetBusy(false);
    throw;
  }
  w.program.LeagueFolder = saved;
  for (int team = 1; team <= kMaxTeams; ++team) s.FolderTeamNames[team] = Trim(s.FolderTeamNames[team]);
  FillTeamList(side, s.FolderTeamNames);
  SetBusy(false);
}

void TeamChoiceForm::TeamList_Click(int side, int index) {
  World& w = w_;
  GameState& g = w.game;
  SideView& s = Sides[side];
  // Covers -1, the value for no selection, as well as an index past the end of the list.
  if (index < 0 || static_cast<std::size_t>(index) >= s.TeamOrder.size()) return;
  s.TeamListIndex = index;
  ClearRoster(side);
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  w.scratch.LoopSide = side;
  const int team = s.TeamOrder[static_cast<std::size_t>(index)];
  w.sides[side].SideTeamNumber = team;
  if (team == 0 || s.FolderTeamNames[team].empty()) return;
  (side == 1 ? ChosenVisitingTeam : ChosenHomeTeam) = team;
  w.scratch.TeamNumber = team;
  const bool exhibition = g.GameKind == "E";
  SavedLeagueFolder = w.program.LeagueFolder;
  w.program.LeagueFolder = TeamDir[side].Path();
  try {
    LoadTeam(w);
    LoadSideLineups(w);
    AutofillAllLineups(w);
  } catch (...) {
    // Only an exhibition returns to the league folder here; for the other kinds of game the side's
    // folder stays the current one.
    if (exhibition) w.program.LeagueFolder = SavedLeagueFolder;
    throw;
  }
  if (exhibition) w.program.LeagueFolder = SavedLeagueFolder;

  const TeamRecord& h = w.sides[side].SideTeamHeader;
  std::string text = Trim(h.City.Get());
  // The season year goes in front unless the city already begins with a digit: "Chicago" of 1985
  // becomes "1985 Chicago", while "1985 Chicago" is left alone. A league game adds the record once
  // there is one, such as "  (10-5-1)", without the last figure when there are no ties.
  if (text.empty() || text[0] < '0' || text[0] > '9') text = std::to_string(h.SeasonYear.Get()) + " " + text;
  if (g.GameKind == "L" && h.Wins + h.Losses + h.Ties > 0) {
    text += "  (" + std::to_string(h.Wins.Get()) + "-" + std::to_string(h.Losses.Get());
    if (h.Ties != 0) text += "-" + std::to_string(h.Ties.Get());
    text += ")";
  }
  s.LabelCaption = text + "  ";
  const TeamMiscRecord& misc = w.league.TeamMisc[team];
  s.LabelForeColor = side == 1 ? misc.RoadForeColor : misc.HomeForeColor;
  s.LabelBackColor = side == 1 ? misc.RoadBackColor : misc.HomeBackColor;
  // The roster takes the label's two colors swapped, so it reads as the reverse of the label.
  s.RosterBackColor = s.LabelForeColor;
  s.RosterForeColor = s.LabelBackColor;
  s.ThirdColor = misc.ThirdColor;
  s.LabelFont = Trim(w.league.GamePlans[team].TeamFontName.Get());
  PrintRoster(side);

  // The logo; a league team without a usable one is given its default logo name once.
  int retries = 0;
  // ChooseFieldPicture runs at most once: the first failure raises retries to 1 and may call it,
  // the second raises it to 2 and ends the loop. An exhibition stops at the first failure, and so
  // does a team whose logo name is already "None.jpg".
  while (true) {
    if (DisplayGameTeamsLogo(side) || g.GameKind == "E") break;
    w.scratch.LogoRepairMode = 1;
    ++retries;
    if (Trim(w.league.TeamMisc[team].LogoFile.Get()) == "None.jpg" || retries >= 2) break;
    ChooseFieldPicture(w);
  }
  // Every way out of the loop comes through here, so the repair mode does not stay on for later
  // picture choices.
  w.scratch.LogoRepairMode = 0;
  if (exhibition) w.program.LeagueFolder = SavedLeagueFolder;
}

void TeamChoiceForm::PrintRoster(int side) {
  const World& w = w_;
  const Side& s = w.sides[side];
  std::vector<std::string>& lines = Sides[side].RosterLines;
  lines = {"", "", TabTo("     Offense", kRosterTabColumn) + "    Defense"};
  auto name = [&s](int player) {
    // A lineup slot without a valid player prints a blank name, which also keeps the number from
    // indexing outside the roster.
    if (player < 1 || player > kPlayersPerTeam) return std::string(" ");
    return s.PlayerFirstName[player] + " " + s.PlayerLastName[player];
  };
  for (int slot = 1; slot <= 11; ++slot) {
    std::string line = " " + Padded(w.program.Formations.OffenseSlotPositions[1][slot].Str(), 4) + name(s.OffenseLineups[1][slot]);
    // The offense half is padded to the tab column first, so the defense half lines up; a long
    // offense name pushes it right by one blank instead of being cut.
    line = TabTo(std::move(line), kRosterTabColumn) + Padded(w.program.Formations.DefenseSlotPositions[1][slot].Str(), 4) +
           name(s.DefenseLineups[1][slot]);
    lines.push_back(std::move(line));
  }
}

bool TeamChoiceForm::DisplayGameTeamsLogo(int side) {
  World& w = w_;
  SideView& s = Sides[side];
  // Hidden before any check, so every early return leaves the side without a logo rather than with
  // the previous team's.
  s.LogoVisible = false;
  s.Logo.clear();
  const int team = w.sides[side].SideTeamNumber;
  if (team < 1 || team > kMaxTeams) return false;
  const std::string name = Trim(w.league.TeamMisc[team].LogoFile.Get());
  if (!IsTeamLogoName(name) || !IsBareName(name)) return false;
  // In an exhibition TeamList_Click has already put the league folder back, so a side from any
  // other folder gets no logo. The slash is added because the folder list's path ends in one.
  if (w.game.GameKind == "E" && TeamDir[side].Path() != WithSlash(w.program.LeagueFolder)) return false;
  // Probed by its length only: a missing file reads as empty and is never created.
  const std::string path = w.program.TeamLogoFolder + name;
  if (FileLengthOrZero(path) < kSmallestTeamLogo) return false;
  if (name.size() < kShortestTeamLogoName) return false;
  s.Logo = path;
  s.LogoVisible = true;
  return true;
}

GameLaunch TeamChoiceForm::PlayCommand_Click() {
  World& w = w_;
  GameState& g = w.game;
  g.PlayoffGameNumber = 0;
  LoadSetup(w);
  w.screen.GameSetupCancelled = 0;
  // Differing folders matter only in an exhibition; any other kind of game gives "N".
  CrossFolderGame = g.GameKind == "E" && TeamDir[1].Path() != TeamDir[2].Path() ? "Y" : "N";
  // The choice is checked before the game is prepared, so a side without a team never reaches
  // the preparation; a refused choice leaves the game in progress until Cancel.
  g.GameInProgress = "Y";
  auto refuse = [&w](const char* text) {
    w.services.Prompt->Tell(text, kInvalidGameTitle);
    return GameLaunch::NotStarted;
  };
  if (g.GameKind == "E" || g.GameKind == "S") {
    // Teams of two folders may share a number, so only a side without a chosen team is
    // refused; a side's team from an earlier game does not count as chosen.
    if (ChosenVisitingTeam == 0 || ChosenHomeTeam == 0) return refuse(kSelectTwoTeamsText);
  } else {
    // A league game takes the teams from the sides themselves, not from the clicks recorded since
    // the window opened, and so has to check that each number names a team of this league.
    ChosenVisitingTeam = w.sides[1].SideTeamNumber;
    ChosenHomeTeam = w.sides[2].SideTeamNumber;
    auto missing = [&w](int team) {
      return team < 1 || team > kMaxTeams || Trim(w.league.CityNames[team]).empty();
    };
    if (missing(ChosenVisitingTeam) || missing(ChosenHomeTeam)) return refuse(kSelectTwoTeamsText);
    // The same number means the same team here because both sides belong to one league; in an
    // exhibition it may be two teams from two folders.
    if (ChosenVisitingTeam == ChosenHomeTeam) return refuse(kTeamsMustDifferText);
  }

  g.SkipGameDisplay = "N";
  PrepareGame(w);
  if (g.GameKind == "E")
    for (int side = 1; side <= 2; ++side) g.ExhibitionTeamFolders[side] = TeamDir[side].Path();
  g.GameInProgress = "Y";
  g.ComputerBothDefenses = "N";
  g.ComputerBothOffenses = "N";
  g.QuarterPoints.Clear();
  g.Score.Clear();
  w.play.OffenseTempo = 0;
  g.CallingContext = "GAME";
  g.GameDoneProcessed = "N";

  g.GameInProgress = "Y";
  SavedLeagueFolder = w.program.LeagueFolder;
  // Both teams are loaded afresh after PrepareGame, each exhibition side from its own folder, so
  // the game does not rely on what the clicks had loaded.
  for (int side = 1; side <= 2; ++side) {
    w.scratch.LoopSide = side;
    if (g.GameKind == "E") w.program.LeagueFolder = TeamDir[side].Path();
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    try {
      LoadTeam(w);
      LoadSideLineups(w);
      AutofillAllLineups(w);
    } catch (...) {
      w.program.LeagueFolder = SavedLeagueFolder;
      throw;
    }
  }
  w.program.LeagueFolder = SavedLeagueFolder;
  const long park = w.sides[2].SideTeamHeader.HomePark;
  // The home team's park decides where the game is played. A number below 1 becomes 1, so a team
  // with park 0 plays in park 1.
  g.GameParkNumber = park < 1 ? 1 : park;
  ComputePointSpread(w);
  w.scratch.LoopSide = 1;
  w.screen.LineupPlatoon = "O";
  const RecordFile parks(w.program.ProgramFolder + kParksFileName, kParkRecordLength, RecordFile::Mode::Read);
  parks.Read(g.GameParkNumber, g.GamePark);
  // A cancelled setup returns with this window still visible; it is hidden only once the game is
  // about to start.
  if (!ShowPreGameWindows(w)) return GameLaunch::SetupCancelled;
  Visible = false;
  return StartGameAfterSetup(w);
}

void TeamChoiceForm::CancelCommand_Click() {
  World& w = w_;
  w.game.GameInProgress = "N";
  w.windows.NewsNeedsRefresh = "Y";
  // The folder must be restored before LoadSetup and LoadLeague, so that they work with the league
  // the user came from. An empty saved folder means none was recorded, and the current one is
  // kept.
  if (!SavedLeagueFolder.empty()) w.program.LeagueFolder = SavedLeagueFolder;
  LoadSetup(w);
  LoadLeague(w);
  Visible = false;
}

}  // namespace tf
