#pragma once
// The application object the Qt services need, made once for the test program on the offscreen
// platform (unless the environment names another).

#include <QGuiApplication>

namespace tf::test {

inline void EnsureQtApp() {
  static int argc = 1;
  static char name[] = "test_platform";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

}  // namespace tf::test
