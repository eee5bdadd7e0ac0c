#pragma once
// What the guidelines viewer and the reinstall launcher start: the word-processor
// launcher, the programs that open spreadsheets and word-processor documents, and the web
// address opener, each with an argument list (no shell reads any of it).
#include <optional>
#include <string>

#include "common/dialogs.h"
#include "platform/programstarter.h"

namespace nvq::companions {

// ---- guidelines viewer ----------------------------------------------------------------------
inline constexpr const char* kGuidelinesViewerTitle = "nvq-viewguide";

// Whole guidelines: program folder + "nvq-wp" with program folder + "guidelines.rtf". A
// launcher that cannot be started is passed over; the viewer stays open. A document that is
// not installed is named, with the folder it belongs in.
bool viewEntireGuidelines(const std::string& programFolder, platform::ProgramStarter& starter, Dialogs& dialogs);

// Guidelines online: "linkrelay" with the web site + "/documents/guidelines.pdf".
void viewGuidelinesOnline(const std::string& webSite, platform::ProgramStarter& starter, Dialogs& dialogs);

// The program that opens a document, as the Windows association lookup answered it: 32 or
// more with the program's path, else an error code (2 no file, 3 no path, 11 no format, 31
// no program associated).
struct AssociationLookup {
  int result = 31;
  std::string program;
};
class AssociatedPrograms {
 public:
  virtual ~AssociatedPrograms() = default;
  virtual AssociationLookup findExecutable(const std::string& document, const std::string& folder) = 0;
};
// On the Linux desktop the association is the desktop's own: a document that exists opens
// through xdg-open, which picks the program set for its type; without xdg-open there is no
// viewer.
class DesktopAssociatedPrograms : public AssociatedPrograms {
 public:
  AssociationLookup findExecutable(const std::string& document, const std::string& folder) override;
};

enum class GuidelineDocument { Spreadsheet, Language };
// The spreadsheet tables and the guidelines language. True when the viewer is to end (a
// message was shown for a missing viewer or file).
bool viewAssociatedDocument(GuidelineDocument which, const std::string& programFolder,
                            AssociatedPrograms& associations, platform::ProgramStarter& starter,
                            Dialogs& dialogs);

// ---- reinstall launcher ----------------------------------------------------------------------
inline constexpr const char* kReinstallTitle = "nvq-reinstall";
// "linkrelay" with the web site + "/pre-nvq2005install.exe"; the message when it cannot run.
bool startReinstall(const std::string& webSite, platform::ProgramStarter& starter, Dialogs& dialogs);

}  // namespace nvq::companions
