#include "devtools/LeagueStatTotals.h"

namespace tf {

LeagueStatTotals::LeagueStatTotals() {
  // The rates divide by these: they start at 1 so that an empty league still prints.
  for (ByLine* x : {&RA, &PA, &PC, &PI, &KR, &PRT}) x->Fill(1);
  for (ByLine* x : {&RBREC, &TEREC, &WRREC}) (*x)[2] = 1;
}

}  // namespace tf
