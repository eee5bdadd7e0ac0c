#include "mainscreen/ui/aboutbox.h"

#include "satellitefixture.h"
#include "toolkit/twips.h"

using namespace nvq;
using namespace nvq::testing;

namespace {

class AboutBoxTest : public SatelliteTest {
 protected:
  AboutBox* open() {
    auto* box = keep(new AboutBox(context(), state, "http://www.norvane.com"));
    box->showAt(QPoint(400, 80));
    activate(box);
    return box;
  }
  MainScreenState state;
};

TEST_F(AboutBoxTest, ShowsTheFirmAndTheFoldersAndRebuildsThemAtEachActivation) {
  state.firmname = "Smith & Lee Law";
  state.initdir = "/home/pat/Clients";
  writeFile(file("nvqhistory.txt"), "2006.1 first release\r\n2006.2 new tables\r\n");
  AboutBox* box = open();

  EXPECT_EQ(box->windowTitle(), "About the Norvane 2006");
  EXPECT_EQ(box->pos(), mainScreen.pos() + QPoint(twips::toPixelsX(3250), 0));
  EXPECT_EQ(box->Label1->text().split('\n').at(2), "Smith & Lee Law");
  const QString folders = box->Text1->toPlainText();
  EXPECT_TRUE(folders.startsWith("Current file directory:  /HOME/PAT/CLIENTS\nCalculation Directory: " +
                                 QString::fromStdString(folder.str()).toUpper() + "\n\n"));
  EXPECT_TRUE(folders.endsWith("3:27pm\n\n2006.1 first release\n2006.2 new tables\n\n\n")) << folders.toStdString();
  EXPECT_TRUE(box->Text1->isReadOnly());
  EXPECT_EQ(box->firmname, "Smith & Lee Law");
  EXPECT_EQ(box->startdir, programFolder());

  // The user changes the client-file folder on the main screen and comes back.
  state.initdir = "/home/pat/Other";
  activate(&mainScreen);
  activate(box);
  EXPECT_TRUE(box->Text1->toPlainText().startsWith("Current file directory:  /HOME/PAT/OTHER\n"));
  EXPECT_TRUE(box->isVisible()) << "the box has no rule of its own for losing the activation";
}

TEST_F(AboutBoxTest, AMissingHistoryLeavesTheRestShown) {
  AboutBox* box = open();
  EXPECT_EQ(box->Label1->text().split('\n').at(2), "") << "no firm name, an empty line";
  EXPECT_TRUE(box->Text1->toPlainText().endsWith("3:27pm\n\n"));
  EXPECT_TRUE(box->Label1->text().endsWith("http://www.norvane.com\n\n"));
}

TEST_F(AboutBoxTest, DesktopIconStartsBothProgramsAndReportsOnlyTheShortcutMaker) {
  AboutBox* box = open();
  box->Command2->click();
  EXPECT_EQ(startedPrograms(),
            (std::vector<std::string>{file("nvq-createicon.exe"), file("2006-NVQ-register.exe")}));
  EXPECT_TRUE(starter.calls()[0].arguments.empty());

  starter.fail(file("nvq-createicon.exe"));
  dialogs.expectMessage("Unable to create the desktop icon");
  box->Command2->click();
  EXPECT_EQ(startedPrograms().size(), 4u) << "the registrar is still started";
  EXPECT_EQ(startedPrograms().back(), file("2006-NVQ-register.exe"));
}

TEST_F(AboutBoxTest, OkClosesTheBox) {
  QPointer<AboutBox> box = open();
  box->Command1->click();
  settle();
  EXPECT_TRUE(box.isNull());
}

TEST_F(AboutBoxTest, Screenshot) {
  state.firmname = "Smith & Lee Law Offices";
  state.initdir = "/home/pat/Clients";
  writeFile(file("nvqhistory.txt"), "2006.1 first release\r\n2006.2 new tax tables\r\n");
  AboutBox* box = open();
  QImage image = shoot(box, "aboutbox");
  EXPECT_EQ(image.size(), box->size() * box->devicePixelRatio());
}

}  // namespace
