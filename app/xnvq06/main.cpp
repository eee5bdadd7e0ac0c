// xnvq06: the Norvane 2006 main program. An optional command line names a client file,
// which the main screen opens as a client file (it is never run).
#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "calc/calculator.h"
#include "calc/twentypercent.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/mainscreenstate.h"
#include "common/settingsfiles.h"
#include "clientfiles/clientfolder.h"
#include "app/wiring/clientfilecommands.h"
#include "mainscreen/ui/custodybuttons.h"
#include "mainscreen/satellitedialogs.h"
#include "app/wiring/calculatorswiring.h"
#include "app/wiring/sidewindows.h"
#include "mainscreen/ui/mainscreen.h"
#include "mainscreen/ui/satellitewindows.h"
#include "mainscreen/ui/startupwindow.h"
#include "platform/folders.h"
#include "platform/instancelock.h"
#include "platform/programstarter.h"
#include "common/windowvalues.h"
#include "app/wiring/lazypreview.h"
#include "documents/ui/printers.h"
#include "documents/ui/viewingwindow.h"
#include "calc/twentypercenttool.h"
#include "calc/ui/scenariocalculators.h"
#include "documents/financialaffidavit.h"
#include "caseinfo/ui/affidavitwindow.h"
#include "app/wiring/caseinformationwiring.h"
#include "calc/ui/creditspage.h"
#include "calc/ui/overridespage.h"
#include "documents/analysisreport.h"
#include "documents/coverpage.h"
#include "documents/missinginformation.h"
#include "documents/worksheetform1.h"
#include "documents/worksheetform2.h"
#include "toolkit/bringforward.h"
#include "toolkit/fontconfigload.h"
#include "toolkit/programsetup.h"
#include "toolkit/qtdialogs.h"
#include "toolkit/qtfiledialogs.h"
#include "toolkit/watchedprogram.h"

int main(int argc, char** argv) {
  nvq::FontConfigurationLoad fontConfiguration;
  QApplication app(argc, argv);
  fontConfiguration.wait();
  nvq::setUpProgram();
  QApplication::setApplicationName("Norvane 2006");

  nvq::platform::LinuxFolders folders;
  const std::string programFolder = nvq::withTrailingSeparator(folders.programFolder());

  // The whole command-line text names the client file. A relative path is taken from the
  // folder the program was started in, before the current folder becomes the program
  // folder (several files are opened by their bare names).
  QString commandLine = QCoreApplication::arguments().mid(1).join(' ');
  if (!commandLine.isEmpty() && QFileInfo(commandLine).isRelative())
    commandLine = QFileInfo(commandLine).absoluteFilePath();
  if (::chdir(programFolder.c_str()) != 0) std::perror("xnvq06: program folder");

  nvq::platform::FileInstanceLock instanceLock;
  const bool anotherCopyRunning = instanceLock.isAnotherInstanceRunning();
  instanceLock.acquire();

  nvq::QtDialogs dialogs;
  nvq::platform::LinuxProgramStarter starter;
  nvq::Caserecord caserecord;
  nvq::MainScreenState state;

  nvq::ProgramServices services{caserecord,
                                state,
                                dialogs,
                                starter,
                                programFolder,
                                commandLine.toStdString(),
                                nvq::makerSiteAddress(programFolder),
                                [] {
                                  // At once: nothing is asked, saved or cleaned up.
                                  std::fflush(nullptr);
                                  ::_exit(0);
                                }};
  nvq::MainScreen mainScreen(services);
  // A box asked while no other window of the program is shown belongs to the main screen.
  dialogs.setParent(&mainScreen);

  nvq::CalcState calcState;
  nvq::TwentyPercentFlags twentyPercent;
  nvq::Calculator calculator(caserecord, calcState, state, twentyPercent, mainScreen, dialogs,
                             programFolder, nvq::defaultNetworkPathFile(folders));
  mainScreen.seams().calc = [&calculator] { calculator.calc(); };
  // Reverse, Split and the IPERS helpers; also the main screen's split-custody pass.
  nvq::CustodyButtons custody(mainScreen, calculator, calcState);

  // ---- documents: the viewing window, the preview and Worksheet Form 1 -----------------------
  nvq::ViewingOptions viewingOptions;
  nvq::EveryOtherYearValues everyOtherYear;
  nvq::SharedCustodyValues sharedCustody;
  nvq::SystemPrinters printers;
  nvq::CurrentPrinter currentPrinter;
  // The preview is built for the first document it shows: most sessions start without one.
  nvq::LazyPreview preview(programFolder, dialogs, starter, printers, currentPrinter);
  // The viewing window and the two pages below are built when first used; the viewing
  // window's roles and options are loaded here, before a client file brings its own.
  nvq::SideWindows sideWindows(mainScreen, calcState, viewingOptions,
                               [&custody] { return custody.reverse().running(); });
  auto& viewing = sideWindows.viewing;
  nvq::ViewingActions& viewingActions = sideWindows.viewingActions;
  auto backToMain = [&mainScreen] { nvq::bringForward(&mainScreen); };
  preview.showMainScreen = backToMain;

  nvq::DocumentContext documents{caserecord, calcState, state, viewingOptions,
                                 twentyPercent.twentypercent, everyOtherYear, sharedCustody,
                                 dialogs, preview,
                                 [&calculator] {
                                   calculator.calc();
                                   return calculator.lastRunFailed() ? 53 : 0;
                                 },
                                 [&mainScreen, &calculator] {
                                   if (mainScreen.seams().split) mainScreen.seams().split();
                                   return calculator.lastRunFailed() ? 53 : 0;
                                 }};
  nvq::WorksheetForm1 form1(documents);
  viewingActions.doform1 = [&form1] { form1.doform1(); };

  nvq::WindowSeams& seams = mainScreen.seams();

  // The every-other-year and shared-custody calculators; the calculation hands them the
  // support of each pass.
  nvq::ScenarioCalculators scenarios(caserecord, calcState, everyOtherYear, sharedCustody, calculator,
                                     dialogs, starter, programFolder);
  scenarios.doform1 = [&form1] { form1.doform1(); };
  scenarios.pressReverse = [&custody] { custody.reverse().press(); };
  scenarios.showPreview = [&preview] { preview.bringForward(); };
  scenarios.showMainScreen = backToMain;
  scenarios.mainScreenGeometry = [&mainScreen] { return mainScreen.geometry(); };
  scenarios.mainScreenCorner = [&mainScreen] { return mainScreen.frameGeometry().topLeft(); };
  seams.passScenarioResult = [&scenarios](nvq::ScenarioCalculator w, int y, double a) {
    scenarios.passResult(w, y, a);
  };
  seams.showEveryOtherYear = [&scenarios] { scenarios.showEveryOtherYear(); };
  seams.showSharedCustody = [&scenarios] { scenarios.showSharedCustody(); };
  seams.colourSharedCustodyBoxes = [&scenarios](const QColor& c) { scenarios.colourSharedCustodyBoxes(c); };
  seams.doform1 = [&form1] { form1.doform1(); };
  seams.viewingOptions = [&viewingOptions] { return viewingOptions; };
  seams.unloadPrinterList = [&preview] { preview.closePrinterList(); };

  documents.twentyPercentFlags = &twentyPercent;
  nvq::WorksheetForm2 form2(documents);
  nvq::CoverPage cover(documents);
  nvq::AnalysisReport analysis(documents);
  seams.doform2 = viewingActions.doform2 = [&form2] { form2.doform2(); };
  seams.docoverpage = viewingActions.docoverpage = [&cover] { cover.docoverpage(); };
  seams.pressAnalysis = viewingActions.analysis = [&analysis] { analysis.pressAnalysis(); };
  seams.doquestionaire = viewingActions.doquestionaire = [&documents] { nvq::doquestionaire(documents); };
  seams.missinginfo = [&documents] { nvq::missinginfo(documents); };

  // ---- the overrides page, the credits page and the 20 %-of-gross tool ---------------------
  // Both pages are built when first shown (sideWindows above); the credits page then takes
  // the district lists the load gave.
  auto& overrides = sideWindows.overrides;
  auto& credits = sideWindows.credits;
  nvq::TwentyPercentTool twentyTool(caserecord, calcState, twentyPercent, dialogs,
                                    [&mainScreen] { mainScreen.recalculate(); },
                                    [&form2] { form2.doform2(); });
  preview.twentyPercentTool = [&twentyTool] { twentyTool.run(); };

  // The About box, the configuration dialog, the online services menu and the order page.
  nvq::ConfigurationSeams configSeams;
  configSeams.setViewingOption = seams.setViewingOption;
  configSeams.startShortcutMaker = nvq::startWatched;
  nvq::SatelliteWindows satellites(
      {dialogs, starter, programFolder, [&mainScreen] { return mainScreen.frameGeometry().topLeft(); },
       backToMain, [&mainScreen] { return mainScreen.clientFolder().toStdString(); }},
      state, {nvq::makerSiteAddress(programFolder), nvq::orderSiteAddress(programFolder)}, configSeams,
      services.endProgram);
  seams.showAboutBox = [&satellites](QPoint p) { satellites.showAboutBox(p); };
  seams.showOnlineMenu = [&satellites] { satellites.showOnlineMenu(); };
  seams.showOrderPage = [&satellites] { satellites.showOrderPage(); };
  seams.showConfiguration = [&satellites] { satellites.showConfiguration(); };

  // The financial affidavit: its document and the affidavit window.
  nvq::FinancialAffidavit affidavit(documents);
  seams.dofinancialaffidavit = viewingActions.dofinancialaffidavit = [&affidavit] {
    affidavit.dofinancialaffidavit();
  };
  preview.alteredFinancialAffidavit = [&affidavit] { affidavit.deb(); };
  nvq::AffidavitServices affidavitServices{
      programFolder,
      [&] {
        mainScreen.List1->setListIndex(0);
        backToMain();
      },
      [&] {
        backToMain();
        mainScreen.List1->setListIndex(0);
        mainScreen.Command4->click();
      },
      [&seams] {
        if (seams.showContentList) seams.showContentList();
      },
      [&affidavit] { affidavit.dofinancialaffidavit(); },
      [&starter] { return starter.start("calc.exe", {}).started; },
      [&mainScreen] { return mainScreen.monthlySupport(); }};
  // Built when first shown: most sessions never open it, and a start that builds it pays
  // for its controls and their paint memory all the same.
  std::unique_ptr<nvq::AffidavitWindow> affidavitWindow;
  auto showAffidavitWindow = [&](int section) {
    if (!affidavitWindow)
      affidavitWindow = std::make_unique<nvq::AffidavitWindow>(caserecord, dialogs, affidavitServices);
    affidavitWindow->move(mainScreen.pos());
    nvq::bringForward(affidavitWindow.get());
    affidavitWindow->setSection(section);
  };
  seams.showAffidavit = [&] { showAffidavitWindow(2); };

  // What Start Over asks of the affidavit window; a window never built holds no lists to
  // clear. (sideWindows answers for the pages and the viewing window.)
  seams.clearAffidavitWindow = [&affidavitWindow] {
    if (!affidavitWindow) return;
    for (QListWidget* list : {affidavitWindow->List2, affidavitWindow->List3, affidavitWindow->List4}) list->clear();
    affidavitWindow->setSection(0);
  };

  // The case-information window, built afresh at each opening, and the lawyer list.
  auto caseInformation = nvq::connectCaseInformation(mainScreen);

  // OPEN A FILE and SAVE A FILE, in place before the load opens a command-line file.
  nvq::QtFileDialogs fileDialogs;
  nvq::ClientFileCommands clientFiles(mainScreen, calcState, fileDialogs);

  // Without a private runtime folder, or beside another copy, the program runs on without it.
  mainScreen.listenForCloseSignal();

  // Last year's program folder on drive C maps to the user's configuration folder.
  std::vector<std::string> lastYear = {
      folders.mapWindowsFixedPath("c:\\progra~1\\2005no~1\\nvqwpcheck.txt"),
      folders.mapWindowsFixedPath("c:\\2005no~1\\nvqwpcheck.txt")};
  // The wage and finance calculators and the alphabetical content list, which reaches
  // every window above.
  nvq::CalculatorWindows calculators(mainScreen, {caseInformation.get(), &viewing, &credits, &overrides});
  calculators.contentListTargets().showAffidavit = showAffidavitWindow;
  calculators.contentListTargets().hideAffidavit = [&affidavitWindow] {
    if (affidavitWindow) affidavitWindow->hide();
  };

  nvq::StartupWindow startup(dialogs, starter, programFolder, lastYear);
  if (!startup.load(anotherCopyRunning, mainScreen, state)) return 0;
  nvq::removeUnfinishedWritesAtStart(programFolder, folders.configFolder(),
                                     mainScreen.clientFolder().toStdString());
  return app.exec();
}
