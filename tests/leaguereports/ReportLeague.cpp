/*
 * Builds on disk the small played league that the report tests open. The constructor writes names,
 * reopens, then runs WriteResults and WriteSeasonFigures on one world and reopens again, so that
 * W() shows what was read back from the files. Results come from kScores and player figures from
 * BoxLine, both fixed, which keeps the reports' text the same in each run. Box files are written
 * through the game's own WriteBoxScore, with most sections supplied by the printers here. These
 * printers read the two loaded sides and gGame, so both must be set before each box score is
 * written.
 */
#include "leaguereports/ReportLeague.h"

#include "data/LeagueRecords.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "fixtures/GameDriver.h"
#include "fixtures/ScoresFixture.h"
#include "game/engine/completion/BoxFile.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "support/Numbers.h"
#include "reports/ReportFile.h"
#include "season/TeamGrid.h"
#include "support/RecordIO.h"

namespace tf::test {

// Indexed from 0 while games count from 1, so game 3 is entry 2, the 10-10 tie. Changing a score
// also changes standings, streaks, power points and the expected report texts.
const GameResult kScores[kPlayedGames] = {{17, 24}, {21, 20}, {10, 10}, {35, 14}, {3, 27}, {28, 31},
                                          {24, 17}, {14, 21}, {20, 13}, {6, 9},   {30, 7}, {13, 16}};

namespace {

LeagueOptions ReportLeagueOptions() {
  LeagueOptions o;
  o.Teams = kReportTeams;
  o.LeagueFolderName = "ReportLeague";
  o.SetRules = [](LeagueRulesRecord& r) {
    r.LeagueName = kOddLeagueName;
    r.SalaryCapAmount = 120000;
    // Injuries last as long as they were given, however many games a player missed in real life.
    r.LimitGamesMissed = 0;
  };
  return o;
}

// What the stand-in printers print for the game being written.
struct PrintedGame {
  int Number = 0;
  int Visitor = 0;
  int Home = 0;
};
// The printers receive only the World, so the number of the game in hand reaches them through this
// variable. WriteResults sets it before each WriteBoxScore; left at 0, SummaryText would look up
// kScores[-1].
PrintedGame gGame;

// Side 1 is the visitor and side 2 the home team, as LoadSide filled them.
std::string City(const World& w, int side) { return w.sides[side].SideTeamHeader.City.Get(); }
std::string Abbreviation(const World& w, int side) { return w.sides[side].SideTeamHeader.Abbreviation.Get(); }

// The box score's head as the box-score printer lays it out: title and score lines, scoring,
// drives, team statistics, injuries, highlights.
void SummaryText(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  const int g = gGame.Number;
  const GameResult r = kScores[g - 1];
  // The date is the same as the FixedGameDate set in Open; change the two together.
  out.Print({"10-04-2022  " + City(w, 1) + " at " + City(w, 2) + "  Game " + std::to_string(g)});
  out.EndLine();
  out.Print({Tab{26}, "1   2   3   4    Tot"});
  // Only the totals come from kScores. The quarter scores and the plays, drives and statistics
  // below are the same for each game and need not add up to the total.
  out.Print({PadRight(City(w, 1), 16), Tab{26}, "0   0   0   0", Tab{43}, std::to_string(r.Visitor)});
  out.Print({PadRight(City(w, 2), 16), Tab{26}, "0   0   0   0", Tab{43}, std::to_string(r.Home)});
  out.Print({"Scoring Summary"});
  out.Print({"1", Tab{3}, " 9:02", Tab{8}, PadRight(City(w, 2), 16), Tab{26}, "TD ", "Sutter 6 yard run (Kick good)", Tab{84},
             " 0- 7", Tab{107}, "  4"});
  out.Print({"2", Tab{3}, " 2:10", Tab{8}, PadRight(City(w, 1), 16), Tab{26}, "TD ", "Rowe 12 yard pass from Abbott", Tab{84},
             " 7- 7", Tab{107}, " 33"});
  out.EndLine();
  out.Print({"Drive Summary"});
  out.Print({" 1", Tab{3}, PadRight(City(w, 2), 16), Tab{20}, Abbreviation(w, 2), Tab{24}, " 25", Tab{27}, " 8 plays", Tab{37},
             " 75 yards", Tab{46}, " 4:12", Tab{52}, "Touchdown"});
  out.EndLine();
  out.Print({Tab{19}, Abbreviation(w, 1), Tab{30}, Abbreviation(w, 2)});
  out.Print({"First Downs", Tab{21}, "18", Tab{32}, "21"});
  out.Print({"Net Offense", Tab{20}, "310", Tab{31}, "355"});
  out.EndLine();
  out.Print({"Highlights"});
  out.Print({"2", Tab{3}, " 2:10", Tab{10}, Abbreviation(w, 1), "Rowe 12 yard touchdown catch"});
  out.EndLine();
  out.Print({"Injury Report"});
  out.Print({"3", Tab{3}, " 5:41", Tab{9}, Abbreviation(w, 1), Tab{13}, "Barnes", Tab{26}, "Out (ankle)"});
  out.EndLine();
}

void PlayListText(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  out.Print({Tab{47}, "1st Quarter"});
  out.Print({" ", Tab{3}, "KO", Tab{6}, "own35", Tab{12}, "15:00", Tab{18}, Abbreviation(w, 1), Tab{22}, "Kickoff to the 25",
             Tab{107}, "  1"});
  out.Print({"1", Tab{3}, "10", Tab{6}, "own25", Tab{12}, "14:55", Tab{18}, Abbreviation(w, 2), Tab{22}, "Sutter run 6",
             Tab{43}, "2W2", Tab{47}, "Off Tackle Right", Tab{68}, "4-3", Tab{72}, "MZ", Tab{75}, "Base", Tab{107}, "  2"});
}

void NoPrinting(World&) {}

// The printers are matched by position. The player section is the real one, and NoPrinting fills
// the two places for which this fixture writes no text.
constexpr BoxPrinters kFixturePrinters{SummaryText, PrintSideBySidePlayerStats, NoPrinting, NoPrinting, PlayListText};

// LoadTeam takes no side or team argument, so both are passed through scratch and must be set
// first. The number is also kept on the side, where SaveSide finds it.
void LoadSide(World& w, int side, int team) {
  w.scratch.LoopSide = side;
  w.scratch.TeamNumber = team;
  w.sides[side].SideTeamNumber = team;
  LoadTeam(w);
}

// Takes the team number from the side itself, so the side is saved to the team last loaded there,
// whatever scratch.TeamNumber has become since.
void SaveSide(World& w, int side) {
  w.scratch.LoopSide = side;
  w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
  SaveTeam(w);
}

}  // namespace

std::string FileText(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

std::string ReportText(const World& w) { return FileText(ReportFilePath(w)); }

// Figures follow from the arguments alone, so tests can work them out: the runner in slot 2 of
// game 7, side 1, has 15 + 7 + 1 = 23 carries for 60 + 42 + 5 = 107 yards. Slots above 27 get an
// all-zero line, without even a game played; other slots with no case below get one game and
// nothing else. WriteSeasonFigures passes a team number in place of the game.
StatLine BoxLine(int game, int side, int slot) {
  StatLine l{};
  if (slot > 27) return l;
  l.Games = 1;
  switch (slot) {
    case 1:
      // For games 1 to 12 attempts run from 29 down to 18 and completions from 12 to 16, so
      // completions stay below attempts.
      l.PassAttempts = 30 - game;
      l.Completions = 12 + game % 5;
      l.PassingYards = 200 + 10 * game + (side == 2 ? 15 : 0);
      l.PassingTouchdowns = (game + side) % 4;
      l.InterceptionsThrown = (game + side) % 2;
      l.PassLong = 40 + game;
      l.TimesSacked = side;
      break;
    case 2:
      l.RushAttempts = 15 + game + side;
      l.RushYards = 60 + 6 * game + 5 * side;
      l.RushTouchdowns = (game + side) % 3;
      l.RushLong = 15 + game;
      l.Rushes10Plus = 2;
      l.RushFirstDowns = 4;
      break;
    case 3:
      // At most 4 + 4 = 8 catches, which stays within the 9 targets.
      l.Receptions = 4 + (game + side) % 5;
      l.Targets = 9;
      l.ReceivingYards = 50 + 9 * game;
      l.ReceivingTouchdowns = (game + side) % 2;
      l.ReceivingLong = 25 + game;
      break;
    case 16:
      l.Tackles = 6 + (game * side) % 10;
      l.Sacks = (game + side) % 3;
      l.Interceptions = (game + side) % 2;
      // Tied to the interceptions, so a player with none has no return yards.
      l.InterceptionYards = 12 * l.Interceptions;
      l.PassesDefensed = 1;
      break;
    case 23:
      // Attempts are one more than the field goals made in each game, so there is one miss.
      l.FieldGoalsAttempted = 2 + game % 3;
      l.FieldGoalsMade = 1 + game % 3;
      l.FieldGoalLong = 30 + game;
      l.ExtraPointsAttempted = 2;
      l.ExtraPointsMade = 2;
      break;
    case 24:
      l.Punts = 4;
      l.PuntYardage = 170;
      l.PuntLong = 52;
      break;
    case 27:
      l.KickReturns = 3;
      l.KickReturnYardage = 50 + 12 * game;
      l.KickReturnLong = 30;
      l.PuntReturns = 2;
      l.PuntReturnYards = 20 + game;
      break;
    default:
      break;
  }
  return l;
}

// Each Open yields a separate world, so changes must be saved before the next one can see them.
// The reference w belongs to the first world and must not be used once w_ is replaced below.
ReportLeague::ReportLeague() : league_(ReportLeagueOptions()) {
  w_ = Open();
  World& w = *w_;
  // Team 2 carries the characters a page must escape.
  WriteCityName(w, 2, kOddCity);
  TeamRecord two = ReadTeamRecord(w, 2);
  two.City = kOddCity;
  two.Nickname = kOddNickname;
  WriteTeamRecord(w, 2, two);
  for (int d = 1; d <= 18; ++d) w.league.DivisionNames[d] = d == 1 ? "East Division" : d == 4 ? "West Division" : "";
  SaveDivisionNames(w);
  // Reopened so that the results are written from a world that has read the new city, nickname and
  // division names.
  w_ = Open();
  WriteResults();
  WriteSeasonFigures();
  w_ = Open();
}

ReportLeague::~ReportLeague() = default;

// The caller owns the returned world. Changes made in it reach another world only if they are
// saved and that world is opened later.
std::unique_ptr<World> ReportLeague::Open() const {
  std::unique_ptr<World> w = league_.MakeWorld();
  OpenForInstantGames(*w);
  LoadSchedule(*w);
  LoadDivisionNames(*w);
  // The main window's team table, which the standings ranking reads.
  BuildTeamGrid(*w);
  // A fixed date keeps the box files, and the reports drawn from them, independent of the day the
  // tests run.
  w->completion.FixedGameDate = "10-04-2022";
  return w;
}

void ReportLeague::WriteResults() {
  World& w = *w_;
  // Grows by two lines a game, and the whole list is written again each time: after game 3 it
  // holds six lines. The write has to come before WriteBoxScore, which takes the week from it.
  std::vector<GameScoreRecord> lines;
  Arr<long, 1, kReportTeams> streak{};
  for (long g = 1; g <= w.league.SkedGameCount && static_cast<int>(played_.size()) < kPlayedGames; ++g)
    if (w.league.Schedule[g].Week <= kPlayedWeeks) played_.push_back(g);
  // Two numbers are in play: played_[i] is the game's place in the schedule, while number counts
  // played games from 1 and names the box file.
  for (std::size_t i = 0; i < played_.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    ScheduleGameRecord& game = w.league.Schedule[played_[i]];
    const int visitor = game.VisitorTeam, home = game.HomeTeam;
    const GameResult r = kScores[i];
    // Handles the game once from each team's view, with its own points before those allowed.
    for (const auto& [team, scored, allowed] : {std::tuple{visitor, r.Visitor, r.Home}, std::tuple{home, r.Home, r.Visitor}}) {
      TeamRecord t = ReadTeamRecord(w, team);
      CountGame(t, scored, allowed);
      // Adds ten times the team number plus the margin. In game 1 (17-24) a visitor numbered 5
      // would gain 50 - 7 = 43.
      t.SeasonPowerTotal = t.SeasonPowerTotal + 10 * team + scored - allowed;
      WriteTeamRecord(w, team, t);
      long& s = streak[team];
      // Positive counts wins in a row, negative counts losses, and a tie resets to 0. A win
      // followed by a loss goes from 1 to -1, not to 0.
      s = scored > allowed ? (s > 0 ? s + 1 : 1) : scored < allowed ? (s < 0 ? s - 1 : -1) : 0;
    }
    for (const bool visitorLine : {true, false}) {
      GameScoreRecord line = visitorLine ? ScoreLine(visitor, home, home, r.Visitor, r.Home) : ScoreLine(home, visitor, home, r.Home, r.Visitor);
      line.ScoreSide = visitorLine ? 1 : 2;
      line.ScoreWeek = game.Week;
      line.ScoreBoxNumber = number;
      line.ScoreTemperature = 50 + number;
      line.ScoreWindText = "10-15";
      // Games 3, 6, 9 and 12 have rain.
      line.ScorePrecipitation = number % 3 == 0 ? "Light Rain" : "None";
      line.ScoreLayoutMarker = 11;
      lines.push_back(line);
    }
    WriteScoreLines(w, lines);
    game.Status = "P";
    game.ScoreText = std::to_string(r.Visitor) + "-" + std::to_string(r.Home);
    game.BoxScoreNumber = number;
    ScheduleExtraRecord& summary = w.league.ScheduleCompanions[played_[i]];
    summary.CompanionMarker = 99;
    const char* const kinds[] = {"Rush", "Rec", "Pass", "Def", "Inj", "Misc"};
    for (int k = 1; k <= 6; ++k)
      for (int side = 1; side <= 2; ++side)
        summary.StatisticsLine(side, k) = std::string(kinds[k - 1]) + " g" + std::to_string(number) + " side " + std::to_string(side);

    // The game's box file, its head's week from the SCORES lines just written.
    LoadSide(w, 1, visitor);
    LoadSide(w, 2, home);
    // Each slot is overwritten, so no figure of the previous game is left over. No SaveSide
    // follows in this method: these lines are meant for the box file.
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) w.sides[side].StatLines[3][slot] = BoxLine(number, side, slot);
    w.game.Score[1] = r.Visitor;
    w.game.Score[2] = r.Home;
    w.game.GameKind = "L";
    w.completion.GameNumber = number;
    w.completion.BoxFileName = "BOX" + std::to_string(number) + ".BOX";
    gGame = {number, visitor, home};
    WriteBoxScore(w, kFixturePrinters);
  }
  // Done after the loop because a streak is final only when both weeks are counted.
  for (int team = 1; team <= kReportTeams; ++team) {
    TeamMiscRecord misc = ReadTeamMiscRecord(w, team);
    misc.StreakMarker = 99;  // cleared once already: the streak stands
    misc.StreakCount = static_cast<std::int16_t>(streak[team]);
    WriteTeamMiscRecord(w, team, misc);
  }
  // Until this call the played marks, score texts and box numbers exist only in this world; the
  // constructor's last Open relies on their being saved.
  SaveSchedule(w);
}

void ReportLeague::WriteSeasonFigures() {
  World& w = *w_;
  for (int team = 1; team <= kReportTeams; ++team) {
    LoadSide(w, 1, team);
    Side& s = w.sides[1];
    for (const int slot : {1, 2, 3, 16}) {
      // Some totals are doubled to suit two games and the rest stay as BoxLine gave them. Team
      // 12's passer has (30 - 12) * 2 = 36 attempts, or 18 a game, so each team's passer starts
      // above the 15 that the quick report asks for.
      StatLine& replay = s.StatLines[2][slot];
      replay = BoxLine(team, 1, slot);
      replay.Games = 2;
      replay.PassAttempts = replay.PassAttempts * 2;
      replay.RushAttempts = replay.RushAttempts * 2;
      replay.RushYards = replay.RushYards * 2;
      replay.Receptions = replay.Receptions * 2;
      replay.ReceivingYards = replay.ReceivingYards * 2;
      replay.Tackles = replay.Tackles + team;
      replay.Sacks = replay.Sacks + team % 4;
      replay.Interceptions = replay.Interceptions + team % 3;
    }
    // Eleven players out: the tenth is followed by an empty line.
    const auto injure = [&s](int slot, int weeks, const char* letter, int type) {
      s.Players[slot].InjuryGames = weeks;
      s.PlayerRatings[slot].InjuryReportLetter = letter;
      s.Players[slot].InjuryType = type;
    };
    // Six players here and five on team 3 make the eleven. Slot 5 is out 1 week with a letter;
    // slots 6 to 10 are out as many weeks as their slot number, with an empty letter. Types run
    // through 1 to 3 here and 4 to 5 on team 3, so five types occur.
    if (team == 1)
      for (int slot = 5; slot <= 10; ++slot) injure(slot, slot == 5 ? 1 : slot, slot == 5 ? "q" : "", slot % 3 + 1);
    if (team == 3)
      for (int slot = 4; slot <= 8; ++slot) injure(slot, slot == 4 ? 1 : 12, slot == 4 ? "d" : "", slot == 8 ? 5 : 4);
    // Team 2 differs on purpose in form: an empty zip and a phone number written with brackets.
    // The other teams' address fields are not set here.
    if (team <= 2) {
      TeamRecord& h = s.SideTeamHeader;
      h.CoachAddress = team == 1 ? "12 Harbor Road" : "9 Falls Lane";
      h.CoachCity = team == 1 ? "Harbor City" : "Pine Falls";
      h.CoachState = "OR";
      h.CoachZip = team == 1 ? "97001" : "";
      h.CoachPhone = team == 1 ? "503-555-0101" : "(503)5550102";
      h.CoachEmail = team == 1 ? "coach@harbor.example" : "pines@falls.example";
      h.ContactInfoMarker = 1;
    }
    // Side 1 is used again for the next team, so each team must be saved before the loop goes on.
    SaveSide(w, 1);
  }
  // Set before LoadRecords so that the records are kept in the league's own folder.
  w.league.RecordsFolder = w.program.LeagueFolder;
  LoadRecords(w);
  const auto record = [&w](int rank, long entry, int value, const char* holder, const char* team, const char* date) {
    LeagueRecordEntry& e = w.league.RecordsTable[rank][entry];
    e.RecordValue = value;
    e.RecordHolder = holder;
    e.RecordTeam = team;
    e.RecordDate = date;
  };
  record(1, 2, 214, "Sutter", "PIN", "10-04-2022");
  record(2, 2, 7, "Rowe", "HAR", "10-11-2022");
  record(1, 102, 1234, "Sutter", "PIN", "2022");
  record(1, 29, 5, "Abbott", "RED", "10-11-2022");
  record(1, 203, 35, "Stone Ridge", "", "10-04-2022");
  // This entry and 391 hold 9999 less the figure: 3 is stored as 9996 and 30 as 9969, so a smaller
  // figure gives a larger stored value.
  record(1, 291, 9999 - 3, "Bayport", "", "10-04-2022");
  record(1, 391, 9999 - 30, "Bayport", "", "2022");
  SaveRecords(w);
  // The file name is joined directly to the folder, so LeagueFolder must end with its separator.
  ReplaceFile(w.program.LeagueFolder + "FBInjuryHistory.txt",
              std::string("\"10-04-2022 Harbor City  Barnes       ankle, out 1 week\"\r\n"
                          "\"10-11-2022 Red Mesa     Calder       knee, out 3 weeks\"\r\n"));
}

}  // namespace tf::test
