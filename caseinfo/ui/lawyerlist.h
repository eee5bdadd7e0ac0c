#pragma once
// The lawyer list, Form10: the lawyers of one office with their PINs, kept in "nvqlawy.txt"
// in the program folder. A double click copies the lawyer into the case and returns to the
// main screen; Add and Delete rewrite the file at once. The window is built anew at every
// opening, reads the file then, and closes as soon as another of the program's windows
// becomes the active one.
#include <QListWidget>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/caserecord.h"
#include "common/dialogs.h"
#include "toolkit/controls.h"

namespace nvq {

class LawyerList : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kDesignLeft = 6555;
  static constexpr int kDesignTop = 3210;
  static constexpr int kDesignWidth = 8280;
  static constexpr int kDesignHeight = 3045;
  // The case information window's designed place, used when it is not open.
  static constexpr int kCaseInformationLeft = kDesignLeft - 1000;
  static constexpr int kCaseInformationTop = kDesignTop - 500;

  // `over` is the case information window, or nullptr when it is not open. The window
  // deletes itself when it closes.
  LawyerList(Caserecord& caserecord, Dialogs& dialogs, std::string programFolder,
             std::function<void()> showMainScreen, QWidget* over = nullptr);
  ~LawyerList() override;

  // The window's Activate: place it and fill the list from the file.
  void opening();
  void add();                 // Command1
  void remove();              // Command2
  void help();                // Command4
  void pick();                // double click on List1

  // The rows as listed, in their sorted order.
  const std::vector<std::string>& rows() const { return rows_; }

  ListBox* List1;
  Button *Command1, *Command2, *Command3, *Command4;
  ClickLabel *Label1, *Label2, *Label3;

 private:
  void addLawyer();
  void removeLawyer();
  void showRows();
  // Whether the file is there but cannot be read now; said in words when so.
  bool listUnreadable();
  void sayUnreadable(const std::string& reason);
  std::string listFile() const;

  Caserecord& caserecord_;
  Dialogs& dialogs_;
  std::string programFolder_;
  std::function<void()> showMainScreen_;
  QPointer<QWidget> over_;
  std::vector<std::string> rows_;
  bool opened_ = false;
  bool closing_ = false;
};

}  // namespace nvq
