#pragma once
// The league statistics check's totals: the real-life line (1) and the replayed line (2) of
// every player of the league added up, the team totals of the stored season and the
// scouting histories' call counts.

#include <string>

#include "model/World.h"

namespace tf {

struct LeagueStatTotals {
  // [line]: 1 the real-life season, 2 the replayed season.
  using ByLine = Arr<double, 1, 2>;
  struct Cell {
    ByLine Att{};
    ByLine Yds{};
  };
  struct SplitCell {
    double Att = 0, Comp = 0, Yds = 0, Td = 0, Int = 0;
  };

  // Every total at its start value: the handling counts and the replayed catches of the
  // receiver groups start at 1 (see LeagueStatTotals.cpp).
  LeagueStatTotals();

  // Games in SCORES, and team-games: the teams' season lengths (1), twice the played games (2).
  double G = 0;
  ByLine TG{};

  // First team pass.
  double IW = 0, FD = 0, TC = 0, TA = 0;
  double OP = 0, WRS = 0;
  double DP = 0, DBS = 0, RUND = 0, PASSD = 0, CSH = 0, CDP = 0, KEY = 0, DBL = 0, BLZ = 0, BLN = 0;

  // Second team pass: team totals.
  double PEN = 0, PENY = 0, FD2 = 0;
  // The season year of the last team loaded (the league run share's era).
  int LastSeasonYear = 0;

  // Second team pass: players.
  double PlaysPlus = 0, PlaysMinus = 0, OLPlus = 0, OLMinus = 0, PPEN = 0;
  Arr<SplitCell, 1, 6> Split{};

  ByLine RA{}, RY{}, RTD{}, R10{}, R25{}, R50{}, NG{};
  ByLine PA{}, PC{}, PY{}, PTD{}, PI{}, P25{}, P50{}, SK{};
  ByLine KR{}, KRY{}, KRTD{};
  ByLine PRT{}, PRY{}, PRTD{}, FC{}, PRTStar{}, PRYStar{};
  ByLine PUN{}, PUNY{}, PBLK{}, PTB{};
  ByLine FGM{}, FGA{}, XPM{}, XPA{};
  ByLine FUM{}, FUMTD{}, QBFUM{}, INTY{}, INTTD{}, DROPS{}, YAC{};
  ByLine TDS{}, PTS{}, PTS2{};
  ByLine RBREC{}, RBRY{}, RBRTD{}, RBYAC{};
  ByLine WRREC{}, WRRY{}, WRRTD{}, WRYAC{};
  ByLine TEREC{}, TERY{}, TERTD{}, TEYAC{};
  ByLine RBA{}, RBY{}, QBA{}, QBY{}, QBG{}, WRA{}, WRY{}, WRG{};
  ByLine P300A{}, P300C{}, P300Y{}, P500A{}, P500C{}, P500Y{};
  Arr<Cell, 1, 5> RbBucket{};               // by real attempts a game: 20+, 15+, 10+, 5+, 0+
  Arr<Arr<Cell, 0, 20>, 1, 3> RbStyle{};    // [balanced, inside, outside][attempts a game / 5]
  Arr<Cell, 0, 10> ShortYardageCells{}, BreakawayCells{};
  Arr<Cell, 0, 9> LongRunCells{};           // by the real longest run / 10
  ByLine REC15{}, REC15Y{}, SKTOT{};
  ByLine LBSK{}, LBINT{}, LBINTY{}, LBINTTD{};
  ByLine DBSK{}, DBINT{}, DBINTY{}, DBINTTD{};
  ByLine DLINT{}, CBINT{}, SINT{};
  ByLine SK43{}, SK34{}, DLSK43{}, DLSK34{};
  Arr<ByLine, 1, 4> TKL{};                  // line, linebackers, corners, safeties
  ByLine TKLT{};
  ByLine DEF{};
  Arr<ByLine, 1, 4> DEFGroup{};
  ByLine TOUCH{};

  // Real rates over replayed volumes.
  double WtRY = 0, WtPY = 0, WtPC = 0, WtPI = 0, WtPTD = 0, WtSK = 0;
};

}  // namespace tf
