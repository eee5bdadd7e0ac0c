/*
 * Drives the configuration dialog over option files of one line each in the program folder,
 * written before the dialog opens and read back after clicks. Opening loads the update option,
 * then the weekly one, then the medical one, and a missing update file or a garbled weekly file
 * ends the load there. A click stores its option at once, so there is no separate step to save.
 * The viewing window and the shortcut maker are reached through seams, which record what the
 * dialog asks for.
 */
#include "mainscreen/ui/configurationdialog.h"

#include "satellitefixture.h"
#include "toolkit/twips.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class ConfigurationTest : public SatelliteTest {
 protected:
  ConfigurationDialog* open() {
    ConfigurationSeams seams;
    seams.setViewingOption = [this](bool weekly, bool ticked) { viewingBoxes.push_back({weekly, ticked}); };
    // The shortcut maker is started through the recording starter; the test ends it.
    seams.startShortcutMaker = [this](const std::string& program, std::function<void(bool)> ended) {
      makerEnds = std::move(ended);
      return starter.start(program, {}).started;
    };
    auto* dialog = keep(new ConfigurationDialog(context(), seams));
    dialog->show();
    activate(dialog);
    return dialog;
  }
  std::vector<std::pair<bool, bool>> viewingBoxes;  // (weekly, ticked) as the viewing window was told
  // Filled by a click on the desktop icon; calling it before that throws, as an empty
  // std::function does.
  std::function<void(bool made)> makerEnds;
};

TEST_F(ConfigurationTest, OpensBesideTheMainScreenWithStoredOptions) {
  writeFile(file("nvq-autoupdateconfig.txt"), " 1 \r\n");
  writeFile(file("nvq-weekly.txt"), " 1 \r\n");
  writeFile(file("nvq-medpercent.txt"), " 0 \r\n");
  ConfigurationDialog* d = open();
  EXPECT_EQ(d->windowTitle(), "Norvane 2006 - Program Configuration");
  EXPECT_EQ(d->pos(), mainScreen.pos() + twips::point(1000, 1000));
  EXPECT_TRUE(d->Check3->isChecked());
  EXPECT_TRUE(d->Check1->isChecked());
  EXPECT_FALSE(d->Check2->isChecked());
  // The load reports both boxes, the weekly one first, and an unticked box is reported as well as
  // a ticked one.
  EXPECT_EQ(viewingBoxes, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));
  EXPECT_EQ(readFile(file("nvq-weekly.txt")), " 1 \r\n");
  // The colour options start without a mark, so the dialog does not show which colour is in use.
  for (QRadioButton* o : d->Option) EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
}

TEST_F(ConfigurationTest, StoredUpdatesOffWarnsOnceAsItOpens) {
  writeFile(file("nvq-autoupdateconfig.txt"), "0\r\n");
  dialogs.expectMessage(ConfigurationDialog::kUpdatesOffWarning);
  ConfigurationDialog* d = open();
  EXPECT_FALSE(d->Check3->isChecked());
  // The file held "0" without spaces and now has the form a click writes, so loading an unticked
  // option stores it again besides giving the warning.
  EXPECT_EQ(readFile(file("nvq-autoupdateconfig.txt")), " 0 \r\n");
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(ConfigurationTest, AMissingUpdateFileEndsTheLoadWithTheDefaults) {
  writeFile(file("nvq-weekly.txt"), " 1 \r\n");
  writeFile(file("nvq-medpercent.txt"), " 1 \r\n");
  ConfigurationDialog* d = open();
  // Without its file the update option shows as ticked. The two files after it are not reached, so
  // their boxes stay unticked although both hold 1.
  EXPECT_TRUE(d->Check3->isChecked());
  EXPECT_FALSE(d->Check1->isChecked());
  EXPECT_FALSE(d->Check2->isChecked());
  EXPECT_TRUE(viewingBoxes.empty());
  // The ticked default is shown but not stored.
  EXPECT_FALSE(std::filesystem::exists(file("nvq-autoupdateconfig.txt")));
}

TEST_F(ConfigurationTest, AGarbledWeeklyFileStopsBeforeTheMedicalOption) {
  writeFile(file("nvq-autoupdateconfig.txt"), " 1 \r\n");
  // "yes" is no number, which ends the load; the medical box stays unticked although its file says
  // 1.
  writeFile(file("nvq-weekly.txt"), "yes\r\n");
  writeFile(file("nvq-medpercent.txt"), " 1 \r\n");
  ConfigurationDialog* d = open();
  EXPECT_FALSE(d->Check1->isChecked());
  EXPECT_FALSE(d->Check2->isChecked());
}

TEST_F(ConfigurationTest, EachClickWritesItsFileAtOnce) {
  writeFile(file("nvq-autoupdateconfig.txt"), " 1 \r\n");
  ConfigurationDialog* d = open();
  d->Check2->click();
  EXPECT_EQ(readFile(file("nvq-medpercent.txt")), " 1 \r\n");
  d->Check2->click();
  EXPECT_EQ(readFile(file("nvq-medpercent.txt")), " 0 \r\n");
  d->Check1->click();
  EXPECT_EQ(readFile(file("nvq-weekly.txt")), " 1 \r\n");
  // Opening adds no entry here, as the weekly and medical files are absent. The entries are the
  // clicks alone: medical on, medical off, weekly on.
  EXPECT_EQ(viewingBoxes, (std::vector<std::pair<bool, bool>>{{false, true}, {false, false}, {true, true}}));

  dialogs.expectMessage(ConfigurationDialog::kUpdatesOffWarning);
  d->Check3Caption->clicked();  // the caption beside the box clicks it
  EXPECT_FALSE(d->Check3->isChecked());
  EXPECT_EQ(readFile(file("nvq-autoupdateconfig.txt")), " 0 \r\n");
  // Ticking the box again stores 1 and has no message expected; the warning belongs to switching
  // updates off.
  d->Check3->click();
  EXPECT_EQ(readFile(file("nvq-autoupdateconfig.txt")), " 1 \r\n");
}

TEST_F(ConfigurationTest, ColourChoicesShowAndStoreTheColour) {
  ConfigurationDialog* d = open();
  d->Option[4]->click();  // Lemon Chiffon
  EXPECT_EQ(readFile(file("nvq-ccolor.txt")), " 14745599 \r\n");
  // The stored number has blue in its highest byte: 14745599 is hexadecimal E0FFFF, so blue is E0,
  // or 224, and green and red are FF, or 255.
  EXPECT_EQ(d->Text1->palette().color(QPalette::Base), QColor(255, 255, 224));
  d->Option[3]->click();  // Seashell
  EXPECT_EQ(readFile(file("nvq-ccolor.txt")), "&H00EEFFF5\r\n");
  // Hexadecimal EEFFF5 splits into blue EE, or 238, green FF, or 255, and red F5, or 245.
  EXPECT_EQ(d->Text1->palette().color(QPalette::Base), QColor(245, 255, 238));
  EXPECT_EQ(d->cc.str(), "&H00EEFFF5");
  d->Command1->click();
  settle();

  // Reopened, no choice is shown as made.
  ConfigurationDialog* again = open();
  for (QRadioButton* o : again->Option) EXPECT_FALSE(o->isChecked());
}

TEST_F(ConfigurationTest, DesktopIconReportsWhatTheShortcutMakerDid) {
  ConfigurationDialog* d = open();
  // The caption does the same as the button Command2, used further down.
  d->Label3->clicked();
  // The registrar is started right after the maker, without waiting for the maker to end.
  EXPECT_EQ(startedPrograms(),
            (std::vector<std::string>{file("nvq-createicon.exe"), file("2006-NVQ-register.exe")}));
  EXPECT_TRUE(dialogs.shown().empty()) << "nothing is claimed before the maker has ended";
  dialogs.expectMessage("A desktop icon has been created");
  makerEnds(true);
  ASSERT_EQ(dialogs.shown().size(), 1u);

  // A maker that could not make the icon has said so itself ("Unable to create icon").
  d->Command2->click();
  makerEnds(false);
  // The count is still one, so the end with false added no message.
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(startedPrograms().size(), 4u);

  starter.fail(file("nvq-createicon.exe"));
  dialogs.expectMessage("Unable to create the desktop icon");
  d->Command2->click();
  // Four starts came from the two clicks before; the fifth is the failed attempt, which the
  // starter records as well.
  EXPECT_EQ(startedPrograms().size(), 5u) << "no registrar after a failed shortcut maker";
  EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(ConfigurationTest, WordProcessorChooser) {
  ConfigurationDialog* d = open();
  starter.fail(file("nvqwpselect.exe"));
  d->Label4->clicked();
  d->Command3->click();
  // The caption and the button each try the chooser, and both attempts are recorded although they
  // fail.
  EXPECT_EQ(startedPrograms(), (std::vector<std::string>{file("nvqwpselect.exe"), file("nvqwpselect.exe")}));
  EXPECT_TRUE(dialogs.shown().empty()) << "a chooser that cannot start is not reported";
}

TEST_F(ConfigurationTest, ClosesToTheMainScreenOnExitOrWhenTheMainScreenIsClicked) {
  QPointer<ConfigurationDialog> d = open();
  // Activating the main screen takes the activation from the dialog, which closes it and shows the
  // main screen once.
  activate(&mainScreen);
  settle();
  EXPECT_TRUE(d.isNull());
  EXPECT_EQ(mainScreenShown, 1);

  d = open();
  dialogs.expectMessage("A desktop icon has been created");
  d->Command2->click();
  makerEnds(true);  // a message box is no deactivation
  EXPECT_FALSE(d.isNull());
  d->Command1->click();
  settle();
  EXPECT_TRUE(d.isNull());
  // One showing for each of the two closings; the message box in between added none.
  EXPECT_EQ(mainScreenShown, 2);
}

TEST_F(ConfigurationTest, Screenshot) {
  writeFile(file("nvq-autoupdateconfig.txt"), " 1 \r\n");
  writeFile(file("nvq-weekly.txt"), " 1 \r\n");
  ConfigurationDialog* d = open();
  // A colour is picked first, so the picture has one option marked and the sample box coloured.
  d->Option[1]->click();
  shoot(d, "configurationdialog");
}

}  // namespace
