#pragma once
// The kicking choices of a person's offence: the punt list and the field-goal list that the
// play-list box shows (a header and rows whose first ten characters name the call), their
// buttons' guards, and the special formations with their checks.

#include <functional>
#include <string>
#include <vector>

namespace tf {

struct World;

struct KickChoiceList {
  std::string Title;   // the kicker's name and position
  std::string Header;  // the receiving team's return men (punts); empty for field goals
  std::string Bottom;  // the kicking team's city
  std::vector<std::string> Rows;
  int Kicker = 0;  // the punter or the field-goal kicker of the kicking side, whose photo heads the list
};

// The punt button: false (a beep) in overtime while the punting side trails.
bool PuntCommandAllowed(World& w);
// The expected punt-return average the punt rows assume (never below 0).
double ExpectedPuntReturnAverage(const World& w);
// Fills the punt list: three punts with distance and return, a fake run and a fake pass.
KickChoiceList ShowPuntChoices(World& w);

// The punt-strategy window's rows, filled at each showing: the three punts as the panel's rows
// for one deep return man (the first return man named whatever the game plan says, the
// distance the punter's average as the punt formula leaves it), the fake run ("Rush Ave") and
// the fake pass.
std::vector<std::string> PuntStrategyRows(World& w);

// The field-goal button: false in overtime when a field goal cannot help (a beep), or when
// the person answers No to the question about the time left. `beforeQuestion` runs once the
// overtime check has passed, before the question is asked.
bool FieldGoalCommandAllowed(World& w, bool clockRunning, const std::function<void()>& beforeQuestion = {});
// Fills the field-goal list: the kick with its chance and the three fakes.
KickChoiceList ShowFieldGoalChoices(World& w);

// A special formation chosen from the list: checks that the called formation has the players
// it needs, sets it and the options it brings, and returns the entry the list ends on.
int SpecialFormationsList_Click(World& w, int value);

// Why the called formation cannot take special formation `value` (empty when it can): 5 the
// direct snap to a back, 1 the I-formation (two backs not split wide), 6 the direct snap to a
// receiver, 7 the single wing, 2 and 3 trips, 4 the unbalanced line. Sets the formation's
// table index (OffenseFormationIndex).
std::string SpecialFormationRefusal(World& w, int value);
// Trips to one side with a single tight end plays strong to the other side.
void TurnStrongSideForTrips(World& w, int value);

}  // namespace tf
