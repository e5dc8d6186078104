// The field scene: the horizontal field (the ball's lane, the offence's start spots and
// captions, the defence's) and the vertical field (rows and box-width offsets turned into
// twips), each a list of painted items.

#include "game/gamescreen/window/FieldScene.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "game/gamescreen/window/FieldSceneCommon.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {

const SceneItem* FieldScene::Find(const std::string& kind, int index) const {
  for (const SceneItem& item : Items) {
    if (item.Kind == kind && item.Index == index) return &item;
  }
  return nullptr;
}

std::string FieldScene::ToText() const {
  std::string out = fmt::format("field {} {}x{} image {} {} ball {} lane {}\n", Vertical ? "vertical" : "horizontal",
                                Width, Height, ImageTop, ImageHeight, BallHashSpot, std::lround(BallLateral));
  if (!BackgroundPicture.empty()) out += fmt::format("picture \"{}\"\n", BackgroundPicture);
  for (const SceneItem& i : Items) {
    std::string face = i.FontName.empty() ? std::string() : " face " + i.FontName;
    if (i.Kind == "endzonelabel") face += fmt::format(" {}pt", i.FontPoints);
    out += fmt::format("{} {} at {},{} size {}x{} fore {} back {}{}{} \"{}\"\n", i.Kind, i.Index, i.Left, i.Top, i.Width,
                       i.Height, i.Fore, i.Back, i.Bold ? " bold" : "", face, i.Text);
  }
  return out;
}

void SetBoxCaptionFonts(const World& w, FieldScene& scene, long windowHeight) {
  const double scale = std::max(1.0, (3 + static_cast<double>(windowHeight) / 11175) / 4);
  const int layout = scene.Vertical ? 1 : 0;
  const double points = (w.program.BBsetup.FieldFontSizes[layout] + 1) * scale;
  // A team whose plan asks for its own font on the icons has the horizontal field's captions of
  // its side in it, where the machine has that font (the vertical field picks its faces itself).
  auto teamFont = [&w](int side) -> std::string {
    if (side < 1 || side > 2) return {};
    const int team = w.sides[side].SideTeamNumber;
    if (team < 1 || team > static_cast<int>(kTransferSlot)) return {};
    const GamePlanRecord& plan = w.league.GamePlans[team];
    const std::string font = Trim(plan.TeamFontName.Get());
    return plan.UseTeamFontForIcons != 0 && !font.empty() && w.services.Fonts->IsInstalled(font) ? font : std::string();
  };
  const std::string offenceFont = scene.Vertical ? std::string() : teamFont(w.play.OffenseSide);
  const std::string defenceFont = scene.Vertical ? std::string() : teamFont(w.play.DefenseSide);
  for (SceneItem& item : scene.Items) {
    if (item.Kind == "olab" || item.Kind == "dlab") item.FontSize = points;
    if (item.Kind == "ostat" || item.Kind == "dstat") item.FontSize = points + 1;
    if (!scene.Vertical && item.Kind == "olab") item.FontName = offenceFont;
    if (!scene.Vertical && item.Kind == "dlab") item.FontName = defenceFont;
  }
}

void SizeBoxesByWeight(const World& w, FieldScene& scene) {
  // The vertical field's rows stand closer than a taller box: its boxes keep their height.
  if (scene.Vertical || w.program.BBsetup.PlayerIconSizeHorizontal != 1) return;
  const LongCode& situation = w.game.GameSituation;
  const PlayState& p = w.play;
  if ((situation != "OFFENSE" && situation != "DEFENSE") || p.OffenseSide < 1 || p.OffenseSide > 2 ||
      p.DefenseSide < 1 || p.DefenseSide > 2) {
    return;
  }
  for (SceneItem& item : scene.Items) {
    const bool offence = item.Kind == "olab";
    if ((!offence && item.Kind != "dlab") || item.Index < 1 || item.Index > 11) continue;
    if (item.StandardWidth == 0) {
      item.StandardWidth = item.Width;
      item.StandardHeight = item.Height;
    }
    const Side& side = w.sides[offence ? p.OffenseSide : p.DefenseSide];
    const int player = offence ? side.OffenseLineups[std::clamp(p.OffensiveFormation, 1, 13)][item.Index]
                               : side.DefenseLineups[std::clamp(p.DefensiveFormation, 1, 16)][item.Index];
    const double pounds = field::IsRoster(player) ? side.PlayerUsage[player].Weight.Get() : 0;
    const double heavier = pounds > 220 && pounds < 500 ? pounds / 220 : 1;
    const double least = offence && item.Index >= 7 ? 1.15 : 1;
    const double grown = std::clamp(std::sqrt(heavier), least, 1.3);
    item.Width = std::lround(static_cast<double>(item.StandardWidth) * grown);
    item.Height = std::lround(static_cast<double>(item.StandardHeight) * grown);
  }
}

FieldScene ComputeFieldScene(World& w, const FieldFrame& frame, const FieldScene* shown) {
  return w.program.BBsetup.FieldLayout == 0 ? ComputeHorizontalField(w, frame, shown) : ComputeVerticalField(w, frame, shown);
}

namespace field {

RatingScratch::RatingScratch(World& w)
    : w_(w), scratch_(w.scratch), offenseIndex_(w.play.OffenseFormationIndex),
      currentIndex_(w.play.CurrentFormationIndex) {}

RatingScratch::~RatingScratch() {
  w_.scratch = scratch_;
  w_.play.OffenseFormationIndex = offenseIndex_;
  w_.play.CurrentFormationIndex = currentIndex_;
}

bool InSet(const std::string& s, std::initializer_list<const char*> set) {
  return std::any_of(set.begin(), set.end(), [&](const char* x) { return s == x; });
}

bool InSet(ShortCode s, std::initializer_list<const char*> set) {
  return std::any_of(set.begin(), set.end(), [&](const char* x) { return s == std::string_view(x); });
}

const GamePlanRecord& Plan(const World& w, int side) {
  const int team = std::clamp(w.sides[side].SideTeamNumber, 1, static_cast<int>(kTransferSlot));
  return w.league.GamePlans[team];
}

const TeamMiscRecord& Misc(const World& w, int side) {
  const int team = std::clamp(w.sides[side].SideTeamNumber, 1, static_cast<int>(kTransferSlot));
  return w.league.TeamMisc[team];
}

int OffenseIndex(const World& w) {
  const PlayState& p = w.play;
  const int formation = std::clamp(p.OffensiveFormation, 1, 13);
  return std::clamp(OffenseFormationFor(w, w.sides[p.OffenseSide].SideTeamNumber, formation), 1, 16);
}

int DefenseIndex(const World& w) {
  const PlayState& p = w.play;
  const int formation = std::clamp(p.DefensiveFormation, 1, 16);
  int index = DefenseFormationFor(w, w.sides[p.DefenseSide].SideTeamNumber, formation);
  if (index < 1 || index > 16) index = Plan(w, p.DefenseSide).BaseDefenseFormation;
  return std::clamp(index, 1, 16);
}

int OffensePlayerAt(const World& w, int slot) {
  const PlayState& p = w.play;
  return w.sides[p.OffenseSide].OffenseLineups[std::clamp(p.OffensiveFormation, 1, 13)][slot];
}

int DefensePlayerAt(const World& w, int slot) {
  const PlayState& p = w.play;
  return w.sides[p.DefenseSide].DefenseLineups[std::clamp(p.DefensiveFormation, 1, 16)][slot];
}

bool IsRoster(int player) { return player >= 1 && player <= kPlayersPerTeam; }

std::string OffCode(const World& w, int side, int player) {
  return IsRoster(player) ? Trim(w.sides[side].Players[player].OffPosition.Get()) : std::string();
}

std::string DefCode(const World& w, int side, int player) {
  return IsRoster(player) ? Trim(w.sides[side].Players[player].DefPosition.Get()) : std::string();
}

std::string Surname(const World& w, int side, int player) {
  return IsRoster(player) ? Trim(w.sides[side].PlayerLastName[player]) : std::string();
}

std::string Initials(const World& w, int side, int player) {
  if (!IsRoster(player)) return {};
  const std::string first = Trim(w.sides[side].PlayerFirstName[player]);
  const std::string last = Trim(w.sides[side].PlayerLastName[player]);
  return first.substr(0, 1) + last.substr(0, 1);
}

// "00" for 0, the number right-aligned in two characters for 1..99; empty above (the caption
// is then left as it was).
std::string UniformText(const World& w, int side, int player) {
  if (!IsRoster(player)) return {};
  const int number = w.sides[side].Players[player].UniformNumber;
  if (number == 0) return "00";
  if (number <= 99) return fmt::format("{:>2}", number);
  return {};
}

WinColor BoxFore(const World& w, int side) {
  const TeamMiscRecord& m = Misc(w, side);
  return side == 2 ? m.HomeForeColor.Get() : m.RoadForeColor.Get();
}

WinColor BoxBack(const World& w, int side) {
  const TeamMiscRecord& m = Misc(w, side);
  return side == 2 ? m.HomeBackColor.Get() : m.RoadBackColor.Get();
}

long Nearest(double v) { return static_cast<long>(std::nearbyint(v)); }
long Floor(double v) { return static_cast<long>(std::floor(v)); }

}  // namespace field
}  // namespace tf
