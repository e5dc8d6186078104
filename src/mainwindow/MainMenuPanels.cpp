// The dashboard's leader panel, games lists, logos and clicks: the main window paints the
// panel chosen in LeaderPictureList over the tables of the last reload, lists the played and
// the coming games under the standings, and opens what a clicked label names (a team's roster,
// a player's card, a game's box score). A click whose window this program does not have yet
// beeps and does nothing else.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/loading/LoadTeam.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/ReportSeam.h"
#include "season/SavedBoxText.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Paints the main window's leader panel and games lists, places the logos and answers clicks on
// what was painted. The painting methods work from label positions in Slab, so the standings
// labels must be laid out first, and BuildScenes then gathers the finished labels, frames and
// pictures. A click on a scene goes by the label's stored index to its own handler, where the
// label's kind and number decide whether a roster, a player card or a box score opens. The opening
// methods share the world's scratch fields and side 1, which are filled in before LoadTeam runs.
constexpr const char* kPanelCaptions[] = {"Snapshot", "Passing", "Rushing", "Receiving", "Defense", "Special Teams",
                                          "Team Statistics"};
// List positions 0 to 6 are the fixed panels, so the first team sits at position 7. The code below
// subtracts 6 from a position to get a team index that starts at 1.
constexpr int kFixedPanels = 7;
constexpr int kWeeks = 50;
// Only schedule entries 1 to 3900 are looked at for either list; a game with a higher number is
// not shown even if its week qualifies.
constexpr long kMostListedGames = 3900;

// A title the paint decorates: heading colours, a caption that spells no number and is
// longer than 4 characters, and not right after a label showing a positive number.
bool IsTitle(const Control& label, const Control* previous, long back, long fore) {
  if (label.BackColor != back || label.ForeColor != fore) return false;
  // The length test runs on the trimmed caption, so a blank or short heading of four characters
  // such as "Pts." stays plain.
  if (Val(label.Caption) != 0 || Trim(label.Caption).size() <= 4) return false;
  // A label after a positive number is taken as part of that number's row, not as a title. The
  // first label has no predecessor and passes.
  return previous == nullptr || Val(previous->Caption) <= 0;
}

// A played game's score text "vv-hh": the visitor's points are its leading number (at most
// two digits), the home points its last two characters without a leading hyphen.
std::pair<std::string, std::string> Scores(const std::string& text) {
  // Worked example: "21-7" gives visitor "21"; the last two characters are "-7", which lose the
  // hyphen and give home "7". "7-14" gives "7" and "14".
  std::string visitor;
  for (char c : text) {
    if (c < '0' || c > '9' || visitor.size() == 2) break;
    visitor += c;
  }
  std::string home = text.size() >= 2 ? text.substr(text.size() - 2) : text;
  if (!home.empty() && home.front() == '-') home.erase(0, 1);
  return {visitor, Trim(home)};
}

}  // namespace

void MainMenuForm::PaintLeaderPanel() {
  World& w = w_;
  // 1. The remembered panel, or the snapshot when the list no longer has it.
  int choice = w.program.BBsetup.LeaderPanelChoice;
  // With 39 entries a stored choice of 45 falls back to 0. The corrected value is written back to
  // the setup in memory, so later paints start from a valid choice.
  if (choice >= static_cast<int>(LeaderPictureList.Items.size())) choice = 0;
  w.program.BBsetup.LeaderPanelChoice = static_cast<std::uint8_t>(choice);
  LeaderPictureList.ListIndex = choice;
  // An empty list still leaves choice at 0, which is no valid entry, so the text is then taken
  // from the fixed captions.
  LeaderPictureList.Text = choice < static_cast<int>(LeaderPictureList.Items.size())
                               ? LeaderPictureList.Items[static_cast<std::size_t>(choice)]
                               : std::string(kPanelCaptions[0]);
  // 3. The panel of the entry; any entry after the fixed ones is a team.
  LeaderPanelFrame frame;
  frame.W = Picture2.Width;
  frame.H = Picture2.Height;
  // The panel takes its origin from the first standings label, in whole units, so both halves of
  // the dashboard start at the same height.
  frame.X0 = std::floor(Slab[1].Left);
  frame.Y0 = std::floor(Slab[1].Top);
  frame.LeaderPictureList = LeaderPictureList;
  LeaderPanels panels(w, News, Leader, frame);
  // False means the text is no fixed panel's caption, and the entry is then tried as a team.
  if (!panels.DisplayByCaption(LeaderPictureList.Text)) {
    // Position 7 gives k = 1, the first team. A position below 6 wraps to a huge unsigned value
    // and fails the upper test, and position 6 gives 0 and fails the lower one.
    const std::size_t k = static_cast<std::size_t>(choice - 6);
    if (k >= 1 && k < News.TeamsByCity.size()) {
      const int team = News.TeamsByCity[k];
      // LoadTeam is handed only the world, so team and side must be set before the call. The team
      // number left in scratch is also what BuildScenes attaches to the team label.
      w.scratch.TeamNumber = team;
      w.scratch.LoopSide = 1;
      w.sides[1].SideTeamNumber = team;
      LoadTeam(w);
      panels.DisplaySnapShotFavoriteTeam();
    }
  }
  // 4. Titles of the fixed panels decorated; every label used shown.
  Leader.LeaderLabelCount = std::min(Leader.LeaderLabelCount, kLeaderPoolLabels);
  const long back = w.windows.PanelHeaderBackColor;
  const long fore = w.windows.PanelHeaderForeColor;
  for (int k = 1; k <= Leader.LeaderLabelCount; ++k) {
    Control& label = Leader.Llab[k];
    // Team panels are left undecorated. The label before is passed along because IsTitle needs it
    // to tell a heading from a row's text.
    if (choice < kFixedPanels && IsTitle(label, k > 1 ? &Leader.Llab[k - 1] : nullptr, back, fore))
      label.Caption = "--- " + label.Caption + " ---";
  }
  for (int k = 1; k <= Leader.LeaderLabelCount; ++k) Leader.Llab[k].Visible = true;
}

// Rebuilds both lists from the schedule and puts them under the lowest standings label. Each row
// pushed is matched by a push of its schedule number, which the click handlers look up by row.
void MainMenuForm::PaintGamesLists() {
  World& w = w_;
  const double W1 = Picture1.Width;
  const double H1 = Picture1.Height;
  double lowest = 0;
  for (int i = 1; i <= SlabCount; ++i) lowest = std::max(lowest, Slab[i].Top);
  const double line = Slab[1].Height;
  RecentGamesRows.clear();
  UpcomingGamesRows.clear();
  // Entry 0 is a placeholder, so that grid rows counted from 1 index the numbers directly.
  RecentGameNumbers.assign(1, 0);
  UpcomingGameNumbers.assign(1, 0);
  // Two free lines are needed below the standings. With the lowest label at 6000, a line of 240
  // and a height of 6400, 6480 is too much and both grids hide. The lists were emptied before
  // this, so no old row can be clicked.
  if (lowest + 2 * line > H1) {
    RecentGamesGrid.Visible = UpcomingGamesGrid.Visible = false;
    return;
  }
  // The right edge falls at 49 percent of the width plus 10, just short of the second grid, which
  // starts at 51 percent.
  RecentGamesGrid.Width = W1 * 0.49 - Slab[1].Left + 10;
  RecentGamesGrid.Left = Slab[1].Left;
  RecentGamesGrid.Top = lowest + 1.8 * line;
  double bottom = H1 - 200;
  if (StandingsScroll.Visible) bottom -= 2 * StandingsScroll.Height;
  // The grid keeps a height of at least 200 even where the space above the scroll bar is smaller,
  // and may then reach past that limit.
  RecentGamesGrid.Height = std::max(200.0, bottom - RecentGamesGrid.Top);
  RecentGamesGrid.Caption = "Recent Games";
  RecentGamesGrid.BackColor = kWhite;
  RecentGamesGrid.ForeColor = kBlack;
  // The second grid takes over size, place and colours, so shared settings belong before this line
  // and its own after it.
  UpcomingGamesGrid = RecentGamesGrid;
  UpcomingGamesGrid.Caption = "Upcoming Games";
  UpcomingGamesGrid.Left = 0.51 * W1;

  const League& league = w.league;
  const long games = std::min(league.SkedGameCount, kMostListedGames);
  auto city = [&](int team) { return team >= 1 && team <= kMaxTeams ? Trim(league.CityNames[team]) : std::string(); };
  auto weekText = [](int week) { return fmt::format("Week {:>2}", week); };
  // Weeks and game numbers both run downward, so the latest week comes first and, within a week,
  // the highest schedule number. A game whose week lies outside 1 to 50 is not listed.
  for (int week = kWeeks; week >= 1; --week) {
    for (long g = games; g >= 1; --g) {
      const ScheduleGameRecord& game = league.Schedule[g];
      if (game.Week != week || game.Status.View() != "P") continue;
      const auto [visitor, home] = Scores(game.ScoreText.Get());
      RecentGamesRows.push_back({weekText(week), " " + city(game.VisitorTeam) + " " + visitor + " " + city(game.HomeTeam) +
                                                     " " + home});
      RecentGameNumbers.push_back(g);
    }
  }
  auto record = [&](int team) -> std::string {
    if (team < 1 || team > kMaxTeams) return {};
    const TeamRecord& h = league.TeamHeaders[team];
    // A team that has not played gets no brackets at all. Otherwise 3 wins and 1 loss give "
    // (3-1)", and 2 ties make it " (3-1-2)".
    if (h.Wins + h.Losses + h.Ties == 0) return {};
    std::string r = " (" + TrimStr(h.Wins.Get()) + "-" + TrimStr(h.Losses.Get());
    if (h.Ties != 0) r += "-" + TrimStr(h.Ties.Get());
    return r + ")";
  };
  // Within a week, games of weekday 4 to 7 come before those of 0 to 3. A weekday value not in
  // this table would drop the game from the list.
  static constexpr int kWeekdayOrder[] = {4, 5, 6, 7, 0, 1, 2, 3};
  for (int week = 1; week <= kWeeks; ++week) {
    for (int day : kWeekdayOrder) {
      for (long g = 1; g <= games; ++g) {
        const ScheduleGameRecord& game = league.Schedule[g];
        const std::string status(game.Status.View());
        // Only the statuses "U" and "N" count as still to come; within one day the games keep
        // schedule order.
        if (game.Week != week || game.Weekday != day || (status != "U" && status != "N")) continue;
        UpcomingGamesRows.push_back({weekText(week), city(game.VisitorTeam) + record(game.VisitorTeam) + " @ " +
                                                         city(game.HomeTeam) + record(game.HomeTeam)});
        UpcomingGameNumbers.push_back(g);
      }
    }
  }
  RecentGamesGrid.Visible = UpcomingGamesGrid.Visible = true;
}

// Gathers what was painted into two scenes, each label with the name and index by which a click
// finds its handler. It has to run after the painting, since it goes by the current label counts
// and Visible flags.
void MainMenuForm::BuildScenes() {
  StandingsScene = LabelScene{};
  StandingsScene.Width = Picture1.Width;
  StandingsScene.Height = Picture1.Height;
  for (int i = 1; i <= SlabCount; ++i)
    StandingsScene.Labels.push_back({Slab[i], "Slab", i, SlabKind[i], SlabNumber[i]});
  for (int i = 1; i <= 20; ++i)
    if (StandingsBorder[i].Visible) StandingsScene.Frames.push_back(StandingsBorder[i]);
  for (int d = 1; d <= kDivisionCount; ++d)
    if (DivisionLeaderImage[d].Visible) StandingsScene.Pictures.push_back(DivisionLeaderImage[d]);

  LeaderScene = LabelScene{};
  LeaderScene.Width = Picture2.Width;
  LeaderScene.Height = Picture2.Height;
  for (int i = 1; i <= Leader.LeaderLabelCount; ++i)
    LeaderScene.Labels.push_back({Leader.Llab[i], "Llab", i, Leader.LeaderLabelKind[i], Leader.LeaderLabelNumber[i]});
  // The name given here must match the one tested in LeaderScene_Click, or the click is ignored.
  // The accent line below has no handler there and so does nothing when clicked.
  if (Leader.TeamLabel.Visible)
    LeaderScene.Labels.push_back({Leader.TeamLabel, "TeamLabel", 0, 1, w_.scratch.TeamNumber});
  if (Leader.PlayoffModuleLabel.Visible)
    LeaderScene.Labels.push_back({Leader.PlayoffModuleLabel, "PlayoffModuleLabel", 0, 0, 0});
  if (Leader.TeamAccentLine.Visible) LeaderScene.Labels.push_back({Leader.TeamAccentLine, "TeamAccentLine", 0, 0, 0});
  for (int i = 1; i <= kLeaderBorders; ++i)
    if (Leader.LeaderBorder[i].Visible) LeaderScene.Frames.push_back(Leader.LeaderBorder[i]);
  for (int i = 1; i <= kLeaderImages; ++i)
    if (Leader.LeaderImage[i].Visible) LeaderScene.Pictures.push_back(Leader.LeaderImage[i]);
  if (Leader.TeamImage.Visible) LeaderScene.Pictures.push_back(Leader.TeamImage);
}

void MainMenuForm::DisplayLeagueLogo() {
  World& w = w_;
  const double side = KavrelImageShape.Height;
  // Both images are cleared and hidden first, so each early return below leaves no logo of an
  // earlier league on show.
  for (Control& image : LeagueLogoImage) {
    image.Picture.clear();
    image.Width = image.Height = side;
    image.Top = KavrelImageShape.Top;
    image.Visible = false;
  }
  // The two images flank the centre shape with a gap of 5 percent of their side: 1.05 sides to the
  // left less one side of width leaves 0.05.
  LeagueLogoImage[0].Left = KavrelImageShape.Left - 1.05 * side;
  LeagueLogoImage[1].Left = KavrelImageShape.Left + KavrelImageShape.Width + 0.05 * side;
  // A logo named by the league's rules is a bare name of the logo folder.
  const std::string name = Trim(w.league.LeagueRules.LeagueLogoFile.Get());
  if (name.empty()) return;
  const std::optional<std::string> path = BareNameInside(w.program.TeamLogoFolder, name);
  if (!path || !w.services.Pictures->CanShow(ResolveNoCase(*path))) return;
  for (Control& image : LeagueLogoImage) {
    image.Picture = ResolveNoCase(*path);
    image.Visible = true;
  }
}

// Places the logo of the team in LoopTeam for CurrentDivision. It depends on the caller's running
// state: the label it aligns with is the sixth from the end, so it must run before further labels
// are added.
void MainMenuForm::DisplayDivisionLeaderImage() {
  World& w = w_;
  DivisionLeaderTeam = LoopTeam;
  // Label numbers start at 1, so at least six must exist for SlabCount - 5 to name one.
  if (CurrentDivision < 1 || CurrentDivision > kDivisionCount || SlabCount < 6) return;
  Control& image = DivisionLeaderImage[CurrentDivision];
  const Control& nameLabel = Slab[SlabCount - 5];
  image.Height = image.Width = 1.5 * Slab[1].Height;
  image.Left = nameLabel.Left;
  image.Top = nameLabel.Top - image.Height;
  // Hidden and emptied before the checks, so a team without a usable logo shows nothing rather
  // than the previous picture.
  image.Visible = false;
  image.Picture.clear();
  if (LoopTeam < 1 || LoopTeam > kMaxTeams) return;
  const std::string stored = w.league.TeamMisc[LoopTeam].LogoFile.Get();
  const std::string name = Trim(stored);
  const std::string upper = UpperAscii(name);
  auto endsWith = [&](const char* ext) {
    const std::string e(ext);
    return upper.size() >= e.size() && upper.compare(upper.size() - e.size(), e.size(), e) == 0;
  };
  if (!(endsWith(".JPG") || endsWith(".BMP") || endsWith(".GIF") || endsWith(".WMF") || endsWith(".JPEG"))) return;
  // The name needs six characters with its extension: "A.JPG" is refused, "AB.GIF" passes. The
  // leading blank is looked for in the stored text, as the trimmed name no longer has it.
  if (name.size() < 6 || stored.front() == ' ') return;
  const std::optional<std::string> path = BareNameInside(w.program.TeamLogoFolder, name);
  if (!path) return;
  const std::string file = ResolveNoCase(*path);
  // A missing file counts as length 0 and is dropped by the same test as one too short to be a
  // picture.
  if (FileLengthOrZero(file) < 50) return;
  image.Picture = file;
  image.Visible = true;
}

// ---- Clicks ------------------------------------------------------------------------------

bool MainMenuForm::WindowMissing(FormId form) {
  if (w_.services.Windows.Has(form)) return false;
  w_.services.Prompt->Beep();
  return true;
}

void MainMenuForm::OpenRoster(int team) {
  World& w = w_;
  // The range is tested first, so a number that names no team stays silent and only a missing
  // window beeps.
  if (team < 1 || team > kMaxTeams || WindowMissing(FormId::ROSTERFORM)) return;
  w.game.GameStarted = "N";
  w.game.CallingContext = "ROSTER";
  w.scratch.TeamNumber = team;
  w.scratch.LoopSide = 1;
  w.sides[1].SideTeamNumber = team;
  LoadTeam(w);
  Open(FormId::ROSTERFORM);
}

void MainMenuForm::OpenPlayerCard(long n) {
  World& w = w_;
  // Players are numbered from 1, and the same number indexes both the master record and the slot
  // within the team.
  if (n < 1 || n > News.Players.LeaguePlayerCount) return;
  const auto i = static_cast<std::size_t>(n);
  const int team = News.Players.LeaguePlayerMasters[i].PlayerTeam;
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = team;
  w.sides[1].SideTeamNumber = team;
  // The free-agent team and a slot without a team open nothing.
  if (team < 1 || team > kMaxTeams - 1) return;
  if (WindowMissing(FormId::PLAYERFORM)) return;
  LoadTeam(w);
  w.scratch.PlayerIndex = News.Players.LeaguePlayerSlot[i];
  w.windows.SelectedPlayer = News.Players.LeaguePlayerSlot[i];
  w.scratch.SkipNextSetNews = 1;
  // The flag is up only while Open runs and is taken down straight after, so a card opened another
  // way does not see it.
  w.windows.PlayerCardSinglePlayer = 1;
  Open(FormId::PLAYERFORM);
  w.windows.PlayerCardSinglePlayer = 0;
}

void MainMenuForm::Slab_Click(int index) {
  World& w = w_;
  if (w.game.GameInProgress == "Y" || index < 1 || index > SlabCount) return;
  w.windows.DatabaseLoaded = 0;
  // The kind tells what the label's number means: for 1 a team, for 3 a game. Other labels are
  // plain text.
  switch (SlabKind[index]) {
    case 1:
      OpenRoster(static_cast<int>(SlabNumber[index]));
      break;
    case 3: {
      const long number = SlabNumber[index];
      w.scratch.LoopGame = number;
      if (w.league.LeagueRules.IsPlayoffLeague == 1) {
        // In a playoff league the number is the box file's own and no teams are passed;
        // OpenBoxScore takes them from the sides. In other leagues it is a schedule entry, which
        // supplies box number, marker and teams.
        OpenBoxScore(number, true, 2005, 0, 0);
      } else if (number >= 1 && number <= w.league.SkedGameCount) {
        const ScheduleGameRecord& game = w.league.Schedule[number];
        OpenBoxScore(game.BoxScoreNumber, false, game.FormatMarker, game.VisitorTeam, game.HomeTeam);
      }
      break;
    }
    default:
      break;
  }
  BusyPointer = false;
}

void MainMenuForm::Llab_Click(int index) {
  if (w_.game.GameInProgress == "Y" || index < 1 || index > Leader.LeaderLabelCount) return;
  switch (Leader.LeaderLabelKind[index]) {
    case 1:
      OpenRoster(static_cast<int>(Leader.LeaderLabelNumber[index]));
      break;
    case 2:
      OpenPlayerCard(Leader.LeaderLabelNumber[index]);
      break;
    default:
      break;
  }
}

// The eight-group leader list these labels were meant for is never built: a click only keeps
// the next reload from running.
void MainMenuForm::LeaderLabel_Click(int) {
  if (w_.program.BBsetup.LeadersOff == 1 || w_.game.GameInProgress == "Y") return;
  w_.scratch.SkipNextSetNews = 1;
}

void MainMenuForm::TeamLabel_Click() {
  if (w_.game.GameInProgress == "Y") return;
  // The same shift by 6 as in PaintLeaderPanel; on a fixed panel the result fails the range test
  // and the click does nothing.
  const std::size_t k = static_cast<std::size_t>(LeaderPictureList.ListIndex - 6);
  if (k >= 1 && k < News.TeamsByCity.size()) OpenRoster(News.TeamsByCity[k]);
}

void MainMenuForm::PlayoffModuleLabel_Click() {
  if (w_.game.GameInProgress == "Y") return;
  if (!WindowMissing(FormId::FbPlayoffPicture)) Open(FormId::FbPlayoffPicture);
}

void MainMenuForm::RecentGamesGrid_Click(int row) {
  World& w = w_;
  RecentGamesRow = row;
  // Row 0 and rows past the end are refused. With the grid hidden the list holds just its
  // placeholder, so no row passes.
  if (w.game.GameInProgress == "Y" || row < 1 || static_cast<std::size_t>(row) >= RecentGameNumbers.size()) return;
  const long g = RecentGameNumbers[static_cast<std::size_t>(row)];
  if (g < 1 || g > w.league.SkedGameCount) return;
  w.scratch.LoopGame = g;
  ScheduleGameRecord& game = w.league.Schedule[g];
  // The entry is held by reference, so a marker of 2010 becomes 2005 in the loaded schedule
  // itself, not just for this call.
  if (game.FormatMarker > 2005) game.FormatMarker = 2005;
  w.scratch.SkipNextSetNews = 1;
  OpenBoxScore(game.BoxScoreNumber, false, game.FormatMarker, game.VisitorTeam, game.HomeTeam);
}

void MainMenuForm::UpcomingGamesGrid_DblClick(int row) {
  if (w_.game.GameInProgress == "Y" || row < 1 || static_cast<std::size_t>(row) >= UpcomingGameNumbers.size()) return;
  const long g = UpcomingGameNumbers[static_cast<std::size_t>(row)];
  if (g < 1 || g > w_.league.SkedGameCount) return;
  Run(ProcId::StartUpcomingGame, std::to_string(g));
}

void MainMenuForm::StandingsScroll_Change(int value) {
  StandingsScrollValue = value;
  // The position is stored one higher than the scroll value, so the top position 0 is kept as 1.
  w_.league.LeagueRules.StandingsScrollPos = static_cast<std::uint8_t>(value + 1);
  SaveRules(w_);
  PaintNews();
}

void MainMenuForm::LeaderPictureList_Click(int position) {
  LeaderPictureList.ListIndex = position;
  // PaintLeaderPanel reads the panel from this stored choice and not from the list, so it must be
  // set before repainting. A position of -1, no selection, is stored as 0.
  w_.program.BBsetup.LeaderPanelChoice = static_cast<std::uint8_t>(std::max(0, position));
  SaveSetup(w_);
  PaintNews();
}

void MainMenuForm::StandingsScene_Click(std::size_t i) {
  // Scene entries count from 0 and labels from 1, so the label's own index is passed on rather
  // than i.
  if (i < StandingsScene.Labels.size()) Slab_Click(StandingsScene.Labels[i].Index);
}

void MainMenuForm::LeaderScene_Click(std::size_t i) {
  if (i >= LeaderScene.Labels.size()) return;
  const SceneLabel& label = LeaderScene.Labels[i];
  if (label.Name == "Llab")
    Llab_Click(label.Index);
  else if (label.Name == "TeamLabel")
    TeamLabel_Click();
  else if (label.Name == "PlayoffModuleLabel")
    PlayoffModuleLabel_Click();
}

// A game's box score in the report viewer: its text lines written to the report work file up
// to the first line beginning "GAME", the game's teams loaded into sides 1 and 2.
void MainMenuForm::OpenBoxScore(long boxNumber, bool playoffFile, long marker, int visitor, int home) {
  World& w = w_;
  // Without a report viewer the call ends here, before any shared state is touched.
  if (!w.services.Reports) {
    w.services.Prompt->Beep();
    return;
  }
  w.completion.BoxFileName = (playoffFile ? "BOX" : "Box") + TrimStr(boxNumber) + ".box";
  const std::optional<std::string> path = BareNameInside(w.program.LeagueFolder, w.completion.BoxFileName);
  if (!path) return;
  const std::string file = ResolveNoCase(*path);
  w.report.WorkFilePath = file;
  // A box file that is missing reads as an empty box score; nothing is created.
  std::vector<std::uint8_t> bytes;
  if (FileLengthOrZero(file) > 0) bytes = ReadWholeFile(file);
  const std::vector<std::string> lines = ReadSavedBoxLines(w, bytes, marker, BoxLayoutRule::Marked);
  // The sides are read after the box lines, and before the loop below overwrites them; the teams
  // passed in are ignored for a playoff file.
  if (playoffFile) {
    visitor = w.sides[1].SideTeamNumber;
    home = w.sides[2].SideTeamNumber;
  }
  ReturnToProgramFolder(w);
  WriteSavedBoxReport(w, lines);
  for (const auto& [side, team] : {std::pair{1, visitor}, std::pair{2, home}}) {
    // A number that is no team leaves that side as it was.
    if (team < 1 || team > kMaxTeams) continue;
    w.scratch.TeamNumber = team;
    w.scratch.LoopSide = side;
    w.sides[side].SideTeamNumber = team;
    LoadTeam(w);
  }
  // The loop can end on side 2, so side 1 is made current again before the report is shown.
  w.scratch.LoopSide = 1;
  w.report.ReportScrolling = 0;
  w.report.ReportKind = "BOXSCORE";
  ShowReportFile(w);
}

}  // namespace tf
