/*
 * Takes a case through one save: name, questions, password, bytes, disk. saveClientFile settles
 * the path with clientFileSavePath, asks before overwriting, lists the entries that would lose
 * characters, obtains a password when the option is on, and only then builds the whole file in
 * memory and writes it. Each early return before the write leaves the outcome at its starting
 * value, Cancelled. Failed is set by the password digest, the size limit or the write, and these
 * three share one message near the end. The typed password lives only from askNewPassword until
 * its check value has been made.
 */
#include "clientfiles/clientfilesave.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include "common/textfile.h"
#include "clientfiles/clientfile.h"
#include "clientfiles/clientfilereading.h"
#include "clientfiles/clientpassword.h"

namespace nvq {

namespace {

constexpr const char* kNotSaved = "The file has not been saved";

// The size test comes first because the subtraction is unsigned: for a text shorter than the tail
// it would wrap to a huge position and compare would throw.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Takes off blanks at both ends, but no tabs or other white space. A text of blanks alone gives an
// empty string, which the save treats as no name.
std::string trimBlanks(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Asks for the password twice until both entries agree. No value: the save ends.
std::optional<std::string> askNewPassword(Dialogs& dialogs) {
  for (;;) {
    InputRequest first{"Enter a password for this file or press CANCEL to skip the password", {}, {}, true};
    std::optional<std::string> a = dialogs.inputBox(first);
    // Cancel and an empty entry end the save alike, since an empty entry could never open the file
    // again: passwordMatches refuses it.
    if (!a || a->empty()) {
      dialogs.message(kNotSaved);
      return std::nullopt;
    }
    InputRequest again{"Enter the password again...", {}, {}, true};
    std::optional<std::string> b = dialogs.inputBox(again);
    if (!b || b->empty()) {
      // The first entry is still in memory when the second is given up, so it is wiped before
      // leaving.
      forgetPassword(*a);
      dialogs.message(kNotSaved);
      return std::nullopt;
    }
    // The comparison must come before the wipe, because forgetPassword also empties the string. On
    // a match the first entry goes to the caller, who then has to wipe it.
    bool same = *a == *b;
    forgetPassword(*b);
    if (same) return a;
    forgetPassword(*a);
    dialogs.message("You typed two different passwords. Please try again.");
  }
}

// ---- what a client file cannot hold ------------------------------------------------------

#define NVQ_FIELD_NAME(name, type, line, control) #name,
// Each set holds the field names of one form, made by turning the form's field macro into a list
// of quoted names. The views point at string literals, so they stay valid for the whole run.
const std::set<std::string_view> kMainScreenFields = {NVQ_CASE_FIELDS_FORM1(NVQ_FIELD_NAME)};
const std::set<std::string_view> kOverrideFields = {NVQ_CASE_FIELDS_FORM11(NVQ_FIELD_NAME)};
const std::set<std::string_view> kCreditFields = {NVQ_CASE_FIELDS_FORM7(NVQ_FIELD_NAME)};
const std::set<std::string_view> kAffidavitFields = {NVQ_CASE_FIELDS_FORM2(NVQ_FIELD_NAME)};
#undef NVQ_FIELD_NAME

// The entries a user types words into, by the captions the windows give them; any other
// entry is named by its window alone.
const std::map<std::string_view, std::string_view> kCaptions = {
    {"name1", "Non Custodial Parent Name"},
    {"name2", "Custodial Parent Name"},
    {"otherdesca1", "Other Income, first description (noncustodial parent)"},
    {"otherdescb1", "Other Income, second description (noncustodial parent)"},
    {"otherdesca2", "Other Income, first description (custodial parent)"},
    {"otherdescb2", "Other Income, second description (custodial parent)"},
    {"fedcreditdesc1", "federal credit description (noncustodial parent)"},
    {"statecreditdesc1", "state credit description (noncustodial parent)"},
    {"fedcreditdesc2", "federal credit description (custodial parent)"},
    {"statecreditdesc2", "state credit description (custodial parent)"},
    {"lawyername", "Lawyer Name"},
    {"lawyerpin", "Lawyer PIN"},
    {"firmname", "Law Firm Name"},
    {"firmstreet", "Law Firm Street"},
    {"firmcity", "Law Firm City"},
    {"firmstate", "Law Firm State"},
    {"firmzip", "Law Firm Zip Code"},
    {"firmphone", "Law Firm Phone"},
    {"firmfax", "Law Firm Fax"},
    {"county", "County Where Filing"},
    {"courtcity", "Court City"},
    {"exhibit", "Exhibit #"},
    {"docket", "Docket #"},
    {"notes", "Case Notes"},
    {"incimpp", "Imputed Income"},
    {"incimpr", "Imputed Income"},
    {"estincp", "Estimated Income"},
    {"estincr", "Estimated Income"},
    {"deviations", "Deviations"},
    {"requestedsupportamt", "Requested Child Support"},
    {"form2date", "Date on Worksheet"},
    {"copyto1", "Copy to #1"},
    {"copyto2", "Copy to #2"},
    {"form2dependents", "Dependents"},
    {"qadclist", "Qualified Additional Dependents"},
};

// The parents' own entries on Client Info: "p" the noncustodial, "r" the custodial parent.
const std::map<std::string_view, std::string_view> kParentCaptions = {
    {"street", "Street"},
    {"city", "City"},
    {"state", "State"},
    {"zip", "Zip Code"},
    {"streetm", "(Mailing) Street"},
    {"citym", "(Mailing) City"},
    {"statem", "(Mailing) State"},
    {"zipm", "(Mailing) Zip Code"},
    {"homephone", "Home Phone"},
    {"workphone", "Work Phone"},
    {"ssn", "Social Security Number"},
    {"countyrez", "County of Residence"},
    {"dob", "Birth Date"},
    {"mdate", "Marriage Date"},
    {"dln", "Driver's License Number"},
    {"emp1name", "Employer #1 Name"},
    {"emp1street", "Employer #1 Street"},
    {"emp1city", "Employer #1 City"},
    {"emp1state", "Employer #1 State"},
    {"emp1zip", "Employer #1 Zip Code"},
    {"emp1phone", "Employer #1 Phone"},
    {"emp1gyi", "Employer #1 Gross Yearly Income"},
    {"emp2name", "Employer #2 Name"},
    {"emp2street", "Employer #2 Street"},
    {"emp2city", "Employer #2 City"},
    {"emp2state", "Employer #2 State"},
    {"emp2zip", "Employer #2 Zip Code"},
    {"emp2phone", "Employer #2 Phone"},
    {"emp2gyi", "Employer #2 Gross Yearly Income"},
};

// Builds "window: caption" for a field, or the window alone when no caption is known. The set that
// holds the name decides the window, and a name in none of the four sets falls to Client Info.
// With "pzip" in none of them, the result is "Client Info: Zip Code (noncustodial parent)".
std::string entryName(std::string_view field) {
  // The main screen keeps the dependents' list out of sight; they are typed on Client Info.
  std::string window = field == "qadclist"              ? "Client Info"
                       : kMainScreenFields.count(field)  ? "Main screen"
                       : kOverrideFields.count(field)  ? "Calculation Overrides"
                       : kCreditFields.count(field)    ? "Additional Tax Credits"
                       : kAffidavitFields.count(field) ? "Affidavit"
                                                       : "Client Info";
  // Whole names are looked up before the p/r split, so that "requestedsupportamt" is found as it
  // stands and its first letter is not taken for the custodial parent's mark.
  if (auto c = kCaptions.find(field); c != kCaptions.end()) return window + ": " + std::string(c->second);
  if (field.size() > 1 && (field[0] == 'p' || field[0] == 'r')) {
    if (auto c = kParentCaptions.find(field.substr(1)); c != kParentCaptions.end())
      return window + ": " + std::string(c->second) +
             (field[0] == 'p' ? " (noncustodial parent)" : " (custodial parent)");
  }
  return window;
}

}  // namespace

// Walks the fields in the order forEachField gives them, then the affidavit rows. An empty result
// means that the save has nothing to ask about.
std::vector<std::string> entriesAClientFileCannotHold(const Caserecord& caserecord) {
  std::vector<std::string> entries;
  // Fields without a caption of their own share the bare window name, so several of them can give
  // the same text; it is listed once.
  auto note = [&](std::string entry) {
    if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(std::move(entry));
  };
  caserecord.forEachField([&](const char* name, const FieldBase& f, int line, const char*) {
    // A line number above 0 marks a field with its own place in the file. "qadclist" is let
    // through by name, so that its text is checked whatever its line number is.
    bool written = line > 0 || std::string_view(name) == "qadclist";
    if (written && !fitsCp1252(f.text())) note(entryName(name));
  });
  std::vector<std::string> lists;
  // The rows are taken from the same writer that serves the client file, so what is tested here
  // includes only rows within each list's count and not leftovers beyond it.
  caserecord.affidavitlists.writeaffidavitlists(lists);
  for (const std::string& row : lists)
    if (!fitsCp1252(row)) {
      // One entry stands for all the item lists, so the first row that does not fit settles the
      // matter.
      note("Affidavit: item lists");
      break;
    }
  return entries;
}

// "smith.dat" becomes "smith.nvq" and "smith" becomes "smith.nvq", both reported as renamed, while
// "smith.nvq" passes unchanged. The ending ".dat" is tested first; otherwise such a name would get
// a second extension and end ".dat.nvq".
std::string clientFileSavePath(const std::string& chosenName, bool* renamed) {
  std::string path = chosenName;
  bool changed = true;
  if (endsWith(path, ".dat"))
    path.replace(path.size() - 4, 4, ".nvq");
  else if (!endsWith(path, ".nvq"))
    path += ".nvq";
  else
    changed = false;
  if (renamed) *renamed = changed;
  return path;
}

// The order of the steps matters: all questions come before the write, so a No or a Cancel leaves
// the disk untouched, and the password is asked for last, so it is not typed for a save that an
// earlier answer would end.
SaveResult saveClientFile(const SaveRequest& request, const Caserecord& caserecord,
                          const CalcState& calc, MainScreenState& state, Dialogs& dialogs) {
  SaveResult result;
  std::string name = trimBlanks(request.chosenName);
  // A name of blanks alone counts as a cancelled dialog: no message is shown, and the path and the
  // state stay as they were.
  if (name.empty()) return result;

  bool renamed = false;
  result.path = clientFileSavePath(name, &renamed);
  // Set before the questions below, so the state holds the new path even when the user then
  // declines to go on.
  state.f2save = result.path;
  if (renamed)
    dialogs.message("The file name will be saved with the extension NVQ.\r\rYour data file has been renamed to " +
                    result.path);

  std::error_code ec;
  // Kept in a variable because the answer is needed twice: for the overwrite question now, and for
  // the failure message after the write, when looking again could give a different answer. The
  // error code form reports trouble without throwing.
  bool existed = std::filesystem::exists(result.path, ec);
  if (existed && !dialogs.confirmDestructive("The file " + result.path +
                                                 " aready exists.\r\rAre you absolutely sure you want to overwrite it?",
                                             "Overwrite file?"))
    return result;

  // A "?" in place of what was typed is a change the user must agree to; No keeps the file
  // as it was.
  std::vector<std::string> unheld = entriesAClientFileCannotHold(caserecord);
  if (!unheld.empty()) {
    std::string list;
    for (const std::string& entry : unheld) list += "    " + entry + "\r";
    std::string question =
        "These entries hold characters that a client file cannot keep:\r\r" + list +
        "\rIn the file each such character would be stored as \"?\" (the documents still print them "
        "as typed).\r\rDo you want to save the file anyway?";
    // Only a clear Yes goes on; whatever else the message box returns ends the save as cancelled.
    if (dialogs.message(question, Buttons::YesNo, Icon::Exclamation, 2, "Norvane 2006") != Answer::Yes)
      return result;
  }

  // Any password left in the state is dropped before the file text is made from that state. The
  // new one reaches the writer only as a check value, which stays empty when the option is off.
  state.password.clear();
  std::string checkValue;
  if (request.passwordOption) {
    std::optional<std::string> password = askNewPassword(dialogs);
    // Giving up on the password is the user's choice, so the outcome stays Cancelled.
    // askNewPassword has already shown its message.
    if (!password) return result;
    std::optional<std::string> digest = passwordCheckValue(*password);
    // The wipe comes before the digest is tested, so the password is gone from this string whether
    // or not the digest could be made.
    forgetPassword(*password);
    if (!digest) {
      // No return here: the write below is skipped and the failure message further down reports
      // this case like a failed write. Going on without a check value would give an unprotected
      // file to a user who asked for a password.
      result.outcome = SaveOutcome::Failed;
      result.error = "the password check value could not be made";
    } else {
      checkValue = *digest;
    }
  }

  if (result.outcome != SaveOutcome::Failed) {
    // The complete file is built in memory first, so its size is known before the disk is touched.
    // A file of exactly the limit still passes.
    std::string bytes =
        textFileBytes(writeClientFile(caserecord, calc, state, request.showWeekly, checkValue));
    if (bytes.size() > kLargestClientFile) {
      // OPEN A FILE would refuse it: a file that cannot be opened again is no save.
      result.outcome = SaveOutcome::Failed;
      result.error = "The case is too large for a client file: its affidavit lists would make the file larger "
                     "than the program can open again. Shorten the affidavit lists and save again";
    } else if (writeFileBytes(result.path, bytes, &result.error, FileAccess::OwnerOnlyWhenNew)) {
      result.outcome = SaveOutcome::Saved;
    } else {
      result.outcome = SaveOutcome::Failed;
    }
  }

  if (result.outcome == SaveOutcome::Failed) {
    std::string why = result.error.empty() ? "unknown error" : result.error;
    std::string message = "The file " + result.path + " could not be saved.\r\r" + why + ".";
    // Holds for each kind of failure: two of them come before the write, and writeFileBytes
    // replaces the old file only by a complete new one.
    if (existed) message += "\r\rThe file that was there before is unchanged.";
    dialogs.message(message, Buttons::OK, Icon::Exclamation);
    return result;
  }

  state.f7old = 0;
  // The hook is optional, and calling an empty std::function would throw, hence the test before
  // each call.
  if (request.refreshFileList) request.refreshFileList();
  dialogs.message("The file  " + result.path + "  has been saved", Buttons::OK, Icon::None,
                  1, "File Saved Successfully");
  if (request.refreshFileList) request.refreshFileList();
  return result;
}

}  // namespace nvq
