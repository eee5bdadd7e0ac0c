#pragma once
// The configuration dialog, Form17: the installation's options in one place. Every click
// takes effect at once and writes its settings file; the two display options of Worksheet
// Form 1 also set the viewing window's boxes. Created each time it is shown, destroyed when
// it closes (EXIT, or another of the program's windows taking the activation), and the main
// screen comes back either way.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <functional>

#include "common/variant.h"
#include "mainscreen/ui/satellitecontext.h"
#include "toolkit/controls.h"

namespace nvq {

// The options that belong to other windows.
struct ConfigurationSeams {
  // Ticks or clears one of the viewing window's boxes as a user would: `weekly` its Check2
  // (weekly support, `showweekly`), else its Check1 (uncovered medical percentage).
  std::function<void(bool weekly, bool ticked)> setViewingOption;
  // Starts the desktop-shortcut maker and tells, when it has ended, whether it made the icon;
  // false when it cannot be started. Without it the maker is only started.
  std::function<bool(const std::string& program, std::function<void(bool made)> ended)> startShortcutMaker;
};

class ConfigurationDialog : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kCaption = "Norvane 2006 - Program Configuration";
  static constexpr const char* kUpdatesOffWarning =
      "The automatic update feature in this program has been turned off.  Not updating this program could "
      "result in inaccurate child support calculations.";

  ConfigurationDialog(SatelliteContext context, ConfigurationSeams seams, QWidget* parent = nullptr);
  ~ConfigurationDialog() override;

  // The load: the place beside the main screen and the stored options, each set as a click
  // would set it. Run by the constructor.
  void load();
  // Shows the colour held in `cc` in the sample box and stores it.
  void cselect();

  // The colour last chosen here: the "&H" text or, for Lemon Chiffon, the number.
  Variant cc;

  std::array<QRadioButton*, 5> Option{};  // Option1 to Option5 at [0] to [4]
  QLineEdit* Text1;                       // the colour sample
  QCheckBox* Check1;                      // weekly support
  QCheckBox* Check2;                      // medical percentage
  QCheckBox* Check3;                      // automatic updates
  ClickLabel* Check3Caption;              // its long caption, wrapped beside it
  ClickLabel* Label3;
  QPushButton* Command2;
  ClickLabel* Label4;
  QPushButton* Command3;
  QPushButton* Command1;  // "EXIT"

 private:
  void optionClick(int index);
  void viewingOptionClick(bool weekly);
  void check3Click();
  void createDesktopIcon();
  void chooseWordProcessor();
  void closeToMainScreen();

  SatelliteContext context_;
  ConfigurationSeams seams_;
  bool closing_ = false;
};

}  // namespace nvq
