#pragma once
// What the two scenario calculators' windows share: boxes that offer a list and take typed
// text as well, and the lists they offer.
#include <QComboBox>
#include <QString>
#include <QStringList>

namespace nvq::scenarioboxes {

inline const QStringList kFilingStatuses = {"Single", "Head of House", "Married-Separated"};

// An editable box at its designed place: a pick from the list is a choice, typing starts
// nothing and is read by the next calculation. Typed text never joins the list.
QComboBox* box(QWidget* parent, const char* name, const QStringList& entries, int left, int top,
               int width, int height);

// Shows a value given by code (also one that is not in the list) without raising a choice.
void show(QComboBox* box, const std::string& value);
std::string text(const QComboBox* box);

}  // namespace nvq::scenarioboxes
