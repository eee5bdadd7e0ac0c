/*
 * Starts outside programs for the guidelines viewer and the reinstall launcher, and shows a
 * message for most of the ways this can fail. Opening an associated document takes three steps:
 * findExecutable answers with a code and perhaps a program, lookupText folds both into one string,
 * and viewAssociatedDocument reads that string as either a message or the program to start. The
 * wording of those messages is thus part of the control flow.
 */
#include "companions/launchers.h"

#include <filesystem>
#include <system_error>

#include "common/outsidedocuments.h"
#include "common/settingsfiles.h"

namespace nvq::companions {

namespace fs = std::filesystem;

bool viewEntireGuidelines(const std::string& programFolder, platform::ProgramStarter& starter, Dialogs& dialogs) {
  if (auto missing = missingDocumentMessage(programFolder, "guidelines.rtf")) {
    dialogs.message(*missing);
    return false;
  }
  return starter.start(inFolder(programFolder, "nvq-wp.exe"), {inFolder(programFolder, "guidelines.rtf")}).started;
}

void viewGuidelinesOnline(const std::string& webSite, platform::ProgramStarter& starter, Dialogs& dialogs) {
  if (starter.start("linkrelay.exe", {webSite + "/documents/guidelines.pdf"})) return;
  dialogs.messageBox(Message{
      "Unable to load your internet browser.\r\rHowever, you can always find us by visiting " + webSite,
      Buttons::OK, Icon::None, 1, "Norvane 2005 - Internet Support"});
}

AssociationLookup DesktopAssociatedPrograms::findExecutable(const std::string& document, const std::string& folder) {
  std::error_code ec;
  // The checks run from folder to document to opener, so a missing document is reported as such
  // even where xdg-open is missing too.
  if (!fs::is_directory(folder, ec)) return {3, {}};
  if (!fs::is_regular_file(inFolder(folder, document), ec)) return {2, {}};
  auto opener = platform::findInPath("xdg-open");
  if (!opener) return {31, {}};
  // The caller only tests for 32 or more, so this number means no more than "found".
  return {42, *opener};
}

namespace {
// Returns the program's path for 32 and up, else a sentence that begins with "No", which is how
// the caller tells them apart. An unlisted code such as 5 gives "No program could be found for
// this file (error 5)."
std::string lookupText(const AssociationLookup& found) {
  switch (found.result) {
    case 31: return "No viewer for this file was found.";
    case 2: return "No file was found.";
    case 3: return "No path was found.";
    case 11: return "No format was found.";
    default: break;
  }
  if (found.result >= 32) return found.program;
  return "No program could be found for this file (error " + std::to_string(found.result) + ").";
}
}  // namespace

bool viewAssociatedDocument(GuidelineDocument which, const std::string& programFolder,
                            AssociatedPrograms& associations, platform::ProgramStarter& starter,
                            Dialogs& dialogs) {
  const bool sheet = which == GuidelineDocument::Spreadsheet;
  const std::string document = sheet ? "guideline-charts.xls" : "guideline-language.doc";
  const std::string noViewer =
      sheet ? "No viewer for an Excel (XLS) spreadsheet was found in your file associations.  If you have Excel or a "
              "program that reads Excel files you may want to examine your file associations for XLS files.\r\r"
              "Microsoft offers a FREE viewer for spreadsheet files called 'Microsoft Excel Viewer'."
            : "No viewer for this document (.DOC file) was found in your file associations.  If you have a word "
              "processor that can view these documents, may want to examine your file associations for DOC files.";

  std::string text = lookupText(associations.findExecutable(document, programFolder));
  // This must equal the text for code 2 in lookupText, or the note about the missing document is
  // no longer added.
  if (text == "No file was found.")
    if (auto missing = missingDocumentMessage(programFolder, document)) text += "\r\r" + *missing;
  // Of the lookup texts, only "No viewer for this file was found." begins with "No v". It is
  // replaced by the longer advice, and the other "No" texts are shown as they are below.
  if (text.rfind("No v", 0) == 0) {
    dialogs.message(noViewer);
    return true;
  }
  if (text.rfind("No", 0) == 0) {
    dialogs.message(text);
    return true;
  }
  // The document is named by its full path: the lookup found it in the program folder,
  // whatever the current folder may be.
  auto started = starter.start(text, {inFolder(programFolder, document)});
  // A program that was found but would not start still leads to false, so the viewer stays open
  // after this message.
  if (!started) dialogs.message("Unable to start " + text + " for " + document + ": " + started.reason);
  return false;
}

bool startReinstall(const std::string& webSite, platform::ProgramStarter& starter, Dialogs& dialogs) {
  // True means only that linkrelay was started, not that the server was reached.
  if (starter.start("linkrelay.exe", {webSite + "/pre-nvq2005install.exe"})) return true;
  dialogs.messageBox(Message{
      "Unable to connect to our server.\r\rHowever, you can find us by visiting " + webSite, Buttons::OK,
      Icon::None, 1, "Norvane 2005 - Internet Support"});
  return false;
}

}  // namespace nvq::companions
