#pragma once
// The case information window, Form4: the case data that only the court papers use. A
// section list on the left chooses a page; each page is built on the right out of numbered
// control families when its row is chosen and torn down when another page is. Every value
// goes straight into the case record when its field is left (or its choice made), so the
// window keeps nothing of its own: it is built afresh at every opening and discarded as
// soon as the main screen is back.
//
// The controls keep the names of the original window (Label1, Text1, Combo1 ... with the
// member number as index), so that each handler can be read against what it implements.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/mainscreenstate.h"
#include "toolkit/controls.h"

namespace nvq {

class KeyPreview;

// What the window works with; everything outlives the window.
struct CaseInformationServices {
  Caserecord& caserecord;
  // The installation's firm name (`firmname`), shown locked on the law firm page.
  MainScreenState& state;
  Dialogs& dialogs;
  // The main screen's place and size, which the window takes so that it covers it.
  std::function<QRect()> mainScreenGeometry;
  // Shows the main screen; its activation unloads this window.
  std::function<void()> showMainScreen;
  // The main screen's `remember`: false, with the reason, when "nvqmem.txt" could not be
  // written. It confirms a success itself.
  std::function<bool(std::string* error)> remember;
  // Opens the lawyer list over the window given.
  std::function<void(QWidget* over)> showLawyerList;
};

class CaseInformationWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "Norvane 2006  -  Information For Forms and Documents";
  static constexpr int kMembers = 50;
  template <class W>
  using Family = std::array<QPointer<W>, kMembers + 1>;

  explicit CaseInformationWindow(CaseInformationServices services, QWidget* parent = nullptr);
  ~CaseInformationWindow() override;

  // ---- public variables ----------------------------------------------------------------------
  int v = 0;  // the section row whose page is shown
  int i = 0;  // the member whose value is being stored
  std::string cc = "16777215";  // the custodial fields' colour, as read from the colour file

  // ---- public operations -----------------------------------------------------------------------
  // What each activation of the window does; only the first one after loading builds.
  void opening();
  void loadstart();
  void loadpetitioner();
  void loadparentinfo();
  void loademployerinfo();
  void loadlawyerinfo();
  void loadlawfirminfo();
  void loadcountycaseinfo();
  void loadform1();
  void loadform2();
  void loadqadcinfo();
  void loadcopyto();
  void unloadcontrols();
  void ccolors();

  void storepetitioner();
  void storetext1v3parentinfo();
  void storetext1v4employerinfo();
  void storetext1v5lawyerinfo();
  void storetext1v6firminfo();
  void storetext1v7countynote();
  void storetext1v14form1();
  void storetext1v21form2();
  void storetext1v30copyto();

  // The section list's Click (also when code selects a different row).
  void list1Click();
  // The click of Command1 member `index`: 1 Return, 2 Add Child, 3 Remove, 4 Remember,
  // 5 Clear, 6 List of Lawyers.
  void command1Click(int index);

  // Goes back to the main screen (Return, Esc) and unloads the window.
  void returnToMainScreen();
  // Stores the field being edited, hides the window and discards it once control is back
  // in the event loop (it may be unloaded from inside one of its own handlers).
  void unload();

  // ---- controls -------------------------------------------------------------------------------
  ListBox* List1;
  Family<QLabel> Label1;
  Family<QLineEdit> Text1;
  Family<QPlainTextEdit> Text2;
  Family<QComboBox> Combo1;
  Family<QCheckBox> Check1;
  Family<QListWidget> List2;
  Family<Button> Command1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Member creation for the page builders; places are in twips.
  QLabel* makeLabel(int k, const std::string& caption, int left, int top, int width,
                    Qt::Alignment align = Qt::AlignRight | Qt::AlignTop, bool bold = false);
  // Sized to its text from (left, top): one line per CR.
  QLabel* makeAutoLabel(int k, const std::string& caption, int left, int top, double pointSize = 0);
  QLineEdit* makeText(int k, const std::string& value, int left, int top, int width,
                      int lengthLimit = 0);
  QComboBox* makeCombo(int k, const QStringList& entries, const std::string& shown, int left,
                       int top, int width);
  QCheckBox* makeCheck(int k, int value, int left, int top);
  Button* makeButton(int k, const std::string& caption, int left, int top, int width);
  void colourCustodial(QWidget* box);
  void makeIntroduction(int row);

  void text1LostFocus(int index);
  void combo1LostFocus(int index);
  void combo1Click(int index);
  // Runs the LostFocus of the page member that has the focus, as leaving it would.
  void storeFocusedField();
  int memberIndex(QObject* o) const;

  // The child list page's buttons.
  void addChild();
  void removeChild();
  void clearChild();
  void copyChildRowsToMainScreen();

  void remember();

  CaseInformationServices services_;
  KeyPreview* keyPreview_ = nullptr;
  // Set while members are destroyed, so that their last events store nothing.
  bool tearingDown_ = false;
  bool unloading_ = false;
  // Counts LostFocus runs of combo boxes, so that a choice is stored even when moving the
  // focus raised none (the window not being the active one).
  int comboLostFocusRuns_ = 0;
};

}  // namespace nvq
