// The team reports' texts: the page of the tab shown (View/Print, and the page display in the
// window's text grid), the custom report of ticked sections for one team or all, the
// statistics picture page with its injuries grid.

#include <cmath>

#include "game/engine/completion/GameCompletion.h"
#include "game/loading/LoadTeam.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"
#include "teamreports/TeamReportWriters.h"
#include "teamreports/TeamReports.h"

namespace tf {

namespace {

// Turns the page of a tab, or the ticked boxes of the custom report, into text and shows it.
// Tables pair a section with its writer, report kind and refusals; the text gathers in a
// ReportWriter, is saved to the work file, then goes to the report viewer or the window's text
// grid. The writers work on the team loaded into side 1 and on StatLineMode, so both must be right
// before a section is built. The injuries grid skips the text and is filled straight from side 1
// and the play state.
constexpr const char* kRealRefused = "Real life data is not available for this report.";
constexpr const char* kNoGames = "No games played.";
constexpr const char* kNoTeam = "You must first select a team!";
constexpr std::size_t kMaxReportLines = 10000;

// A page or section: its writer, its kind ("" leaves the kind) and its refusals.
struct ReportSection {
  void (*Writer)(World&, ReportWriter&);
  const char* Kind;
  bool RefuseReal;
  bool RefuseNoGames;
};

// Applies the refusals in order; writes the message and says so when one holds.
bool Refused(World& w, ReportWriter& out, const ReportSection& section) {
  // The two refusals test different modes (1 real-life, 2 replay), so at most one can hold. The
  // mode is read as the caller left it.
  if (section.RefuseReal && w.scratch.StatLineMode == 1) {
    out.Print({kRealRefused});
    return true;
  }
  if (section.RefuseNoGames && w.scratch.StatLineMode == 2 && w.sides[1].TeamGamesPlayed == 0) {
    out.Print({kNoGames});
    return true;
  }
  return false;
}

void PlayerStats(World& w, ReportWriter& out) {
  // The expanded statistics sheet writes to the box-score printers' report text.
  ReportWriter& sheet = w.completion.BoxReport;
  // The reference names the shared BoxReport, so the text written so far goes in first and comes
  // back with the sheet added. Without the first copy, earlier sections of a custom report would
  // be lost.
  sheet = out;
  PrintExpandedPlayerStats(w);
  out = sheet;
}

}  // namespace

std::string TeamReportsForm::WorkFile() {
  w_.report.WorkFilePath = JoinPath(w_.program.LeagueFolder, kReportWorkFileName);
  return w_.report.WorkFilePath;
}

std::vector<std::string> TeamReportsForm::PlayedGameLines() const {
  // The list holds played games first, then unplayed ones, so 6 played games among 17 lines give
  // the first 6. The smaller of the two counts also covers a list that was cleared while
  // TeamGameCount kept its value.
  const std::size_t played = std::min(GameLines().size(), static_cast<std::size_t>(std::max(TeamGameCount, 0)));
  return {GameLines().begin(), GameLines().begin() + static_cast<std::ptrdiff_t>(played)};
}

void TeamReportsForm::WritePage(int tab, ReportWriter& out) {
  World& w = w_;
  // The team sheet (no writer here) needs the game list's lines.
  const ReportSection pages[] = {
      {PlayerStats, "TEAMREPORT", false, true},
      {nullptr, "TEAMREPORT", true, true},
      {RosterPrint, "ROSTER", false, false},
      {SALARYREPORT, "SALARY", false, false},
      {QBANALYSISREPORT, "QBANALYSIS", true, true},
      {RunAnalysisReport, "RUNANALYSIS", true, true},
      {RecANALYSISREPORT, "RECANALYSIS", true, true},
      {BlockingReport, "BLOCKING", true, true},
      {PenaltyReport, "PENALTIES", true, true},
      {OffenseAnalysisReport, "OFFENSEANALYSIS", false, false},
      {FormationAnalysisReport, "FORMATIONANALYSIS", false, false},
      {OffenseDepthReport, "OFFENSEDEPTH", false, false},
      {DefenseDepthReport, "DEFENSEDEPTH", false, false},
  };
  // The table's order must match kTabCaptions, since the tab number is the index. A tab beyond the
  // ends takes the nearest page: 15 gives the defensive depth.
  const ReportSection& page = pages[std::clamp(tab, 0, 12)];
  if (tab == 0) {
    w.scratch.StatLineMode = ChosenLine();
    w.sides[1].TeamLongestReception = 0;
  }
  // A refused page writes its message and leaves ReportKind as it was.
  if (!Refused(w, out, page)) {
    w.report.ReportKind = page.Kind;
    if (page.Writer != nullptr) page.Writer(w, out);
    else PrintTeamStats(w, out, PlayedGameLines());
  }
  out.EndLine();
}

void TeamReportsForm::ViewPrintCommand_Click() {
  World& w = w_;
  SaveTeamchoiceTeamReports = w.scratch.TeamNumber;
  if (w.scratch.TeamNumber == 0) {
    w.services.Prompt->Tell(kNoTeam, kNoTeam);
    return;
  }
  ReportWriter out;
  WritePage(Tab, out);
  out.SaveTo(WorkFile());
  // Makes the Form_Activate call below take its short path, which puts back the team saved above
  // and leaves the lists and the page alone.
  SkipActivateTeamReports = 1;
  w.services.Reports->StatReportXXX(w);
  BusyPointer = false;
  Form_Activate();
}

void TeamReportsForm::BuildReport(ReportWriter& out) {
  World& w = w_;
  const ReportSection team = {nullptr, "TEAMSTATS", true, true};
  struct Ticked {
    const CheckControl& Box;
    ReportSection Section;
  };
  const Ticked sections[] = {
      {Check2, team},
      {Check1, {PlayerStats, "TEAMREPORT", false, true}},
      {Check4, {RosterPrint, "ROSTER", false, false}},
      {SALARYCheck, {SALARYREPORT, "SALARY", false, false}},
      {QBANALYSIScheck, {QBANALYSISREPORT, "QBANALYSIS", true, true}},
      {RECANALYSISCheck, {RecANALYSISREPORT, "RECANALYSIS", true, true}},
      {RUNANALYSISCheck, {RunAnalysisReport, "RUNANALYSIS", true, true}},
      {OffenseAnalysisCheck, {OffenseAnalysisReport, "", false, false}},
      {FormationAnalysisCheck, {FormationAnalysisReport, "", false, false}},
      {OffenseDepthCheck, {OffenseDepthReport, "", false, false}},
      {DefenseDepthCheck, {DefenseDepthReport, "", false, false}},
  };
  for (const Ticked& t : sections) {
    if (!t.Box.Checked) continue;
    // A refusal ends this team's report. With Roster and QB Analysis ticked on the real-life line,
    // the roster is written, then the message, and nothing after it.
    if (Refused(w, out, t.Section)) return;
    // The last ticked section that has a kind decides it: Roster with Offensive Depth stays
    // "ROSTER".
    if (*t.Section.Kind != '\0') w.report.ReportKind = t.Section.Kind;
    if (&t.Box == &Check1) {
      w.scratch.StatLineMode = ChosenLine();
      w.sides[1].TeamLongestReception = 0;
    }
    if (t.Section.Writer != nullptr) t.Section.Writer(w, out);
    else PrintTeamStats(w, out, PlayedGameLines());
    out.EndLine();
  }
}

void TeamReportsForm::Command4_Click() {
  World& w = w_;
  if (w.scratch.TeamNumber == 0) {
    w.services.Prompt->Tell(kNoTeam, kNoTeam);
    return;
  }
  {
    // Built under the hourglass; the report shows under the normal pointer.
    const HourglassHeld hourglass(BusyPointer);
    w.report.ReportLines.clear();
    ReportWriter out;
    if (ViewOneOption.Checked) {
      BuildReport(out);
    } else {
      // The loop below overwrites TeamNumber, so the chosen team is kept here and put back after
      // it.
      SaveTeamchoiceTeamReports = w.scratch.TeamNumber;
      for (std::size_t k = 1; k < TeamListTeams.size(); ++k) {
        w.scratch.TeamNumber = TeamListTeams[k];
        // Needs TeamNumber set first. It fills the game list with this team's games, from which
        // BuildReport takes the lines for the team statistics.
        LoadGameScores();
        if (Trim(w.league.CityNames[w.scratch.TeamNumber]).empty()) continue;
        w.scratch.LoopSide = 1;
        w.sides[1].SideTeamNumber = w.scratch.TeamNumber;
        LoadTeam(w);
        BuildReport(out);
      }
      w.scratch.TeamNumber = SaveTeamchoiceTeamReports;
    }
    out.SaveTo(WorkFile());
  }
  w.services.Reports->StatReportXXX(w);
  // SkipActivateTeamReports is not set here, so the full activation normally runs: it selects the
  // team's row again, which reloads side 1 and the game list after a run through all teams.
  Form_Activate();
}

// ---- The page display ----------------------------------------------------------------------

void TeamReportsForm::DisplayTeam2007() {
  World& w = w_;
  if (TeamPagesBuilding == 1) return;
  TextGrid.ColAlignment.assign(1, TextAlign::Left);
  w.scratch.StatLineMode = ChosenLine();
  w.scratch.LoopSide = 1;
  CollectStatSheetPlayers(w);
  ReportWriter out;
  if (w.scratch.TeamNumber == 0) {
    out.Print({"No team is selected."});
  } else {
    TextGrid.Visible = Tab != 0;
    StatPicture.Visible = Tab == 0;
    TextGrid.Clear();
    WritePage(Tab, out);
  }
  out.SaveTo(WorkFile());
  if (w.scratch.TeamNumber != 0 && Tab == 0) TeamReportsDisplayStatsGrid();
  std::vector<std::string> lines = TextLines(out.Text());
  if (lines.size() > kMaxReportLines) {
    // Lines past the last one kept land on it, one after the other.
    lines[kMaxReportLines - 1] = lines.back();
    lines.resize(kMaxReportLines);
  }
  // WheelList_Click refills the grid from these lines when it scrolls.
  w.report.ReportLines = lines;
  BusyPointer = false;
  TextGrid.SetRows(static_cast<long>(std::max<std::size_t>(lines.size(), 1)));
  TextGrid.Clear();
  for (std::size_t i = 0; i < lines.size(); ++i) TextGrid.SetText(static_cast<long>(i), 0, lines[i]);
}

void TeamReportsForm::StatPictureList_Click() { TeamReportsDisplayStatsGrid(); }

void TeamReportsForm::TeamReportsDisplayStatsGrid() {
  if (StatListLoading == 1) return;
  StatGridRowPlayer.clear();
  // Hides every grid pair first, so a category that uses fewer grids shows none left from the one
  // before.
  for (int n = 1; n <= kStatGrids; ++n) {
    GridControl& g = StatGrid[n];
    GridControl& footer = StatHeaderGrid[n];
    g.Visible = footer.Visible = false;
    g.BackColorFixed = Label1.BackColor;
    g.ForeColorFixed = g.BackColorBkg = Label1.ForeColor;
    footer.BackColor = footer.BackColorFixed = Label1.BackColor;
    footer.ForeColor = footer.ForeColorFixed = Label1.ForeColor;
  }
  // The cases follow the order of StatPictureList's items set in Form_Load; with no selection the
  // grids stay hidden.
  switch (StatPictureList.ListIndex) {
    case 0: TeamReportsStatDisplayOffense(); break;
    case 1: TeamreportsStatsDisplayDefense(); break;
    case 2: TeamReportsStatsDisplaySpecial(); break;
    case 3: TeamReportsStatsDisplayInjuries(); break;
    default: break;
  }
}

void TeamReportsForm::TeamReportsStatsDisplayInjuries() {
  World& w = w_;
  GridControl& g = StatGrid[1];
  g.Clear();
  g.SetCols(3);
  g.SetRows(1);
  g.SetText(0, 1, "Injuries");
  g.Width = StatPicture.Width / 2;
  g.ColWidth(0) = Round(g.Width * 0.15);
  g.ColWidth(1) = Round(g.Width * 0.45);
  g.ColWidth(2) = Round(g.Width * 0.40);
  const bool inGame = w.game.GameInProgress == "Y";
  Side& side = w.sides[1];
  const int team = side.SideTeamNumber;
  // Outside a game the counters are zeroed, so plays left from an earlier game list nobody.
  if (!inGame)
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) w.play.PlaysOut[1][slot] = 0;
  // Later tests overwrite earlier ones: "Inactive" wins over "Ejected", that over a count of
  // games, that over the report letter, and that over the energy percentage.
  const auto status = [&](int slot, int pass) {
    const PlayerRecord& p = side.Players[slot];
    const int injury = p.InjuryGames;
    const int outPlays = static_cast<int>(w.play.PlaysOut[1][slot]);
    std::string text;
    if (inGame) text = TrimStr(static_cast<long>(Round(w.play.Energy[1][slot]))) + "%";
    if ((injury == 0 && outPlays > 0) || (!inGame && injury == 1)) {
      const std::string letter = side.PlayerRatings[slot].InjuryReportLetter.Get();
      if (letter == "P" || letter == "p") text = "Injured-Probable";
      else if (letter == "D" || letter == "d") text = "Injured-Doubtful";
      else if (letter == "Q" || letter == "q") text = "Injured-Questionable";
      else if (letter == "O" || letter == "o") text = "Injured-Out";
      else if (letter == "R") text = TrimStr(static_cast<long>(outPlays)) + (outPlays == 1 ? " Play" : " Plays");
    }
    if (injury > 1 || (injury > 0 && inGame))
      text = "Injured-" + TrimStr(static_cast<long>(injury)) + (injury == 1 ? " game" : " games");
    if (inGame && side.PlayerEjected[slot] == 1) text = "Ejected";
    if (pass == 152) text = "Inactive";
    return text;
  };
  // The passes sort the rows: 0 holds tired players, 1 to 100 those out for that many plays, 101
  // to 151 those injured for 1 to 51 games, 152 the inactive. An injury of 3 games appears in pass
  // 103; an injury of 0 would give 100, which belongs to the plays, so a healthy player is not
  // listed as injured. Within a pass, slot order holds.
  for (int pass = 0; pass <= 152; ++pass) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const PlayerRecord& p = side.Players[slot];
      if (p.PlayerTeam != team) continue;
      const int gameInjury = side.StatLines[3][slot].InjuryMark;
      const int outPlays = static_cast<int>(w.play.PlaysOut[1][slot]);
      // The energy limit of 79.5 agrees with the rounded percentage: 79.4 shows as 79% and is
      // listed, 79.5 would show as 80% and is not.
      bool listed = false;
      if (pass == 0)
        listed = w.league.LeagueRules.GameFatigueMeter != 0 && w.play.Energy[1][slot] < 79.5 && p.InjuryGames == 0 &&
                 gameInjury == 0 && outPlays == 0;
      else if (pass <= 100)
        listed = outPlays == pass;
      else if (pass <= 151)
        listed = p.InjuryGames + 100 == pass || gameInjury + 100 == pass;
      else
        listed = p.InjuryStatus == 'c';
      if (!listed) continue;
      const long row = g.Cells.AddRow();
      g.RowHeights.resize(static_cast<std::size_t>(g.Rows()), g.RowHeights.front());
      std::string position = Trim(p.OffPosition.Get());
      if (position.empty()) position = Trim(p.DefPosition.Get());
      if (position.empty()) position = Trim(p.StPosition.Get());
      g.SetText(row, 0, position);
      g.SetText(row, 1, p.FullName.Get());
      g.SetText(row, 2, status(slot, pass));
    }
  }
  const double unit = g.RowHeights.front();
  // Room for at most 25 rows and a fifth of a row: with rows of 240, 10 rows give 2448 and 30 rows
  // give 6048.
  g.Height = static_cast<double>(std::min<long>(g.Rows(), 25)) * unit + 0.2 * unit;
  g.Left = 0.005 * StatPicture.Width;
  g.Top = 0.01 * StatPicture.Height;
  g.Visible = true;
}

}  // namespace tf
