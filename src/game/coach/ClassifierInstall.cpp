// Installs the computer coach's situation classifier in every World the program makes, before
// main() runs, so the lineup code can classify the coming snap during a game without
// depending on the coach. The game library's link options name the symbol below, so every
// program that links the library keeps this file.

#include "game/coach/ComputerCoach.h"
#include "model/Services.h"

namespace {

bool InstallClassifier() {
  tf::SetDefaultSituationClassifier(&tf::ClassifySituation);
  return true;
}

}  // namespace

extern "C" {
// Referenced by name from the link options of tf_game.
extern const bool tf_game_situation_classifier_installed;
const bool tf_game_situation_classifier_installed = InstallClassifier();
}
