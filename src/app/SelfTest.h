#pragma once
// The program's self-test, for the test that runs the built program on a virtual display:
// once the main window has painted, its picture is saved, the standings it shows are printed
// ("standings:" and each line), and the program leaves through its Exit button.

#include <string>

#include "mainwindow/MainMenu.h"

namespace tf {

class MainWindow;

// With a second picture path, the Scheduled Games window is opened from the menu first, the
// shown week played, the standings printed before and after ("standings before:", "standings
// after:") and a picture of the window kept.
void StartSelfTest(MainWindow& window, MainMenuForm& form, const std::string& picturePath,
                   const std::string& skedPicture = {});

}  // namespace tf
