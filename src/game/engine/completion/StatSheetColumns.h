#pragma once
// The columns of the player stat sheets: whole numbers right-aligned in fixed widths and
// averages with one decimal, as the box score and the team reports have always shown them.

#include <cmath>
#include <string>

#include "support/Numbers.h"

namespace tf::statsheet {

// A whole number in width w; a longer number keeps its last w characters (the side-by-side
// sheet), or is written whole and pushes the rest of the line right (the expanded sheet).
inline std::string Cut(long v, long w) { return RightAlign(std::to_string(v), w); }
inline std::string Whole(long v, long w) { return PadLeft(std::to_string(v), w); }

// A value with exactly one decimal, halves away from zero, at least one digit before the
// point ("0.0", "-3.0"); cut or whole like the numbers above.
inline std::string Decimal(double v) { return Format(v, "0.0"); }
inline std::string CutDecimal(double v, long w) { return RightAlign(Decimal(v), w); }
inline std::string WholeDecimal(double v, long w) { return PadLeft(Decimal(v), w); }

// total / count, 0 when count is 0.
inline double Ratio(double total, double count) { return count == 0 ? 0.0 : total / count; }
// A value first taken to one decimal with halves going up (the expanded sheet's averages).
inline double Tenths(double v) { return std::floor(v * 10 + 0.5) / 10; }

}  // namespace tf::statsheet
