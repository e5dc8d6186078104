#pragma once
// A modal dialog over a form model. Each user event runs one of the model's procedures through
// `RunEvent` (an error it does not handle is told in a message box) and then repaints the
// dialog from the model, so a skin never decides what an event changed.

#include <QDialog>
#include <functional>

#include "model/Services.h"

namespace tf {

class FormDialog : public QDialog {
  Q_OBJECT

 public:
  // Copies the model's controls onto the widgets.
  virtual void Refresh() = 0;

 protected:
  FormDialog(Prompter& prompter, QWidget* parent) : QDialog(parent), prompter_(prompter) {}
  // Runs one event procedure of the model, then `Refresh`.
  void Run(const std::function<void()>& procedure);
  // Gives the dialog the model's size in twips at the screen's standard scale.
  void SizeToForm(double widthTwips, double heightTwips);

  Prompter& prompter_;
};

}  // namespace tf
