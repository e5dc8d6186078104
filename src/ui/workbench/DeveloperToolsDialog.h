#pragma once
// The skin of the developer's tools window: a BoundDialog over DeveloperToolsForm
// (workbench/), its frames, notes, buttons and folder boxes bound one by one.

#include <QWidget>

#include "ui/teamadmin/BoundDialog.h"
#include "workbench/DeveloperTools.h"

namespace tf {

class DeveloperToolsDialog final : public BoundDialog {
  Q_OBJECT
 public:
  DeveloperToolsDialog(DeveloperToolsForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

}  // namespace tf
