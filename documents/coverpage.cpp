/*
 * Builds the court cover page as one RTF string from the case entries and hands it to the preview.
 * docoverpage has text() assemble everything except the final brace, closes the document, stores
 * it in fhh and only then shows it. A failure while building ends in a message carrying the step
 * reached, and nothing is previewed. No calculation is needed beforehand.
 */
#include "documents/coverpage.h"

#include "common/rtfescape.h"
#include "common/textcase.h"
#include "documents/buildfailure.h"
#include "documents/rtfheader.h"

namespace nvq {

namespace {

// The step numbers appear in the error message and tell a failure in the page's body from one
// while closing it.
constexpr int kBodyStep = 0;
constexpr int kClosingStep = 212;

std::string e(const std::string& entered) { return rtfEscape(entered); }
// Upper-casing must come before escaping: RTF control words are case-sensitive, so capitals
// applied to escaped text could spoil its markup.
std::string caps(const std::string& entered) { return rtfEscape(upperCase(entered)); }

}  // namespace

std::string CoverPage::text() const {
  const Caserecord& r = c_.caserecord;
  const std::string crlf = "\r\n";
  // Only "C" puts the second parent first; any other value, an empty one included, makes the first
  // parent the petitioner.
  const bool custodialPetitions = r.petitioner.get() == "C";
  const std::string& petitioning = custodialPetitions ? r.name2.get() : r.name1.get();
  const std::string& other = custodialPetitions ? r.name1.get() : r.name2.get();
  // Anything but the exact word "Petitioner" gives the respondent's title, paragraph and signature
  // line.
  const bool forPetitioner = r.represent.get() == "Petitioner";
  const std::string role = forPetitioner ? "Petitioner" : "Respondent";
  const std::string ROLE = forPetitioner ? "PETITIONER" : "RESPONDENT";
  // The law firm of the case signs; the installation's firm stands in while the case
  // names none, and always prepares the page.
  const std::string& firm = r.firmname.get().empty() ? c_.mainscreen.firmname : r.firmname.get();
  const std::string block = "\\pard \\tx6000\\plain\\fs20\\f0";

  std::string t = lineByLineHeader("\\fswiss", " \\fs20 ");
  t += "\\pard ";
  t += "\\qc IN THE IOWA DISTRICT COURT FOR " + caps(r.county.get()) + " COUNTY\\par" + crlf + "\\par" + crlf;
  t += "\\pard In Re:  the Marriage of " + e(petitioning) + " and " + e(other);
  t += custodialPetitions ? "\\par\\par" + crlf : "\\par" + crlf + "\\par\\par" + crlf;
  t += "Upon the Petition of\\par\\par" + crlf;
  t += caps(petitioning) + ",\\par\\par" + crlf;
  t += "\\pard \\tx2000\\plain\\fs20\\f0\\tab Petitioner,";
  // Without a docket number the line simply ends; with one, the number stands three tabs further
  // along and a blank line follows.
  t += r.docket.get().empty() ? "\\par" + crlf : "\\tab\\tab\\tab " + e(r.docket.get()) + "\\par\\par";
  t += crlf;
  t += "\\pard \\plain\\fs20\\f0 and Concerning,\\par\\par";
  t += "\\pard " + caps(other) + ",\\par\\par" + crlf;
  t += "\\pard \\tx2000\\plain\\fs20\\f0\\tab Respondent.\\par\\par\\par";
  t += "\\qc " + ROLE + "'S CHILD SUPPORT WORKSHEET\\par\\par\\par" + crlf;
  t += "\\pard \\fs20\\f0 \\tx720\\plain\\fs20\\f0 \\tab COMES NOW the " + role +
       " and does submit to the court the attached Child Support Worksheet as required by the Child Support "
       "Guidelines.\\par\\par\\par\\par" +
       crlf;
  t += block + " \\tab ___________________________\\par" + crlf + crlf;
  t += block + " \\tab " + e(r.lawyername.get()) + " " + e(r.lawyerpin.get()) + "\\par" + crlf;
  t += block + " \\tab " + e(firm) + "\\par" + crlf + crlf;
  t += block + "\\tab " + e(r.firmstreet.get()) + "\\par" + crlf + crlf;
  t += block + "\\tab " + e(r.firmcity.get()) + ", " + e(r.firmstate.get()) + "   " + e(r.firmzip.get()) + "\\par" +
       crlf;
  t += block + "\\tab " + e(r.firmphone.get()) + "\\par" + crlf + crlf;
  if (!r.firmfax.get().empty()) t += block + "\\tab Fax: " + e(r.firmfax.get()) + "\\par" + crlf;
  t += block + "\\tab ATTORNEY FOR " + ROLE + "\\par" + crlf;
  t += "\\plain\\f0\\fs10\\par\\par\\par\\par\\par Prepared by " + e(c_.mainscreen.firmname) + "\\par\\par" + crlf;
  if (!r.copyto1.get().empty() || !r.copyto2.get().empty())
    t += "Copy to:\\par" + crlf + e(r.copyto1.get()) + "\\par" + crlf + e(r.copyto2.get()) + "\\par" + crlf;
  return t;
}

void CoverPage::docoverpage() {
  // Reset first, so that the early return below leaves Failed and not the outcome of an earlier
  // page.
  lastOutcome_ = {PreviewResult::Failed, {}};
  CalcState& s = c_.calcstate;
  s.v = 3;
  int step = kBodyStep;
  try {
    std::string page = text();
    step = kClosingStep;
    // Closes the RTF group that the header opened; text() returns it still open.
    page += "}";
    // fhh changes only once the page is complete, so a failed build leaves its former content.
    s.fhh = std::move(page);
  } catch (...) {
    c_.dialogs.message(documentErrorText(documentkinds::kCoverPage, currentBuildError(), step));
    return;
  }
  lastOutcome_ = previewdocument(c_.output(), documentkinds::kCoverPage, s.fhh);
}

}  // namespace nvq
