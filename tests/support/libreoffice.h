#pragma once
// LibreOffice as the outside reader of our documents: converting an RTF file to PDF and
// reading back the text of each page with pdftotext (poppler-utils). Tests that use it
// skip where LibreOffice is not installed.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace nvq::testing {

inline std::string findOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  std::stringstream dirs(path);
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    std::string candidate = dir + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Runs the program with its arguments (no shell) and returns its exit status, -1 when it
// could not be started.
inline int runProgram(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string libreOffice() {
  std::string office = findOnPath("libreoffice");
  return office.empty() ? findOnPath("soffice") : office;
}

inline std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline int pdfPages(const std::string& pdf) {
  static const std::regex page(R"(/Type\s*/Page(?![s\w]))");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// Converts folder + name + ".rtf" to folder + name + ".pdf" with LibreOffice, in a profile
// of the folder's own; false when the converter failed or wrote no PDF.
inline bool convertWithLibreOffice(const std::string& folder, const std::string& name) {
  if (runProgram({libreOffice(), "-env:UserInstallation=file://" + folder + "profile", "--headless",
                  "--convert-to", "pdf", "--outdir", folder, folder + name + ".rtf"}) != 0)
    return false;
  return fileBytes(folder + name + ".pdf").rfind("%PDF", 0) == 0;
}

// The non-blank lines of each page of the PDF (folder + name + ".pdf"), as pdftotext lays
// them out; nothing when pdftotext is not installed or fails.
inline std::optional<std::vector<std::vector<std::string>>> pdfLinesByPage(const std::string& folder,
                                                                         const std::string& name) {
  const std::string pdftotext = findOnPath("pdftotext");
  if (pdftotext.empty()) return std::nullopt;
  if (runProgram({pdftotext, "-layout", folder + name + ".pdf", folder + name + ".txt"}) != 0) return std::nullopt;
  std::vector<std::vector<std::string>> pages;
  std::stringstream text(fileBytes(folder + name + ".txt"));
  for (std::string page; std::getline(text, page, '\f');) {
    std::vector<std::string> lines;
    std::stringstream in(page);
    for (std::string line; std::getline(in, line);)
      if (line.find_first_not_of(" \t\r") != std::string::npos) lines.push_back(line);
    pages.push_back(lines);
  }
  // The text ends with a form feed, which leaves one empty page behind it.
  if (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

// A word of the PDF (folder + name + ".pdf") and where pdftotext finds it on its page, in
// points from the page's left edge.
struct PdfWord {
  int page;
  double xMin, xMax, yMin;
  std::string text;
};

// The words of every page; nothing when pdftotext is not installed or fails.
inline std::optional<std::vector<PdfWord>> pdfWords(const std::string& folder, const std::string& name) {
  const std::string pdftotext = findOnPath("pdftotext");
  if (pdftotext.empty()) return std::nullopt;
  if (runProgram({pdftotext, "-bbox", folder + name + ".pdf", folder + name + ".html"}) != 0) return std::nullopt;
  const std::string html = fileBytes(folder + name + ".html");
  static const std::regex word(
      R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  std::vector<PdfWord> words;
  int page = 0;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
    if (!(*it)[1].matched) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod((*it)[1]), std::stod((*it)[3]), std::stod((*it)[2]), (*it)[4]});
  }
  return words;
}

}  // namespace nvq::testing
