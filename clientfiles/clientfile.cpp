#include "clientfiles/clientfile.h"

#include <cctype>
#include <cmath>
#include <map>
#include <string_view>

#include "common/format.h"
#include "common/textcase.h"
#include "common/textfile.h"
#include "clientfiles/clientfilereading.h"
#include "clientfiles/clientpassword.h"

namespace nvq {

using namespace clientfile;

const std::array<const char*, kComputedResultLines.count()>& computedResultNames() {
  // The order is part of the file format: the name at index i is written at line
  // kComputedResultLines.first + i, so inserting or swapping names moves values in saved files.
  // Each name must also be one that CalcState reports, because writeClientFile looks it up with
  // at(), which throws for an unknown name.
  static const std::array<const char*, kComputedResultLines.count()> names = {
      "pe1",      "pe2",      "fpe1",    "fpe2",    "oldblind1", "oldblind2", "fs1",     "fs2",
      "fyr1",     "fyr2",     "syr1",    "syr2",    "eic1",      "eic2",      "sspo1",   "sspo2",
      "ntif1",    "ntif2",    "sd1",     "sd2",     "ftl1",      "ftl2",      "ncieic",  "cieic",
      "steic1",   "steic2",   "set1",    "set2",    "stl1",      "stl2",      "ntis1",   "ntis2",
      "estl1",    "estl2",    "iacredit1", "iacredit2", "sfcctc1", "sfcctc2", "add1",    "add2",
      "temp1f",   "temp2f",   "temp1s",  "temp2s",  "temp1c",    "temp2c",    "ncce1",   "ncce2",
      "cce1",     "cce2",     "nai1",    "nai2",    "toad1",     "toad2",     "nmi1",    "nmi2",
      "ficatax1", "ficatax2", "ti1",     "ti2",     "ficayr1",   "ficayr2",   "ssmtd1",  "ssmtd2",
      "stset1",   "stset2",   "iowasd1", "iowasd2", "iacred1",   "iacred2",   "gp",      "msa",
      "bftl1",    "bftl2",    "totalassets", "tntis1", "tntis2", "liste1",   "liste2",  "emsa",
      "ncsts",    "csts",     "ncstsp",  "cstsp",   "agi1",      "agi2",      "ase1",    "ase2"};
  return names;
}

// Makes a note of several lines fit on one line. Backslashes are doubled so that a typed \n stays
// apart from a line break: C:\new is written as C:\\new, while a real break becomes a single
// backslash and n.
std::string escapeNotes(const std::string& notes) {
  std::string out;
  out.reserve(notes.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    char c = notes[i];
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\r' || c == '\n') {
      // Skips the LF of a CR LF pair, so that the pair gives one break and not two; a CR or LF
      // standing alone also gives one.
      if (c == '\r' && i + 1 < notes.size() && notes[i + 1] == '\n') ++i;
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Reverses escapeNotes, except that each break comes back as a plain LF, whichever form it had
// before.
std::string unescapeNotes(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Only the two pairs that escapeNotes produces are decoded. A backslash before another
    // character, or at the very end, is kept as it stands.
    if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '\\' || line[i + 1] == 'n')) {
      out += line[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}

// ---- writing -----------------------------------------------------------------------------

namespace {

std::string variantLine(const Variant& v) {
  if (v.isNumber()) return printForm(v.num());
  return v.str();
}

// A value that must stay on its line: a pasted line break becomes a blank.
std::string oneLine(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// The map holds pointers into `calc`, not copies, so it must not be used after `calc` is gone. If
// a name were reported twice, emplace would keep the first.
std::map<std::string_view, const Variant*> calcVariables(const CalcState& calc) {
  std::map<std::string_view, const Variant*> byName;
  calc.forEachVariable([&](const char* n, const Variant& v) { byName.emplace(n, &v); });
  return byName;
}

}  // namespace

std::vector<std::string> writeClientFile(const Caserecord& caserecord, const CalcState& calc,
                                         const MainScreenState& state, bool showWeekly,
                                         const std::string& passwordCheck) {
  // All lines up to "begin stream" exist from the start and are empty, so a line that nothing
  // fills stays blank. legacyNotesShift depends on the reserved lines being blank.
  std::vector<std::string> out(kBeginStreamLine);
  // Layout line numbers count from 1 and the vector from 0.
  auto at = [&](int line) -> std::string& { return out[line - 1]; };
  at(kMarkerLine) = kCurrentMarker;
  caserecord.forEachField([&](const char*, const FieldBase& f, int line, const char*) {
    // Fields placed outside this range are not written by the loop; the marker, the password line
    // and what lies after it are set separately.
    if (line < kFirstFieldLine || line >= kPasswordLine) return;
    if (line == kNotesLine)
      at(line) = escapeNotes(f.text());
    else if (auto check = dynamic_cast<const Check*>(&f))
      at(line) = printForm(check->get());
    else if (line == kDependents17PlusLine1 || line == kDependents17PlusLine2)
      // the credits page keeps these counts as numbers
      at(line) = printForm(readAmount(f.text()));
    else
      at(line) = oneLine(f.text());
  });
  // The petitioner is stored twice, and the copy must follow the field loop, which fills the
  // first. readFixedPart looks at both lines.
  at(kPetitionerAgainLine) = at(kPetitionerLine);
  at(kSplitLine) = variantLine(state.split);
  at(kSplitXLine) = oneLine(variantLine(state.splitx));
  at(kSplitYLine) = oneLine(variantLine(state.splity));
  at(kShowWeeklyLine) = printForm(showWeekly ? 1 : 0);
  const auto& names = computedResultNames();
  auto variables = calcVariables(calc);
  for (std::size_t i = 0; i < names.size(); ++i)
    at(kComputedResultLines.first + static_cast<int>(i)) =
        oneLine(variantLine(*variables.at(names[i])));
  at(kPasswordLine) = oneLine(passwordCheck);
  at(kBeginStreamLine) = kBeginStream;

  // From here on lines are appended, since the lists have no fixed length. The start is kept so
  // that the appended lines can all be cleaned of line breaks below; a break inside a row would
  // put the reader off by one line.
  std::size_t sectionStart = out.size();
  caserecord.affidavitlists.writeaffidavitlists(out);
  const auto& children = caserecord.qadclist.get();
  out.push_back(printForm(static_cast<double>(children.size())));
  for (const auto& row : children) out.push_back(row);
  // The blank line is written only when there are rows, and readChildList skips one under the same
  // condition. Two children give "2", two rows and a blank; none give just the count.
  if (!children.empty()) out.emplace_back();
  for (std::size_t i = sectionStart; i < out.size(); ++i) out[i] = oneLine(std::move(out[i]));
  out.push_back(kEndStream);
  return out;
}

// ---- pieces of reading -----------------------------------------------------------------

namespace clientfile {

// Accepts a number that rounds to 0 or 1 and leaves `out` untouched otherwise. In the default
// rounding mode halves go to the even number, so 0.5 reads as 0 and 1.5 becomes 2 and is refused.
bool readCheckValue(const std::string& line, int& out) {
  double v = std::nearbyint(readAmount(line));
  if (v != 0.0 && v != 1.0) return false;
  out = static_cast<int>(v);
  return true;
}

bool readFlag(const std::string& line, int& out) {
  double v = std::nearbyint(readAmount(line));
  // Written as a negated range test so that a NaN is refused too; the cast to int is then always
  // within range.
  if (!(v >= -2147483647.0 && v <= 2147483647.0)) return false;
  out = static_cast<int>(v);
  return true;
}

// The comparison is exact, and any other text passes through unchanged.
std::string convertFilingStatus(const std::string& line) {
  return (line == "Separated" || line == "Joint") ? "Married-Separated" : line;
}

// `pos` is a 0-based index that enters at the count and leaves just past the list. With "2", "a",
// "b" and an empty line from index 10, it ends at 14. `error` may be null.
bool readChildList(const std::vector<std::string>& lines, std::size_t& pos,
                   std::vector<std::string>& rows, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (pos >= lines.size()) return fail("the file ends before the count of children");
  std::size_t countLine = pos + 1;
  double count = std::floor(readAmount(lines[pos++]));
  // Checked before any row is read, so the loop below cannot run past the end of `lines`, and an
  // absurd count is refused before `rows` grows.
  if (count > static_cast<double>(lines.size() - pos))
    return fail("line " + std::to_string(countLine) +
                " gives a count of children that is more than the file holds");
  rows.clear();
  // A count of zero or less gives no rows, and then no blank line is skipped either.
  for (int i = 0; i < static_cast<int>(count); ++i) rows.push_back(lines[pos++]);
  if (count > 0) {
    if (pos >= lines.size()) return fail("the file ends after the children");
    ++pos;  // the empty line after the rows
  }
  return true;
}

void markSuggestedItemsPlaced(Caserecord& r) {
  for (int i = 0; i < kExpenseCategoryCount - 1; ++i) r.suggesteditemsplaced[i] = "-1";
}


// Expects a reason that starts in lower case and has no full stop, as the readers here give it;
// the capital and the stop are added.
std::string damagedMessage(const std::string& path, const std::string& reason) {
  std::string why = reason;
  if (!why.empty() && why[0] >= 'a' && why[0] <= 'z') why[0] = static_cast<char>(why[0] - 'a' + 'A');
  return "The file " + path + " is damaged or incomplete and cannot be opened.\r\r" + why + ".\r\r" +
         kCaseUnchanged;
}

// With `asTyped` the entry must equal the line itself; otherwise passwordMatches decides. A
// cancelled or empty entry counts as wrong, and the message for that is shown here, so callers
// need not show it again.
bool askPassword(Dialogs& dialogs, const std::string& line, bool asTyped) {
  InputRequest request;
  request.prompt = kPasswordPrompt;
  request.masked = true;
  std::optional<std::string> entry = dialogs.inputBox(request);
  bool ok = false;
  if (entry && !entry->empty())
    ok = asTyped ? (*entry == line) : passwordMatches(line, *entry);
  // Must come after the comparison, which still needs the entry.
  if (entry) forgetPassword(*entry);
  if (!ok) dialogs.message(kWrongPassword);
  return ok;
}

}  // namespace clientfile

// ---- the current layout --------------------------------------------------------------

namespace {

// Exactly six characters, XNVQ00 to XNVQ06; a trailing blank is enough to make it fail.
bool isCurrentLayoutMarker(const std::string& marker) {
  return marker.size() == 6 && marker.compare(0, 5, "XNVQ0") == 0 && marker[5] >= '0' &&
         marker[5] <= '6';
}

// Older versions wrote a note of several lines as several lines, which pushes every later
// value down by the extra lines. Such a file shows itself by "begin stream" that many lines
// late, with the whole reserve before it empty. Returns the extra lines, or -1.
long legacyNotesShift(const std::vector<std::string>& lines) {
  // nonEmpty[i]: how many of the first i lines are not empty
  std::vector<std::size_t> nonEmpty(lines.size() + 1, 0);
  // Running totals let each candidate shift be tested with one subtraction instead of a fresh scan
  // of the reserve.
  for (std::size_t i = 0; i < lines.size(); ++i) nonEmpty[i + 1] = nonEmpty[i] + !lines[i].empty();
  for (std::size_t k = 1; kBeginStreamLine + k <= lines.size(); ++k) {
    if (lines[kBeginStreamLine - 1 + k] != kBeginStream) continue;
    std::size_t from = kReservedLines.first - 1 + k, to = kReservedLines.last + k;  // [from, to)
    if (nonEmpty[to] - nonEmpty[from] == 0) return static_cast<long>(k);
  }
  return -1;
}

// These lines may hold any whole number that readFlag takes, whereas the other check fields must
// be 0 or 1.
bool isIncomeSourceFlag(int line) {
  return kIncomeSourceFlagLines.contains(line) || line == kThirdIncomeSourceLine1 ||
         line == kThirdIncomeSourceLine2;
}

// Keeps references to the lines and the result, so both must outlive it. read() has to succeed
// before passwordLine() is used, because it checks the length and sets the shift that line()
// relies on without checking.
class CurrentLayoutReader {
 public:
  CurrentLayoutReader(const std::vector<std::string>& lines, ClientFileResult& r)
      : lines_(lines), r_(r) {}

  // Fills the result record; false with the reason when the file cannot be a whole case.
  bool read(std::string& why) {
    if (lines_.size() < static_cast<std::size_t>(kBeginStreamLine)) {
      why = "the file ends at line " + std::to_string(lines_.size()) + ", before its item lists";
      return false;
    }
    if (lines_[kBeginStreamLine - 1] != kBeginStream) {
      shift_ = legacyNotesShift(lines_);
      if (shift_ < 0) {
        why = "line " + std::to_string(kBeginStreamLine) + " should read \"begin stream\"";
        return false;
      }
    }
    if (!readFixedPart(why)) return false;
    // The index just after "begin stream": that marker is at kBeginStreamLine - 1 + shift_.
    std::size_t pos = kBeginStreamLine + shift_;
    std::array<double, kAssetCategoryCount> counts{};
    if (!r_.caserecord.affidavitlists.readaffidavitlists(lines_, pos, &counts, &why)) return false;
    for (int i = 0; i < kAssetCategoryCount; ++i) r_.assetCounts[i] = counts[i];
    markSuggestedItemsPlaced(r_.caserecord);
    std::vector<std::string> children;
    if (!readChildList(lines_, pos, children, &why)) return false;
    r_.caserecord.qadclist = children;
    if (pos >= lines_.size()) {
      why = "the file ends before \"end stream\"";
      return false;
    }
    return true;
  }

  const std::string& passwordLine() const { return line(kPasswordLine); }

 private:
  // Line n of the layout, counted past the extra lines of an older note.
  const std::string& line(int n) const {
    // Only lines after the note are moved. With a shift of 2, the line after kNotesLine is found
    // two lines further down, while kNotesLine itself is still the first line of the note.
    return lines_[static_cast<std::size_t>(n - 1 + (n > kNotesLine ? shift_ : 0))];
  }

  std::string notes() const {
    // Only this year's files write the note escaped; in a file of an earlier year a
    // backslash is a backslash ("C:\new\notes").
    if (shift_ == 0)
      return r_.marker == kCurrentMarker ? unescapeNotes(line(kNotesLine)) : line(kNotesLine);
    std::string joined;
    // A shift of 2 means a note of three lines, hence the <= in the condition.
    for (long i = 0; i <= shift_; ++i) {
      if (i) joined += '\n';
      joined += lines_[static_cast<std::size_t>(kNotesLine - 1 + i)];
    }
    return joined;
  }

  bool readFixedPart(std::string& why) {
    Caserecord& c = r_.caserecord;
    bool ok = true;
    c.forEachField([&](const char* name, FieldBase& f, int n, const char*) {
      // forEachField goes on after a failure, so `ok` makes the remaining calls do nothing and
      // `why` keeps the first bad line. The petitioner is left out because it is worked out from
      // two lines below.
      if (!ok || n < kFirstFieldLine || n >= kPasswordLine || n == kPetitionerLine) return;
      const std::string& text = line(n);
      if (auto check = dynamic_cast<Check*>(&f)) {
        int v = 0;
        bool valid = isIncomeSourceFlag(n) ? readFlag(text, v) : readCheckValue(text, v);
        if (!valid) {
          why = "line " + std::to_string(n) + " (" + name + ") holds \"" + text +
                "\", which is no check value";
          ok = false;
          return;
        }
        *check = v;
      } else if (n == kDependents17PlusLine1 || n == kDependents17PlusLine2) {
        f.setText(numberText(readAmount(text)));
      } else if (n == kVisitDaysLine) {
        // Text of fewer than three characters, an empty line included, is replaced by the default
        // range.
        f.setText(codePoints(text) < 3 ? "0 to 127" : text);
      } else if (n == kFilingStatusLine1 || n == kFilingStatusLine2) {
        f.setText(convertFilingStatus(text));
      } else if (n == kNotesLine) {
        f.setText(notes());
      } else {
        f.setText(text);
      }
    });
    if (!ok) return false;
    // The petitioner: files of this layout carry "NC" or "C" twice; older ones each
    // parent's role, "Petitioner" or "Respondent".
    std::string petitioner = "C";
    // The second line is tested last and wins. "NC" twice gives NC and "C" twice gives C;
    // "Petitioner" then "Respondent" gives NC, the reverse gives C. Anything unrecognised falls
    // back to C.
    const std::string& first = line(kPetitionerLine);
    const std::string& again = line(kPetitionerAgainLine);
    if (first == "NC" || first == "Petitioner") petitioner = "NC";
    if (again == "C" || again == "Petitioner") petitioner = "C";
    c.petitioner = petitioner;
    int split = 0;
    if (!readFlag(line(kSplitLine), split)) {
      why = "line " + std::to_string(kSplitLine) + " (split) holds no usable number";
      return false;
    }
    r_.split = split;
    // An empty line leaves the value that the result started with.
    if (!line(kSplitXLine).empty()) r_.splitx = line(kSplitXLine);
    if (!line(kSplitYLine).empty()) r_.splity = line(kSplitYLine);
    return true;
  }

  // Counts every byte except UTF-8 continuation bytes (binary 10xxxxxx), so an accented letter
  // stored in two bytes counts as one.
  static std::size_t codePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char ch : s)
      if ((ch & 0xC0) != 0x80) ++n;
    return n;
  }

  const std::vector<std::string>& lines_;
  ClientFileResult& r_;
  long shift_ = 0;
};

void refuse(ClientFileResult& r, OpenProblem problem, std::string message, Dialogs& dialogs) {
  r.problem = problem;
  r.message = std::move(message);
  dialogs.message(r.message);
}

}  // namespace

ClientFileResult readClientFile(const std::vector<std::string>& lines, Caserecord cleared,
                                Dialogs& dialogs, const std::string& path) {
  ClientFileResult r;
  r.caserecord = cleared;
  r.split = 0;
  // An empty file gets an empty marker and is refused below like any other foreign file.
  r.marker = lines.empty() ? std::string() : lines[0];

  if (r.marker == kMarker1999) {
    r.layout = ClientFileLayout::Layout1999;
    dialogs.message("This is a 1999 Norvane file");
    read1999(lines, r, dialogs, path);
    return r;
  }
  if (!isCurrentLayoutMarker(r.marker)) {
    refuse(r, OpenProblem::NotAClientFile,
           "The file " + path + " is not a client file of this program.\r\r" + kCaseUnchanged, dialogs);
    return r;
  }

  r.layout = ClientFileLayout::Current;
  CurrentLayoutReader reader(lines, r);
  std::string why;
  // The whole file is checked before a password is asked for, so the user never types one for a
  // damaged file.
  if (!reader.read(why)) {
    refuse(r, OpenProblem::Damaged, damagedMessage(path, why), dialogs);
    return r;
  }
  const std::string& passwordLine = reader.passwordLine();
  switch (classifyPasswordLine(passwordLine)) {
    case PasswordLine::None:
      break;
    case PasswordLine::Damaged:
      refuse(r, OpenProblem::Damaged,
             damagedMessage(path, "its password check value (line " + std::to_string(kPasswordLine) +
                                      ") is not a valid one"),
             dialogs);
      return r;
    case PasswordLine::Digest:
    case PasswordLine::AsTyped:
      r.passwordProtected = true;
      if (!askPassword(dialogs, passwordLine, false)) {
        // Set directly and not through refuse(), because askPassword has already shown the
        // message. The result record is filled by now, so callers must go by `problem` and not by
        // its contents.
        r.problem = OpenProblem::WrongPassword;
        r.message = kWrongPassword;
        return r;
      }
      break;
  }
  return r;
}

// ---- OPEN A FILE -------------------------------------------------------------------------

ClientFileResult openClientFile(const std::string& path, OpenSource source,
                                const Caserecord& current, const std::string& programFolder,
                                Dialogs& dialogs) {
  ClientFileResult r;
  auto unreadable = [&](const std::string& why) {
    refuse(r, OpenProblem::Unreadable,
           "The file " + path + " could not be read.\r\r" + why + ".\r\r" + kCaseUnchanged, dialogs);
    return r;
  };
  std::string bytes, why;
  // An empty path is reported as not found without trying to read anything.
  switch (path.empty() ? ReadProblem::Missing : readFileInto(path, bytes, kLargestClientFile, &why)) {
    case ReadProblem::None:
      break;
    case ReadProblem::Missing:
      refuse(r, OpenProblem::NotFound, path + "  -  NOT FOUND", dialogs);
      return r;
    case ReadProblem::TooLarge:
      refuse(r, OpenProblem::NotAClientFile,
             "The file " + path + " is too large to be a client file of this program.\r\r" + kCaseUnchanged,
             dialogs);
      return r;
    case ReadProblem::NotAFile:
    case ReadProblem::Unreadable:
      // The cast matters: std::toupper is undefined for a negative char.
      why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
      return unreadable(why);
  }
  // Some editors begin a file they save with a UTF-8 byte-order mark; it is no part of the
  // marker line.
  std::string_view content = bytes;
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  std::vector<std::string> lines = splitTextLines(content);

  // Such a file is recognised by its number of lines alone, and only when it was chosen in the
  // open dialog. The test precedes the marker check, which would give a less helpful message.
  if (source == OpenSource::OpenDialog && lines.size() == static_cast<std::size_t>(kDosProgramLineCount)) {
    refuse(r, OpenProblem::DosProgramFile,
           "This file was produced by the Norvane DOS program and is no longer supported.\r\r"
           "You can, however, open this file and save it in 2001 or previous year versions of the "
           "Norvane.",
           dialogs);
    return r;
  }

  // `current` is copied and the copy cleared, so fields that the file does not supply start from
  // their cleared values and not from the open case.
  Caserecord cleared = current;
  cleared.clear(programFolder);
  return readClientFile(lines, cleared, dialogs, path);
}

// Does not look at `result.problem`; call it only with a result that was read without one.
void applyClientFile(const ClientFileResult& result, Caserecord& live, MainScreenState& state) {
  // Holds both state values for as long as the case is being replaced. The destructor resets them
  // to 0 even when an assignment throws.
  struct Guards {
    MainScreenState& s;
    explicit Guards(MainScreenState& st) : s(st) {
      s.oold = -3;
      s.f7old = 1;
    }
    ~Guards() {
      s.oold = 0;
      s.f7old = 0;
    }
  } guards(state);
  // Comes first, while the state still has the old case's split values; the file's values are set
  // afterwards.
  state.endSplitMode();
  live = result.caserecord;
  state.split = result.split;
  state.splitx = result.splitx;
  state.splity = result.splity;
  // The order must match the category order of assetCounts: index 0 goes to rr, index 8 to lodlod.
  Variant* counts[kAssetCategoryCount] = {&state.rr, &state.vv, &state.ll, &state.ss,    &state.cc,
                                          &state.hh, &state.oo, &state.pp, &state.lodlod};
  for (int i = 0; i < kAssetCategoryCount; ++i) *counts[i] = result.assetCounts[i];
}

}  // namespace nvq
