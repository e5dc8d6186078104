/*
 * Watches events through a filter on the application object, which sees them before their
 * receivers do, and switches each label to plain text at its Polish event.
 */
#include "platform/QtPlainText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace tf {

namespace {

class PlainTextGuard final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish) {
      if (auto* label = qobject_cast<QLabel*>(watched)) ShowAsPlainText(label);
    }
    // False passes the event on, so the label is still polished as usual.
    return false;
  }
};

}  // namespace

void ShowAsPlainText(QLabel* label) {
  label->setTextFormat(Qt::PlainText);
  label->setOpenExternalLinks(false);
  // Only the link flags are cleared; text selection, if set, stays.
  label->setTextInteractionFlags(label->textInteractionFlags() &
                                 ~(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard));
}

void InstallPlainTextGuard(QCoreApplication& app) {
  // One guard an application: it lives as the application's child, found by its name.
  static const QString kName = QStringLiteral("tf-plain-text-guard");
  if (app.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* guard = new PlainTextGuard(&app);
  guard->setObjectName(kName);
  app.installEventFilter(guard);
}

}  // namespace tf
