#pragma once
// A modal dialog over a form model. Each user event runs one of the model's procedures through
// `RunEvent` (an error it does not handle is told in a message box) and then repaints the
// dialog from the model, so a skin never decides what an event changed. A model that hides
// itself (its `Visible` flag) closes the dialog through the same step. A modal window opened
// over the dialog gives the model its activation back when it closes (ActivateOnReturn), once
// the event procedure that opened it has ended.

#include <QDialog>
#include <functional>

#include "model/Services.h"
#include "model/Windows.h"

namespace tf {

class FormDialog : public QDialog {
  Q_OBJECT

 public:
  // Copies the model's controls onto the widgets.
  virtual void Refresh() = 0;
  // The model's activation, run again (and the dialog repainted) when a modal window opened
  // over the dialog has closed: after the event procedure that opened it, or at once when none
  // runs; not while the dialog is hidden or its model has hidden itself.
  void SetActivation(std::function<void()> activate);
  void ActivateAgain() { events_.ActivateAgain(); }
  // Modal: under the normal pointer, also when the event that opens it stands under a wait
  // cursor of the whole program.
  int exec() override;

 protected:
  FormDialog(Prompter& prompter, QWidget* parent) : QDialog(parent), prompter_(prompter) {}
  // A dialog over a model that hides itself: `modelVisible` is the model's own flag.
  FormDialog(Prompter& prompter, const bool& modelVisible, QWidget* parent)
      : QDialog(parent), prompter_(prompter), modelVisible_(&modelVisible) {}
  // Runs one event procedure of the model, then `Refresh`; a model that hid itself then
  // closes the dialog (accepted).
  void Run(const std::function<void()>& procedure);
  // Gives the dialog the model's size in twips at the screen's standard scale.
  void SizeToForm(double widthTwips, double heightTwips);
  // Whether the model still shows itself (always, for a model without its own flag).
  bool ModelShown() const { return modelVisible_ == nullptr || *modelVisible_; }
  // Whether one of the model's event procedures is under way (a window it opened may show).
  bool Running() const { return running_ > 0; }

  Prompter& prompter_;

 private:
  const bool* modelVisible_ = nullptr;
  WindowEvents events_;
  int running_ = 0;  // event procedures of Run under way
};

// While a dialog shows over its window `form` of the registry, the registry asks it for its
// model's activation again when a modal window opened over it closes.
class ActivateOnReturn {
 public:
  ActivateOnReturn(WindowRegistry& windows, FormId form, FormDialog& dialog, std::function<void()> activate);
  ~ActivateOnReturn() { windows_.SetActivation(form_, nullptr); }
  ActivateOnReturn(const ActivateOnReturn&) = delete;
  ActivateOnReturn& operator=(const ActivateOnReturn&) = delete;

 private:
  WindowRegistry& windows_;
  FormId form_;
};

}  // namespace tf
