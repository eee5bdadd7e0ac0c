#pragma once
// The main screen, Form1: the hub of the program. The section list on the left chooses the
// group of inputs that the working area shows, the button bar on the right opens every
// other window and tool, and the monthly support shows below the section list. Its inputs
// are bound to the case record: what stands in a box is the case's value.
//
// The controls keep the names of the original windows, so that each event handler can be
// read against the behaviour it implements.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/calcoutput.h"
#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/mainscreenstate.h"
#include "mainscreen/ui/windowseams.h"
#include "platform/programstarter.h"
#include "toolkit/controls.h"
#include "toolkit/folderview.h"
#include "toolkit/lazycontrol.h"

namespace nvq {

class CheckBinding;
class CloseSignalListener;
class EventHook;
class KeyPreview;

// What the main screen works with; everything outlives the window.
struct ProgramServices {
  Caserecord& caserecord;
  MainScreenState& state;
  Dialogs& dialogs;
  platform::ProgramStarter& starter;
  // The program folder, with its trailing "/".
  std::string programFolder;
  // The client file named on the command line, whole; empty when none.
  std::string commandLine;
  // The maker's web site, opened by the "on the internet" link.
  std::string siteAddress;
  // Ends the program at once: no question, no clean-up, no window closed in order.
  std::function<void()> endProgram;
};

class MainScreen : public QWidget, public CalcOutput {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "NORVANE 2006 - MAIN SCREEN - DRUSSEL & KARVEY PUBLISHING";

  MainScreen(ProgramServices services, WindowSeams seams = {}, QWidget* parent = nullptr);
  ~MainScreen() override;

  // The load of the main screen: prepares the program for work, in its fixed order. The
  // start-up window calls it once, before it shows the main screen, with the installation's
  // firm name; `closeStartupWindow` runs last. Returns false when the program must end
  // (it was started from a desktop folder).
  bool load(const std::string& startupFirmName = {}, std::function<void()> closeStartupWindow = {});

  WindowSeams& seams() { return seams_; }
  ProgramServices& services() { return services_; }

  // ---- public operations of the main screen ----------------------------------------------
  // Writes the remembered lawyer, firm and court values. False, with the reason, when the
  // file could not be written; the caller reports it.
  bool remember(std::string* error = nullptr);
  void ccolors();
  void binary2text();
  void nofontbold();
  void ident();
  // The window's part of the end of a client-file load, once the case is in place: the
  // open-file label names the path, the parent names show, the case is calculated and its
  // roles are summed up (mainscreen_clientfiles.cpp).
  void showOpenedClientFile(const std::string& path);
  // Runs the calculation and then the split-custody pass.
  void recalculate();
  // What each activation of the main screen re-applies.
  void activate();
  // The update checker's close signal: the program ends at once, without the exit question.
  void closeSignal();
  // Listens for the update checker's close signal, which only this user can send. False,
  // with the reason, when it cannot (another copy listens); the program runs on without it.
  bool listenForCloseSignal(std::string* error = nullptr,
                            std::optional<std::string> socketPath = std::nullopt);

  // The monthly support shown: any text is shown formatted "$##,##0.00", empty stays empty.
  void setMonthlySupport(const std::string& text);
  std::string monthlySupport() const;

  // ---- what the calculation shows here ----------------------------------------------------
  void clearMonthlySupport() override;
  void showMonthlySupport(double amount) override;
  void showBeyondGuidelines(const std::string& caption) override;
  void hideBeyondGuidelines() override;
  void hidePeriodList() override;
  void passResult(ScenarioCalculator which, int year, double amount) override;

  // The section list's click; selecting a different row from code runs it too.
  void selectSection(int row);
  void list1Click();
  // True (and the focus handed to the period list) while an amount waits for its period.
  bool periodListGuard();

  // ---- entering a case (mainscreen_entry.cpp, mainscreen_choices.cpp) ------------------
  // Applies the period chosen in the period list to the amount that waits for it, then
  // recalculates; nothing while the list is not open.
  void period();
  // The amount box of that number (3 for Text3), or nullptr.
  QLineEdit* amountBox(int number) const;

  // ---- keys, topic help, exit and Start Over (mainscreen_keys.cpp, mainscreen_startover.cpp)
  // The help topic of a section-list row, as F1 shows it.
  void topicHelp(int row);
  // The record of "nvqhelp.txt" with that key in a message titled "Help - " and its title
  // (the overrides page's help too); with `offerIpersInformation` the message asks whether
  // to go on to the IPERS information. No record: "No help is available for this subject".
  Answer showHelpRecord(int key, bool offerIpersInformation = false);
  // The IPERS and child-care information.
  void ipersInformation();
  // Every input back to its new-case value, the window's own parts with it, and a
  // recalculation.
  void clear();
  // Start Over: after its question, the case, the calculation state and the pages built
  // from them begin again.
  void startOver();

  // The school districts read at start-up, in file order.
  const std::vector<std::string>& schoolDistricts() const { return schoolDistricts_; }
  // The folder the client-files panel shows.
  QString clientFolder() const { return Dir1->path(); }

  // ---- controls ----------------------------------------------------------------------------
  // Section list, child list (hidden), period list, FORMS-PRINT and Calculator menus. The
  // last four are built when first asked for: a session may never open one of them.
  ListBox* List1;
  LazyControl<ListBox> List3{[this] { return buildPeriodList(); }};
  LazyControl<ListBox> List4{[this] { return buildFormsPrintMenu(); }};
  LazyControl<ListBox> List5{[this] { return buildCalculatorMenu(); }};
  LazyControl<QListWidget> List2{[this] { return buildChildList(); }};
  Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame13;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
  QLineEdit *Text11, *Text12, *Text13, *Text14, *Text15, *Text16, *Text17, *Text18;
  QLineEdit *Text19, *Text20, *Text21, *Text22, *Text23, *Text24, *Text25, *Text26;
  QLineEdit *Text27, *Text28, *Text29, *Text30, *Text33, *Text34, *Text35, *Text36;
  QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8;
  QComboBox *Combo9, *Combo10, *Combo11, *Combo12, *Combo13, *Combo14, *Combo15, *Combo17;
  QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6, *Check7, *Check8;
  QCheckBox *Check9, *Check10, *Check11, *Check12, *Check13, *Check14, *Check15, *Check16;
  QCheckBox* Check21;
  Button *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7;
  Button *Command14, *Command15, *Command17, *Command20, *Command21, *Command22, *Command24;
  Button *Command10, *Command11, *Command12, *Command13;
  Button *Command18, *Command19, *Command23, *Command27;
  // Parent headings (clicking one shows the role summary): the two name captions, and the
  // column headings of the income, tax, deduction and other-income sections.
  ClickLabel *Label1, *Label7, *Label10, *Label12, *Label27, *Label34, *Label35;
  // Input captions and headings.
  ClickLabel *Label3, *Label4, *Label5, *Label6, *Label9, *Label14, *Label15, *Label16,
      *Label17, *Label18;
  ClickLabel *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label26;
  ClickLabel *Label28, *Label29, *Label31, *Label33, *Label36, *Label37, *Label42, *Label46,
      *Label47;
  ClickLabel *Label55, *Label56, *Label57;
  // Welcome text, links, monthly support, notes.
  ClickLabel *Label32, *Label39, *Label41, *Label44, *Label94, *Label95;
  QLabel *Label8, *Label13, *Label40;
  // Client-files panel. Its folder view stands in for the drive, folder and file lists
  // (Drive1, Dir1, File1): the folder in which the file dialogs start, remembered across
  // runs, and the client files in it.
  ClickLabel *Label2;
  QLabel* Label11;
  FolderView* Dir1;

  // Every button of the button bar by its number.
  Button* buttonNumbered(int number) const;
  // The twelve buttons that lose their bold type when the mouse leaves them.
  static const std::vector<int>& managedButtons();

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Building the window (mainscreen_build.cpp, mainscreen_frames.cpp).
  void buildWindow();
  void buildLeftColumn();
  void buildButtonBar();
  ListBox* buildPeriodList();
  ListBox* buildFormsPrintMenu();
  ListBox* buildCalculatorMenu();
  QListWidget* buildChildList();
  // A list built late takes its place in the Tab order of one built with the window: its
  // place among FORMS-PRINT (0), Calculator (1), the period list (2) and the child list (3).
  void placeInTabOrder(QWidget* list, int place);
  // The rows of the FORMS-PRINT and Calculator menus, which the load puts in.
  void putFormsPrintRows(ListBox* menu);
  void putCalculatorRows(ListBox* menu);
  void buildFrame1();
  void buildFrame2();
  void buildFrame3();
  void buildFrame4();
  void buildFrame5();
  void buildFrame6();
  void buildFrame7();
  void buildFrame13();
  // Binds the inputs to the case record and notes which of them are amount boxes.
  void bindCaseRecord();
  // The client-files panel's own handlers (mainscreen_clientfiles.cpp).
  void connectClientFilesPanel();
  void command12Click();

  // The shell (mainscreen_shell.cpp).
  void connectShell();
  void hoverButton(int number);
  void hoverBackground();
  void rowReset();
  bool startProgram(const std::string& program, const std::vector<std::string>& arguments = {});
  bool keyPressed(QKeyEvent* e);
  void showClientFiles();
  void hideInputFrames();

  // The FORMS-PRINT and Calculator menus (mainscreen_formsprint.cpp).
  void showPopupMenu(int button);
  void refreshOptionRows();
  // The two option rows as the last refresh found the options.
  void showOptionRows(ListBox* menu);
 public:
  void list4Click(int row);
  void list5Click(int row);

 private:

  void command1Click();
  void command2Click();
  void command6Click();
  void command14Click();
  void command15Click();
  void command21Click();
  void command22Click();
  void command23Click();
  void command24Click();
  void command27Click();
  void label39Click();
  void label41Click();
  void label44Click();
  void monthlySupportClick();

  // Entering a case.
  void connectEntry();
  void connectAmountBoxes();
  void connectPeriodList();
  void connectChoices();
  void connectHelp();
  bool amountKey(QLineEdit* box, QKeyEvent* e);
  void amountEntered(QLineEdit* box);
  void amountLeft(QLineEdit* box);
  void openPeriodList(QLineEdit* box);
  void periodListEntered();
  void periodListLeft(QFocusEvent* e);
  void periodListClosedWithoutChoice();
  bool periodListKey(QKeyEvent* e);
  void choosePeriod(int row);
  void setInputsEnabled(bool on);
  void choiceLeft(QComboBox* box);
  void flagChanged();
  bool wageCalculatorShown() const;
  void enterKey();
  void showTopicOfSection();
  // Focus events of the inputs: an input counts as left only after it was entered, as the
  // user sees it (not when a focus change is taken back before it arrives).
  bool inputFocusIn(QWidget* w, QFocusEvent* e);
  bool inputFocusOut(QWidget* w, QFocusEvent* e);
  std::map<QLineEdit*, Text*> amountFields_;
  QPointer<QWidget> entered_;
  bool periodListOpen_ = false;
  // Watches the period list and the section list for the period list's rules.
  EventHook* periodListHook_ = nullptr;
  bool menuRowsLoaded_ = false;
  std::optional<ViewingOptions> optionRows_;
  bool closingPeriodList_ = false;
  bool flagRecalculationWaits_ = false;

  ProgramServices services_;
  WindowSeams seams_;
  std::vector<std::string> schoolDistricts_;
  std::vector<Button*> buttonBar_;
  KeyPreview* keyPreview_ = nullptr;
  CloseSignalListener* closeSignalListener_ = nullptr;
};

}  // namespace nvq
