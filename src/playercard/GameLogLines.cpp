/*
 * Turns a player's stored statistics into fixed-column text lines, one for a single game or one
 * for the season, with headings to match. FindClubGames scans the scores file for a club's games
 * and gives each a box number, and ReadGameBoxLines pulls one player's records out of a numbered
 * box file. GameLogLine and SeasonLogLine load different sources into the same LogFigures, and
 * ComposeLine lays them out by category and place. Column positions live in both ComposeLine and
 * LogHeading, so a change to one needs the same change in the other.
 */
#include "playercard/GameLogLines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/Folders.h"
#include "data/PasserRating.h"
#include "game/engine/completion/BoxFile.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

// Length of one record in the scores file; it sets both how the file is opened and how many
// records FindClubGames expects.
constexpr std::size_t kScoreLineBytes = 40;

// A line of fields: each value is placed so that it ends at its column (1-based), padded on the
// left; one wider than its field is written whole and pushes the rest to the right. A cut value
// keeps only its last characters within its width.
class LineBuilder {
 public:
  LineBuilder& End(long end, const std::string& value) {
    // The pad width is the distance from the previous column: after End(4, ...), End(9, 57) writes
    // three spaces and "57". Calls must therefore run from left to right.
    text_ += PadLeft(value, end - end_);
    end_ = end;
    return *this;
  }
  LineBuilder& End(long end, long value) { return End(end, TrimStr(value)); }
  LineBuilder& Cut(long end, long width, long value) {
    // Fills the gap before the field: with the last column at 5, Cut(12, 2, ...) writes five
    // spaces and then two characters.
    text_ += Space(end - width - end_);
    text_ += RightAlign(TrimStr(value), width);
    end_ = end;
    return *this;
  }
  LineBuilder& Raw(const std::string& text) {
    text_ += text;
    // Counts the literal's real length, so a Cut or End that follows still lands on its column.
    end_ += static_cast<long>(text.size());
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  // The column where the last field was due to end, not the length of text_. The two differ after
  // an overlong value: 12345 at column 4 makes five characters but leaves 4 here, so the next
  // fields sit one to the right.
  long end_ = 0;
};

// One decimal: Int(10 x quotient + 0.5) / 10, 0 without a divisor.
std::string LogAverage(double a, double b) { return Format(b == 0 ? 0.0 : Int(10 * a / b + 0.5) / 10, "0.0"); }

// The figures a line is composed of: a game's or the season's.
struct LogFigures {
  // Borrowed, not copied; the StatLine must outlive the call that composes the line.
  const StatLine* Line;
  long DefensivePlays, OffensivePlays, OffensiveStart, DefensiveStart;
  long Blitzes, CoverageTargets, CoverageCompletions, MissedTackles, Penalties, PenaltyYards;
  double Rating;
  // True for one game, false for the season. It selects layouts and field widths, and limits the
  // plausibility check on defensive figures to games.
  bool Game;
};

std::string ComposeLine(LogCategory category, LogPlace place, const LogFigures& f) {
  const StatLine& l = *f.Line;
  const bool window = place == LogPlace::Window;
  LineBuilder b;
  switch (category) {
    case LogCategory::Run:
      // The average is rounded to one decimal: 50 yards on 12 attempts gives 41.67 + 0.5, cut to
      // 42, so 4.2. With no attempts it prints 0.0.
      b.End(4, l.RushAttempts).End(9, l.RushYards).End(15, LogAverage(l.RushYards, l.RushAttempts)).End(19, l.Rushes10Plus);
      b.End(23, l.RushFirstDowns).End(27, l.RushLong).End(31, l.RushTouchdowns).End(35, l.Fumbles);
      break;
    case LogCategory::Rec: {
      // Same fields in the same order for both places; only the end columns differ, with the
      // window line running to 48 and the card line to 43.
      const std::array<long, 11> ends = window ? std::array<long, 11>{4, 8, 12, 17, 22, 28, 32, 36, 40, 44, 48}
                                               : std::array<long, 11>{4, 7, 11, 16, 21, 27, 30, 33, 37, 40, 43};
      b.End(ends[0], l.Receptions).End(ends[1], l.Drops).End(ends[2], l.Targets).End(ends[3], l.YardsAfterCatch);
      b.End(ends[4], l.ReceivingYards).End(ends[5], LogAverage(l.ReceivingYards, l.Receptions));
      b.End(ends[6], l.Receptions25Plus).End(ends[7], l.ReceivingFirstDowns).End(ends[8], l.ReceivingLong);
      b.End(ends[9], l.ReceivingTouchdowns).End(ends[10], l.Fumbles);
      break;
    }
    case LogCategory::Pass:
      b.End(4, l.PassAttempts).End(8, l.Completions).End(13, l.PassingYards).End(17, l.PassLong).End(21, l.BadPasses);
      b.End(25, l.Passes25Plus).End(29, l.InterceptionsThrown).End(33, l.PassingTouchdowns).End(37, l.TimesSacked);
      b.End(45, Format(f.Rating, "0.0"));
      break;
    case LogCategory::Def: {
      long missed = f.MissedTackles, targets = f.CoverageTargets, completions = f.CoverageCompletions, blitzes = f.Blitzes;
      // One figure out of range discredits the whole group, so the four are zeroed together: 120
      // targets also clears missed tackles and blitzes. Season totals can rightly pass these
      // limits and are left alone.
      if (f.Game && (missed > 50 || targets > 100 || completions > 100 || blitzes > 100))
        missed = targets = completions = blitzes = 0;
      // Season counts may need three digits. Only the first number of the pair has a set width;
      // the one after the dash is written at its natural length.
      const long pairWidth = f.Game ? 2 : 3;
      if (!window) {
        b.Cut(5, 4, f.DefensivePlays).Cut(9, 4, l.Tackles).Cut(12, 2, l.Sacks).Cut(16, 3, l.Hurries);
        b.Cut(20, 3, l.Stuffs).Cut(24, 4, l.PassesDefensed).Cut(28, 4, l.Interceptions).Cut(31, 2, missed);
        // The card gives targets before completions, the window completions before targets, as
        // their headings Att-Cmp and Cmp-Att say.
        b.Cut(35, 3, l.ForcedFumbles).Cut(39, 3, blitzes).Cut(43, pairWidth, targets);
        b.Raw("-").Raw(TrimStr(completions));
      } else {
        b.Cut(5, 4, f.DefensivePlays).Cut(9, 4, l.Tackles).Cut(13, 3, l.Sacks).Cut(17, 3, l.Hurries);
        b.Cut(21, 3, l.Stuffs).Cut(25, 4, l.PassesDefensed).Cut(29, 4, l.Interceptions).Cut(33, 3, missed);
        b.Cut(37, 3, l.ForcedFumbles).Cut(41, 3, blitzes).Cut(46, pairWidth, completions);
        b.Raw("-").Raw(TrimStr(targets));
      }
      break;
    }
    case LogCategory::Ret:
      b.End(3, l.KickReturns).End(8, l.KickReturnYardage).End(13, LogAverage(l.KickReturnYardage, l.KickReturns));
      b.End(16, l.KickReturnTouchdowns).End(20, l.PuntReturns).End(23, l.FairCatches).End(27, l.PuntReturnYards);
      // The test for less than one also keeps a negative count from being used as a divisor.
      b.End(32, l.PuntReturns < 1 ? std::string("0.0") : LogAverage(l.PuntReturnYards, l.PuntReturns));
      b.End(35, l.PuntReturnTouchdowns);
      break;
    case LogCategory::Punt:
      b.End(4, l.Punts).End(10, l.PuntYardage).End(14, l.PuntLong).End(18, l.PuntTouchbacks).End(22, l.PuntsBlocked);
      b.End(26, l.PuntsInside20).End(33, LogAverage(l.PuntYardage, l.Punts));
      break;
    case LogCategory::Kick: {
      const std::array<std::pair<long, long>, 4> pairs = {{{l.ExtraPointsMade, l.ExtraPointsAttempted},
                                                           {l.FieldGoalsMade, l.FieldGoalsAttempted},
                                                           {l.FieldGoalsMade40Plus, l.FieldGoalsAttempted40Plus},
                                                           {l.FieldGoalsMade50Plus, l.FieldGoalsAttempted50Plus}}};
      // Field goals from 40 and 50 yards are not added again: 2 field goals and 3 extra points
      // make 9.
      const long points = 3L * l.FieldGoalsMade + l.ExtraPointsMade;
      if (f.Game) {
        b.Raw(" ");
        // Game pairs are written unpadded with fixed gaps, so a two-digit count moves the rest of
        // the line right. The last pair has one space less after it.
        for (std::size_t k = 0; k < pairs.size(); ++k)
          b.Raw(" " + TrimStr(pairs[k].first) + "-" + TrimStr(pairs[k].second) + (k == 3 ? "  " : "   "));
        b.Raw(PadLeft(TrimStr(static_cast<long>(l.FieldGoalLong)), 3) + "   ");
        b.Raw(RightAlign(TrimStr(points), 2));
      } else {
        // Each pair takes seven characters, so four end at column 28 and the three-wide longest
        // kick follows directly, ending at 31.
        for (const auto& [made, attempted] : pairs) b.Raw(RightAlign(TrimStr(made), 3) + "-" + LeftAlign(TrimStr(attempted), 3));
        b.Cut(31, 3, l.FieldGoalLong).Raw("  ");
        b.Cut(36, 3, points);
      }
      break;
    }
    case LogCategory::Pen:
      b.Raw(RightAlign(TrimStr(f.Penalties), 3) + "  " + RightAlign(TrimStr(f.PenaltyYards), 3));
      break;
    case LogCategory::Plays:
      if (!f.Game) {
        if (window) break;  // the window's season line of plays is empty
        b.Cut(5, 5, f.OffensivePlays).Cut(9, 4, f.OffensiveStart).Raw("    ");
        b.Cut(18, 5, f.DefensivePlays).Cut(22, 4, f.DefensiveStart);
      } else if (!window) {
        // A start shows as X only when the value is exactly 1; anything else shows 0. The season
        // branch prints the number of starts instead.
        b.Raw(" ").Cut(5, 4, f.OffensivePlays).Raw("   ").Raw(f.OffensiveStart == 1 ? "X" : "0").Raw("     ");
        b.Cut(18, 4, f.DefensivePlays).Raw("   ").Raw(f.DefensiveStart == 1 ? "X" : "0");
      } else {
        b.Cut(4, 4, f.OffensivePlays).Raw("   ").Raw(f.OffensiveStart == 1 ? "X" : "0").Raw("    ");
        b.Cut(16, 4, f.DefensivePlays).Raw("   ").Raw(f.DefensiveStart == 1 ? "X" : "0");
      }
      break;
  }
  return b.Text();
}

}  // namespace

// Fills games from index 1 and returns how many were found, at most 50; index 0 and entries past
// the count are left untouched. A team number out of range gives 0 before the file is opened.
int FindClubGames(const World& w, int team, std::array<GameScoreRecord, 51>& games) {
  if (team < 1 || team > kMaxTeams) return 0;
  const RecordFile file(InLeagueFolder(w, "SCORES"), kScoreLineBytes, RecordFile::Mode::Read);
  const long count = static_cast<long>(std::nearbyint(static_cast<double>(file.LengthBytes()) / kScoreLineBytes));
  int found = 0;
  for (long k = 1; k <= count && found < 50; ++k) {
    GameScoreRecord line{};
    file.Read(k, line);
    if (line.ScoreTeam < 1 || line.ScoreTeam > kMaxTeams || line.ScoreTeam != team) continue;
    ++found;
    // Two consecutive records share one box number, so it comes from the record's position and
    // replaces the stored value: records 1 and 2 give 1, records 3 and 4 give 2.
    line.ScoreBoxNumber = static_cast<std::int16_t>(Int(k / 2.0 + 0.5));
    games[static_cast<std::size_t>(found)] = line;
  }
  return found;
}

GameBoxLines ReadGameBoxLines(const World& w, int gameNumber, bool home, int slot) {
  GameBoxLines g;
  // A slot out of range returns the default lines without opening a box file. The game number is
  // not checked here.
  if (slot < 1 || slot > kPlayersPerTeam) return g;
  const BoxFileReader box(InLeagueFolder(w, "BOX" + TrimStr(gameNumber) + ".BOX"));
  // Home players are stored as side 2 and visitors as side 1; both reads below must use the same
  // side and slot.
  const int side = home ? 2 : 1;
  g.Line = box.Get<StatLine>(kBoxLineLength, BoxStatLineRecord(side, slot));
  g.Extra = box.Get<ExtraStatRecord>(250, BoxExtraStatRecord(side, slot));
  return g;
}

bool GameFitsSeason(const GameBoxLines& game, const StatLine& season, const PlayerRatingsRecord& counters) {
  const StatLine& g = game.Line;
  // A season total can't be smaller than one of its games, so a game with 25 rushes against a
  // season of 20 is rejected. Equal figures pass, as in a player's only game, and a season without
  // games fits nothing.
  return season.Games != 0 && season.RushAttempts >= g.RushAttempts && season.Receptions >= g.Receptions &&
         season.PassAttempts >= g.PassAttempts && season.Tackles >= g.Tackles &&
         counters.DefensiveSnaps[2] >= game.Extra.GameDefensivePlays &&
         counters.OffensiveSnaps[2] >= game.Extra.GameOffensivePlays;
}

LogCategory FirstLogCategory(const PlayerRecord& p, const StatLine& real) {
  // Later tests override earlier ones, and an empty value means none matched.
  std::optional<LogCategory> chosen;
  if (real.RushAttempts > 0) chosen = LogCategory::Run;
  if (real.Receptions > real.RushAttempts) chosen = LogCategory::Rec;
  // Passes are compared with rushes, not receptions: 2 rushes, 40 receptions and 3 passes choose
  // Pass. Ties with rushes stay with Run.
  if (real.PassAttempts > real.RushAttempts) chosen = LogCategory::Pass;
  // A player with only a defensive position gets Def whatever his figures.
  if (Trim(p.OffPosition.Get()).empty() && !Trim(p.DefPosition.Get()).empty()) chosen = LogCategory::Def;
  if (chosen) return *chosen;
  // Reached only when nothing above matched. Again the last match wins, so field goal attempts
  // outrank punts and punts outrank returns; with none of them the answer is Run.
  LogCategory c = LogCategory::Run;
  if (real.KickReturns != 0 || real.PuntReturns > 0) c = LogCategory::Ret;
  if (real.Punts != 0) c = LogCategory::Punt;
  if (real.FieldGoalsAttempted != 0) c = LogCategory::Kick;
  return c;
}

// Labels end at the columns ComposeLine uses for the same category and place, such as Run at 4 and
// Yds at 9.
std::string LogHeading(LogCategory category, LogPlace place) {
  const bool window = place == LogPlace::Window;
  switch (category) {
    case LogCategory::Run: return window ? " Run  Yds   Avg  10  Fd  Lg  TD   F" : " Run  Yds   Ave  10  Fd  Lg  TD   F";
    case LogCategory::Rec:
      return window ? " Rec  Dp Att  Rac  Yds   Avg  25  Fd  Lg  TD   F" : " Rec Dp Att  Rac  Yds   Ave 25 Fd  Lg TD  F";
    case LogCategory::Pass: return " Att Cmp  Yds  Lg Bad  25 Int  TD  Sk    Rate";
    case LogCategory::Def:
      return window ? "  Ply Tkl  Sk Hur Stf Def Int  MT  FF Blz  Cmp-Att" : "  Ply Tkl Sk Hur Stf Def Int MT  FF Blz Att-Cmp";
    case LogCategory::Ret: return window ? " KR  Yds  Avg TD  PR Fc Yds  Avg TD" : " KR  Yds  Ave TD  PR Fc Yds  Ave TD";
    case LogCategory::Punt: return window ? "Punts  Yds  Lg  Tb  Bk  20    Avg" : "Punts  Yds  Lg  Tb  Bk  20    Ave";
    case LogCategory::Kick: return "   XP     FG    40+    50+   Lg  Pts";
    case LogCategory::Pen: return "Pen Yards";
    case LogCategory::Plays: return window ? " Off Start   Def Start" : "  Off Start    Def Start";
  }
  return {};
}

double GamePasserRating(const StatLine& g) {
  return PasserRatingOf(g.PassAttempts, g.Completions, g.PassingYards, g.PassingTouchdowns, g.InterceptionsThrown);
}

std::string GameLogLine(LogCategory category, LogPlace place, const GameBoxLines& game) {
  const ExtraStatRecord& x = game.Extra;
  // Values are matched to LogFigures by position, and most are plain numbers, so a swapped pair
  // would compile and print under the wrong heading. The rating is worked out from this game's own
  // line.
  const LogFigures f{&game.Line,         x.GameDefensivePlays,   x.GameOffensivePlays,     x.GameOffensiveStart,
                     x.GameDefensiveStart, x.GameBlitzes,        x.GameCoverageTargets,    x.GameCoverageCompletions,
                     x.GameMissedTackles, x.GamePenalties,       x.GamePenaltyYards,       GamePasserRating(game.Line),
                     true};
  return ComposeLine(category, place, f);
}

std::string SeasonLogLine(LogCategory category, LogPlace place, const StatLine& season,
                          const PlayerRatingsRecord& c, const PassingSplitsRecord& splits, double passerRating) {
  // Index 2 picks the same season counters that GameFitsSeason compares with. Penalties come from
  // the splits record, and the rating is supplied by the caller rather than computed here.
  const LogFigures f{&season,          c.DefensiveSnaps[2],      c.OffensiveSnaps[2],       c.OffensiveStarts[2],
                     c.DefensiveStarts[2], c.Blitzes[2],        c.CoverageTargets[2],      c.CoverageCompletions[2],
                     c.MissedTackles[2], splits.Penalties,      splits.PenaltyYardage,     passerRating,
                     false};
  return ComposeLine(category, place, f);
}

}  // namespace tf
