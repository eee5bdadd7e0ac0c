// Fuzz target of the update checker's file list ("filelist.htm"): any downloaded list is
// repaired, read and compared with the program folder as the checker does, never with a
// crash or undefined behaviour; and no name of the list ever leads outside the program
// folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/textfile.h"
#include "companions/updatecheck.h"
#include "fuzz/fuzzfile.h"
#include "common/settingsfiles.h"

namespace {

bool insideFolder(const std::string& path, const std::string& folder) {
  if (path.compare(0, folder.size(), folder) != 0) return false;
  std::size_t from = folder.size();
  while (from <= path.size()) {
    std::size_t slash = path.find('/', from);
    if (slash == std::string::npos) slash = path.size();
    if (path.compare(from, slash - from, "..") == 0 && slash - from == 2) return false;
    from = slash + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static const std::string folder = [] {
    std::string f = nvq::fuzzing::scratchFolder();
    nvq::fuzzing::inputFile("a.txt", "12345");
    return f;
  }();
  const std::string list = nvq::fuzzing::inputFile("filelist.htm", bytes);
  if (nvq::repairLineEnds(list) == nvq::LineEndRepair::WriteFailed) __builtin_trap();
  auto lines = nvq::readTextLines(list);
  if (!lines) __builtin_trap();
  (void)nvq::companions::compareUpdateList(*lines, folder);
  for (const std::string& line : *lines) {
    std::size_t dashes = line.find("--");
    std::string name = line.substr(0, dashes);
    if (auto path = nvq::companions::programFolderPath(folder, name); path && !insideFolder(*path, folder))
      __builtin_trap();
  }
  return 0;
}
