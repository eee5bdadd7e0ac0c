#include "platform/wordprocessor.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "common/textcase.h"
#include "common/textfile.h"

namespace fs = std::filesystem;

namespace nvq::platform {
namespace {

std::string defaultTempBase() {
  const char* t = std::getenv("TMPDIR");
  return (t && t[0] == '/') ? std::string(t) : std::string("/tmp");
}

std::string desktopOpener() {
  auto found = findInPath("xdg-open");
  return found ? *found : std::string("xdg-open");
}

}  // namespace

std::vector<std::string> splitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string cur;
  bool inWord = false;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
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
    bool needsQuotes = w.empty() || w.find_first_of(" \t") != std::string::npos;
    line += needsQuotes ? "\"" + w + "\"" : w;
  }
  return line;
}

std::optional<std::string> readWordProcessorChoice(const std::vector<std::string>& files) {
  for (const auto& f : files) {
    auto lines = readTextLines(f);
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
    list.push_back({"LibreOffice Writer", {*p}});
  } else if (auto s = findInPath("soffice", searchPath)) {
    list.push_back({"LibreOffice Writer", {*s}});
  }
  if (auto a = findInPath("abiword", searchPath)) list.push_back({"AbiWord", {*a}});
  if (auto x = findInPath("xdg-open", searchPath))
    list.push_back({"The desktop's default program for documents", {*x}});
  return list;
}

int indexOfChoice(const std::vector<WordProcessor>& list, const std::optional<std::string>& choiceLine) {
  if (!choiceLine) return -1;
  auto words = splitCommandLine(*choiceLine);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].command == words) return static_cast<int>(i);
  return -1;
}

std::string documentPathFromArguments(const std::vector<std::string>& arguments) {
  std::string path;
  for (const auto& a : arguments) {
    if (!path.empty()) path += ' ';
    path += a;
  }
  return path;
}

std::optional<std::string> handOverAsRtf(const std::string& document, const std::string& tempBase,
                                         std::string* error) {
  fs::path doc(document);
  if (asciiLowerCase(doc.extension().string()) != ".tmp") return document;
  std::string tmpl = (tempBase.empty() ? defaultTempBase() : tempBase) + "/nvq-wp-XXXXXX";
  if (!::mkdtemp(tmpl.data())) {
    if (error) *error = std::strerror(errno);
    return std::nullopt;
  }
  fs::path target = fs::path(tmpl) / doc.filename().replace_extension(".rtf");
  std::error_code ec;
  fs::copy_file(doc, target, ec);
  if (ec) {
    if (error) *error = ec.message();
    fs::remove_all(tmpl, ec);
    return std::nullopt;
  }
  return target.string();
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
  auto handed = handOverAsRtf(absolute.string(), tempBase, &why);
  if (!handed) {
    result.message = "The document could not be prepared for the word processor:\r" + why;
    return result;
  }
  result.openedPath = *handed;

  std::string opener = desktopOpener();
  std::vector<std::string> chosen = choiceLine ? splitCommandLine(*choiceLine) : std::vector<std::string>{};
  if (!chosen.empty()) {
    std::vector<std::string> args(chosen.begin() + 1, chosen.end());
    args.push_back(*handed);
    if (starter.start(chosen.front(), args)) {
      result.opened = true;
      return result;
    }
    if (chosen.front() == opener && chosen.size() == 1) {
      result.message = "Unable to start the word processor.\r\rChoose another one with nvqwpselect.";
      return result;
    }
  }
  StartResult r = starter.start(opener, {*handed});
  if (r) {
    result.opened = true;
    return result;
  }
  result.message = "Unable to start a word processor for the document:\r" + *handed + "\r\r" +
                   "The desktop's opener (xdg-open) could not be started: " + r.reason;
  return result;
}

}  // namespace nvq::platform
