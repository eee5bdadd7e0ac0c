/*
 * Builds editable list boxes and moves their text between the widgets and std::string for the
 * calculator windows.
 */
#include "calc/ui/scenarioboxes.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "toolkit/controls.h"
#include "toolkit/twips.h"

namespace nvq::scenarioboxes {

QComboBox* box(QWidget* parent, const char* name, const QStringList& entries, int left, int top,
               int width, int height) {
  QComboBox* c = makeTypingBox(parent, entries);
  c->setObjectName(name);
  twips::place(c, left, top, width, height);
  return c;
}

void show(QComboBox* box, const std::string& value) {
  QSignalBlocker quiet(box);
  const QString v = QString::fromStdString(value);
  // A value missing from the list gives row -1, which empties the edit field. The text must
  // therefore be set after the index.
  const int row = box->findText(v, Qt::MatchExactly);
  box->setCurrentIndex(row);
  box->setEditText(v);
}

std::string text(const QComboBox* box) { return box->currentText().toStdString(); }

}  // namespace nvq::scenarioboxes
