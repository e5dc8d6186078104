#pragma once
// The main window's two small windows: the about box (FBabout) and the key legend
// (FbAboutKEY), each a modal dialog over its form model.

#include <QDialog>

#include "mainwindow/AboutBox.h"
#include "mainwindow/KeyLegend.h"

class QLabel;
class QTableWidget;

namespace tf {

class AboutDialog final : public QDialog {
  Q_OBJECT

 public:
  AboutDialog(AboutBoxForm& form, QWidget* parent = nullptr);
  void Refresh();

 private:
  AboutBoxForm& form_;
  QLabel* edition_;
  QLabel* rights_;
  QLabel* version_;
  QLabel* site_;
};

class KeyLegendDialog final : public QDialog {
  Q_OBJECT

 public:
  KeyLegendDialog(KeyLegendForm& form, QWidget* parent = nullptr);
  void Refresh();
  QTableWidget* Grid() const { return grid_; }

 private:
  KeyLegendForm& form_;
  QTableWidget* grid_;
};

}  // namespace tf
