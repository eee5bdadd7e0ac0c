#pragma once
// What document production needs of the preview window and of the program starter. The
// preview window implements it; tests use a fake.
#include <string>

namespace nvq {

class DocumentViewer {
 public:
  virtual ~DocumentViewer() = default;

  // Empties the preview's text, loads the file at `path` as RTF, sets the caption to
  // "PREVIEW - " + fileName, puts the window in its normal state and shows it (which runs
  // the preview's activation). False when the preview could not take the file.
  virtual bool showInPreview(const std::string& path, const std::string& fileName) = 0;

  // Starts the word-processor launcher, the program "nvq-wp" of the program folder, with
  // the document's full path as its one argument, without waiting for it. The path is
  // passed as an argument of its own, never inside a shell command line. Returns 0 when
  // the program was started, else the error number (53 when "nvq-wp" is not there, 70
  // when it may not be run).
  virtual int startWordProcessor(const std::string& documentPath) = 0;
};

}  // namespace nvq
