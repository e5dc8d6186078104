#pragma once
// The figures the encyclopedia's searches, record books and career leaders read, taken alike
// from a player-season's statistics line or a career's totals; the search filter of the
// encyclopedia window's boxes; the qualifying test, the columns and the sort key of each
// player report kind; and the ratings the reports compute.

#include <array>
#include <string>
#include <vector>

#include "model/EncyclopediaRecords.h"
#include "model/PlayerRecords.h"

namespace tf {

// One line's statistics, whole numbers, by the words of the encyclopedia's reports.
struct Figures {
  long Games = 0, Fumbles = 0, FumblesRecovered = 0, FumbleTD = 0;
  long RushAtt = 0, RushYds = 0, RushTD = 0, RushLong = 0, Rush10 = 0, RushFD = 0;
  long Targets = 0, Rec = 0, RecYds = 0, RecLong = 0, RecTD = 0, Rec25 = 0, RecFD = 0, Drops = 0, Rac = 0;
  long PassAtt = 0, Cmp = 0, PassYds = 0, PassTD = 0, PassInt = 0, PassLong = 0, Sacked = 0, Pass25 = 0, BadPasses = 0;
  long Tackles = 0, Stuffs = 0, StuffYds = 0, Deflections = 0, Hurries = 0, Sacks = 0, SackYds = 0, Safeties = 0;
  long Ints = 0, IntYds = 0, IntLong = 0, IntTD = 0;
  long KR = 0, KRYds = 0, KRLong = 0, KRTD = 0;
  long PR = 0, PRYds = 0, FairCatches = 0, PRTD = 0, PRLong = 0;
  long XPA = 0, XPM = 0, FGA = 0, FGM = 0, FGLong = 0, FGM40 = 0, FGA40 = 0, FGM50 = 0, FGA50 = 0;
  long Punts = 0, PuntYds = 0, PuntLong = 0, PuntTB = 0, PuntBlocked = 0, PuntsReturned = 0, PuntRetYdsAllowed = 0;
  long Inside20 = 0, TwoPoint = 0, ForcedFumbles = 0;

  // The six touchdowns of a player: rushing, receiving, interception, kick and punt return,
  // fumble.
  long Touchdowns() const { return RushTD + RecTD + IntTD + KRTD + PRTD + FumbleTD; }
  // Points of the search filter's minimum and the record book: touchdowns, kicks, safeties
  // and two-point conversions.
  long FilterPoints() const { return 6 * Touchdowns() + 3 * FGM + XPM + 2 * Safeties + 2 * TwoPoint; }
};

Figures FiguresOf(const StatLine& line);
Figures FiguresOf(const CareerStatLine& line);

// The season of a player-season: its real-life line's year byte + 1850.
int SeasonOf(const PlayerSeasonBlock& block);

// ---- ratings ----

// The passer rating of the reports (0 without attempts).
double EncyclopediaPasserRating(const Figures& f);
// The overall defensive rating from run defence R, pass rush S and pass defence P: q = P, at
// least 0.45 x S; t = Int(0.85 x R + q + 0.5), at least R and at least P.
int OverallDefensiveRating(int runDefense, int passRush, int passDefense);

// ---- the search filter ----

// The window's filter boxes as typed.
struct FilterBoxes {
  std::string Name, Offense, Defense, Special;
  std::array<std::string, 4> Team;
  std::string FirstYear, LastYear;
  std::string RushAtt, RushYds, Receptions, RecYds, PassAtt, PassYds, Ints, PuntRet, KickRet, Punts, Fumbles,
      Tackles, Sacks, Points, FieldGoals, DefRating, Blocking;

  // Whether the boxes that switch the filter on hold something: a minimum above 0 among the
  // fourteen counted ones, or any text in the name, position, team and year boxes. The field
  // goal, defensive rating and blocking boxes never switch it on.
  bool InUse() const;
  // Whether a team box holds text.
  bool AnyTeam() const;
  // Whether the non-blank team boxes admit an abbreviation (all blank admits every one).
  bool AdmitsTeam(const std::string& abbreviation) const;
  // Whether the name box is blank or begins the name or the short name.
  bool AdmitsName(const std::string& name, const std::string& shortName) const;
};

// What the filter reads of one player-season or career line.
struct FilterSubject {
  const Figures* Line = nullptr;
  std::string Name, ShortName, Offense, Defense, Special, Team;
  int Season = 0;
  int DefRating = 0;      // the overall defensive rating compared with the box
  int RunBlock = 0, PassBlock = 0;
};

// The rows of the filter a search applies.
struct FilterRows {
  bool Years = true;            // FIRSTYEARText, LASTYEARText
  bool Ratings = true;          // DEFText, BLOCKText
  bool Name = true;             // NAMEText (the career search tests it before the others)
  bool Teams = true;            // ABBREVText
  bool PositionsTrimmed = false;  // the position boxes compared trimmed at both ends (careers)
};

// True when the filter drops the subject: some row of the filter says so.
bool FilterSkips(const FilterBoxes& boxes, const FilterSubject& subject, const FilterRows& rows);

// ---- player report kinds ----

// The thirteen kinds of the player tab, by the upper-cased list text.
const std::vector<std::string>& PlayerReportKinds();
// The report's columns' headings (leading blanks belong to them); none for an unknown kind.
const std::vector<std::string>& PlayerReportHeadings(const std::string& kind);
// Whether a line belongs in the kind: the qualifying test (the rating kinds read the extra
// record's ratings and the two boxes' minimums).
bool QualifiesFor(const std::string& kind, const Figures& f, const std::string& defensePosition,
                  const std::string& offensePosition, const PlayerExtraRecord* extra, double defMinimum,
                  double blockMinimum);
// The report's cells of a line (the same number as its headings). The rating kinds read the
// extra record (null for a career line, which has none).
std::vector<std::string> PlayerReportCells(const std::string& kind, const Figures& f, const PlayerExtraRecord* extra);
// The heading of the column a player report is sorted by, largest first.
std::string PlayerReportSortHeading(const std::string& kind);
// The kinds that take the fumbles column.
bool TakesFumbleColumn(const std::string& kind);

// A text field as stored, trailing blanks kept (bytes never written read as blanks).
template <std::size_t N>
std::string AsStored(const Text<N>& text) {
  std::string s = text.Raw();
  for (char& c : s)
    if (c == '\0') c = ' ';
  return s;
}

// A number as the grid shows a whole one ("1863", "-4").
std::string Plain(long value);
// A ratio: 0 when the divisor is below `least` (0 shows as the format's zero).
std::string RatioText(double dividend, double divisor, const char* format, double least = 1);

}  // namespace tf
