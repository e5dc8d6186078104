#pragma once
// The preferences window (GAMESETUP): five pages over the program's setup record, and the
// pre-game dialog of a game being set up or played (coaches, stadium, point spread, weather,
// zoom). Some controls write their field the moment they change; OK copies the others
// (SaveSettings) and saves the record; Cancel saves nothing.

#include <cstddef>
#include <functional>
#include <string>

#include "game/settings/SettingsForm.h"

namespace tf {

class GameSetupForm final : public SettingsForm {
 public:
  explicit GameSetupForm(World& w);

  // Builds the controls, fills the computed lists, selects the first page and sizes the
  // window to the screen; once per load.
  void Form_Load();
  // Every showing and every return from a window opened from here.
  void Form_Activate();
  void Command2_Click();  // "&Ok"
  void Command1_Click();  // "&Cancel"
  void Form_Unload();     // the title bar's close: saves and confirms like OK
  // Copies the controls that OK writes into the setup record (the file is not written).
  void SaveSettings();

  // The colour dialog, starting at a colour; the chosen colour, or -1 when closed without a
  // choice. The skin installs it.
  std::function<long(long start)> ChooseColor;
  // The scenario form, shown modally by OK for a scenario game that has not started; app/
  // installs it.
  std::function<void()> ShowScenario;

  int KeepControlsOnActivate = 0;

 private:
  void BuildGameSetup();
  void BuildGameDisplay();
  void BuildFieldDisplay();
  void BuildSound();
  void BuildMisc();
  // One preference control of a page (its index in the table of controls), after its frame's
  // heading where it opens a frame; a new column first where it starts one and columnBreak holds.
  void AddPrefRow(std::size_t index, bool columnBreak = true);
  void InstallHandlers();
  void FillControls();
  void ShowGameControls();
  void SyncWeather();
  void CoachClick(bool computer);
  void PbpColor(bool background);
  void DataDriveChange();
  void ShowScreenNameColour();
  std::string StadiumCaption() const;
};

// The weather picture's text: the program has no weather pictures, so the picture's place
// names what it would show ("Clear" for picture 0 .. "Heavy Snow" for 9; empty past them).
std::string WeatherPictureText(int index);

// The weather picture a report of the weather gives where the picture itself does not come
// with it (the internet client's copy of the host's weather carries the precipitation and the
// rain and snow levels): the picture of the precipitation's name ("Light Rain" 4 .. "Heavy
// Snow" 9), else the rain's (its level + 3, 4..6) or the snow's (its level + 4, 7..9), as the
// weather's first picture takes them; clear (0) without either. The clouds (1..3) are a drawn
// look that no report carries.
int WeatherPictureOfReport(const std::string& precipitation, int rainLevel, int snowLevel);

// The betting line the pre-game window shows: "Line: Even", or the favoured side's team title
// and the spread; a spread without a favoured side leaves `previous` as it was.
std::string PointSpreadCaption(const World& w, const std::string& previous);

// "Pause" followed by a number of seconds as the pause lists write it ("Pause .5 seconds",
// "Pause 1 second").
std::string PauseEntry(double seconds);

}  // namespace tf
