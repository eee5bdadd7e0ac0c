/*
 * Clears temporary documents and the scratch file from the program folder. One pass collects the
 * matching paths, a second removes them. Errors are swallowed, so one stubborn file does not stop
 * the rest.
 */
#include "documents/temporaryfiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "common/textcase.h"

namespace nvq {
namespace {

bool isTemporaryDocument(const std::string& lowerName) {
  // The shortest match is "~.tmp", five characters; the size test comes first because size() - 4
  // would wrap round on a shorter name.
  return lowerName.size() >= 5 && lowerName.front() == '~' &&
         lowerName.compare(lowerName.size() - 4, 4, ".tmp") == 0;
}

}  // namespace

void deleteTemporaryFiles(const std::string& programFolder, const DocumentFiles& ours) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path folder = programFolder.empty() ? fs::path(".") : fs::path(programFolder);
  // Removal waits until the scan is over, so the folder does not change under the iterator.
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = asciiLowerCase(it->path().filename().string());
    if (name == "nvqtemp.txt") doomed.insert(doomed.begin(), it->path());
    else if (isTemporaryDocument(name) && !ours.heldByAnotherCopy(it->path().string())) doomed.push_back(it->path());
  }
  for (const auto& p : doomed) {
    std::error_code ignored;
    fs::remove(p, ignored);
  }
}

}  // namespace nvq
