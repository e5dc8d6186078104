// Trevalon Football: the main window on the desktop.
//
//   trevalon-football
//
// The program folder is the folder the program starts in; the data drive is the user's home
// unless the program folder's data-drive file names another. The program takes no options of
// its own (Qt's, such as -platform, it takes as Qt does); any other argument is refused with the
// usage line and exit code 2.

#include <QApplication>
#include <cstdio>
#include <string>

#include "app/ProgramStart.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt has taken its own options out of argc and argv by now.
  if (argc > 1) {
    const std::string usage = "usage: " + std::string(argv[0]) +
                              "\nOpens the game's main window; the program folder is the folder it starts in.\n";
    std::fputs(usage.c_str(), stderr);
    return 2;
  }
  return tf::RunProgram(app);
}
