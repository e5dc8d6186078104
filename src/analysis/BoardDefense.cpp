// The defence panel's calls, its two-state option labels (the disguised depth, the spread, the
// line play and the style), and the keyed and doubled lists.

#include <algorithm>

#include "analysis/BoardSides.h"
#include "analysis/PlayBoard.h"
#include "game/finders/PlayPeople.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "model/Services.h"

namespace tf {

namespace {

// The position in the table is the index of the call's label. Labels 5 to 8 have no entry, because
// DefLabel_Click sets their calls itself once they are accepted.
const char* const kBoardCalls[] = {"BASIC", "RUN", "PASS", "PREVENT", "GOALLINE"};
// In this table and the next two, entry 0 is the resting value a label falls back to, and the
// entries from 1 match the label indexes.
const char* const kLinePlays[] = {"NORMAL", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};
const char* const kSpreads[] = {"NORMAL", "IN", "OUT"};
const char* const kStyles[] = {"NORMAL", "AGGRESSIVE", "CONSERVATIVE"};

constexpr const char* kRunSixBacks = "You may not call a RUN defense with 6 or more defensive backs!";
constexpr const char* kPassFourBacks = "You may not call a PASS defense with fewer than 4 defensive backs!";
constexpr const char* kPassRunSupport = "You may not call a PASS defense with the FS in run support!";

// Why a call label is refused (empty when it is not).
std::string CallRefusal(int index, int backs, bool runSupport, bool keyListEnabled, bool doubleListEnabled,
                        int doubleCoverers) {
  // The first check that fails gives the message, and label 0 is never refused. Five backs, for
  // example, pass for label 1 but are refused for the goal line (4) and for the run with a keyed
  // runner (5), which both stop at four.
  switch (index) {
    case 1:
      if (backs > 5) return kRunSixBacks;
      break;
    case 2:
      if (backs <= 2) return "You may not call a PASS defense with fewer than 3 defensive backs!";
      if (runSupport) return kPassRunSupport;
      break;
    case 3:
      if (backs <= 3) return kPassFourBacks;
      if (runSupport) return "You may not call a PREVENT defense with the FS in run support!";
      break;
    case 4:
      if (backs > 4) return "You may not call a GOAL LINE defense with 5 or more defensive backs!";
      break;
    case 5:
      if (!keyListEnabled) return "You may not key a runner with this setup!";
      if (backs >= 5) return "You may not call a RUN defense with 5 or more defensive backs!";
      break;
    case 6:
      if (!doubleListEnabled || doubleCoverers == 0) return "You don't have enough available players for double coverage!";
      if (backs <= 3) return kPassFourBacks;
      if (runSupport) return kPassRunSupport;
      break;
    case 7:
    // Both labels call a pass and differ only in depth, so they share their conditions.
    case 8:
      if (backs <= 3) return kPassFourBacks;
      if (runSupport) return kPassRunSupport;
      break;
    default: break;
  }
  return {};
}

}  // namespace

// This empties the records only; the rows of DoubleList keep their selection until the caller or
// SetGameBoardKeyedDoubledLists changes it.
void PlayBoardForm::ClearDoubled() { w_.play.DoubleCoveredReceivers = {}; }

// Labels 0 to 4 store their call before it is checked, and a refusal undoes it. Labels 5 to 8
// store nothing until the check has passed, so their refusal only tells the user. What follows an
// accepted call brings the keyed, doubled and blitz choices into line with it.
void PlayBoardForm::DefLabel_Click(int index) {
  if (index < 0 || index > 8) return;
  PlayState& p = w_.play;
  GameState& g = w_.game;
  // A refused call puts back the call that stood before the click.
  if (index <= 4) PreviousDefensiveCall = g.DefensiveCall;
  DefenseCallLabelIndex = index;
  if (index <= 4) g.DefensiveCall = kBoardCalls[index];
  // This runs with the clicked call already stored, and before the number of backs and the lists'
  // Enabled states are read for the check.
  SetGameBoardDefense();
  const int backs = DefensiveBacks();
  const std::string refusal = CallRefusal(index, backs, p.RunSupportOn == 1, KeyList.Enabled, DoubleList.Enabled,
                                          p.DoubleCoverBacks + p.DoubleCoverLinebackers);
  if (!refusal.empty()) {
    w_.services.Prompt->Tell(refusal, "Illegal Play Call!");
    if (index <= 4) {
      g.DefensiveCall = PreviousDefensiveCall;
      ResetDefensePlayColors();
    }
    return;
  }
  const auto noBlitzers = [&p] {
    p.BlitzerCount = 0;
    p.BlitzerFlags = {};
    p.BlitzListPlayer = {};
    p.Blitzing = {};
  };
  // Row 0 is the entry for nobody doubled, so it is selected once the five receiver rows are
  // cleared.
  const auto noDoubled = [this] {
    ClearDoubled();
    for (int row = 1; row <= 5; ++row) DoubleList.Select(row, false);
    DoubleList.Select(0, true);
    DoubleList.Enabled = false;
  };
  const auto noKey = [this, &p] {
    p.KeyedRunner = 0;
    Select(KeyList, 0);
    KeyList.Enabled = false;
  };
  switch (index) {
    case 0:
      g.DefensiveCall = "BASIC";
      // The number of backs decides what a basic defence may add: up to three may key a runner,
      // four may key or double, and five or more may only double.
      if (backs <= 3) {
        KeyList.Enabled = true;
        noDoubled();
      } else if (backs == 4) {
        KeyList.Enabled = DoubleList.Enabled = true;
      } else {
        noKey();
        DoubleList.Enabled = true;
      }
      break;
    case 1: noDoubled(); break;
    case 2: noKey(); break;
    case 3:
      Select(CoverageList, 6);
      noBlitzers();
      g.DefensiveCall = "PREVENT";
      p.CoverageType = "ZONE";
      p.CoverageDepth = "DEEP";
      break;
    case 4:
      g.DefensiveCall = "GOALLINE";
      p.CoverageType = "MAN";
      p.CoverageDepth = "TIGHT";
      ClearDoubled();
      DoubleList.Enabled = false;
      p.KeyedRunner = 0;
      KeyList.Enabled = false;
      noBlitzers();
      break;
    case 5:
      g.DefensiveCall = "RUN";
      noDoubled();
      // The 6 here and the 5 used for the receiver below equal the number of player rows that the
      // keyed and the doubled list accept.
      p.KeyedRunner = LeadingOffensePlayer(w_, 6, &StatLine::RushYards);
      // The keyed list shows him, so that the redisplay's set-up keeps him keyed.
      SetGameBoardKeyedDoubledLists();
      break;
    case 6: {
      const int receiver = LeadingOffensePlayer(w_, 5, &StatLine::ReceivingYards);
      ClearDoubled();
      p.DoubleCoveredReceivers[1] = receiver;
      p.CoverageType = "MAN";
      g.DefensiveCall = "PASS";
      // His cover man stops blitzing.
      const int defender = CoveredByOf(w_, receiver);
      if (IsRosterIndex(defender) && p.Blitzing[defender] == 1) {
        // His Blitzing entry, the count and his row's flag are cleared together; a flag left
        // behind would make the next click on his row lower the count a second time.
        p.Blitzing[defender] = 0;
        --p.BlitzerCount;
        for (int row = 1; row <= 9; ++row)
          if (p.BlitzListPlayer[row] == defender) p.BlitzerFlags[row] = 0;
      }
      SetGameBoardKeyedDoubledLists();
      break;
    }
    case 7:
    case 8:
      g.DefensiveCall = "PASS";
      // The disguise is dropped because the real depth it was chosen against is about to change.
      p.CoverageTightness = 0;
      // The coverage type stays and picks the word: label 7 gives TIGHT in man and SHORT in zone,
      // label 8 gives LOOSE in man and DEEP in zone.
      if (index == 7) p.CoverageDepth = p.CoverageType == "MAN" ? "TIGHT" : "SHORT";
      else p.CoverageDepth = p.CoverageType == "MAN" ? "LOOSE" : "DEEP";
      break;
    default: break;
  }
  DisplayGrid();
}

// --- The two-state option labels -----------------------------------------------------------

void PlayBoardForm::ShowCoverLabel_Click(int index) {
  if (index < 1 || index > 3) return;
  PlayState& p = w_.play;
  LoadTeamColors(p.DefenseSide);
  // A disguise must differ from the real depth; one that would not only clears the disguise.
  const bool normal = p.CoverageDepth == "NORMAL";
  for (int k = 1; k <= 3; ++k) ShowLook(ShowCoverLabel[k], false);
  // At normal depth only labels 1 and 3 get past this test, at any other depth only label 2. With
  // depth TIGHT and label 1, false differs from true, so the disguise is cleared and the click
  // ends here.
  if ((index == 2) != !normal) {
    p.CoverageTightness = 0;
    return;
  }
  p.CoverageTightness = p.CoverageTightness == index ? 0 : index;
  if (p.CoverageTightness != 0) ShowLook(ShowCoverLabel[index], true);
  DisplayGrid();
}

void PlayBoardForm::CoverSpreadLabel_Click(int index) {
  if (index < 1 || index > 2) return;
  PlayState& p = w_.play;
  LoadTeamColors(p.DefenseSide);
  // A second click on the standing spread returns it to NORMAL, and both labels are then coloured
  // from the stored value.
  p.CoverSpread = p.CoverSpread == kSpreads[index] ? "NORMAL" : kSpreads[index];
  for (int k = 1; k <= 2; ++k) ShowLook(CoverSpreadLabel[k], p.CoverSpread == kSpreads[k]);
  DisplayGrid();
}

void PlayBoardForm::DefLinePlayLabel_Click(int index) {
  if (index < 1 || index > 4) return;
  PlayState& p = w_.play;
  p.LinePlay = p.LinePlay == kLinePlays[index] ? "NORMAL" : kLinePlays[index];
  for (int k = 1; k <= 4; ++k) ShowLook(DefLinePlayLabel[k], p.LinePlay == kLinePlays[k]);
  DisplayGrid();
  // The flag is up while SetGameBoardKeyedDoubledLists is changing the selections; testing it
  // keeps this handler from starting that set-up again from within.
  if (!KeyedDoubledListsBusy) SetGameBoardKeyedDoubledLists();
}

void PlayBoardForm::StyleLabel_Click(int index) {
  if (index < 1 || index > 2) return;
  PlayState& p = w_.play;
  p.DefensiveStyle = p.DefensiveStyle == kStyles[index] ? "NORMAL" : kStyles[index];
  for (int k = 1; k <= 2; ++k) ShowLook(StyleLabel[k], p.DefensiveStyle == kStyles[k]);
  if (!KeyedDoubledListsBusy) SetGameBoardKeyedDoubledLists();
  DisplayGrid();
}

// --- The keyed runner and the doubled receivers --------------------------------------------

void PlayBoardForm::KeyList_Click() {
  // Keying a runner and doubling receivers exclude each other: a keyed row clears the doubles and
  // shuts their list, and row 0 or no selection opens it again. Rows 1 to 6 are also the slots of
  // the offence's lineup.
  PlayState& p = w_.play;
  const int row = KeyList.ListIndex;
  if (row <= 0) {
    p.KeyedRunner = 0;
    DoubleList.Enabled = true;
  } else if (row <= 6) {
    p.KeyedRunner = w_.sides[p.OffenseSide].OffenseLineups[p.OffensiveFormation][row];
    ClearDoubled();
    p.DoubleCoverageCount = 0;
    DoubleList.Enabled = false;
  }
  DisplayGrid();
}

void PlayBoardForm::ToggleDoubleRow(int row) {
  // DoubleList_Click reads the row's state as it stands after the click, so the selection has to
  // be flipped first.
  DoubleList.Select(row, !DoubleList.IsSelected(row));
  DoubleList_Click(row);
}

void PlayBoardForm::DoubleList_Click(int row) {
  PlayState& p = w_.play;
  GameState& g = w_.game;
  // The number of available defenders is brought up to date before the limit is tested. Without
  // both teams the last counts are used.
  if (BothTeams()) {
    BoardEngineSides engine(w_);
    CountDoubleCoverDefenders(w_);
  }
  if (row >= 1 && row <= 5) {
    if (DoubleList.IsSelected(row)) {
      int selected = 0;
      for (int r = 1; r <= 5; ++r) selected += DoubleList.IsSelected(r) ? 1 : 0;
      if (DoubleList.IsSelected(0)) selected = 0;
      // The clicked row is already among those counted. With one back and one linebacker free, a
      // third receiver makes 3 against 2 and his row is deselected again.
      if (selected > p.DoubleCoverBacks + p.DoubleCoverLinebackers) {
        DoubleList.Select(row, false);
      } else {
        p.DoubleCoveredReceivers[row] = w_.sides[p.OffenseSide].OffenseLineups[p.OffensiveFormation][row];
        DoubleList.Select(0, false);
        Select(KeyList, 0);
        KeyList.Enabled = false;
        p.KeyedRunner = 0;
      }
    } else {
      p.DoubleCoveredReceivers[row] = 0;
    }
  } else if (row == 0) {
    for (int r = 1; r <= 5; ++r) DoubleList.Select(r, false);
    ClearDoubled();
    if (g.DefensiveCall == "BASIC" || g.DefensiveCall == "RUN" || (BothTeams() && DefensiveBacks() <= 4))
      KeyList.Enabled = true;
  }
  DisplayGrid();
}

// Here the records are the source and the lists follow, the reverse of the click handlers. Code
// that changes KeyedRunner or DoubleCoveredReceivers calls this to make the rows show it.
void PlayBoardForm::SetGameBoardKeyedDoubledLists() {
  PlayState& p = w_.play;
  const GameState& g = w_.game;
  KeyedDoubledListsBusy = true;
  const auto& lineup = w_.sides[p.OffenseSide].OffenseLineups[std::max(p.OffensiveFormation, 1)];
  if (p.KeyedRunner != 0 && KeyList.Items.size() > 1) {
    for (int k = 1; k <= 6; ++k)
      if (lineup[k] == p.KeyedRunner) Select(KeyList, k);
  } else if (p.KeyedRunner == 0 && !KeyList.Items.empty()) {
    Select(KeyList, 0);
  }
  bool doubled = false;
  for (int row = 1; row <= 5; ++row) {
    bool among = false;
    // A receiver is looked for in all five entries, whichever one holds him. The test for 0
    // matters because unused entries are 0 too, and an empty lineup slot would otherwise show as
    // doubled.
    for (int k = 1; k <= 5; ++k) among = among || (lineup[row] != 0 && p.DoubleCoveredReceivers[k] == lineup[row]);
    DoubleList.Select(row, among);
    doubled = doubled || among;
  }
  if (!DoubleList.Items.empty()) DoubleList.Select(0, !doubled);
  KeyedDoubledListsBusy = false;
  // These two lines only shut the lists; opening them again is left to the call labels and the
  // lists' own clicks.
  if (p.CoverageType == "ZONE") DoubleList.Enabled = false;
  if (g.DefensiveCall == "PASS" || g.DefensiveCall == "PREVENT" || g.DefensiveCall == "GOALLINE") KeyList.Enabled = false;
}

}  // namespace tf
