// Historical team corrections tables: the stadium of each college team and the
// abbreviation and colours of the pro franchises by season.

#include <array>
#include <climits>
#include <string>
#include <string_view>

#include "reference/TeamCorrectionTables.h"
#include "reference/TeamCorrections.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// ---- college stadiums ------------------------------------------------------------------------

struct CollegeStadium {
  // Names are compared whole and with case by IsSpelling, so each accepted form needs its own
  // slot, as "Ohio State", "Ohio St" and "Ohio St." have. A row with fewer than four forms leaves
  // the remaining slots as empty views, which IsSpelling skips.
  std::array<std::string_view, 4> Spellings;
  // No stadium text in the table is longer than twenty characters; longer names are cut there,
  // such as "Doak Campbell Stadiu". SetCollegeStadium looks for a park with the same whole text
  // apart from case, so writing a name out in full would stop it from matching a park stored in
  // the cut form.
  std::string_view Stadium;
  // Zero marks a college with one stadium for all years. Otherwise this is the last season in the
  // old one: Minnesota, with 2008 here, gets "Metrodome" for 2008 and "TCF Bank Stad." from 2009
  // on.
  int MovedAfter = 0;            // the rules' season after which the team plays in NewStadium
  // Read only when MovedAfter is not 0, so the two must be set together, as in the rows of
  // Minnesota and Akron.
  std::string_view NewStadium{};
};

// Rows are tried in order; the first spelling that matches wins.
constexpr CollegeStadium kCollegeStadiums[] = {
    {{"Alabama"}, "Bryant-Denny Stadium"},
    {{"Arkansas"}, "Razorback Stadium"},
    {{"Clemson"}, "Memorial Stadium"},
    {{"Florida St.", "Florida State", "Florida St"}, "Doak Campbell Stadiu"},
    {{"Wake Forest"}, "BB&T Field"},
    {{"N.C. State", "NC State"}, "Carter-Finley Stadiu"},
    {{"Maryland"}, "Byrd Stadium"},
    {{"Boston College"}, "Alumni Stadium"},
    {{"Duke"}, "Wallace Wade Stadium"},
    {{"Virginia Tech"}, "Lane Stadium"},
    {{"Georgia Tech"}, "Bobby Dodd Stadium"},
    {{"North Carolina"}, "Kenan Memorial Stadi"},
    {{"Miami, FL", "Miami FL", "Miami"}, "Dolphins Stadium"},
    {{"Virginia"}, "Scott Stadium"},
    {{"Nebraska"}, "Memorial Stadium"},
    {{"Missouri"}, "Faurot Field"},
    {{"Kansas"}, "Memorial Stadium"},
    {{"Kansas State", "Kansas St", "Kansas St."}, "Bill Snyder Family S"},
    {{"Iowa St.", "Iowa State", "Iowa St"}, "Jack Trice Stadium"},
    {{"Colorado"}, "Folsom Field"},
    {{"Penn St.", "Penn St", "Penn State"}, "Beaver Stadium"},
    {{"Purdue"}, "Ross-Ade Stadium"},
    {{"Iowa"}, "Kinnick Stadium"},
    {{"Ohio State", "Ohio St", "Ohio St."}, "Ohio Stadium"},
    {{"Michigan St.", "Michigan St", "Michigan State"}, "Spartan Stadium"},
    {{"Michigan"}, "Michigan Stadium"},
    {{"Wisconsin"}, "Camp Randall Stadium"},
    {{"Northwestern"}, "Ryan Field"},
    {{"Illinois"}, "Memorial Stadium"},
    {{"Minnesota"}, "Metrodome", 2008, "TCF Bank Stad."},
    {{"Indiana"}, "Memorial Stadium"},
    {{"Texas"}, "Darrell K Royal Stad"},
    {{"Oklahoma"}, "Owen Field"},
    {{"Texas A+M", "Texas A&M", "Texas AM"}, "Kyle Field"},
    {{"Texas Tech"}, "Jones AT&T Stadium"},
    {{"Oklahoma St.", "Oklahoma St", "Oklahoma State"}, "Boone Pickens Stadiu"},
    {{"Baylor"}, "Floyd Casey Stadium"},
    {{"West Virginia", "W Virginia", "W. Virginia"}, "Mountaineer Field"},
    {{"Pittsburgh"}, "Heinz Field"},
    {{"Cincinnati"}, "Nippert Stadium"},
    {{"Rutgers"}, "Rutgers Stadium"},
    {{"South Florida", "S Florida", "S. Florida"}, "Raymond James Stadiu"},
    {{"Syracuse"}, "Carrier Dome"},
    {{"Connecticut"}, "Rentschler Field"},
    {{"Louisville"}, "Papa John's Card. St"},
    {{"Notre Dame"}, "Notre Dame Stadium"},
    {{"Army"}, "Michie Stadium"},
    {{"Navy"}, "Navy-Marine Corps St"},
    {{"S. Mississippi", "S Mississippi"}, "M.M. Roberts Stadium"},
    {{"East Carolina", "E Carolina", "E. Carolina"}, "Dowdy-Ficklen Stadiu"},
    {{"Ala-Birmingham", "Birmingham"}, "Legion Field"},
    {{"Marshall"}, "Joan C. Edwards Stad"},
    {{"Central Florida", "C Florida", "C. Florida"}, "Bright House Network"},
    {{"Memphis"}, "Liberty Bowl"},
    {{"Houston"}, "Robertson Stadium"},
    {{"Tulsa"}, "Chapman Stadium"},
    {{"SMU", "Southern Methodist"}, "Gerald J. Ford Stadi"},
    {{"Texas-El Paso"}, "Sun Bowl Stadium"},
    {{"El Paso"}, "Sun Bowl Stadium"},
    {{"Tulane"}, "Louisiana Superdome"},
    {{"Rice"}, "Rice Stadium"},
    {{"Bowling Green"}, "Doyt Perry Stadium"},
    {{"Temple"}, "Lincoln Financial"},
    {{"Ohio"}, "Peden Stadium"},
    {{"Kent St.", "Kent St", "Kent State"}, "Dix Stadium"},
    {{"Buffalo"}, "UB Stadium"},
    {{"Akron"}, "Rubber Bowl", 2007, "InfoCision Stadium"},
    {{"Miami, OH", "Miami OH"}, "Yager Stadium"},
    {{"C. Michigan", "C Michigan", "Central Michigan", "C.Michigan"}, "Kelly/Shorts Stadium"},
    {{"Toledo"}, "Glass Bowl"},
    {{"N. Illinois", "N illinois", "Northern Illinois"}, "Huskie Stadium"},
    {{"W. Michigan", "W Michigan", "Western Michigan"}, "Waldo Stadium"},
    {{"Ball State", "Ball St.", "Ball St"}, "Scheumann Stadium"},
    {{"E. Michigan", "E Michigan", "Eastern Michigan"}, "Rynearson Stadium"},
    {{"Texas Christian", "TCU"}, "Amon G. Carter Stadi"},
    {{"Colorado St.", "Colorado St", "Colorado State"}, "Hughes Stadium"},
    {{"Utah"}, "Rice-Eccles Stadium"},
    {{"Air Force"}, "Falcon Stadium"},
    {{"Brigham Young"}, "LaVell Edwards Stadi"},
    {{"UNLV", "Las Vegas"}, "Sam Boyd Stadium"},
    {{"New Mexico"}, "University Stadium"},
    {{"Wyoming"}, "War Memorial Stadium"},
    {{"San Diego St.", "San Diego St", "San Diego State"}, "Qualcomm Stadium"},
    {{"Arizona"}, "Arizona Stadium"},
    {{"Stanford"}, "Stanford Stadium"},
    {{"Washington"}, "Husky Stadium"},
    {{"California"}, "Memorial Stadium"},
    {{"Oregon"}, "Autzen Stadium"},
    {{"Southern Cal"}, "LA Memorial Coliseum"},
    {{"UCLA"}, "Rose Bowl"},
    {{"Arizona St.", "Arizona St", "Arizona State"}, "Sun Devil Stadium"},
    {{"Oregon St.", "Oregon St", "Oregon State"}, "Reser Stadium"},
    {{"Washington St.", "Washington St", "Washington State"}, "Martin Stadium"},
    {{"Florida"}, "Ben Hill Griffin Sta"},
    {{"Tennessee"}, "Neyland Stadium"},
    {{"Georgia"}, "Sanford Stadium"},
    {{"South Carolina", "S Carolina", "S. Carolina"}, "Williams-Brice Stadi"},
    {{"Kentucky"}, "Commonwealth Stadium"},
    {{"Vanderbilt"}, "Vanderbilt Stadium"},
    {{"Auburn"}, "Jordan-Hare Stadium"},
    {{"Mississippi"}, "Vaught-Hemingway Sta"},
    {{"Louisiana St.", "Louisiana St", "Louisiana State"}, "Tiger Stadium"},
    {{"Mississippi St.", "Mississippi St", "Mississippi State"}, "Davis Wade Stadium"},
    {{"Troy"}, "Movie Gallery Stadiu"},
    {{"UL-Lafayette", "Lafayette"}, "Cajun Field"},
    {{"Middle Tenn St.", "Middle Tennessee St."}, "Floyd Stadium"},
    {{"North Texas", "N Texas", "N. Texas"}, "Fouts Field"},
    {{"Arkansas St", "Arkansas St.", "Arkansas State"}, "Indian Stadium"},
    {{"UL-Monroe"}, "Malone Stadium"},
    {{"Fla Atlantic", "Florida Atlantic", "FL Atlantic", "Florida Atl"}, "Lockhart Stadium"},
    {{"W. Kentucky", "W Kentucky", "Western Kentucky"}, "Houchens-Smith Stadi"},
    {{"Florida Intl", "Florida Intl.", "FIU"}, "FIU Stadium"},
    {{"Boise St.", "Boise St", "Boise State"}, "Bronco Stadium"},
    {{"Idaho"}, "Kibbie Dome"},
    {{"Nevada"}, "Mackay Stadium"},
    {{"Fresno St.", "Fresno St", "Fresno State"}, "Bulldog Stadium"},
    {{"Hawaii"}, "Aloha Stadium"},
    {{"Louisiana Tech"}, "Joe Aillet Stadium"},
    {{"Utah St.", "Utah St", "Utah State"}, "Romney Stadium"},
    {{"New Mexico St.", "New Mexico St", "New Mexico State"}, "Aggie Memorial Stadi"},
    {{"San Jose St.", "San Jose St", "San Jose State"}, "Spartan Stadium"},
};

// ---- franchises --------------------------------------------------------------------------------

constexpr long kMinSeason = LONG_MIN;
// Together with kMinSeason it leaves a row open at that end, so the range test in FindFranchise
// stays a plain pair of comparisons and needs no special case for a missing limit.
constexpr long kMaxSeason = LONG_MAX;

// A city's position in kFranchiseCities is its identity: FranchiseSeasons::City holds that index,
// and nothing else ties the two tables together.
struct FranchiseCities {
  // The forms a team's city may have, compared exactly. "New York", "New York (N)" and "New York
  // (A)" belong to three different entries, so the suffix decides which season rows are searched.
  std::array<std::string_view, 4> Names;
  // Houston has rows for 1960 to 1996 and from 2002, so a 1999 team gets "Hou" from here and keeps
  // its home and road colours. Baltimore has "" and no row for 1990, so a 1990 team there keeps
  // its own abbreviation as well.
  std::string_view GapAbbreviation;  // for seasons no row covers; "" keeps the team's own
};

// One look of one city over a span of seasons. A city may have several rows, and their spans may
// overlap or leave gaps; an overlap is settled by the order of the rows.
struct FranchiseSeasons {
  // Nothing checks this number against the city it is meant for, so inserting or moving an entry
  // in kFranchiseCities means renumbering the rows that refer to the shifted entries.
  int City;  // index into kFranchiseCities
  // Both ends belong to the span: with 1960 and 1962, the seasons 1960, 1961 and 1962 match and
  // 1963 does not.
  long First, Last;
  // The initialisers follow the order of FranchiseLook: foreground before background, home before
  // road, then the third colour. The five colours share one type, so swapped values would still
  // compile.
  FranchiseLook Look;
};

// Counting starts at 0: "Los Angeles" is 0, "Dallas" is 1 and "Buffalo", the last, is 37. A new
// city appended at the end leaves the indexes in kFranchiseSeasons valid, and it needs at least
// one row there to have colours. No spelling stands in two entries, so the order here affects only
// the numbering.
constexpr FranchiseCities kFranchiseCities[] = {
    {{"Los Angeles"}, ""},
    {{"Dallas"}, "Dal"},
    {{"New York"}, "NYT"},
    {{"Arizona"}, ""},
    {{"Atlanta"}, ""},
    {{"Baltimore"}, ""},
    {{"Carolina"}, ""},
    {{"Chicago", "Chicago B", "Chicago(B)", "Chicago (B)"}, ""},
    {{"Cincinnati"}, ""},
    {{"Cleveland"}, ""},
    {{"Denver"}, "Den"},
    {{"Detroit"}, ""},
    {{"Green Bay"}, ""},
    {{"Houston"}, "Hou"},
    {{"Indianapolis"}, ""},
    {{"Jacksonville"}, ""},
    {{"Kansas City"}, ""},
    {{"Miami"}, ""},
    {{"Minnesota"}, ""},
    {{"New England"}, "NE"},
    {{"New Orleans"}, ""},
    {{"New York(N)", "New York (N)"}, ""},
    {{"New York(A)", "New York (A)"}, ""},
    {{"Oakland"}, ""},
    {{"Philadelphia"}, "Phi"},
    {{"Pittsburgh"}, ""},
    {{"San Diego"}, ""},
    {{"San Francisco"}, ""},
    {{"Seattle"}, ""},
    {{"St. Louis"}, "StL"},
    {{"Tampa Bay"}, ""},
    {{"Tennessee"}, ""},
    {{"Washington"}, ""},
    {{"Boston"}, ""},
    {{"Chicago C", "Chicago(C)", "Chicago (C)"}, ""},
    {{"Phoenix"}, ""},
    {{"Los Angeles(N)", "Los Angeles (N)"}, ""},
    {{"Buffalo"}, "Buf"},
};

// Within a city the order matters, because the first row whose span holds the season is used.
// Narrow spans therefore stand before a row open at both ends: Chicago in 1985 takes the 1973 to
// 2050 row, and in 1960 falls through to the open one. A span ending in 2050 is not open: Dallas
// in 2051 finds no row and gets only its gap abbreviation. An empty abbreviation, as for Baltimore
// from 1953 to 1983, sets the colours and keeps the team's own letters.
constexpr FranchiseSeasons kFranchiseSeasons[] = {
    {0, 1960, 1960, {"LAC", Rgb(253, 216, 2), Rgb(2, 37, 157), Rgb(2, 37, 157), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {1, 1960, 1962, {"DaT", Rgb(255, 255, 255), Rgb(189, 15, 15), Rgb(189, 15, 15), Rgb(255, 255, 255), Rgb(248, 200, 7)}},
    {1, 1963, 2050, {"Dal", Rgb(192, 192, 192), Rgb(0, 35, 70), Rgb(0, 0, 160), Rgb(223, 223, 223), Rgb(0, 78, 155)}},
    {2, 1960, 1962, {"NYT", Rgb(253, 203, 2), Rgb(2, 17, 77), Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(0, 0, 0)}},
    {3, kMinSeason, kMaxSeason, {"Ari", Rgb(255, 255, 255), Rgb(183, 0, 0), Rgb(183, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0)}},
    {4, 1990, 2002, {"Atl", Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(213, 0, 0)}},
    {4, kMinSeason, kMaxSeason, {"Atl", Rgb(195, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {5, 1996, 2050, {"Bal", Rgb(97, 0, 193), Rgb(0, 0, 0), Rgb(64, 0, 128), Rgb(255, 255, 255), Rgb(147, 147, 0)}},
    {5, 1953, 1983, {"", Rgb(255, 255, 255), Rgb(0, 0, 160), Rgb(0, 0, 160), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {6, kMinSeason, kMaxSeason, {"Car", Rgb(0, 128, 192), Rgb(0, 0, 0), Rgb(0, 128, 192), Rgb(255, 255, 255), Rgb(192, 192, 192)}},
    {7, 1973, 2050, {"Chi", Rgb(255, 128, 0), Rgb(0, 28, 55), Rgb(0, 33, 66), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {7, kMinSeason, kMaxSeason, {"Chi", Rgb(255, 255, 255), Rgb(0, 41, 83), Rgb(0, 41, 83), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {8, kMinSeason, kMaxSeason, {"Cin", Rgb(0, 0, 0), Rgb(251, 84, 4), Rgb(251, 84, 4), Rgb(255, 255, 255), Rgb(0, 0, 0)}},
    {9, 1937, 1945, {"Cle", Rgb(255, 255, 255), Rgb(0, 0, 117), Rgb(0, 0, 117), Rgb(255, 255, 255), Rgb(252, 196, 3)}},
    {9, kMinSeason, kMaxSeason, {"Cle", Rgb(237, 120, 3), Rgb(83, 41, 0), Rgb(225, 111, 6), Rgb(255, 255, 255), Rgb(225, 111, 6)}},
    {10, kMinSeason, 1966, {"Den", Rgb(0, 0, 160), Rgb(244, 122, 0), Rgb(230, 115, 0), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {10, 1967, 1996, {"Den", Rgb(255, 128, 0), Rgb(0, 0, 125), Rgb(0, 0, 125), Rgb(255, 255, 255), Rgb(255, 128, 0)}},
    {10, 1997, 2050, {"Den", Rgb(255, 128, 0), Rgb(0, 41, 83), Rgb(0, 46, 91), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {11, 2002, 2050, {"Det", Rgb(223, 223, 223), Rgb(1, 72, 203), Rgb(1, 72, 203), Rgb(223, 223, 223), Rgb(0, 0, 0)}},
    {11, kMinSeason, kMaxSeason, {"Det", Rgb(223, 223, 223), Rgb(1, 72, 203), Rgb(1, 72, 203), Rgb(223, 223, 223), Rgb(192, 192, 192)}},
    {12, 1950, 1953, {"GB", Rgb(252, 202, 3), Rgb(0, 64, 0), Rgb(0, 64, 0), Rgb(255, 255, 255), Rgb(252, 202, 3)}},
    {12, 1958, 2050, {"GB", Rgb(252, 202, 3), Rgb(0, 64, 0), Rgb(0, 64, 0), Rgb(255, 255, 255), Rgb(252, 202, 3)}},
    {12, kMinSeason, kMaxSeason, {"GB", Rgb(255, 205, 53), Rgb(0, 60, 119), Rgb(0, 51, 102), Rgb(255, 255, 255), Rgb(255, 255, 128)}},
    {13, 1960, 1996, {"Hou", Rgb(255, 255, 255), Rgb(7, 118, 184), Rgb(7, 118, 184), Rgb(255, 255, 255), Rgb(230, 0, 0)}},
    {13, 2002, 2050, {"Hou", Rgb(220, 10, 52), Rgb(0, 0, 83), Rgb(190, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {14, kMinSeason, kMaxSeason, {"Ind", Rgb(255, 255, 255), Rgb(0, 0, 160), Rgb(0, 0, 160), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {15, kMinSeason, kMaxSeason, {"Jax", Rgb(0, 0, 0), Rgb(0, 106, 106), Rgb(0, 106, 106), Rgb(255, 255, 255), Rgb(128, 128, 0)}},
    {16, kMinSeason, kMaxSeason, {"KC", Rgb(255, 255, 255), Rgb(202, 0, 0), Rgb(202, 0, 0), Rgb(255, 255, 255), Rgb(252, 202, 3)}},
    {17, kMinSeason, kMaxSeason, {"Mia", Rgb(255, 255, 255), Rgb(3, 103, 114), Rgb(3, 103, 114), Rgb(255, 255, 255), Rgb(255, 128, 0)}},
    {18, kMinSeason, kMaxSeason, {"Min", Rgb(252, 202, 3), Rgb(64, 0, 128), Rgb(64, 0, 128), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {19, kMinSeason, 1999, {"NE", Rgb(207, 207, 207), Rgb(0, 0, 236), Rgb(0, 0, 240), Rgb(255, 255, 255), Rgb(255, 0, 0)}},
    {19, 2000, 2050, {"NE", Rgb(207, 207, 207), Rgb(0, 60, 119), Rgb(0, 55, 111), Rgb(255, 255, 255), Rgb(255, 0, 0)}},
    {20, kMinSeason, kMaxSeason, {"NO", Rgb(128, 128, 64), Rgb(0, 0, 0), Rgb(128, 128, 64), Rgb(255, 255, 255), Rgb(108, 108, 0)}},
    {21, kMinSeason, kMaxSeason, {"NYG", Rgb(255, 255, 255), Rgb(0, 0, 130), Rgb(0, 0, 145), Rgb(239, 239, 239), Rgb(217, 0, 0)}},
    {22, kMinSeason, kMaxSeason, {"NYJ", Rgb(255, 255, 255), Rgb(0, 74, 0), Rgb(0, 74, 0), Rgb(255, 255, 255), Rgb(192, 192, 192)}},
    {23, kMinSeason, kMaxSeason, {"Oak", Rgb(223, 223, 223), Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(223, 223, 223), Rgb(79, 79, 79)}},
    {24, kMinSeason, 1995, {"Phi", Rgb(223, 223, 223), Rgb(1, 107, 36), Rgb(1, 107, 36), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {24, 1996, 2050, {"Phi", Rgb(223, 223, 223), Rgb(1, 63, 56), Rgb(0, 64, 64), Rgb(255, 255, 255), Rgb(0, 0, 0)}},
    {25, kMinSeason, kMaxSeason, {"Pit", Rgb(252, 202, 3), Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {26, kMinSeason, 1974, {"SD", Rgb(251, 202, 4), Rgb(0, 101, 149), Rgb(0, 101, 149), Rgb(255, 255, 255), Rgb(0, 0, 106)}},
    {26, 1975, 1984, {"SD", Rgb(253, 216, 2), Rgb(2, 37, 157), Rgb(253, 216, 2), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {26, 1985, kMaxSeason, {"SD", Rgb(253, 222, 2), Rgb(0, 46, 91), Rgb(0, 46, 91), Rgb(255, 255, 255), Rgb(0, 128, 192)}},
    {27, kMinSeason, 1963, {"SF", Rgb(223, 223, 223), Rgb(215, 0, 0), Rgb(215, 0, 0), Rgb(255, 255, 255), Rgb(128, 128, 0)}},
    {27, 1964, 1995, {"SF", Rgb(162, 154, 64), Rgb(174, 0, 0), Rgb(168, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {27, 1996, kMaxSeason, {"SF", Rgb(180, 160, 24), Rgb(140, 9, 21), Rgb(140, 9, 21), Rgb(255, 255, 255), Rgb(0, 0, 0)}},
    {28, 2002, 2050, {"Sea", Rgb(255, 255, 255), Rgb(0, 64, 128), Rgb(0, 64, 128), Rgb(255, 255, 255), Rgb(0, 0, 81)}},
    {28, kMinSeason, kMaxSeason, {"Sea", Rgb(0, 128, 64), Rgb(0, 54, 108), Rgb(0, 128, 64), Rgb(255, 255, 255), Rgb(192, 192, 192)}},
    {29, 2000, 2050, {"StL", Rgb(160, 160, 80), Rgb(0, 36, 72), Rgb(0, 36, 72), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {29, 1995, 1999, {"StL", Rgb(252, 215, 3), Rgb(1, 54, 143), Rgb(1, 54, 143), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {29, 1960, 1987, {"StL", Rgb(255, 255, 255), Rgb(183, 0, 0), Rgb(183, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0)}},
    {30, kMinSeason, 1996, {"TB", Rgb(255, 255, 255), Rgb(253, 108, 2), Rgb(253, 117, 63), Rgb(255, 255, 255), Rgb(245, 45, 10)}},
    {30, 1997, kMaxSeason, {"TB", Rgb(0, 0, 0), Rgb(200, 13, 17), Rgb(200, 13, 17), Rgb(255, 255, 255), Rgb(146, 147, 108)}},
    {31, 1998, 1998, {"Ten", Rgb(255, 255, 255), Rgb(7, 118, 184), Rgb(7, 118, 184), Rgb(255, 255, 255), Rgb(230, 0, 0)}},
    {31, kMinSeason, kMaxSeason, {"Ten", Rgb(0, 128, 192), Rgb(1, 22, 107), Rgb(0, 128, 192), Rgb(255, 255, 255), Rgb(210, 0, 0)}},
    {32, kMinSeason, kMaxSeason, {"Was", Rgb(252, 215, 3), Rgb(143, 1, 15), Rgb(149, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {33, 1937, kMaxSeason, {"Bos", Rgb(207, 207, 207), Rgb(0, 0, 236), Rgb(0, 0, 240), Rgb(255, 255, 255), Rgb(255, 0, 0)}},
    {33, kMinSeason, 1936, {"Bos", Rgb(252, 215, 3), Rgb(143, 1, 15), Rgb(149, 0, 0), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {34, kMinSeason, kMaxSeason, {"ChC", Rgb(255, 255, 255), Rgb(183, 0, 0), Rgb(183, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0)}},
    {35, kMinSeason, kMaxSeason, {"Phx", Rgb(255, 255, 255), Rgb(183, 0, 0), Rgb(183, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0)}},
    {36, kMinSeason, kMaxSeason, {"LAN", Rgb(252, 215, 3), Rgb(1, 54, 143), Rgb(1, 54, 143), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {37, kMinSeason, 2001, {"Buf", Rgb(255, 255, 255), Rgb(191, 0, 0), Rgb(191, 0, 0), Rgb(255, 255, 255), Rgb(0, 64, 128)}},
    {37, 2002, 2050, {"Buf", Rgb(255, 255, 255), Rgb(0, 45, 89), Rgb(0, 46, 91), Rgb(255, 255, 255), Rgb(190, 0, 0)}},
};

// Shared by the college and the franchise lookups. It neither trims nor changes case, so callers
// must pass the name in the form the tables use: "alabama", or "Alabama" with a trailing blank, is
// not found.
bool IsSpelling(const std::array<std::string_view, 4>& spellings, std::string_view name) {
  for (std::string_view s : spellings) {
    // The test for empty is needed because unused slots hold empty views. Without it an empty name
    // would equal an unused slot of the first row and be taken for Alabama, or for Los Angeles in
    // the franchise table.
    if (!s.empty() && s == name) return true;
  }
  return false;
}

}  // namespace

// Returns an owned copy of the stadium text, or an empty string for a college that is not listed.
// The year matters only for rows with a move; for the others every value gives the same answer.
std::string CollegeStadiumName(std::string_view college, int rulesReferenceYear) {
  for (const CollegeStadium& row : kCollegeStadiums) {
    if (!IsSpelling(row.Spellings, college)) continue;
    // The comparison is strict, since MovedAfter is still a season in the old stadium. Akron has
    // 2007 there: the year 2007 gives "Rubber Bowl" and 2008 gives "InfoCision Stadium".
    if (row.MovedAfter != 0 && rulesReferenceYear > row.MovedAfter) return std::string(row.NewStadium);
    return std::string(row.Stadium);
  }
  // SetCollegeStadium takes the empty result as a sign to leave the home park alone.
  return {};
}

// Works in two steps, from the name to a city index and then from index and season to a row. This
// lets the caller tell an unlisted city from a listed one that has no row for the season; only the
// latter can supply a gap abbreviation.
FranchiseMatch FindFranchise(std::string_view city, long season) {
  FranchiseMatch match;
  // No entry has the index -1, so the value still being there after the loop means that no
  // spelling matched.
  int cityIndex = -1;
  // Counts instead of walking the entries directly, because the index itself is what the season
  // rows refer to.
  for (int i = 0; i < static_cast<int>(std::size(kFranchiseCities)); ++i) {
    if (IsSpelling(kFranchiseCities[i].Names, city)) {
      cityIndex = i;
      break;
    }
  }
  // An unlisted city returns the defaults: CityListed false, a null Look and an empty gap
  // abbreviation.
  if (cityIndex < 0) return match;
  match.CityListed = true;
  // Filled in even when a row is found below, so a caller must look at Look first and use this
  // only when Look is null.
  match.GapAbbreviation = kFranchiseCities[cityIndex].GapAbbreviation;
  for (const FranchiseSeasons& row : kFranchiseSeasons) {
    if (row.City == cityIndex && season >= row.First && season <= row.Last) {
      // Points into a constant table that lives as long as the program, so the pointer stays valid
      // and the caller must not free it.
      match.Look = &row.Look;
      // Stopping at the first hit is what gives narrow rows precedence. Without it Atlanta in 1995
      // would run on to the open row and lose the colours of its 1990 to 2002 row.
      break;
    }
  }
  // Look is still null here when the season falls in a gap: St. Louis in 1990 lies between the
  // rows ending in 1987 and starting in 1995, and returns CityListed true with "StL" as the gap
  // abbreviation.
  return match;
}

}  // namespace tf
