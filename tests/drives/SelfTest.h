#pragma once
// The program's self-test, for the test that runs the built program on a virtual display:
// once the main window has painted, its picture is saved, the standings it shows are printed
// ("standings:" and each line), and the program leaves through its Exit button.

#include <string>

class QObject;
class QWidget;

#include "mainwindow/MainMenu.h"

namespace tf {

class MainWindow;

// With a second picture path, the Scheduled Games window is opened from the menu first, the
// shown week played, the standings printed before and after ("standings before:", "standings
// after:") and a picture of the window kept.
void StartSelfTest(MainWindow& window, MainMenuForm& form, const std::string& picturePath,
                   const std::string& skedPicture = {});

// Answers the modal windows the start shows before the main window is free: a message box is
// printed ("message: " and its text) and answered with its default button; the season
// installer of the first start is pictured beside the main window's picture
// (SeasonInstaller.png), its archives printed ("installer: " and each name), and the first
// archive installed, or the installer cancelled when it lists none. The team list the setup
// opens as the opening screen is closed ("opening window: " and its caption).
void AnswerStartWindows(QObject* owner, const std::string& picturePath);

// For the drives (SelfTestDrive.h): a picture of a window as the screen shows it (the widget's
// own painting where the screen gives none), printed as "picture: <path> saved (WxH)"; the
// main window's Exit button clicked (a modal window over it closed first); and the start's
// answerer told to leave the boxes to the drive from now on.
void SavePicture(QWidget& window, const std::string& picturePath);
void ClickExit(MainWindow& window, MainMenuForm& form);
void SetSelfTestDriving();

}  // namespace tf
