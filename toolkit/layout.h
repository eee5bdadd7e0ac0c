#pragma once
// Small builders for the controls of a window designed in twips: each control gets its
// designed name (so that tests and later code find it by that name) and its place.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include "toolkit/controls.h"

namespace nvq::layout {

ClickLabel* caption(QWidget* parent, const char* name, const QString& text, int left, int top,
                    int width, int height, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                    bool wrap = false);
QLineEdit* textBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                   bool rightAligned = false);
QComboBox* choiceBox(QWidget* parent, const char* name, const QStringList& entries, int left,
                     int top, int width, int height);
QCheckBox* checkBox(QWidget* parent, const char* name, int left, int top, int width, int height);
Button* button(QWidget* parent, const char* name, const QString& text, int left, int top,
               int width, int height);
Frame* frame(QWidget* parent, const char* name, int left, int top, int width, int height);

// A heading over two columns, "NON-CUSTODIAL" over the first and "CUSTODIAL" over the
// second; one label, so that a click anywhere on it is the heading's click.
ClickLabel* parentHeading(QWidget* parent, const char* name, int top, int ncLeft, int ncWidth,
                          int cLeft, int cWidth, const QString& ncText = "NON-CUSTODIAL",
                          const QString& cText = "CUSTODIAL");

// One row of a two-parent table: its caption, then the noncustodial parent's box, then the
// custodial parent's, each with its designed name and the member that keeps it.
struct ParentRow {
  ClickLabel** label;
  const char* labelName;
  const char* caption;
  QLineEdit** nc;
  const char* ncName;
  QLineEdit** c;
  const char* cName;
};

// Makes the label's font smaller, step by step, until its one line fits its width.
void fitOneLine(QLabel* label, double smallestPointSize = 6.0);
// The same, done when the label is first shown: measuring the text is the larger part of
// building a label that stays hidden.
void fitOneLineWhenShown(QLabel* label, double smallestPointSize = 6.0);

// "0" to "15", or from `first`.
QStringList counts(int first = 0, int last = 15);

}  // namespace nvq::layout
