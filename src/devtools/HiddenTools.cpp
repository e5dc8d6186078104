/*
 * Repairs league data and shows lists and text files as reports. The team repairs hand a callback
 * to ForEachTeamInUse, which brings a team into a side, lets the callback change it and saves it;
 * the lists collect lines in a ReportWriter and show them through ShowWorkFile. Changes to city
 * names are made in memory, saved with SaveCityNames and followed by a fresh LoadLeague, in that
 * order, so the reload does not start from the old names.
 */
#include "devtools/HiddenTools.h"

#include "data/Folders.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "leaguetools/TeamLoop.h"
#include "support/Numbers.h"
#include "support/Random.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/StringEquals.h"
#include "support/TextLines.h"

namespace tf {

void CleanBestOfNames(World& w) {
  LoadLeague(w);
  ForEachTeamInUse(w, LineupSave::FromSide, [&w](Side& side) {
    TeamRecord& team = side.SideTeamHeader;
    // This leaves the callback for one team, not the loop. "1998 Boston" reads as 1998 and becomes
    // "98 Boston", which reads as 98, so running the tool again leaves it alone.
    if (Val(team.City.Raw()) <= 1000) return;
    const std::string city = Trim(team.City.Raw());
    const std::string shorter = city.size() > 2 ? city.substr(2) : std::string();
    team.City = shorter;
    team.Nickname = shorter;
    w.league.CityNames[side.SideTeamNumber] = shorter;
  });
  SaveCityNames(w);
  LoadLeague(w);
  w.services.Prompt->Tell("DONE!", kWorkbenchTitle, MsgIcon::None);
}

namespace {

constexpr int kWeakRatingsLastTeam = 48;
constexpr int kNumberedTeams = 85;
constexpr std::size_t kLongSurname = 11;

long Draw(World& w, long n) { return RandomUpTo(*w.program.Random, n); }

// The three defence ratings added up.
int TotalDefense(const PlayerRecord& r) { return r.BaseRunDefense + r.BasePassDefense + r.BasePassRush; }

// A weak lineman, linebacker or back of total defence 0, 1 or 2 gets 1, 2 or 3 points more in
// the rating of his kind (run defence up front, pass defence behind).
void RaiseLowTotal(PlayerRecord& r, U8 PlayerRecord::*rating) {
  // The total is taken before the change, so at most one branch applies, and each brings it to
  // exactly 3; totals of 3 or more stay as they are.
  const int total = TotalDefense(r);
  if (total == 2) r.*rating = (r.*rating).Get() + 1;
  else if (total == 1) r.*rating = (r.*rating).Get() + 2;
  else if (total == 0) r.*rating = 3;
}

}  // namespace

void AssignWeakPlayerRatings(World& w, Side& side, int slot) {
  PlayerRecord& r = side.Players[slot];
  const StatLine& real = side.StatLines[1][slot];
  const std::string off = Trim(r.OffPosition.Get());
  const std::string def = Trim(r.DefPosition.Get());
  if (IsOneOf(off, {"C", "T", "G", "C-G", "C-T", "G-T", "OL"}) && r.BaseRunBlock + r.BasePassBlock <= 8) {
    // The code's length tells single positions from combined ones: "C" or "OL" draws with 4 and
    // adds 3, "C-G" draws with 3 and adds 5.
    r.BaseRunBlock = off.size() < 3 ? Draw(w, 4) + 3 : Draw(w, 3) + 5;
    r.BasePassBlock = Draw(w, 2) + 2;
  }
  const bool lineman = IsOneOf(def, {"DL", "DE", "DT"});
  const bool linebacker = IsOneOf(def, {"LB", "OLB", "DE-LB", "ILB"});
  if ((lineman || linebacker) && TotalDefense(r) <= 4) {
    r.BasePassDefense = lineman ? 0 : 1;
    r.BasePassRush = lineman ? 1 : 0;
    r.BaseRunDefense = Draw(w, 3) + (lineman ? 2 : 1);
    if (real.RushAttempts >= 1) r.BaseRunDefense = r.BaseRunDefense + 1;
    // A linebacker already has 1 in pass defence here, so an interception changes that rating for
    // a lineman alone, while both gain the run-defence point.
    if (real.Interceptions > 0) {
      r.BasePassDefense = 1;
      r.BaseRunDefense = r.BaseRunDefense + 1;
    }
  }
  if (lineman || linebacker) RaiseLowTotal(r, &PlayerRecord::BaseRunDefense);
  if (!IsOneOf(def, {"DB", "CB", "S"})) return;
  if (TotalDefense(r) <= 4) {
    r.BasePassRush = 0;
    r.BaseRunDefense = 1;
    r.BasePassDefense = Draw(w, 3) + 1;
    // One rush, catch or pass is enough, and the point is given once however many there are.
    if (real.RushAttempts + 3 * real.Receptions + 3 * real.PassAttempts >= 1)
      r.BasePassDefense = r.BasePassDefense + 1;
    if (real.Interceptions > 0) r.BasePassDefense = r.BasePassDefense + 1;
  }
  RaiseLowTotal(r, &PlayerRecord::BasePassDefense);
}

namespace {

// The report work file of the league folder shown as the report the viewer is set to.
void ShowWorkFile(World& w, const ReportWriter& report) {
  const std::string path = InLeagueFolder(w, kReportWorkFileName);
  report.SaveTo(path);
  w.report.WorkFilePath = path;
  w.report.ReportLines = TextLines(report.Text());
  w.services.Reports->StatReportXXX(w);
}

void ShowPlayText(World& w, const char* name) {
  const std::string path = InCurrentFolder(w, name);
  CreateFileIfMissing(path);
  std::vector<std::string> lines;
  // The size is checked before reading, so a file over 16,777,216 bytes is not loaded and the
  // report stays empty.
  if (FileLengthOrZero(path) <= kMaxPlayTextBytes) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    lines = TextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (lines.size() > kMaxPlayTextLines) lines.resize(kMaxPlayTextLines);
  }
  ReportWriter report;
  for (const std::string& line : lines) report.Print({line});
  w.report.ReportKind = "PLAYTEXT";
  ShowWorkFile(w, report);
}

}  // namespace

void AssignWeakLinemanRatings(World& w) {
  ForEachTeamInUse(
      w, LineupSave::FromSide,
      [&w](Side& side) {
        for (int slot = 1; slot <= kPlayersPerTeam; ++slot) AssignWeakPlayerRatings(w, side, slot);
      },
      kWeakRatingsLastTeam);
}

void ListLongLastNames(World& w) {
  ReportWriter report;
  LoadEachTeamInUse(w, [&report](int team, const Side& side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const std::string& surname = side.PlayerLastName[slot];
      // An 11-letter surname is skipped; "Abcdefghijklm" gives the line " Case
      // @Abcdefghijk@:tx$=@Abcdefghijklm@".
      if (side.Players[slot].PlayerTeam != team || surname.size() <= kLongSurname) continue;
      report.Print({" Case @", surname.substr(0, kLongSurname), "@", ":tx$=@", surname, "@"});
    }
  });
  ShowWorkFile(w, report);
}

void ShowRushingPlayText(World& w) { ShowPlayText(w, "RUSHING.TXT"); }

void ShowPassingPlayText(World& w) { ShowPlayText(w, "PASSING.TXT"); }

void ResetTeamNamesToNumbers(World& w) {
  // Str puts a blank before the number, which gives "Team 7". Slots without a name get one too,
  // and those above 85 keep theirs.
  for (int slot = 1; slot <= kNumberedTeams; ++slot) w.league.CityNames[slot] = "Team" + Str(slot);
  SaveCityNames(w);
  LoadLeague(w);
}

}  // namespace tf
