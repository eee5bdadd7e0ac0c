#pragma once
// What the word-processor stand-ins do: the chooser (nvqwpselect) records the user's word
// processor in "nvqwpcheck.txt", and the launcher (nvq-wp) opens a document in it. Our
// documents are RTF written to ".tmp" files, so the launcher hands them over under an
// ".rtf" name; otherwise a word processor would not know what it is given.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/programstarter.h"

namespace nvq::platform {

// The choice file, by bare name: the current folder, then the program folder.
inline constexpr const char* kWordProcessorChoiceFile = "nvqwpcheck.txt";

// The one line of the choice file is a command: a program and its options separated by
// blanks, double quotes around a word that holds blanks (as Windows command lines are).
std::vector<std::string> splitCommandLine(std::string_view line);
std::string joinCommandLine(const std::vector<std::string>& words);

// The first line of the first of `files` that can be read.
std::optional<std::string> readWordProcessorChoice(const std::vector<std::string>& files);
// Replaces `file` with the one line of `command`; false, with the reason, when that fails
// (the earlier choice then stays as it was).
bool writeWordProcessorChoice(const std::string& file, const std::vector<std::string>& command,
                              std::string* error = nullptr);

struct WordProcessor {
  std::string name;                  // as the chooser shows it
  std::vector<std::string> command;  // what goes into the choice file
};
// The word processors found along `searchPath` (PATH when none is given), in the order the
// chooser offers them; the desktop's default opener, when there is one, comes last.
std::vector<WordProcessor> installedWordProcessors(const std::optional<std::string>& searchPath = std::nullopt);
// The entry whose command the choice line names; -1 when none does.
int indexOfChoice(const std::vector<WordProcessor>& list, const std::optional<std::string>& choiceLine);

// The launcher's command line is the document's path; a path that reached us split at its
// blanks is put back together.
std::string documentPathFromArguments(const std::vector<std::string>& arguments);

// The document copied into a new private folder under `tempBase` ($TMPDIR, else /tmp, when
// empty), readable by the user only; a ".tmp" document as "<name>.rtf". The word processor
// only ever gets such a copy, so saving there can change neither a case's document nor a
// blank form of the program folder that every later client gets. The copy stays for the
// word processor, which may read it long after we have gone.
std::optional<std::string> handOverCopy(const std::string& document, const std::string& tempBase = {},
                                        std::string* error = nullptr);

// The copies hold the case's figures: the private folders of earlier hand-overs under
// `tempBase` that are older than `age` (by their last change) are removed, each only when it
// is a folder of ours, not a link. Returns how many were removed.
int removeOldHandOverCopies(const std::string& tempBase = {}, std::chrono::hours age = std::chrono::hours(24));

// The commands to try for a document, in the chooser's order: the stored choice, then the
// word processors found along `searchPath` (LibreOffice Writer, AbiWord), then the desktop's
// opener, each once.
std::vector<std::vector<std::string>> handOverCommands(const std::optional<std::string>& choiceLine,
                                                       const std::optional<std::string>& searchPath = std::nullopt);

// How long a started word processor is watched for a failed start.
inline constexpr std::chrono::milliseconds kStartWatch{3000};

struct OpenResult {
  bool opened = false;
  std::string openedPath;  // the file the word processor was given
  // For the user (CR between lines): why nothing could be opened, or, when the document
  // was opened, that the chosen word processor could not be started; empty otherwise.
  std::string message;
};
// Opens `document` with the first of handOverCommands(choiceLine) that starts: one that
// cannot be started, or ends at once with a failure, gives way to the next. When the stored
// choice gave way and another opened the document, the message says so once, naming both.
// When none starts, the message names each command tried and why it failed, and the
// private copy is removed again.
OpenResult openInWordProcessor(const std::string& document, const std::optional<std::string>& choiceLine,
                               ProgramStarter& starter, const std::string& tempBase = {});

}  // namespace nvq::platform
