#pragma once
// Client files: one case on disk, one value per line, Windows-1252 with CR LF (see
// common/textfile.h). The current layout begins "XNVQ06" (the years before wrote the same
// layout under "XNVQ00" to "XNVQ05"); the 1999 edition wrote "XNVQ99" in a layout of its
// own, which is read but never written.
//
// Writing is a pure function from the case to its lines. Reading never touches the case on
// screen: it fills a separate record, and the caller applies it (applyClientFile) only when
// the whole file was read and its password was given. Anything else leaves the case as it
// was.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "clientfiles/clientfilelines.h"
#include "common/affidavitlists.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/mainscreenstate.h"
#include "common/variant.h"

namespace nvq {

// ---- layout ------------------------------------------------------------------------------

inline constexpr const char* kCurrentMarker = "XNVQ06";
inline constexpr const char* kMarker1999 = "XNVQ99";
inline constexpr const char* kBeginStream = "begin stream";
inline constexpr const char* kEndStream = "end stream";
// The layout's line numbers are named in clientfiles/clientfilelines.h.
// No case comes near this size; a bigger file is neither read nor written.
inline constexpr std::size_t kLargestClientFile = 16u * 1024 * 1024;
// A text file of exactly this many lines comes from the old DOS program.
inline constexpr int kDosProgramLineCount = 235;

// The calculation state variables written on kComputedResultLines, in line order.
const std::array<const char*, kComputedResultLines.count()>& computedResultNames();

// The case notes are the one value that may hold line breaks; on their line a break is
// "\n" and a backslash "\\" in files marked "XNVQ06". Files of the years before hold the
// note as typed, and it is read as it stands.
std::string escapeNotes(const std::string& notes);
std::string unescapeNotes(const std::string& line);

// ---- writing -----------------------------------------------------------------------------

// The lines of the current layout for the case. `state` gives split, splitx and splity
// (kSplitLine to kSplitYLine), `calc` the computed results (kComputedResultLines, for
// reference only), `showWeekly` the viewing window's weekly-support option (kShowWeeklyLine,
// for reference only) and `passwordCheck` kPasswordLine (empty: no password; see
// clientfiles/clientpassword.h). Every value keeps to one line: line breaks in a one-line
// value become blanks.
std::vector<std::string> writeClientFile(const Caserecord& caserecord, const CalcState& calc,
                                         const MainScreenState& state, bool showWeekly,
                                         const std::string& passwordCheck);

// ---- reading -----------------------------------------------------------------------------

enum class ClientFileLayout { Unknown, Current, Layout1999 };

enum class OpenProblem {
  None,            // the case was read: apply it
  DosProgramFile,  // exactly 235 lines, chosen in the open dialog
  NotFound,
  Unreadable,
  NotAClientFile,  // unknown marker
  Damaged,         // cut off, impossible counts, invalid values
  WrongPassword,   // wrong or empty entry, or the question cancelled
};

struct ClientFileResult {
  OpenProblem problem = OpenProblem::None;
  // What the user was told about the problem (already shown); empty when loaded.
  std::string message;
  ClientFileLayout layout = ClientFileLayout::Unknown;
  std::string marker;
  bool passwordProtected = false;

  // The case read from the file, on top of the values that clearing the case gives.
  Caserecord caserecord;
  // Main-screen values the file carries.
  Variant split, splitx, splity;
  // The nine asset counts as the file gives them (rr, vv, ll, ss, cc, hh, oo, pp, lodlod).
  std::array<Variant, kAssetCategoryCount> assetCounts{};

  bool loaded() const { return problem == OpenProblem::None; }
};

// Reads a client file's lines into `cleared` (the record as `Caserecord::clear` leaves it)
// and returns the result. The password question and every message about a problem go
// through `dialogs` in the order the user meets them; `path` names the file in messages.
// The DOS-program test and the file access are openClientFile's.
ClientFileResult readClientFile(const std::vector<std::string>& lines, Caserecord cleared,
                                Dialogs& dialogs, const std::string& path);

enum class OpenSource { CommandLine, OpenDialog };

// OPEN A FILE after the path is known: refuses a file of the DOS program (open dialog only),
// reads the file, and reports a missing or unreadable file. `current` is the case on
// screen, left untouched; the new case starts from a copy of it cleared with the remembered
// values of `programFolder`.
ClientFileResult openClientFile(const std::string& path, OpenSource source,
                                const Caserecord& current, const std::string& programFolder,
                                Dialogs& dialogs);

// Puts a loaded case in place of the case on screen and sets the main-screen values the
// file carries. The record is assigned with the load guards up (oold -3, f7old 1), so the
// check boxes that the window binds run their click behaviour without recalculating;
// the guards are 0 again afterwards. Split mode ends as clearing the case ends it, before
// the file's split value is set.
//
// The caller goes on with the window steps of the end of a load: reset what `clear` resets
// on the windows (result label, the "Split" caption, the affidavit window's boxes and
// captions), the label "Open file: " + path, the section list on its second row, then
// calc, split, calc, split, hide the client-files panel, show the parent names, ident.
void applyClientFile(const ClientFileResult& result, Caserecord& live, MainScreenState& state);

}  // namespace nvq
