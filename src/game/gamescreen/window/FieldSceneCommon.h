#pragma once
// What the two field layouts share: the formation tables of the coming snap, the players of
// the lineup slots, their codes, names and colours, and a guard that gives back the scratch
// values the rating procedures write, so that drawing a field leaves the game as it was.

#include <initializer_list>
#include <string>

#include "game/gamescreen/window/FieldScene.h"
#include "game/rosters/Lineups.h"
#include "model/World.h"

namespace tf::field {

class RatingScratch {
 public:
  explicit RatingScratch(World& w);
  ~RatingScratch();
  RatingScratch(const RatingScratch&) = delete;
  RatingScratch& operator=(const RatingScratch&) = delete;

 private:
  World& w_;
  Scratch scratch_;
  int offenseIndex_;
  int currentIndex_;
};

bool InSet(const std::string& s, std::initializer_list<const char*> set);
bool InSet(ShortCode s, std::initializer_list<const char*> set);
const GamePlanRecord& Plan(const World& w, int side);
const TeamMiscRecord& Misc(const World& w, int side);
// The catalogue formations whose tables the offence's and the defence's lineups use now.
int OffenseIndex(const World& w);
int DefenseIndex(const World& w);
int OffensePlayerAt(const World& w, int slot);
int DefensePlayerAt(const World& w, int slot);
bool IsRoster(int player);
std::string OffCode(const World& w, int side, int player);
std::string DefCode(const World& w, int side, int player);
std::string Surname(const World& w, int side, int player);
std::string Initials(const World& w, int side, int player);
std::string UniformText(const World& w, int side, int player);
// A player box's colours: the home side's home pair, the visitors' road pair.
WinColor BoxFore(const World& w, int side);
WinColor BoxBack(const World& w, int side);
long Nearest(double v);  // halves to the even neighbour
long Floor(double v);

}  // namespace tf::field
