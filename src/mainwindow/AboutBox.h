#pragma once
// The about box FBabout: the edition, the version, the maker's rights notice and links to the
// maker's web pages. Hidden, not unloaded, by "Ok".

#include <string>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

// The program's version as its build gives it: the build date's month, day and year.
struct ProgramVersion {
  int Major = 0;     // year
  int Minor = 0;     // month
  int Revision = 0;  // day
};

// The version as the about box's label shows it ("Version: M-D-YYYY"); the internet opponent
// is told the same caption when it asks.
std::string VersionCaption(const ProgramVersion& version);

class AboutBoxForm {
 public:
  AboutBoxForm(World& w, ProgramVersion version) : w_(w), version_(version) {}

  void Form_Load();
  void Form_Activate();
  void Command1_Click() { Visible = false; }
  void Image1_Click();
  // The maker's web site and its page on a social network, opened with the shell.
  void Image2_Click();
  void FaceBookImage_Click();

  std::string Caption = "About";
  bool Visible = true;
  bool BusyPointer = false;
  Control EditionLabel{.FontSize = 14, .FontBold = true};
  Control RightsLabel{.FontSize = 8};
  Control CurrentFileLabel{.FontSize = 8};
  Control Label1{.FontSize = 8};
  Control Command1{.Caption = "Ok"};

 private:
  void OpenPage(const std::string& address);
  World& w_;
  ProgramVersion version_;
};

}  // namespace tf
