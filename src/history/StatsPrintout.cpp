/*
 * Turns one player's figures into a line of fixed-width columns chosen by a category keyword.
 * PrintStats compares the keyword with one block after another, and the block that matches appends
 * its columns to a local Line and returns the text. Column groups shared by several categories are
 * written by helper functions, so changing a width there moves the columns of each category that
 * uses the group. Nothing is kept between calls.
 */
#include "history/StatsPrintout.h"

#include "support/Numbers.h"

namespace tf {

namespace {

// Int(x x 10 + 0.5) / 10.
double RoundedTenth(double x) { return Int(x * 10 + 0.5) / 10; }
// A zero divisor gives 0, so a player without attempts, catches or kicks gets a zero average
// instead of a division by zero.
double PrintRatio(double a, double b) { return b == 0 ? 0 : a / b; }

// Collects the text from left to right; Item, Blanks and Text return the line itself so that calls
// can be chained in column order.
class Line {
 public:
  Line& Item(double value, const char* format, long width) {
    text_ += PadLeft(Format(value, format), width);
    return *this;
  }
  Line& Blanks(long n) {
    text_ += Space(n);
    return *this;
  }
  Line& Text(const std::string& s) {
    text_ += s;
    return *this;
  }
  std::string End() { return text_ + "\r\n"; }
  const std::string& Open() const { return text_; }

 private:
  std::string text_;
};

// The widths add up to 26 columns as long as each number fits; OFFENSE puts one blank and the 29
// receiving columns after them.
void Rushing(Line& out, const Figures& f) {
  out.Item(f.RushAtt, "##0", 3).Item(f.RushYds, "###0", 5).Item(RoundedTenth(PrintRatio(f.RushYds, f.RushAtt)), "#0.0", 5);
  out.Item(f.Rush10, "##0", 3).Item(f.RushFD, "##0", 4).Item(f.RushLong, "#0", 3).Item(f.RushTD, "#0", 3);
}

void Receiving(Line& out, const Figures& f) {
  out.Item(f.Rec, "###", 4).Item(f.Drops, "#0", 3).Item(f.RecYds, "###0", 5).Item(RoundedTenth(PrintRatio(f.RecYds, f.Rec)), "##0.0", 5);
  out.Item(f.Rec25, "#0", 3).Item(f.RecFD, "#0", 3).Item(f.RecLong, "#0", 3).Item(f.RecTD, "#0", 3);
}

// The first four interception items.
void Interceptions(Line& out, const Figures& f) {
  // Touchdowns are not among them: INT, TACKLES and SACKS append that column themselves.
  out.Item(f.Ints, "#0", 2).Item(f.IntYds, "##0", 4).Item(RoundedTenth(PrintRatio(f.IntYds, f.Ints)), "##0.0", 5);
  out.Item(f.IntLong, "##0", 4);
}

// Right keeps the last characters of the padded number, so 7 in width 4 becomes three blanks and a
// 7. Exactly 10 is still printed as a number; from 11 on the capped text is returned, whatever the
// width.
std::string Rating(long value, long width, const char* format) {
  return value > 10 ? " 10+" : Right(Space(4) + Format(static_cast<double>(value), format), width);
}

}  // namespace

double TempPassRate(const Figures& line) { return EncyclopediaPasserRating(line); }

std::string PrintStats(const std::string& category, const Figures& f, const PlayerExtraRecord& extra) {
  Line out;
  const double a = static_cast<double>(f.PassAtt);
  if (category == "PASSING") {
    // Scaling by 100.0 before the division gives a percentage: 18 completions in 30 attempts are
    // 1800 / 30 = 60.0.
    out.Item(f.PassAtt, "##0", 3).Item(f.Cmp, "##0", 4).Item(RoundedTenth(PrintRatio(100.0 * f.Cmp, a)), "##0.0", 6);
    out.Item(f.PassYds, "###0", 5).Item(RoundedTenth(PrintRatio(f.PassYds, f.Cmp)), "##0.0", 5).Item(f.PassLong, "#0", 4);
    out.Item(f.BadPasses, "##0", 4).Item(f.Pass25, "#0", 3).Item(f.PassInt, "#0", 4);
    out.Item(RoundedTenth(PrintRatio(100.0 * f.PassInt, a)), "##0.0", 6).Item(f.Sacked, "##0", 5).Item(f.PassTD, "#0", 4);
    out.Item(RoundedTenth(PrintRatio(100.0 * f.PassTD, a)), "##0.0", 6).Item(TempPassRate(f), "##0.0", 6);
    return out.End();
  }
  if (category == "RUSHING") {
    Rushing(out, f);
    return out.End();
  }
  if (category == "RECEIVING") {
    Receiving(out, f);
    return out.End();
  }
  if (category == "OFFENSE") {
    Rushing(out, f);
    out.Blanks(1);
    Receiving(out, f);
    out.Item(f.RushYds + f.RecYds, "###0", 5).Item(f.Fumbles, "#0", 3);
    return out.End();
  }
  if (category == "KICKRETURN") {
    // The average goes to Format without RoundedTenth, as in PUNTRETURN.
    out.Item(f.KR, "##0", 3).Item(f.KRYds, "###0", 6).Item(PrintRatio(f.KRYds, f.KR), "##0.0", 6).Item(f.KRLong, "##0", 4);
    out.Item(f.KRTD, "#0", 3);
    return out.End();
  }
  if (category == "PUNTRETURN") {
    out.Item(f.PR, "#0", 3).Item(f.FairCatches, "#0", 3).Item(f.PRYds, "###0", 6).Item(PrintRatio(f.PRYds, f.PR), "##0.0", 5);
    out.Item(f.PRLong, "##0", 4).Item(f.PRTD, "#0", 3);
    return out.End();
  }
  if (category == "PUNTING") {
    out.Item(f.Punts, "##0", 4).Item(f.PuntYds, "###0", 7).Item(f.PuntLong, "#0", 4).Item(f.PuntTB, "#0", 3);
    out.Item(f.PuntBlocked, "#0", 3).Item(f.Inside20, "#0", 3).Item(f.PuntsReturned, "#0", 6);
    out.Item(f.PuntRetYdsAllowed, "##0", 5);
    // Net average: return yards and 20 yards for each touchback come off the gross. 10 punts for
    // 450 yards with 60 returned and 2 touchbacks give (450 - 60 - 40) / 10 = 35.0, against 45.0
    // gross in the next column.
    out.Item(RoundedTenth(PrintRatio(static_cast<double>(f.PuntYds - f.PuntRetYdsAllowed - 20 * f.PuntTB), f.Punts)), "#0.0", 7);
    out.Item(RoundedTenth(PrintRatio(f.PuntYds, f.Punts)), "#0.0", 8);
    return out.End();
  }
  if (category == "KICKING") {
    out.Item(f.XPA, "#0", 3).Item(f.XPM, "#0", 4).Item(RoundedTenth(PrintRatio(100.0 * f.XPM, f.XPA)), "##0.0", 6);
    out.Item(f.FGA, "#0", 5).Item(f.FGM, "#0", 4).Item(RoundedTenth(PrintRatio(100.0 * f.FGM, f.FGA)), "##0.0", 6);
    out.Item(RoundedTenth(PrintRatio(100.0 * f.FGM40, f.FGA40)), "##0.0", 7).Item(RoundedTenth(PrintRatio(100.0 * f.FGM50, f.FGA50)), "##0.0", 6);
    // The last column is points: 30 extra points and 20 field goals give 30 + 3 * 20 = 90.
    out.Item(f.FGLong, "#0", 5).Item(f.XPM + 3 * f.FGM, "##0", 6);
    return out.End();
  }
  if (category == "INT") {
    Interceptions(out, f);
    out.Item(f.IntTD, "#0", 3).Blanks(2).Item(f.Tackles, "##0", 3).Blanks(2).Item(f.Sacks, "##0", 3);
    return out.End();
  }
  if (category == "TACKLES" || category == "SACKS") {
    if (category == "TACKLES") out.Item(f.Tackles, "##0", 3).Blanks(1).Item(f.Sacks, "##0", 3).Blanks(3);
    else out.Item(f.Sacks, "##0", 3).Blanks(1).Item(f.Tackles, "#0", 3).Blanks(3);
    Interceptions(out, f);
    out.Item(f.IntTD, "#0", 3);
    return out.End();
  }
  if (category == "DEFENSE") {
    out.Item(extra.RunDefense + extra.PassDefense + extra.PassRush, "#0", 3).Blanks(3);
    out.Item(extra.RunDefense, "#0", 3).Blanks(3).Item(extra.PassDefense, "#0", 3).Blanks(3);
    out.Item(extra.PassRush, "#0", 3);
    return out.End();
  }
  if (category == "BLOCK") {
    // Dividing by 2.0 keeps a half: ratings of 7 and 8 average 7.5.
    const double average = (extra.RunBlock + extra.PassBlock) / 2.0;
    out.Text(average > 10 ? " 10+" : Right(Space(4) + Format(average, "#0.#"), 3));
    out.Text(Rating(extra.RunBlock, 4, "#0")).Text(Rating(extra.PassBlock, 4, "#0"));
    // Without the CR LF, a caller can go on writing on the same line.
    return out.Open();
  }
  return {};
}

}  // namespace tf
