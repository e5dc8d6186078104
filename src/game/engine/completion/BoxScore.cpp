// The box-score writer: the finished game (or a situation to resume) written into the box file
// with the complete text box score as it was printed. The file is built in memory over the
// file as it stands and replaced at once, so an error leaves the old file whole and goes on to
// the caller: the end of a game then puts every other file back and the game stays unplayed.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/Folders.h"
#include "game/engine/completion/BoxFile.h"
#include "game/engine/completion/BoxTextHelpers.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "model/BoxRecords.h"
#include "support/Numbers.h"
#include "support/ReportWriter.h"
#include "support/TextLines.h"

namespace tf {
namespace {

constexpr unsigned char kGroupPresent = 99;
// A printed line longer than this carries the film record of its play in its last three
// characters.
constexpr std::size_t kFilmLinkedLineLength = 109;

// The text box score as the file keeps it: at most 450 lines of 100 characters, with the film
// record each line refers to.
struct BoxText {
  std::vector<std::string> lines;
  Arr<int, 0, kTextBoxLines> BoxLineFilmRefs{};
};

BoxTextLine TextLine(const std::string& text) {
  BoxTextLine line{};
  line.Line = text;
  return line;
}

std::string CityName(const World& w, int side) { return Trim(w.sides[side].SideTeamHeader.City.Get()); }

// Step 1: every player's split record of the box, built from his current-game records.
void BuildExtraStatLines(World& w) {
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      w.sides[side].ExtraStatLines[3][slot] = ExtraStatRecord{};
      ExchangeExtraStat(w, side, slot, Toward::Box);
    }
  }
}

// A player's game line with the injury letter of his ratings as its last character.
StatLine GameLineOf(const World& w, int side, int slot) {
  StatLine line = w.sides[side].StatLines[3][slot];
  line.GameInjuryKind = w.sides[side].PlayerRatings[slot].InjuryReportLetter;
  return line;
}

void PutPlayers(const World& w, BoxFileWriter& file, int firstSlot, int lastSlot) {
  for (int side = 1; side <= 2; ++side)
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
      file.Put(kBoxLineLength, BoxStatLineRecord(side, slot), GameLineOf(w, side, slot));
}

void PutExtraStats(const World& w, BoxFileWriter& file, int firstSlot, int lastSlot) {
  for (int side = 1; side <= 2; ++side)
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
      file.Put(kExtraStatRecordLength, BoxExtraStatRecord(side, slot), w.sides[side].ExtraStatLines[3][slot]);
}

// Steps 2 to 8: the head, the scoring summary, both teams' settings records, the game lines
// of players 1..75, the call logs, the drive summary and the split records of players 1..75.
void PutRecordsBeforeText(World& w, BoxFileWriter& file) {
  GameState& g = w.game;
  if (g.SuppressGameOutput != "Y") PutBoxHead(w, file);
  for (int k = 1; k <= kBoxScoringLines; ++k) file.Put(kBoxLineLength, 4 + k, TextLine(g.ScoringSummaryLines[k]));
  const bool imported = w.completion.ImportingGame == "Y";
  for (int side = 1; side <= 2; ++side) {
    const int team = w.sides[side].SideTeamNumber;
    if (team >= 1 && team <= kMaxTeams) w.league.TeamMisc[team].DisplayOption = w.sides[side].OffensiveSnapCount;
    if (imported) file.Put(kMiscRecordLength, 42 + side, w.completion.ImportedTeamMisc[side]);
    else if (team >= 1 && team <= kMaxTeams) file.Put(kMiscRecordLength, 42 + side, w.league.TeamMisc[team]);
  }
  PutPlayers(w, file, 1, 75);
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= kGameCallEntries; ++k) {
      const std::size_t within = static_cast<std::size_t>(k - 1) * sizeof(ScoutingEntry);
      file.Put(kCallLogRecordLength, BoxCallLogRecord(side, 1), g.OffensivePlayLog[side][k], within);
      file.Put(kCallLogRecordLength, BoxCallLogRecord(side, 2), g.GameDefenseCalls[side][k], within);
    }
  }
  const int drives = std::min(g.DriveCount, kDriveLines);
  for (int k = 1; k <= drives; ++k) file.Put(kBoxLineLength, 850 + k, TextLine(g.DriveSummaryLines[k]));
  PutExtraStats(w, file, 1, 75);
}

// Step 9, side by side: the receiving and rushing totals that layout prints.
void SumSideBySideTotals(World& w) {
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    for (long* total : {&s.TeamLongestReception, &s.TeamRec25Plus, &s.TeamReceivingTouchdowns, &s.TeamReceivingYards,
                        &s.TeamRecFirstDowns, &s.TeamPassTargets, &s.TeamRecDrops, &s.TeamReceptions,
                        &s.TeamLongestRun, &s.TeamRuns10Plus, &s.TeamRushFirstDowns})
      *total = 0;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (s.Players[slot].PlayerTeam != s.SideTeamNumber) continue;
      const StatLine& l = s.StatLines[3][slot];
      s.TeamRushFirstDowns += l.RushFirstDowns;
      s.TeamRuns10Plus += l.Rushes10Plus;
      s.TeamReceptions += l.Receptions;
      s.TeamRecDrops += l.Drops;
      s.TeamReceivingYards += l.ReceivingYards;
      s.TeamRecFirstDowns += l.ReceivingFirstDowns;
      s.TeamReceivingTouchdowns += l.ReceivingTouchdowns;
      s.TeamRec25Plus += l.Receptions25Plus;
      s.TeamLongestRun = std::max<long>(s.TeamLongestRun, l.RushLong);
      s.TeamLongestReception = std::max<long>(s.TeamLongestReception, l.ReceivingLong);
    }
  }
}

// Step 12: both starting lineups, the visitor's entry and then, from column 25, the home
// team's (which, the visitor's entry being 30 characters, goes to a line of its own).
void PrintStartingLineups(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  out.EndLine();
  out.Print({"Starting Lineups"});
  out.Print({CityName(w, 1), Tab{25}, CityName(w, 2)});
  const auto lineup = [&](const BySide<BySlot<std::string>>& starters) {
    for (int slot = 1; slot <= 11; ++slot)
      out.Print({PadRight(Left(starters[1][slot], 30), 30), Tab{25}, PadRight(Left(starters[2][slot], 30), 30)});
  };
  lineup(w.game.OffenseStarterLines);
  out.EndLine();
  lineup(w.game.DefenseStarterLines);
}

// Steps 9 to 13: the text box score printed into the report work file, its head and player
// statistics kept as the report's lines, then the whole text numbered for the box file.
BoxText PrintBoxText(World& w, const BoxPrinters& printers) {
  ReportWriter& out = w.completion.BoxReport;
  out = ReportWriter{};
  w.scratch.StatLineMode = 3;
  printers.Summary(w);
  const std::string style = Trim(w.program.BBsetup.BoxScoreStyle.Get());
  if (style == "SIDEBYSIDE") {
    SumSideBySideTotals(w);
    printers.SideBySide(w);
  } else if (style == "EXPANDED2") {
    // The expanded sheet prints the side in LoopSide (during a game it takes the team from it).
    for (int side = 1; side <= 2; ++side) {
      w.scratch.LoopSide = side;
      w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
      printers.Expanded(w);
    }
  } else {
    printers.Leaders(w);
  }
  w.report.ReportLines = TextLines(out.Text());
  out.EndLine();
  printers.PlayList(w);
  PrintStartingLineups(w);
  out.SaveTo(InLeagueFolder(w, kReportWorkFileName));

  BoxText text;
  ForEachTextLine(out.Text(), [&text](std::string_view printed) {
    const std::size_t k = std::min<std::size_t>(text.lines.size() + 1, kTextBoxLines);
    const std::string_view trimmed = TrimView(printed);
    text.BoxLineFilmRefs[static_cast<long>(k)] =
        trimmed.size() > kFilmLinkedLineLength ? static_cast<int>(Val(trimmed.substr(trimmed.size() - 3))) : 0;
    const std::string_view line = printed.substr(0, kBoxLineLength);
    if (k > text.lines.size()) text.lines.emplace_back(line);
    else text.lines[k - 1] = line;  // past the last line the file holds, the last one wins
  });
  w.report.ReportLines = text.lines;
  return text;
}

std::string HomeFieldText(const World& w) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  if (rules.HomeFieldAdvantage == 0) return "OFF";
  std::string text = "ON";
  if (w.game.GameParkNumber > 0) text = "ON (" + TrimStr(BoxGamePark(w).ParkHomeAdvantage.Get()) + ")";
  if (rules.HomeFieldLevel != 0) text = "ON (" + TrimStr(rules.HomeFieldLevel) + ")";
  return text;
}

std::string LineText(const World& w) {
  const GameState& g = w.game;
  if (g.PointSpread == 0) return "No Line";
  const std::string favoured = g.FavoredSide == 1 || g.FavoredSide == 2 ? CityName(w, g.FavoredSide) : "";
  return favoured + " by " + TrimStr(g.PointSpread);
}

std::string WeatherText(const World& w) {
  const GameState& g = w.game;
  std::string text = "Temp:" + TrimStr(w.play.GameTemperature) + " Wind: " + g.GameWindText;
  if (g.GamePrecipitation != "None") text += " " + g.GamePrecipitation;
  return text;
}

std::string StadiumName(const World& w) { return Trim(BoxGamePark(w).ParkName.Get()); }

std::string GameType(const World& w) {
  if (w.game.PlayoffGame != "Y") return "R";
  return w.game.PlayoffGameNumber == 15 ? "C" : "P";
}

int PlayersWhoPlayed(const World& w, int side) {
  const Side& s = w.sides[side];
  int count = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
    if (s.Players[slot].PlayerTeam == s.SideTeamNumber && s.StatLines[3][slot].Games != 0) ++count;
  return count;
}

// The name of the film this box points to. A game over has written its film already, under
// the name it took (a name an older film holds gets a number); otherwise the name is made
// from the teams as they stand.
std::string BoxFilmName(const World& w) {
  if (w.game.GameOverFlag == "Y" && !w.completion.FilmFileName.empty()) return w.completion.FilmFileName;
  return MakeFilmFileName(w, 0) + ".flm";
}

BoxInfoBlock InfoBlockOf(World& w, const BoxText& text) {
  const GameState& g = w.game;
  BoxInfoBlock b{};
  b.BoxLayoutMarker = kGroupPresent;
  b.ActiveMarker = kGroupPresent;
  b.LineupMarker = kGroupPresent;
  b.HostMarker = kGroupPresent;
  b.TopRatedMarker = kGroupPresent;
  b.TeamsMarker = kGroupPresent;

  w.completion.FilmFileName = BoxFilmName(w);
  b.FilmFileName = w.completion.FilmFileName;
  b.WrittenDate = GameDateText(w);
  b.VersionText = w.program.VersionText;
  b.HomeFieldText = HomeFieldText(w);
  b.LineText = LineText(w);
  b.WeatherText = WeatherText(w);
  b.StadiumName = StadiumName(w);
  b.GameType = GameType(w);
  const int host = w.net.InternetHostSide;
  b.InternetHostCity = host == 1 || host == 2 ? CityName(w, host) : "N/A";

  for (long k = 0; k <= kTextBoxLines; ++k) {
    b.BoxLineFilmRefs[k] = text.BoxLineFilmRefs[k];
    w.completion.BoxLinePlayNumbers[k] = b.BoxLineFilmRefs[k];
  }
  ExchangeInfoLists(w, b, Toward::Box);
  for (int side = 1; side <= 2; ++side) {
    const Side& s = w.sides[side];
    b.ActivePlayerCount[side] = g.BoxActiveCount[side];
    b.PlayersWhoPlayed[side] = PlayersWhoPlayed(w, side);
    for (long k = 1; k <= 3; ++k) b.TopRatedPlayers[(side - 1) * 3 + k] = w.completion.TopRatedPlayers[side][k];
    b.TeamNumbers[side] = s.SideTeamNumber;
  }
  // A coach letter is one character, so that every later field keeps its place.
  b.VisitorCoachLength = 1;
  b.VisitorCoach = w.sides[1].SideCoachType;
  b.HomeCoachLength = 1;
  b.HomeCoach = w.sides[2].SideCoachType;
  b.InjuryNoteCount = g.InjuryNoteCount;
  const int notes = std::min(g.InjuryNoteCount, kBoxInjuryNotes);
  for (long k = 1; k <= notes; ++k) b.InjuryNotes[k] = g.InjuryNotes[k];
  return b;
}

// Steps 14 to 18: the text box and its end marker, the block of lists and texts, the play
// summary, and the game lines and split records of players 76..100.
void PutRecordsAfterText(World& w, BoxFileWriter& file, const BoxText& text) {
  long record = kTextBoxFirstRecord;
  for (const std::string& line : text.lines) file.Put(kBoxLineLength, record++, TextLine(line));
  // Readers stop at the end marker; the blank record after it ends any older, longer text.
  file.Put(kBoxLineLength, record++, TextLine(kTextBoxEndMarker));
  file.Put(kBoxLineLength, record, TextLine(""));
  w.completion.BoxInfo = InfoBlockOf(w, text);
  file.Put(kInfoBlockLength, kInfoBlockRecord, w.completion.BoxInfo);
  for (int k = 1; k <= kSummaryBlockEntries; ++k)
    file.Put(kSummaryBlockLength, kSummaryBlockRecord, w.game.PlaySummaryLines[k],
             static_cast<std::size_t>(k - 1) * sizeof(PlaySummaryRecord));
  PutPlayers(w, file, 76, kPlayersPerTeam);
  PutExtraStats(w, file, 76, kPlayersPerTeam);
}

// The current folder is the program folder afterwards, whether the file was written or not.
struct BackToProgramFolder {
  World& w;
  ~BackToProgramFolder() { w.program.CurrentFolder = w.program.ProgramFolder; }
};

}  // namespace

void WriteBoxScore(World& w, const BoxPrinters& printers) {
  BackToProgramFolder back{w};
  BoxFileWriter file(BoxFilePath(w));
  BuildExtraStatLines(w);
  PutRecordsBeforeText(w, file);
  const BoxText text = PrintBoxText(w, printers);
  PutRecordsAfterText(w, file, text);
  file.Commit();
}

void SaveBoxScore(World& w) { WriteBoxScore(w, BoxPrinters{}); }

}  // namespace tf
