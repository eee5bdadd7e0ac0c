/*
 * Writes a document's text to a file and gets it shown, turning each failure into one message. The
 * write loop moves to a new time-stamped name while the error means the file is in use, and gives
 * up on any other error. Only a written file goes on to the preview, and to the word processor if
 * the preview declines it.
 */
#include "documents/previewdocument.h"

#include <set>

namespace nvq {

std::string documentErrorText(const DocumentKind& kind, int errorNumber, int step) {
  // Error 70 at step 555 ends the message with "70, 555".
  return std::string(kind.messageText) + std::to_string(errorNumber) + ", " + std::to_string(step);
}

std::string documentTitle(const std::string& fileName) {
  using namespace documentkinds;
  for (const DocumentKind* kind : {&kWorksheetForm1, &kWorksheetForm2, &kCoverPage, &kFinancialAffidavit, &kAnalysis})
    if (fileName == kind->tempName || fileName.starts_with(kind->retryPrefix)) return kind->title;
  return fileName;
}

namespace {

bool inUse(const DocumentKind& kind, int error) {
  // Error 75 can also mean a bad path, so it leads to a retry only for the kinds that ask for it.
  return error == fileerror::kPermissionDenied ||
         (kind.retriesError75 && error == fileerror::kPathFileAccess);
}

std::string folderForMessage(const std::string& folder) {
  return folder.empty() ? std::string("the program folder") : folder;
}

}  // namespace

PreviewOutcome previewdocument(const DocumentOutput& out, const DocumentKind& kind,
                               const std::string& text) {
  std::string name = kind.tempName;
  std::set<std::string> tried;
  int retries = 0;
  for (;;) {
    tried.insert(name);
    int error = out.write(programFolderPath(out.programFolder, name), text);
    if (error == 0) break;
    if (!inUse(kind, error)) {
      out.dialogs.message(documentErrorText(kind, error, documentstep::kWriteFile));
      return {PreviewResult::Failed, {}};
    }
    // The first write is not counted as a retry, so at most six writes are made.
    if (retries == kMaxRetryNames) {
      // Every name was refused: the folder itself cannot be written, or every copy is
      // held open. Trying on would never end.
      out.dialogs.message(documentErrorText(kind, error, documentstep::kWriteFile) +
                          "\r\rThe document could not be written in " +
                          folderForMessage(out.programFolder) +
                          ".  The folder may be read-only, or the document may be open in "
                          "another program.");
      return {PreviewResult::Failed, {}};
    }
    ++retries;
    std::tm now = out.clock();
    int count = 1;
    // Retries can fall within the same clock reading, so the count rises until the name is one not
    // yet refused in this call.
    do {
      name = retryFileName(kind.retryPrefix, now, count++);
    } while (tried.count(name));
  }

  std::string path = programFolderPath(out.programFolder, name);
  if (out.viewer.showInPreview(path, name)) return {PreviewResult::Previewed, name};
  int error = out.viewer.startWordProcessor(path);
  if (error == 0) return {PreviewResult::HandedToWordProcessor, name};
  out.dialogs.message(documentErrorText(kind, error, documentstep::kStartWordProcessor));
  // The file was written even though nothing could show it, so its name is still returned.
  return {PreviewResult::Failed, name};
}

}  // namespace nvq
