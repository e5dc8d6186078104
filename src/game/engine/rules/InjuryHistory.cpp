// The injury history file and the box-score injury report lines.

#include "data/Folders.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/InjuryRecords.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {

namespace {

using namespace rules;

constexpr const char* kHistoryFile = "FBInjuryHistory.txt";

// The status of a history line from the status word, or from the length and the letter.
std::string HistoryStatus(const World& w, int side, int p) {
  const std::string& word = w.play.InjuryStatusWord;
  if (!word.empty()) {
    if (word == "DOUBTFUL") return "Doubtful";
    if (word == "QUESTIONABLE") return "Questionable";
    if (word == "PROBABLE") return "Probable";
    if (word == "OUT") return "Out";
    if (word == "TEMP") return "Temporary";
    return "";
  }
  const int weeks = w.play.InjuryWeeks;
  if (weeks == 1) return "Out";
  if (weeks == 2) {
    const std::string letter = w.sides[side].PlayerRatings[p].InjuryReportLetter.Get();
    if (letter == "o") return "1 Week";
    if (letter == "q") return "1 Week(Questionable)";
    if (letter == "d") return "1 Week(Doubtful)";
    if (letter == "p") return "1 Week(Probable)";
    return "";
  }
  if (weeks >= 3) return std::to_string(weeks - 1) + " Weeks";
  return "";
}

// Stores a report line of the side; a side's list holds as many lines as its table, and a
// line past the table is not kept.
void AddReportLine(World& w, int side, const std::string& line) {
  if (!IsGameSide(side)) return;
  GameState& g = w.game;
  constexpr long last = std::remove_reference_t<decltype(g.InjuryReportLines[1])>::Last;
  if (g.InjuryReportCount[side] >= last) return;
  g.InjuryReportCount[side] += 1;
  g.InjuryReportLines[side][g.InjuryReportCount[side]] = line;
}

// The team's abbreviation as the record holds it, three characters: the report lines are read
// back by their columns (the name from the thirteenth), so a two-letter abbreviation keeps its
// blank.
std::string Abbreviation(const World& w, int side) {
  return LeftAlign(w.sides[side].SideTeamHeader.Abbreviation.GetRightTrimmed(), 3);
}

}  // namespace

namespace rules {

void AddInGameReportLine(World& w, int side, int p, const std::string& status) {
  const std::string head = std::to_string(w.play.Quarter) + Right(std::string(8, ' ') + w.game.ClockText, 6) + " " +
                           Abbreviation(w, side) + " " + Surname(w, side, p);
  AddReportLine(w, side, PadRight(Left(head, 25), 25) + status);
}

void AddLateScratchReportLine(World& w, int side, int p) {
  const std::string head =
      std::to_string(w.play.Quarter) + "   Pre" + " " + Abbreviation(w, side) + " " + Surname(w, side, p);
  AddReportLine(w, side, PadRight(Left(head, 25), 25) + "Out");
}

void AddPostGameReportLine(World& w, int side, int p) {
  const std::string head = "   Post " + Abbreviation(w, side) + " " + Surname(w, side, p);
  AddReportLine(w, side, PadRight(Left(head, 25), 25) + "Out");
}

std::string HistoryLineHead(const World& w, int side, int p, const std::string& moment) {
  const Side& s = w.sides[side];
  const TeamRecord& header = s.SideTeamHeader;
  const long game = header.Wins + header.Losses + header.Ties + 1;
  const int team = s.SideTeamNumber;
  const std::string city = team >= 1 && team <= kMaxTeams ? w.league.TeamHeaders[team].City.Get() : "";
  return "Game " + PadRight(Left(std::to_string(game), 2), 2) + " " + moment + PadRight(Left(city, 15), 15) + " " +
         PadRight(Left(s.Players[p].FullName.Get(), 20), 20) + " ";
}

void WriteHistoryLine(World& w, const std::string& line, HistoryInjury injury) {
  // The line is appended: the history grows all season, and copying the whole file for each
  // injury cost a season more than its games' other files.
  SeqWriter writer;
  writer.Write({line});
  AppendToFile(InLeagueFolder(w, kHistoryFile), writer.Text());
  GameState& g = w.game;
  if (g.InjuryNoteCount <= 49) {
    g.InjuryNoteCount += 1;
    g.InjuryNotes[g.InjuryNoteCount] = line;
  }
  PlayState& p = w.play;
  p.InjuryTally += 1;
  if (!injury.AfterGame && injury.Games >= 1) p.GameEndingInjuryTally += 1;
  if (injury.Games > 1) p.InjuryGamesOutTally += injury.Games - 1;
}

}  // namespace rules

void AppendInjuryHistory(World& w) {
  const int side = w.scratch.LoopSide;
  const int p = w.scratch.PlayerIndex;
  if (!IsGameSide(side) || !IsPlayer(p)) return;
  const std::string moment = "Q" + std::to_string(w.play.Quarter) + " " + w.game.ClockText + " ";
  // The injury's length in games, as its status states it: a status word is a partial
  // injury ("OUT" for the rest of the game), whatever length an earlier injury left.
  const std::string& word = w.play.InjuryStatusWord;
  const long games = word.empty() ? w.play.InjuryWeeks : word == "OUT" ? 1 : 0;
  WriteHistoryLine(w, HistoryLineHead(w, side, p, moment) + HistoryStatus(w, side, p), {games, false});
}

}  // namespace tf
