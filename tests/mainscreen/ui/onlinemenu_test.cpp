/*
 * Exercises the online menu window against a scratch program folder, with scripted dialogs and a
 * program starter that records its calls. The update switch file is written before open() where
 * its content matters, because opening reads it, may warn and may rewrite it. The tests then click
 * buttons and check the started programs, the messages and two callback counters.
 */
#include "mainscreen/ui/onlinemenu.h"

#include "common/textfile.h"
#include "satellitefixture.h"
#include "toolkit/twips.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class OnlineMenuTest : public SatelliteTest {
 protected:
  // Activation is reported by hand, since the menu's closing depends on another window becoming
  // active after it. keep() hands the menu to the fixture, which deletes it at the end unless it
  // has already gone.
  OnlineMenu* open() {
    auto* menu = keep(new OnlineMenu(context(), "http://www.norvane.com", [this] { ++configurationShown; },
                                     [this] { ++programEnded; }));
    menu->show();
    activate(menu);
    return menu;
  }
  // The counters stand in for the real callbacks, so "ending the program" leaves the test running.
  int configurationShown = 0;
  int programEnded = 0;
};

TEST_F(OnlineMenuTest, OpensBesideTheMainScreenWithNoVisibleButtonFocused) {
  writeFile(file("nvq-autoupdateconfig.txt"), " 1 \r\n");
  OnlineMenu* menu = open();
  EXPECT_EQ(menu->windowTitle(), "  NORVANE 2006");
  EXPECT_EQ(menu->pos(), mainScreen.pos() + twips::point(2000, 1000));
  EXPECT_EQ(menu->Command2->text(), "Visit our website at http://www.norvane.com");
  // The holder and the switch lie below what the window shows.
  EXPECT_GE(menu->Command6->y(), menu->height());
  EXPECT_GE(menu->Check2->y(), menu->height());
  EXPECT_TRUE(menu->Check2->isChecked());
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(OnlineMenuTest, UpdatesOffWarnsAtEveryOpening) {
  writeFile(file("nvq-autoupdateconfig.txt"), " 0 \r\n");
  // The second pass shows that the first opening neither silenced the warning nor turned the
  // switch on.
  for (int i = 0; i < 2; ++i) {
    dialogs.expectMessage(OnlineMenu::kUpdatesOffWarning);
    // A QPointer turns null when the menu is deleted, so it can still be tested after the close.
    QPointer<OnlineMenu> menu = open();
    EXPECT_FALSE(menu->Check2->isChecked());
    EXPECT_EQ(readFile(file("nvq-autoupdateconfig.txt")), " 0 \r\n");
    activate(&mainScreen);  // clicking the main screen closes the menu
    // Deletion is deferred; without this the menu would still exist at the next check.
    settle();
    EXPECT_TRUE(menu.isNull());
  }
  EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(OnlineMenuTest, AMissingOrGarbledSwitchIsWrittenOn) {
  // The null entry means no file at all. The cast is needed because a bare nullptr beside string
  // literals gives the list no single element type.
  for (const char* content : {static_cast<const char*>(nullptr), "", "off\r\n"}) {
    if (content) writeFile(file("nvq-autoupdateconfig.txt"), content);
    else std::filesystem::remove(file("nvq-autoupdateconfig.txt"));
    OnlineMenu* menu = open();
    EXPECT_TRUE(menu->Check2->isChecked());
    EXPECT_EQ(readFile(file("nvq-autoupdateconfig.txt")), " 1 \r\n");
    // The fixture's QPointer turns null here, so its own delete later does nothing.
    delete menu;
  }
  // One that cannot be read is left for the user to look into.
  writeFile(file("nvq-autoupdateconfig.txt"), " 0 \r\n");
  // The file grows to one byte over the limit but still begins with " 0 ". The ticked box shows
  // that this 0 was not taken, and the unchanged size that no " 1 " was written over it.
  std::filesystem::resize_file(file("nvq-autoupdateconfig.txt"), kLargestTextFile + 1);
  OnlineMenu* menu = open();
  EXPECT_TRUE(menu->Check2->isChecked());
  EXPECT_EQ(std::filesystem::file_size(file("nvq-autoupdateconfig.txt")), kLargestTextFile + 1);
  delete menu;
}

TEST_F(OnlineMenuTest, UpdateAsksFirstAndEndsTheProgramOnlyWhenTheUpdaterStarted) {
  // There is no switch file yet, so opening writes it as on without a warning, and the question
  // below is the first message.
  OnlineMenu* menu = open();
  dialogs.expectMessage("Continue updating?", Answer::No);
  menu->Command1->click();
  EXPECT_TRUE(starter.calls().empty());
  EXPECT_EQ(programEnded, 0);
  const auto& asked = dialogs.shown().back();
  EXPECT_EQ(asked.title, "Free Online Update");
  EXPECT_EQ(asked.buttons, Buttons::YesNo);
  EXPECT_EQ(asked.defaultButton, 2);
  // The 95 characters are the 90 of the first sentence, two carriage returns and "Any"; the count
  // must change with the expected text.
  EXPECT_EQ(asked.text.substr(0, 95),
            "If you are online, this will update your 2006 Norvane files directly from our file server.\r\rAny");

  starter.fail(file("Norvane-Internet-Update.exe"));
  dialogs.expectMessage("Continue updating?", Answer::Yes);
  menu->Command1->click();
  EXPECT_EQ(programEnded, 0);

  // The fixture's starter now fails for the updater, so a second menu gets a fresh one and
  // otherwise the same context.
  FakeProgramStarter working;
  SatelliteContext c = context();
  auto* menu2 = keep(new OnlineMenu(
      {dialogs, working, programFolder(), c.mainScreenCorner, c.showMainScreen, c.clientFolder},
      "http://www.norvane.com", {}, [this] { ++programEnded; }));
  dialogs.expectMessage("Continue updating?", Answer::Yes);
  menu2->Command1->click();
  ASSERT_EQ(working.calls().size(), 1u);
  EXPECT_EQ(working.calls()[0].program, file("Norvane-Internet-Update.exe"));
  EXPECT_TRUE(working.calls()[0].arguments.empty());
  EXPECT_EQ(programEnded, 1);
}

TEST_F(OnlineMenuTest, WebPagesGoThroughLinkRelay) {
  OnlineMenu* menu = open();
  menu->Command4->click();
  menu->Command2->click();
  ASSERT_EQ(starter.calls().size(), 2u);
  EXPECT_EQ(starter.calls()[0].program, file("linkrelay.exe"));
  EXPECT_EQ(starter.calls()[0].arguments, std::vector<std::string>{"http://www.norvane.com/forms/"});
  EXPECT_EQ(starter.calls()[1].arguments, std::vector<std::string>{"http://www.norvane.com"});

  // With the relay failing, the user is told the address instead.
  starter.fail(file("linkrelay.exe"));
  dialogs.expectMessage("Unable to load your internet browser.\r\rHowever, you can find us by visiting www.norvane.com");
  menu->Command4->click();
  EXPECT_EQ(dialogs.shown().back().title, "Norvane 2006 - Internet Support");
}

TEST_F(OnlineMenuTest, ProgramConfigurationOpensTheDialogAndHidesTheMenu) {
  OnlineMenu* menu = open();
  menu->Command5->click();
  EXPECT_EQ(configurationShown, 1);
  // Checked before any events run, so the pointer is still valid even if the menu has closed
  // itself.
  EXPECT_FALSE(menu->isVisible());
}

TEST_F(OnlineMenuTest, Screenshot) {
  // With the switch on, no warning needs scripting.
  writeFile(file("nvq-autoupdateconfig.txt"), " 1 \r\n");
  shoot(open(), "onlinemenu");
}

}  // namespace
