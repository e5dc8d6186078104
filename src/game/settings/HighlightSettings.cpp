/*
 * Builds and runs the window that chooses which non-scoring plays count as highlights, working
 * directly on the program's setup record. The constructor lays out the controls from two tables,
 * and Form_Load then fills them from the record and shows the window. A list writes its field as
 * soon as its selection changes, while the check boxes are read only when OK is clicked. OK is
 * also the only step here that saves the record. Tables and fields are matched by position alone.
 */
#include "game/settings/HighlightSettings.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "data/Setup.h"

namespace tf {
namespace {

using K = SettingKind;

// A list of the window: its control, the caption beside it and its entries.
struct HighlightList {
  const char* Name;
  const char* Label;
  std::vector<std::string> Entries;
};

// Built on the first call and shared afterwards. The position of an entry is the number stored in
// the setup record, so inserting or reordering entries changes what saved settings mean: 2 under
// Rushing Gains is "20+ yards".
const std::vector<HighlightList>& Lists() {
  static const std::vector<HighlightList> kLists = {
      {"RushingLongList", "Rushing Gains",
       {"None", "10+ yards", "20+ yards", "30+ yards", "40+ yards", "50+ yards"}},
      {"RushingLossList", "Rushing Losses",
       {"None", "-1 yards", "-2 yards", "-3 yards", "-4 yards", "-5 yards"}},
      {"PassPlayList", "Pass Plays", {"None", "20+ yards", "30+ yards", "40+ yards", "50+ yards"}},
      {"PuntReturnList", "Punt Returns", {"None", "20+ yards", "30+ yards", "40+ yards", "50+ yards"}},
      {"KickReturnList", "Kick Returns", {"None", "40+ yards", "50+ yards", "60+ yards", "70+ yards"}},
  };
  return kLists;
}

// The fields behind the lists, in the lists' order.
U8& ListField(SetupRecord& r, std::size_t list) {
  // The last list falls to the default, so a list added to the table needs a case of its own here
  // or it would share the kick return field.
  switch (list) {
    case 0: return r.HighlightRushGain;
    case 1: return r.HighlightRushLoss;
    case 2: return r.HighlightPassPlay;
    case 3: return r.HighlightPuntReturn;
    default: return r.HighlightKickReturn;
  }
}

struct HighlightCheck {
  const char* Name;
  const char* Caption;
};
constexpr HighlightCheck kChecks[] = {
    {"InterceptionCheck", "Interceptions"},
    {"FumblesCheck", "Lost Fumbles"},
    {"FourthDownAttemptsCheck", "4th Down Attempts"},
};

// Follows the order of kChecks, with the last box as the default.
U8& CheckField(SetupRecord& r, std::size_t check) {
  switch (check) {
    case 0: return r.HighlightInterceptions;
    case 1: return r.HighlightFumbles;
    default: return r.HighlightFourthDown;
  }
}

// Design layout, twips: a caption and its list a row, the boxes below, "Ok" at the bottom.
constexpr double kMargin = 240;
constexpr double kRow = 420;
constexpr double kLabelWidth = 2200;
constexpr double kListWidth = 2600;

}  // namespace

HighlightSettingsForm::HighlightSettingsForm(World& w) : SettingsForm(w) {
  Caption = "Non-Scoring Play Highlight Settings";
  // Two margins, the label, a gap of 80 and the list: 480 + 2200 + 80 + 2600 = 5360.
  Width = designWidth_ = 2 * kMargin + kLabelWidth + 80 + kListWidth;
  double top = kMargin;
  for (std::size_t i = 0; i < Lists().size(); ++i) {
    const HighlightList& l = Lists()[i];
    AddOutside(K::Label, std::string(l.Name) + ".Label", l.Label, kMargin, top + 40, kLabelWidth, 300);
    AddOutside(K::List, l.Name, "", kMargin + kLabelWidth + 80, top, kListWidth, 330).DropDown = true;
    // The index and name are captured by value because the handler runs long after this loop has
    // ended.
    On(l.Name, [this, i, name = std::string(l.Name)] {
      // A list without a selection leaves its field as it was.
      if (ListIndex(name) >= 0) ListField(w_.program.BBsetup, i) = static_cast<std::uint8_t>(ListIndex(name));
    });
    top += kRow;
  }
  top += 120;
  for (const HighlightCheck& c : kChecks) {
    AddOutside(K::Check, c.Name, c.Caption, kMargin + 400, top, 3000, 330);
    top += 360;
  }
  top += 120;
  AddOutside(K::Command, "OkCommand", "Ok", Width / 2 - 750, top, 1500, 450);
  // The height follows from the rows placed: five lists, three boxes and the button end at 4110,
  // and the margin makes 4350. A new row needs no change here.
  Height = designHeight_ = top + 450 + kMargin;
  On("OkCommand", [this] { OkCommand_Click(); });
}

void HighlightSettingsForm::Form_Load() {
  SetupRecord& r = w_.program.BBsetup;
  for (std::size_t i = 0; i < Lists().size(); ++i) {
    const HighlightList& l = Lists()[i];
    FillList(l.Name, l.Entries);
    // A stored index the list does not have selects nothing (and the field stays as it is).
    const int stored = ListField(r, i).Get();
    SetList(l.Name, stored < static_cast<int>(l.Entries.size()) ? stored : -1);
  }
  // Any stored value other than 0 ticks the box.
  for (std::size_t k = 0; k < std::size(kChecks); ++k) SetCheck(kChecks[k].Name, CheckField(r, k).Get() != 0 ? 1 : 0);
  Visible = true;
}

void HighlightSettingsForm::OkCommand_Click() {
  SetupRecord& r = w_.program.BBsetup;
  // The lists have already written their fields, so only the boxes are copied, and this must come
  // before the save.
  for (std::size_t k = 0; k < std::size(kChecks); ++k) CheckField(r, k) = static_cast<std::uint8_t>(Check(kChecks[k].Name));
  SaveSetup(w_);
  Visible = false;
}

}  // namespace tf
