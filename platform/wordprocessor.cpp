/*
 * Opens a document in a word processor by handing over a private copy of it. openInWordProcessor()
 * checks the document, lets handOverCopy() make the copy, then tries the commands from
 * handOverCommands() one by one until the ProgramStarter reports a start. The user's choice
 * travels as one line of text, which joinCommandLine() builds and splitCommandLine() takes apart.
 * After a successful start the copy stays on disk; removeOldHandOverCopies() clears such copies by
 * age and is not called by openInWordProcessor() itself.
 */
#include "platform/wordprocessor.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

#include "common/textcase.h"
#include "common/textfile.h"

namespace fs = std::filesystem;

namespace nvq::platform {
namespace {

// A relative TMPDIR is passed over, so that the path of the copy does not depend on the current
// folder.
std::string defaultTempBase() {
  const char* t = std::getenv("TMPDIR");
  return (t && t[0] == '/') ? std::string(t) : std::string("/tmp");
}
}  // namespace

// A double quote switches quoting on or off and is itself dropped, so "My App" -n gives the two
// words My App and -n. A backslash is an ordinary character, line breaks are dropped even inside
// quotes, and a quote left open runs to the end of the line.
std::vector<std::string> splitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string cur;
  bool inWord = false;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      // A pair of quotes with nothing between them still counts as a word, an empty one.
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(cur);
      cur.clear();
      inWord = false;
    } else if (c != '\r' && c != '\n') {
      cur += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(cur);
  return words;
}

std::string joinCommandLine(const std::vector<std::string>& words) {
  std::string line;
  for (const auto& w : words) {
    if (!line.empty()) line += ' ';
    // An empty word has to be written as "" or it would vanish when the line is split again.
    bool needsQuotes = w.empty() || w.find_first_of(" \t") != std::string::npos;
    line += needsQuotes ? "\"" + w + "\"" : w;
  }
  return line;
}

std::optional<std::string> readWordProcessorChoice(const std::vector<std::string>& files) {
  for (const auto& f : files) {
    auto lines = readTextLines(f);
    // A file that can be read but holds no lines ends the search with an empty choice; later files
    // are not consulted.
    if (lines) return lines->empty() ? std::string() : lines->front();
  }
  return std::nullopt;
}

bool writeWordProcessorChoice(const std::string& file, const std::vector<std::string>& command,
                              std::string* error) {
  if (command.empty()) {
    if (error) *error = "no word processor was chosen";
    return false;
  }
  return writeTextLines(file, {joinCommandLine(command)}, error);
}

std::vector<WordProcessor> installedWordProcessors(const std::optional<std::string>& searchPath) {
  std::vector<WordProcessor> list;
  if (auto p = findInPath("libreoffice", searchPath)) {
    // The name soffice is tried only when libreoffice is not found, so the chooser lists Writer
    // once.
    list.push_back({"LibreOffice Writer", {*p}});
  } else if (auto s = findInPath("soffice", searchPath)) {
    list.push_back({"LibreOffice Writer", {*s}});
  }
  if (auto a = findInPath("abiword", searchPath)) list.push_back({"AbiWord", {*a}});
  if (auto x = findInPath("xdg-open", searchPath))
    list.push_back({"The desktop's default program for documents", {*x}});
  return list;
}

// Words are compared rather than text, so extra blanks or needless quotes in the line do not
// matter. Options do: a line with an added option matches no entry that lacks it.
int indexOfChoice(const std::vector<WordProcessor>& list, const std::optional<std::string>& choiceLine) {
  if (!choiceLine) return -1;
  auto words = splitCommandLine(*choiceLine);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].command == words) return static_cast<int>(i);
  return -1;
}

// Each gap between arguments becomes one blank: "/home/my" and "form.tmp" give "/home/my
// form.tmp". A path that arrived whole is returned unchanged.
std::string documentPathFromArguments(const std::vector<std::string>& arguments) {
  std::string path;
  for (const auto& a : arguments) {
    if (!path.empty()) path += ' ';
    path += a;
  }
  return path;
}

std::optional<std::string> handOverCopy(const std::string& document, const std::string& tempBase,
                                        std::string* error) {
  fs::path doc(document);
  fs::path name = doc.filename();
  if (asciiLowerCase(name.extension().string()) == ".tmp") name.replace_extension(".rtf");
  std::string tmpl = (tempBase.empty() ? defaultTempBase() : tempBase) + "/nvq-wp-XXXXXX";
  // mkdtemp() writes the real name over the X's in tmpl, so tmpl names the new folder from here
  // on. The folder has mode 0700, which keeps other users out until the copy's own permissions are
  // narrowed below.
  if (!::mkdtemp(tmpl.data())) {
    if (error) *error = std::strerror(errno);
    return std::nullopt;
  }
  fs::path target = fs::path(tmpl) / name;
  std::error_code ec;
  fs::copy_file(doc, target, ec);
  // A shipped form is readable by all; its copy may come to hold a client's answers.
  if (!ec) fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, ec);
  // ec holds the failure of either step, since the permissions are only set after a successful
  // copy. Its text must be taken before remove_all() reuses ec.
  if (ec) {
    if (error) *error = ec.message();
    fs::remove_all(tmpl, ec);
    return std::nullopt;
  }
  return target.string();
}

int removeOldHandOverCopies(const std::string& tempBase, std::chrono::hours age) {
  const fs::path base(tempBase.empty() ? defaultTempBase() : tempBase);
  const auto cutoff = fs::file_time_type::clock::now() - age;
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The prefix has to stay the same as in the template of handOverCopy(), or old copies are no
    // longer found.
    if (name.rfind("nvq-wp-", 0) != 0) continue;
    struct stat st;
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
    // Errors of a single folder get their own codes: ec steers the loop, and setting it here would
    // end the walk early.
    std::error_code timeError;
    const auto changed = fs::last_write_time(it->path(), timeError);
    // With an age of 24 hours, a folder last changed 23 hours ago lies after the cutoff and stays.
    if (timeError || changed > cutoff) continue;
    std::error_code removeError;
    // On failure remove_all() returns the largest value of its unsigned type, which is also above
    // 0, so the error code must be tested as well. A result of 0 means the folder was already
    // gone.
    if (fs::remove_all(it->path(), removeError) > 0 && !removeError) ++removed;
  }
  return removed;
}

std::vector<std::vector<std::string>> handOverCommands(const std::optional<std::string>& choiceLine,
                                                       const std::optional<std::string>& searchPath) {
  std::vector<std::vector<std::string>> commands;
  // The first occurrence keeps its place: when the choice is AbiWord's own command and Writer is
  // installed too, the order is AbiWord, Writer, desktop opener. An empty choice line yields no
  // words and is left out.
  auto add = [&](std::vector<std::string> command) {
    if (!command.empty() && std::find(commands.begin(), commands.end(), command) == commands.end())
      commands.push_back(std::move(command));
  };
  if (choiceLine) add(splitCommandLine(*choiceLine));
  for (auto& wp : installedWordProcessors(searchPath)) add(std::move(wp.command));
  // Named even when it is not installed, so the message says it was tried.
  if (!findInPath("xdg-open", searchPath)) add({"xdg-open"});
  return commands;
}

OpenResult openInWordProcessor(const std::string& document, const std::optional<std::string>& choiceLine,
                               ProgramStarter& starter, const std::string& tempBase) {
  OpenResult result;
  if (document.empty()) {
    result.message = "No document was named to open.";
    return result;
  }
  // An absolute path: it can never be taken for an option of the word processor.
  std::error_code ec;
  fs::path absolute = fs::absolute(document, ec);
  if (ec || !fs::is_regular_file(absolute, ec)) {
    result.message = "The document could not be found:\r" + document;
    return result;
  }
  std::string why;
  auto handed = handOverCopy(absolute.string(), tempBase, &why);
  if (!handed) {
    result.message = "The document could not be prepared for the word processor:\r" + why;
    return result;
  }

  // Split the same way as in handOverCommands(), so the comparison in the loop recognises the
  // user's own command among the others.
  const std::vector<std::string> chosen = choiceLine ? splitCommandLine(*choiceLine) : std::vector<std::string>{};
  std::string tried;
  std::string chosenFailure;
  for (const auto& command : handOverCommands(choiceLine)) {
    // add() lets no empty command into the list, so begin() + 1 and front() are valid. The
    // command's own options come first and the copy last: "abiword -x" runs abiword with -x and
    // the path.
    std::vector<std::string> args(command.begin() + 1, command.end());
    args.push_back(*handed);
    StartResult r = starter.startAndWatch(command.front(), args, kStartWatch);
    if (r) {
      result.opened = true;
      result.openedPath = *handed;
      // The user chose a word processor and gets another: say why, or the choice seems
      // ignored.
      if (!chosenFailure.empty())
        result.message = "The word processor you chose could not be started:\r" + chosenFailure +
                         "\r\rThe document was opened with " + joinCommandLine(command) +
                         " instead.  Choose another with \"Select A Word Processor\" of the FORMS-PRINT menu.";
      return result;
    }
    // Reached only when this command failed; the reasons pile up for the message given when none
    // of them starts.
    tried += "\r" + joinCommandLine(command) + ": " + r.reason;
    if (!chosen.empty() && command == chosen && chosenFailure.empty())
      chosenFailure = joinCommandLine(command) + ": " + r.reason;
  }
  // Nobody will read the copy: it goes now, not a day later.
  fs::remove_all(fs::path(*handed).parent_path(), ec);
  result.message = "The document could not be opened in a word processor:\r" + absolute.string() +
                   "\r\rTried:" + tried +
                   "\r\rChoose one with \"Select A Word Processor\" of the FORMS-PRINT menu, or install "
                   "LibreOffice Writer.";
  return result;
}

}  // namespace nvq::platform
