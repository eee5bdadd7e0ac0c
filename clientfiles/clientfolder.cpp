/*
 * Serves the client-files panel: it lists and deletes client files, clears unfinished writes at
 * the start, and keeps two one-line settings files in the program folder. isClientFileName is the
 * shared rule for what counts as a client file, used both by the list and by the clean-up of the
 * user's folder. Both settings go through inFolder and the text-line helpers, so reading and
 * writing agree on the path. Trouble with the disk comes back as an empty list, a missing value,
 * false or Failed.
 */
#include "clientfiles/clientfolder.h"

#include <algorithm>
#include <filesystem>

#include "common/format.h"
#include "common/textfile.h"
#include "common/unfinishedwrites.h"
#include "clientfiles/clientfilereading.h"

namespace nvq {

namespace fs = std::filesystem;

namespace {

// Folds only A to Z and does not depend on the locale, so other bytes of a file name stay as they
// are.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = lower(c);
  return out;
}

// An empty folder gives the bare name, which the system resolves against the current directory. A
// folder already ending in "/" gets no second one.
std::string inFolder(const std::string& folder, const char* name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

constexpr const char* kDefaultFolderFile = "nvq2006f.ini";
constexpr const char* kPasswordOptionFile = "nvq-passcheck.txt";

}  // namespace

const char* const kClientFilesHelpTitle = "File Help";
const char* const kClientFilesHelpText =
    "SAVING FILES\rTo save your client's information, click the save button and enter the name for "
    "the file.  Beginning in 2002, Norvane files end with the extension .NVQ.\r\r"
    "OPENING FILES\rTo open a file, double click a file in the file list or click on open and enter "
    "or click on the file name.\r\r"
    "DELETING FILES\rTo delete a file, click on the file name and press the DELETE button.  Warning!  "
    "Once you delete a file it cannot be recovered.";

// The length test keeps the subtraction from wrapping. ".nvq" alone has four characters and so
// counts as a client file name.
bool isClientFileName(std::string_view name) {
  if (name.size() < 4) return false;
  std::string tail = lowerAscii(name.substr(name.size() - 4));
  return tail == ".nvq" || tail == ".dat";
}

int removeUnfinishedWritesAtStart(const std::string& programFolder, const std::string& configFolder,
                                  const std::string& clientFolder) {
  // The program folder is cleaned unconditionally; the other two may be empty, meaning not set,
  // and are then passed over.
  int removed = removeUnfinishedWrites(programFolder);
  if (!configFolder.empty()) removed += removeUnfinishedWrites(configFolder);
  if (!clientFolder.empty())
    removed += removeUnfinishedWrites(clientFolder, [](const std::string& stem) { return isClientFileName(stem); });
  return removed;
}

std::vector<std::string> listClientFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  // A failed step sets ec and ends the loop, keeping the names found so far. The check of a single
  // entry has its own error code, so one unreadable entry is skipped without ending the listing.
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code fileEc;
    if (isClientFileName(name) && it->is_regular_file(fileEc)) names.push_back(name);
  }
  // Names that differ only in letter case are ordered by their exact bytes, so "A.nvq" comes
  // before "a.nvq" each time, whatever order the folder gives them in.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string la = lowerAscii(a), lb = lowerAscii(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

DeleteOutcome deleteClientFile(const std::string& folder, const std::string& highlighted,
                               Dialogs& dialogs) {
  if (highlighted.empty()) {
    dialogs.message("Highlight the file you wish to delete and then click delete again to delete that file.");
    return DeleteOutcome::NothingHighlighted;
  }
  if (!dialogs.confirmDestructive("Do you wish to delete the file... \r" + highlighted + "?",
                                  "DELETING FILE!"))
    return DeleteOutcome::Declined;
  // The list only holds names of its own folder; anything that would reach outside it is
  // not a name from the list.
  if (highlighted.find('/') != std::string::npos || highlighted == "." || highlighted == "..")
    return DeleteOutcome::Failed;
  std::error_code ec;
  fs::path target = fs::path(folder) / highlighted;
  // Looks at the entry itself and does not follow a link. A link to a folder is therefore not
  // taken for a folder, and the remove below deletes the link and leaves its target alone.
  fs::file_status st = fs::symlink_status(target, ec);
  if (ec || !fs::exists(st) || fs::is_directory(st)) return DeleteOutcome::Failed;
  // remove returns false without an error when the entry has vanished since the check, and that
  // too counts as Failed.
  return fs::remove(target, ec) && !ec ? DeleteOutcome::Deleted : DeleteOutcome::Failed;
}

std::optional<std::string> readDefaultClientFolder(const std::string& programFolder) {
  auto lines = readTextLines(inFolder(programFolder, kDefaultFolderFile));
  // Only the first line matters. An unreadable file, a file without lines and an empty first line
  // all mean that no default folder is set.
  if (!lines || lines->empty() || (*lines)[0].empty()) return std::nullopt;
  return (*lines)[0];
}

bool writeDefaultClientFolder(const std::string& programFolder, const std::string& folder) {
  return writeTextLines(inFolder(programFolder, kDefaultFolderFile), {folder});
}

bool readPasswordOption(const std::string& programFolder) {
  auto lines = readTextLines(inFolder(programFolder, kPasswordOptionFile));
  // The line is read as a number, and only exactly 1 counts as ticked; 0, 2 or an empty file
  // leaves the option off.
  return lines && !lines->empty() && readAmount((*lines)[0]) == 1.0;
}

bool writePasswordOption(const std::string& programFolder, bool ticked) {
  return writeTextLines(inFolder(programFolder, kPasswordOptionFile), {printForm(ticked ? 1 : 0)});
}

}  // namespace nvq
