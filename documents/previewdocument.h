#pragma once
// The last step of every document builder: write the RTF text to the document's file in
// the program folder and show it in the preview, or hand it to the word processor when
// the preview cannot take it.
#include <string>

#include "common/dialogs.h"
#include "documents/documentfile.h"
#include "documents/documentviewer.h"

namespace nvq {

// What differs between the documents when they are written and shown.
struct DocumentKind {
  const char* tempName;     // "~form1.tmp"
  const char* retryPrefix;  // "~form1 at ": the time of day and ".tmp" follow
  bool retriesError75;      // besides 70, is error 75 taken as "file in use"?
  const char* messageText;  // the message before the error number and step
  const char* title;        // the name a clerk knows it by: the print job's and the PDF's title
};

namespace documentkinds {
inline constexpr DocumentKind kWorksheetForm1{
    "~form1.tmp", "~form1 at ", false,
    "An error occured generating Worksheet Form #1.  Error code: ", "Worksheet Form 1"};
inline constexpr DocumentKind kWorksheetForm2{
    "~form2.tmp", "~form2 at ", false,
    "An error occured generating Worksheet Form #2.  Error code: ", "Worksheet Form 2"};
inline constexpr DocumentKind kCoverPage{
    "~Cover_Page.tmp", "~Cover_Page_at_", true,
    "An error occured generating the Cover Page.  Error code: ", "Cover Page"};
inline constexpr DocumentKind kFinancialAffidavit{
    "~Financial_Affidavit.tmp", "~Financial_Affidavit_at_", true,
    "An error occured generating the Financial Affidavit.  Error code: ", "Financial Affidavit"};
inline constexpr DocumentKind kAnalysis{
    "~analysis.tmp", "~analysis at ", false,
    "An error occured generating the analysis. Error code: ", "Tax and Guideline Analysis"};
}  // namespace documentkinds

// Steps of the document frame, named in the error messages.
namespace documentstep {
inline constexpr int kChooseName = 550;
inline constexpr int kWriteFile = 555;
inline constexpr int kLoadPreview = 556;
inline constexpr int kStartWordProcessor = 557;
}  // namespace documentstep

// The title of the document written under `fileName` (its own name or a time-stamped one);
// a file of no document kind keeps its name.
std::string documentTitle(const std::string& fileName);

// The document's message: its text, the error number, ", " and the step.
std::string documentErrorText(const DocumentKind& kind, int errorNumber, int step);

// How many time-stamped names are tried after the document's own name is found in use.
inline constexpr int kMaxRetryNames = 5;

using DocumentWriter = std::function<int(const std::string& path, const std::string& text)>;

struct DocumentOutput {
  std::string programFolder;
  Dialogs& dialogs;
  DocumentViewer& viewer;
  Clock clock = localTimeNow;
  DocumentWriter write = writeDocumentFile;
};

enum class PreviewResult { Previewed, HandedToWordProcessor, Failed };

struct PreviewOutcome {
  PreviewResult result;
  std::string fileName;  // the name the document was written under (empty when not written)
};

// Writes `text` as the document `kind` and shows it. A file in use (error 70, and 75 for
// the documents that say so) is written under a time-stamped name instead, at most
// kMaxRetryNames times; then a message names the folder. Any other write failure shows
// the document's message and hands nothing on. A preview that cannot take the file
// passes it to the word processor; a word processor that cannot be started gives the
// message with step 557.
PreviewOutcome previewdocument(const DocumentOutput& out, const DocumentKind& kind,
                               const std::string& text);

}  // namespace nvq
