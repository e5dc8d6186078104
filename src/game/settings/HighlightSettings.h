#pragma once
// The highlight settings window (FbHighlightSettings): which plays besides scores count as a
// game's highlights. Five lists (a yardage each, or "None") and three check boxes over fields
// of the setup record. A list takes effect in memory when clicked, the boxes when "Ok" is
// pressed; only "Ok" writes the setup file.

#include "game/settings/SettingsForm.h"

namespace tf {

class HighlightSettingsForm final : public SettingsForm {
 public:
  explicit HighlightSettingsForm(World& w);
  void Form_Load();
  void OkCommand_Click();
};

}  // namespace tf
