/*
 * Fills the about box's labels from the program's edition year, installation data and version, and
 * opens the linked pages through the shell service. Both page links go through OpenPage, which
 * leaves the address and the result in the shared window state.
 */
#include "mainwindow/AboutBox.h"

#include <fmt/format.h>

#include "mainwindow/MainUtilities.h"
#include "support/Numbers.h"

namespace tf {

std::string VersionCaption(const ProgramVersion& version) {
  // Month and day come before the year, without padding: Minor 3, Revision 9 and Major 2024 give
  // "Version: 3-9-2024".
  return fmt::format("Version: {}-{}-{}", version.Minor, version.Revision, version.Major);
}

void AboutBoxForm::Form_Load() {
  EditionLabel.Caption = Trim(std::to_string(w_.program.EditionYear)) + " Edition";
}

void AboutBoxForm::Form_Activate() {
  const int year = w_.program.EditionYear;
  RightsLabel.Caption = fmt::format(
      "Kavrel! RA Zivareda {} Edition. Copyright {} Kavrel. All rights reserved.\n\n"
      "The game disks, downloads, program and data files, statistics, ratings and documentation are the property "
      "of Kavrel and are licensed, not sold, for the personal use of the registered owner. They may not be copied, "
      "shared, resold or published in whole or in part without written permission.",
      year, year);
  CurrentFileLabel.Caption = VersionCaption(version_);
  Label1.Caption = "Visit " + w_.program.Installation.MakerAddress + " for game and season disk information.";
}

void AboutBoxForm::Image1_Click() {
  BusyPointer = true;
  BusyPointer = false;
}

void AboutBoxForm::OpenPage(const std::string& address) {
  BusyPointer = true;
  w_.windows.ShellOpenTarget = address;
  // An empty address never reaches the shell; its result is recorded as 0.
  w_.windows.ShellOpenResult = address.empty() ? 0 : w_.services.Shell->Open(address);
  BusyPointer = false;
}

void AboutBoxForm::Image2_Click() { OpenPage(WebPageAddress(w_, WebPage::MakerHome)); }

void AboutBoxForm::FaceBookImage_Click() { OpenPage(WebPageAddress(w_, WebPage::Social)); }

}  // namespace tf
