// The team reports window's frame: layout, activation, the team list and its title, the game
// list with each played game's box score, the real-life or replay choice, the tabs, the wheel
// scrolling of the text grid, and Exit.

#include <algorithm>
#include <cstring>

#include "data/Folders.h"
#include "data/Setup.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/loading/LoadTeam.h"
#include "game/rosters/Lineups.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/Sort.h"
#include "support/TextLines.h"
#include "teamreports/ReportFigures.h"
#include "teamreports/TeamReports.h"

namespace tf {

using namespace teamreports;

// Lays out the team reports window and keeps its lists, title and page in step with the team
// chosen. Selecting a team row is the central path: TeamList_Click loads the team into side 1,
// then its lineups, games and title, and ends by drawing the page through DisplayTeam2007. The
// chosen team lives in the World's TeamNumber and in side 1, which other code also overwrites, so
// the methods that open the report viewer save the number first and put it back afterwards.
// Form_Load sets the layout that Form_Activate relies on; Form_Activate rebuilds the team list
// unless SkipActivateTeamReports asks for the short return. The order of the captions is the order
// of the page numbers.
const std::array<const char*, 13> TeamReportsForm::kTabCaptions = {
    "Players",  "Team",      "Roster",           "Salaries",           "QB Analysis",     "Rushing Analysis",
    "Receiving Analysis", "Blocking", "Penalties", "Offense Analysis", "Formation Analysis", "Offensive Depth",
    "Defensive Depth"};

namespace {

constexpr const char* kNotAvailable = "This boxscore is not available!";
constexpr const char* kNotFound = "File not found!";

// A number as the print statement writes it without a format, blank for its sign.
std::string Signed(long v) { return Str(v); }

}  // namespace

TeamReportsForm::TeamReportsForm(World& w) : w_(w) {
  for (int n = 1; n <= kStatGrids; ++n) StatGrid[n].Visible = StatHeaderGrid[n].Visible = false;
}

// ---- Load and layout ------------------------------------------------------------------------

void TeamReportsForm::Form_Load() {
  Tab = 0;
  TeamImage[0].Picture.clear();
  TeamImage[1].Picture.clear();
  // This list sits far off the window and is never meant to be read: its selection moves with the
  // wheel, and WheelList_Click compares it with the last one to learn the direction.
  WheelList.Items.clear();
  for (int i = 0; i <= 100; ++i) WheelList.Items.push_back(std::to_string(i));
  WheelList.Left = WheelList.Top = -9999;
  WheelList.ListIndex = 0;
  // A stored value of 1 means the replay; any other value selects the real-life line. The option
  // clicks write the same field.
  const bool replay = w_.program.BBsetup.TeamReportsStatLine == 1;
  Option1.Checked = !replay;
  Option2.Checked = replay;

  // The design layout.
  PlaceControl(Label1, 5040, 45, 12615, 375);
  Label1.Caption = "Select Team To View";
  Label1.Alignment = TextAlign::Center;
  Label1.FontSize = 12;
  Label1.FontBold = true;
  // The logo in the custom report's frame, right of the "Player Stats" frame and above the boxes.
  PlaceControl(TeamImage[2], 3650, 7040, 1200, 820);
  PlaceControl(TeamList, 45, 45, 4920, 2730);
  PlaceControl(BOXSCORELIST, 45, 2790, 4920, 3870);
  BOXSCORELIST.ToolTip = " Click to view box score. ";
  PlaceControl(STATtab, 5040, 450, 12585, 10005);
  PlaceControl(TextGrid, 5130, 1035, 6630, 9330);
  TextGrid.FontSize = 7;  // the roster's widest lines fit the page's width
  PlaceControl(StatPicture, 6660, 2925, 10815, 4920);
  PlaceControl(StatPictureList, 7110, 135, 1050, 1230);
  StatPictureList.Items = {"Offense", "Defense", "Special", "Injuries"};
  PlaceControl(Frame2, 45, 6750, 4935, 3675);
  Frame2.Caption = "Custom Team Report";
  PlaceControl(Frame1, 45 + 1890, 6750 + 270, 1590, 870);
  Frame1.Caption = "Player Stats";
  // Controls in a frame are placed in window coordinates, the frame's corner plus an offset:
  // Frame1 starts at 45 + 1890 = 1935, so this option starts at 2055. The frame must therefore be
  // placed before them.
  PlaceControl(Option1, Frame1.Left + 120, Frame1.Top + 240, 915, 255);
  Option1.Caption = "Real";
  PlaceControl(Option2, Frame1.Left + 135, Frame1.Top + 540, 1335, 255);
  Option2.Caption = "Replay";
  PlaceControl(Frame3, 45 + 135, 6750 + 270, 1590, 870);
  Frame3.Caption = "View";
  PlaceControl(ViewOneOption, Frame3.Left + 90, Frame3.Top + 240, 1440, 255);
  ViewOneOption.Caption = "One Team";
  ViewOneOption.Checked = true;
  PlaceControl(ViewAllOptions, Frame3.Left + 90, Frame3.Top + 540, 1425, 255);
  ViewAllOptions.Caption = "All Teams";
  struct Box {
    CheckControl* Check;
    const char* Caption;
    double Left, Top, Width;
  };
  const Box boxes[] = {
      {&Check1, "Player Stats", 180, 1215, 1635},         {&Check2, "Team Stats", 180, 1485, 1410},
      {&Check4, "Roster", 180, 1755, 1140},               {&SALARYCheck, "Salaries", 180, 2025, 1320},
      {&QBANALYSIScheck, "QB Analysis", 2205, 1215, 1455}, {&RECANALYSISCheck, "Rec Analysis", 2205, 1485, 1635},
      {&RUNANALYSISCheck, "Run Analysis", 2205, 1755, 1590}, {&OffenseAnalysisCheck, "Offense Analysis", 2205, 2025, 1860},
      {&FormationAnalysisCheck, "Formation Analysis", 2205, 2295, 1905},
      {&OffenseDepthCheck, "Offensive Depth", 180, 2295, 1860}, {&DefenseDepthCheck, "Defensive Depth", 180, 2565, 1995}};
  // The offsets in the table count from Frame2's corner, so "Player Stats" lands at 45 + 180 = 225
  // across and 6750 + 1215 = 7965 down.
  for (const Box& b : boxes) {
    PlaceControl(*b.Check, Frame2.Left + b.Left, Frame2.Top + b.Top, b.Width, 240);
    b.Check->Caption = b.Caption;
  }
  Check4.ToolTip = "Include roster in yearbook.";
  PlaceControl(ViewPrintCommand, Frame2.Left + 180, Frame2.Top + 3060, 1365, 465);
  ViewPrintCommand.Caption = "View/Print";
  PlaceControl(Command4, Frame2.Left + 1665, Frame2.Top + 3060, 1590, 465);
  Command4.Caption = "Build Report";
  PlaceControl(Command1, Frame2.Left + 3375, Frame2.Top + 3060, 1365, 465);
  Command1.Caption = "E&xit";
  PlaceControl(PlayoffModuleLabel, Frame2.Left + 2205, Frame2.Top + 2565, 1590, 285);
  PlayoffModuleLabel.Caption = "Playoffs";
  PlayoffModuleLabel.Visible = false;

  // The window's size from the screen: 95 percent of the width at most, 1.63 wide a high.
  const double screenTwips = static_cast<double>(w_.program.ScreenWidthPixels) * kTwipsPerPixel;
  const double formAspect = kDesignWidth / kDesignHeight;
  // A ScreenAspectRatio of 1.778 gives 1.6345 / 1.778 * 0.95, about 0.87 of the width, while 1.333
  // would give about 1.16 and is held at 0.95.
  const double factor = std::min(formAspect / w_.program.ScreenAspectRatio * 0.95, 0.95);
  Width = screenTwips * factor;
  Height = Width / 1.63;
  // The two factors are close but not equal, because the design's shape is 1.6345 and the window's
  // 1.63: a width of 8900 gives a width factor of 0.5 and a height factor of about 0.501. Both are
  // also left in the program record.
  const double hf = Height / kDesignHeight;
  const double wf = Width / kDesignWidth;
  w_.program.FormHeightFactor = hf;
  w_.program.FormWidthFactor = wf;
  const FormScale scale{Width, Height, wf, hf};
  ScaleControls(scale, {&Label1, &TeamImage[2], &Frame1, &Frame2, &Frame3, &Option1, &Option2, &ViewOneOption,
                        &ViewAllOptions, &Check1, &Check2, &Check4, &SALARYCheck, &QBANALYSIScheck, &RECANALYSISCheck,
                        &RUNANALYSISCheck, &OffenseAnalysisCheck, &FormationAnalysisCheck, &OffenseDepthCheck,
                        &DefenseDepthCheck, &ViewPrintCommand, &Command4, &Command1, &PlayoffModuleLabel});
  // The title's two logos are derived from Label1 after its scaling, so this must follow
  // ScaleControls. Taking 80 off the height and adding 40 to the top leaves an equal margin above
  // and below.
  for (int i : {0, 1}) {
    TeamImage[i].Height = Label1.Height - 80;
    TeamImage[i].Width = 1.2 * TeamImage[i].Height;
    TeamImage[i].Top = Label1.Top + 40;
  }
  TeamImage[0].Left = Label1.Left + 40;
  // Uses the logo's own width, set in the loop just above, to keep it 40 inside the title's right
  // edge.
  TeamImage[1].Left = Label1.Left + Label1.Width - TeamImage[1].Width - 40;
  // The page strip: its size, tabs and place grow with the window, its captions keep their
  // font. The report grid: its height and place, and its font once by the height factor.
  const double stripFont = STATtab.FontSize;
  ScaleControls(scale, {&STATtab, &TextGrid});
  STATtab.FontSize = stripFont;
  TabHeight *= hf;
  // Follows the scaled strip rather than the grid's own scaled width; Form_Activate sets it the
  // same way again.
  TextGrid.Width = STATtab.Width - 200;
  TeamList.FontSize *= wf;
  TeamList.Width *= wf;
  TeamList.Height *= hf;
  TeamList.Left *= wf;
  TeamList.Top *= hf;
  BOXSCORELIST.FontSize *= wf;
  BOXSCORELIST.Width *= wf;
  BOXSCORELIST.Height *= hf;
  // The game list hangs below the scaled team list with a gap of 100, which replaces its design
  // position.
  BOXSCORELIST.Left = TeamList.Left;
  BOXSCORELIST.Top = TeamList.Top + TeamList.Height + 100;
  // The picture lies over the text grid, since DisplayTeam2007 shows one or the other. It is sized
  // from the grid's final width and height, so it has to come after them.
  StatPicture.Width = 0.995 * TextGrid.Width;
  StatPicture.Height = 0.99 * TextGrid.Height;
  StatPicture.Left = TextGrid.Left;
  StatPicture.Top = TextGrid.Top;
  StatPicture.FontSize *= hf;
  for (int n = 1; n <= kStatGrids; ++n) {
    StatGrid[n].FontSize = StatHeaderGrid[n].FontSize = 8 * hf;
    // One base height is enough here: the rows added later copy the first entry, and the grid's
    // total height is worked out from it.
    StatGrid[n].RowHeights.assign(1, 240 * hf);
    StatHeaderGrid[n].RowHeights.assign(1, 240 * hf);
  }
  StatPictureList.Width *= wf;
  StatPictureList.Height *= hf;
  StatPictureList.FontSize *= hf;
  // The position counts from the picture's left edge: a picture 10000 wide and a list 1000 wide
  // give 10000 - 1000 - 150 = 8850.
  StatPictureList.Left = StatPicture.Width - StatPictureList.Width - 0.015 * StatPicture.Width;
  StatPictureList.Top = 0.01 * StatPicture.Height;
  TextGrid.SetCols(1);
  TextGrid.ColWidth(0) = TextGrid.Width;
  // Without fixed rows, row 0 is an ordinary row and can hold the first report line.
  TextGrid.Cells.SetFixedRows(0);
  TextGrid.VerticalScrollBar = true;
  TextGrid.BackColorBkg = kWhite;

  // The flag makes TeamReportsDisplayStatsGrid return at once, so selecting the first category
  // here draws no grids before a team is loaded.
  StatListLoading = 1;
  StatPictureList.ListIndex = 0;
  StatPictureList_Click();
  StatListLoading = 0;
}

// ---- Activation ---------------------------------------------------------------------------

void TeamReportsForm::Form_Activate() {
  Visible = true;
  World& w = w_;
  const bool hideReal = w.league.LeagueRules.HideRealStats != 0;
  if (hideReal) {
    // Choosing "Replay" in code runs its click as a person's choice does: the choice is kept
    // in the setup record.
    if (!Option2.Checked) Option2_Click();
    // BuildReport looks at Checked and not at Enabled, so disabling these boxes would not by
    // itself keep their sections out of a custom report.
    Check4.Checked = false;
    FormationAnalysisCheck.Checked = OffenseAnalysisCheck.Checked = false;
  }
  for (Control* c : {static_cast<Control*>(&Option1), static_cast<Control*>(&Option2), static_cast<Control*>(&Check4),
                     static_cast<Control*>(&SALARYCheck), static_cast<Control*>(&FormationAnalysisCheck),
                     static_cast<Control*>(&OffenseAnalysisCheck)})
    c->Enabled = !hideReal;

  // Short path for the return from the report viewer. The flag is cleared first, so it covers one
  // activation and the next one is full again.
  if (SkipActivateTeamReports == 1) {
    SkipActivateTeamReports = 0;
    if (TeamList.Items.empty()) return;
    // The team is taken from the copy saved before the viewer opened, and side 1's number follows
    // it. With a valid team the lists and the page stay as they are; otherwise the first row is
    // selected.
    w.scratch.TeamNumber = SaveTeamchoiceTeamReports;
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = w.scratch.TeamNumber;
    if (w.scratch.TeamNumber >= 1 && w.scratch.TeamNumber <= kMaxTeams) return;
    SelectTeamRow(0);
    return;
  }

  PlayoffModuleLabel.Visible = w.league.LeagueRules.IsPlayoffLeague != 0;
  TextGrid.Width = STATtab.Width - 200;
  TextGrid.ColWidth(0) = TextGrid.Width;
  BOXSCORELIST.Items.clear();
  BOXSCORELIST.ListIndex = -1;
  // In any other context the window is held to the team already in TeamNumber: the list and the
  // choice between one team and all are disabled, and the custom report is set to one team.
  if (w.game.CallingContext != "TEAMREPORT") {
    TeamList.Enabled = false;
    LoadGameScores();
    DisplayUnplayedGames();
    ViewOneOption.Checked = true;
    ViewAllOptions.Checked = false;
    Frame3.Enabled = ViewOneOption.Enabled = ViewAllOptions.Enabled = false;
  } else {
    TeamList.Enabled = true;
    Frame3.Enabled = ViewOneOption.Enabled = ViewAllOptions.Enabled = true;
  }

  // The teams by city name.
  std::vector<int> teams;
  std::vector<std::string> names;
  for (int t = 1; t <= kMaxTeams; ++t) {
    const std::string city = RTrim(w.league.CityNames[t]);
    // Team numbers with a blank city are unused and get no row, so a row's position says nothing
    // about its team number.
    if (city.empty()) continue;
    teams.push_back(t);
    names.push_back(city);
  }
  const long n = static_cast<long>(teams.size());
  // Names and numbers are swapped together, so each number stays with its city. Leading blanks
  // still count in the comparison, as they are trimmed only when the list is filled: " Boston"
  // comes before "Atlanta".
  ExchangeSort(0, n - 1, [&names](long a, long b) { return names[static_cast<std::size_t>(a)] < names[static_cast<std::size_t>(b)]; },
                     [&](long a, long b) {
                       std::swap(names[static_cast<std::size_t>(a)], names[static_cast<std::size_t>(b)]);
                       std::swap(teams[static_cast<std::size_t>(a)], teams[static_cast<std::size_t>(b)]);
                     });
  TeamList.Items.clear();
  TeamList.ListIndex = -1;
  // Element 0 is a filler, so list row r belongs to element r + 1; code that goes from a row to a
  // team must add the 1.
  TeamListTeams.assign(1, 0);
  for (long i = 0; i < n; ++i) {
    TeamList.Items.push_back(Trim(names[static_cast<std::size_t>(i)]));
    TeamListTeams.push_back(teams[static_cast<std::size_t>(i)]);
  }
  if (w.scratch.TeamNumber != 0) {
    LoadGameScores();
    LOADTEAMDATA();
  }
  BusyPointer = false;
  // The selection was reset above, so whenever there are teams this selects one, and its click
  // does the full load of the team.
  if (!TeamList.Items.empty() && TeamList.ListIndex < 0) {
    BOXSCORELIST.Items.clear();
    const int team = w.scratch.TeamNumber;
    int row = 0;
    if (team >= 1 && team <= kMaxTeams) {
      // The search starts after the filler, and the row is one less than the element found:
      // element 5 is row 4. A team that is not in the list falls back to the first row.
      const auto found = std::find(TeamListTeams.begin() + 1, TeamListTeams.end(), team);
      if (found != TeamListTeams.end()) row = static_cast<int>(found - TeamListTeams.begin()) - 1;
    }
    SelectTeamRow(row);
  }
}

void TeamReportsForm::SelectTeamRow(int row) {
  TeamList.ListIndex = row;
  TeamList_Click();
}

// ---- The team list and title ------------------------------------------------------------

void TeamReportsForm::TeamList_Click() {
  World& w = w_;
  // Guards the lookup below: no selection, or a row without an element r + 1, changes nothing.
  if (TeamList.ListIndex < 0 || TeamList.ListIndex + 1 >= static_cast<int>(TeamListTeams.size())) return;
  for (int i = 0; i <= 2; ++i) TeamImage[i].Picture.clear();
  for (int line = 1; line <= 3; ++line)
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) w.sides[1].ExtraStatLines[line][slot] = {};
  // TeamNumber, LoopSide and side 1's number are all set before LoadTeam, so the team goes into
  // side 1, where the report writers expect it.
  w.scratch.TeamNumber = TeamListTeams[static_cast<std::size_t>(TeamList.ListIndex) + 1];
  w.scratch.LoopSide = 1;
  w.sides[1].SideTeamNumber = w.scratch.TeamNumber;
  LoadTeam(w);
  // Set again so that the lineups go to side 1 whatever value LoopSide has after the load.
  w.scratch.LoopSide = 1;
  LoadSideLineups(w);
  // This call empties the list and writes the played games; the next one appends the unplayed.
  // PlayedGameLines and BOXSCORELIST_Click depend on that order.
  LoadGameScores();
  DisplayUnplayedGames();
  LOADTEAMDATA();
  w.scratch.StatLineMode = ChosenLine();
  // Drawn last, because the page uses the loaded team, the game list and the stat line set just
  // above.
  DisplayTeam2007();
}

void TeamReportsForm::LOADTEAMDATA() {
  World& w = w_;
  const Side& side = w.sides[w.scratch.LoopSide];
  const TeamRecord& t = side.SideTeamHeader;
  std::string caption = RTrim(t.City.Get());
  if (Trim(t.Nickname.Get()) != Trim(t.City.Get())) caption += " " + Trim(t.Nickname.Get());
  // The season year goes in front just when the city does not begin with a number. City
  // "Springfield", nickname "Hawks", year 1985 and a record of 10-5-1 give "1985 Springfield Hawks
  // 10-5-1"; a city "1985 Springfield" keeps its own year.
  if (Val(t.City.Get()) == 0) caption = TrimStr(static_cast<long>(t.SeasonYear)) + " " + caption;
  const long games = long{t.Wins} + t.Losses + t.Ties;
  // A team without games gets no record at all, and ties are added only when there are some.
  if (games > 0) {
    caption += " " + TrimStr(long{t.Wins}) + "-" + TrimStr(long{t.Losses});
    if (t.Ties > 0) caption += "-" + TrimStr(long{t.Ties});
  }
  Label1.Caption = caption;
  const int team = side.SideTeamNumber;
  if (team >= 1 && team <= kMaxTeams) {
    const TeamMiscRecord& misc = w.league.TeamMisc[team];
    Label1.ForeColor = misc.HomeForeColor;
    Label1.BackColor = misc.HomeBackColor;
    const std::optional<std::string> logo = BareNameInside(w.program.TeamLogoFolder, RTrim(misc.LogoFile.Get()));
    // Without a usable logo the name is empty, which clears all three pictures instead of keeping
    // the last team's.
    const std::string picture = logo && w.services.Pictures->CanShow(*logo) ? *logo : std::string();
    for (int i = 0; i <= 2; ++i) TeamImage[i].Picture = picture;
  }
}

// ---- The game list ---------------------------------------------------------------------------

void TeamReportsForm::LoadGameScores() {
  World& w = w_;
  const std::string path = InLeagueFolder(w, "SCORES");
  const RecordFile scores(path, sizeof(GameScoreRecord), RecordFile::Mode::Read);
  // The record count rests on records of 40 bytes: a file of 4000 bytes holds 100.
  const long records = CLng(static_cast<double>(scores.LengthBytes()) / 40);
  TeamGameCount = 0;
  for (long r = 1; r <= records; ++r) {
    GameScoreRecord line{};
    scores.Read(r, line);
    if (line.ScoreTeam != w.scratch.TeamNumber) continue;
    // The box number comes from the record's place in the file, two records to a game: records 1
    // and 2 give 1, records 3 and 4 give 2. Inserting or removing a single record would shift the
    // numbers of all games after it.
    line.ScoreBoxNumber = static_cast<long>(Int(r / 2.0 + 0.5));
    // The vector grows but does not shrink, so entries from TeamGameCount on may belong to a team
    // shown earlier. Use the count, not the size, as the limit.
    if (static_cast<int>(TeamGameList.size()) <= TeamGameCount) TeamGameList.resize(static_cast<std::size_t>(TeamGameCount) + 1);
    TeamGameList[static_cast<std::size_t>(TeamGameCount)] = line;
    ++TeamGameCount;
  }
  ReturnToProgramFolder(w);
  // This also removes the unplayed games; a caller that wants them must call DisplayUnplayedGames
  // afterwards.
  BOXSCORELIST.Items.clear();
  BOXSCORELIST.ListIndex = -1;
  for (int k = 0; k < TeamGameCount; ++k) {
    const GameScoreRecord& g = TeamGameList[static_cast<std::size_t>(k)];
    const long wins = g.ScoreWinsAfter, losses = g.ScoreLossesAfter, ties = g.ScoreTiesAfter;
    std::string line = (wins < 10 ? " " : "") + TrimStr(wins) + "-" + TrimStr(losses);
    if (losses < 10) line += " ";
    // Ties take the place of the filler blanks, so the columns after them line up: 9-3 becomes "
    // 9-3" and three blanks, 9-3-1 becomes " 9-3-1" and one blank, both 7 characters.
    if (ties > 0) {
      if (losses < 10) line.pop_back();
      line += "-" + TrimStr(ties);
    } else {
      line += " ";
    }
    line += " ";
    line += (g.ScoreTeamPoints < 10 ? " " : "") + TrimStr(long{g.ScoreTeamPoints});
    if (g.ScoreSide == 1) line += " @";
    else if (g.ScoreSide == 2) line += "  ";
    const int opponent = g.ScoreOpponent;
    // An opponent number out of range gives an empty name and does not index the city table.
    const std::string city = opponent >= 1 && opponent <= kTransferSlot ? RTrim(w.league.CityNames[opponent]) : "";
    line += PadRight(city + " " + TrimStr(long{g.ScoreOpponentPoints}), 18);
    line += Signed(g.ScoreTemperature) + kDegreeMark + " ";
    const std::string wind = Trim(g.ScoreWindText.Get());
    const std::string precipitation = Trim(g.ScorePrecipitation.Get());
    if (wind != "Calm") line += wind + " ";
    // An indoor game's wind and precipitation both read "Dome": said once.
    const bool domeTold = wind == "Dome" && precipitation == "Dome";
    if (precipitation != "None" && !domeTold) line += LeftAlign(g.ScorePrecipitation.GetRightTrimmed(), 15);
    BOXSCORELIST.Items.push_back(line);
  }
}

void TeamReportsForm::DisplayUnplayedGames() {
  World& w = w_;
  const int team = w.scratch.TeamNumber;
  for (long g = 1; g <= w.league.SkedGameTotal; ++g) {
    const ScheduleGameRecord& game = w.league.Schedule[g];
    // Takes games with status "U" in which the team plays on either side.
    if (game.Status.Get() != "U" || (game.HomeTeam != team && game.VisitorTeam != team)) continue;
    const bool visiting = game.VisitorTeam == team;
    const int other = visiting ? game.HomeTeam : game.VisitorTeam;
    // Signed puts a blank before the number, and the cut at 8 characters keeps the columns even:
    // "Week 3" gets two blanks after it, "Week 12" one.
    std::string line = Left("Week" + Signed(long{game.Week}) + "   ", 8);
    line += visiting ? " @ " : "   ";
    line += other >= 1 && other <= kTransferSlot ? Trim(w.league.CityNames[other]) : std::string();
    // These lines have no entry in TeamGameList, so a click on one ends in the "not available"
    // message.
    BOXSCORELIST.Items.push_back(line);
  }
}

// ---- A played game's box score -------------------------------------------------------------

namespace {

// The box text of a box file laid out in 100-byte records: `count` records from `first` on;
// "ENDBOX" skips to the fine print (k to 125), "ENDFINEPRINT" ends.
void ReadBoxSections(const RecordFile& box, long first, long count, std::vector<std::string>& lines) {
  for (long k = 1; k <= count; ++k) {
    char raw[100];
    // Records count from 1, so step k = 1 reads record first itself.
    box.ReadBytes(k + first - 1, raw, sizeof raw);
    std::string line(raw, sizeof raw);
    // Zero bytes become blanks so that RTrim can strip the padding before the marker is compared.
    std::replace(line.begin(), line.end(), '\0', ' ');
    const std::string trimmed = RTrim(line);
    if (trimmed == "ENDBOX") {
      // The loop's own step then goes on to 126, which is record 161 when first is 36. The test
      // keeps a marker found at 125 or later from moving k back, which would read the same marker
      // again without end.
      if (k < 125) k = 125;
      continue;
    }
    if (trimmed == "ENDFINEPRINT") break;
    lines.push_back(line);
  }
}

}  // namespace

void TeamReportsForm::BOXSCORELIST_Click() {
  World& w = w_;
  // Opening a box score can load two other teams over both sides, so during a game the click just
  // beeps.
  if (w.game.GameInProgress == "Y") {
    w.services.Prompt->Beep();
    return;
  }
  const int position = BOXSCORELIST.ListIndex;
  // The played games fill the first TeamGameCount rows, and the row number indexes TeamGameList
  // directly.
  if (position < 0 || position + 1 > TeamGameCount) {
    w.services.Prompt->Tell(kNotAvailable, kNotFound);
    return;
  }
  // Saved now because loading the box score's teams changes TeamNumber; the short activation at
  // the end reads it back.
  SaveTeamchoiceTeamReports = w.scratch.TeamNumber;
  std::vector<std::string>& lines = w.report.ReportLines;
  lines.clear();
  const GameScoreRecord& entry = TeamGameList[static_cast<std::size_t>(position)];
  const long game = entry.ScoreBoxNumber;
  const int marker = entry.ScoreLayoutMarker;
  const std::string boxName = "BOX" + std::to_string(game) + ".BOX";
  const std::string boxPath = InLeagueFolder(w, boxName);
  // These three markers mean a box file of fixed records; any other marker means a plain text
  // file, read in the last branch.
  const bool boxFile = marker == 2 || marker == 3 || marker == 11;
  if (boxFile && !FileExists(boxPath)) {
    ReturnToProgramFolder(w);
    w.services.Prompt->Tell(kNotAvailable, kNotFound);
    return;
  }
  if (marker == 2) {
    const RecordFile box(boxPath, 100, RecordFile::Mode::Read);
    // Reads at most 345 records, from 36 to 380.
    ReadBoxSections(box, 36, 345, lines);
  } else if (marker == 3 || marker == 11) {
    // The header is found by this name, so it is set first. Both teams of the game are then
    // loaded, which replaces the window's team in side 1 until the end of this method.
    w.completion.BoxFileName = boxName;
    LoadBoxScoreHeader(w);
    for (int s = 1; s <= 2; ++s) {
      w.scratch.LoopSide = s;
      w.scratch.TeamNumber = w.sides[s].SideTeamNumber;
      LoadTeam(w);
    }
    const RecordFile block(boxPath, 10000, RecordFile::Mode::Read);
    std::uint8_t layout = 0;
    // Record 15 of 10000 bytes begins at byte offset 140000, and its first byte tells where the
    // text lies. The value 99 means 100-byte records 1501 to 2000, read in full without looking
    // for end markers; otherwise the sections start at record 35.
    block.ReadBytes(15, &layout, 1);
    if (layout == 99) {
      const RecordFile box(boxPath, 100, RecordFile::Mode::Read);
      for (long r = 1501; r <= 2000; ++r) {
        char raw[100];
        box.ReadBytes(r, raw, sizeof raw);
        std::string line(raw, sizeof raw);
        std::replace(line.begin(), line.end(), '\0', ' ');
        lines.push_back(line);
      }
    } else {
      const RecordFile box(boxPath, 100, RecordFile::Mode::Read);
      ReadBoxSections(box, 35, 400, lines);
    }
  } else {
    const std::string textPath = InLeagueFolder(w, "BOXTEXT." + std::to_string(game));
    // A missing file counts as length 0, so this one test covers both an absent file and one too
    // short to hold a box score.
    if (FileLengthOrZero(textPath) < 500) {
      w.services.Prompt->Tell(kNotAvailable, kNotFound);
      ReturnToProgramFolder(w);
      return;
    }
    const std::vector<std::uint8_t> bytes = ReadWholeFile(textPath);
    lines = TextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  ReturnToProgramFolder(w);
  // Ensures at least one line, so an empty source still gives the viewer a text with one blank
  // line.
  if (lines.empty()) lines.emplace_back();
  // The text ends with its first "KVXHEL" line; after line 200 it stops before a "GAME" line.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (Mid(lines[i], 5, 6) == "KVXHEL") {
      lines.resize(i + 1);
      break;
    }
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 > 200 && UCase(Left(lines[i], 4)) == "GAME") break;
    text += lines[i] + "\r\n";
  }
  w.report.WorkFilePath = WorkFile();
  ReplaceFile(w.report.WorkFilePath, std::string_view(text));
  // Set before the viewer is called, so that the activation on the way back keeps the lists and
  // the page.
  SkipActivateTeamReports = 1;
  w.report.ReportScrolling = 0;
  w.report.ReportKind = "BOXSCORE--xxx";
  w.services.Reports->StatReportXXX(w);
  BusyPointer = false;
  // Side 1 may still hold a team of the box score, so the team of the selected row is loaded into
  // it again before the window is used.
  if (TeamList.ListIndex >= 0) w.scratch.TeamNumber = TeamListTeams[static_cast<std::size_t>(TeamList.ListIndex) + 1];
  w.scratch.LoopSide = 1;
  w.sides[1].SideTeamNumber = w.scratch.TeamNumber;
  LoadTeam(w);
  Form_Activate();
}

// ---- Options, tabs, wheel and Exit ---------------------------------------------------------

void TeamReportsForm::Option1_Click() {
  Option1.Checked = true;
  Option2.Checked = false;
  // The choice is kept in the setup record, so the next Form_Load starts with it. The page is
  // redrawn because ChosenLine now gives the other line.
  w_.program.BBsetup.TeamReportsStatLine = 0;
  SaveSetup(w_);
  DisplayTeam2007();
}

void TeamReportsForm::Option2_Click() {
  Option1.Checked = false;
  Option2.Checked = true;
  w_.program.BBsetup.TeamReportsStatLine = 1;
  SaveSetup(w_);
  DisplayTeam2007();
}

void TeamReportsForm::STATtab_Click(int tab) {
  Tab = tab;
  TextGridTopLine = 0;
  // With real statistics hidden, the roster and salary pages return before the grid is cleared, so
  // it keeps what it showed.
  if (w_.league.LeagueRules.HideRealStats != 0 && (tab == 2 || tab == 3)) return;
  TextGrid.Clear();
  DisplayTeam2007();
}

void TeamReportsForm::WheelList_Click() {
  TextGridLastRow = TextGrid.Rows() - 1;
  const std::vector<std::string>& lines = w_.report.ReportLines;
  const auto refill = [&] {
    TextGrid.Clear();
    for (long row = 1; row <= TextGridLastRow - TextGridTopLine; ++row) {
      const long line = TextGridTopLine + row;  // 1-based report line
      TextGrid.SetText(row, 0, line >= 1 && line <= static_cast<long>(lines.size()) ? lines[static_cast<std::size_t>(line - 1)] : "");
    }
  };
  if (WheelList.ListIndex > WheelListLastIndex) {
    // One move of the list scrolls five lines, however far its selection jumped, and stops at the
    // grid's last row.
    TextGridTopLine = std::min(TextGridTopLine + 5, TextGridLastRow);
    refill();
  } else if (WheelList.ListIndex < WheelListLastIndex) {
    // Stops at 0 going up; the outer limit matters when the grid has fewer rows than at the last
    // scroll.
    TextGridTopLine = std::min(std::max(TextGridTopLine - 5, 0L), TextGridLastRow);
    refill();
  } else {
    // The same position again (the first step after the window opens): the grid keeps what
    // it shows.
  }
  // Remembered for the next click, whose direction is judged against it.
  WheelListLastIndex = WheelList.ListIndex;
}

void TeamReportsForm::Command1_Click() {
  w_.scratch.TeamNumber = 0;
  // The opener has to set the context again: with it empty, the next full activation locks the
  // team list.
  w_.game.CallingContext.clear();
  Visible = false;
}

}  // namespace tf
