/*
 * Lists a folder's client files, picks the folder to start from and copies the chosen files one at
 * a time. Each copy is read whole into memory and then written through writeFileBytes. The first
 * failure ends the run, with `copied` still counting the files already done.
 */
#include "companions/clientfilecopy.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/settingsfile.h"
#include "common/textcase.h"
#include "common/textfile.h"
#include "clientfiles/clientfile.h"
#include "common/settingsfiles.h"

namespace nvq::companions {

namespace fs = std::filesystem;

namespace {
bool isClientFileName(const std::string& name) {
  std::string l = asciiLowerCase(name);
  // The name must be longer than the extension, so a file called just ".nvq" is not listed.
  auto endsWith = [&](const char* ext) { return l.size() > 4 && l.compare(l.size() - 4, 4, ext) == 0; };
  return endsWith(".nvq") || endsWith(".dat");
}
}  // namespace

std::vector<std::string> listClientFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code forms do not throw: a folder that cannot be opened gives an empty list, and an
  // error midway ends the list there.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (isClientFileName(name)) names.push_back(name);
  }
  // Names that differ only in case fall back to byte order, so "A.nvq" comes before "a.nvq" on
  // each run.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string la = asciiLowerCase(a), lb = asciiLowerCase(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

std::string defaultFromFolder(const std::string& programFolder, const std::string& homeFolder) {
  std::string lastYear = readFirstLine(inFolder(programFolder, kLastYearFolderFile)).value_or("");
  const std::size_t first = lastYear.find_first_not_of(" \t");
  const std::size_t last = lastYear.find_last_not_of(" \t");
  lastYear = first == std::string::npos ? std::string() : lastYear.substr(first, last - first + 1);
  std::error_code ec;
  // A relative path is refused because it would depend on the directory the program was started
  // in.
  if (!lastYear.empty() && lastYear[0] == '/' && fs::is_directory(lastYear, ec)) return lastYear;
  return homeFolder;
}

CopyResult copyClientFiles(const std::string& from, const std::string& to, const std::vector<std::string>& names,
                           const ReplaceQuestion& replace) {
  CopyResult result;
  std::error_code ec;
  // Compares the folders themselves, not their spelling, so a link to the same folder is caught
  // too.
  if (fs::equivalent(from, to, ec)) {
    result.failed = true;
    result.reason = "the FROM and TO folders are the same folder";
    return result;
  }
  for (const auto& name : names) {
    const std::string source = inFolder(from, name);
    const std::string target = inFolder(to, name);
    std::string bytes, why;
    // The source is read before the question is asked, so nobody is asked to replace a file with
    // one that cannot be read.
    if (readFileInto(source, bytes, kLargestClientFile, &why) != ReadProblem::None) {
      result.failed = true;
      result.reason = "cannot read " + source + ": " + why;
      return result;
    }
    // Without a `replace` function existing files are kept. A kept file is not counted and does
    // not end the run.
    if (fs::exists(target, ec) && !(replace && replace(name))) continue;
    if (!writeFileBytes(target, bytes, &why, FileAccess::OwnerOnlyWhenNew)) {
      result.failed = true;
      result.reason = "cannot copy " + source + " to " + target + ": " + why;
      return result;
    }
    ++result.copied;
  }
  return result;
}

}  // namespace nvq::companions
