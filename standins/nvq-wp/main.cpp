// nvq-wp: the word-processor launcher. Its command line is the path of one document; it
// opens that document in the word processor named in "nvqwpcheck.txt", else in one it
// finds, else through the desktop; it says so when none of them starts, and when the named
// one could not be started and another opened the document.
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/programstarter.h"
#include "platform/wordprocessor.h"
#include "toolkit/standalonemessage.h"

int main(int argc, char** argv) {
  using namespace nvq::platform;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string document = documentPathFromArguments(arguments);

  // Copies handed over a day ago or more have long been read; they hold the case's figures.
  removeOldHandOverCopies();

  std::string ownFolder = LinuxFolders::executableFolder();
  auto choice = readWordProcessorChoice({kWordProcessorChoiceFile, ownFolder + kWordProcessorChoiceFile});

  LinuxProgramStarter starter;
  OpenResult result = openInWordProcessor(document, choice, starter);
  // Opened or not, what went wrong is said; the word processor is already on its way.
  if (!result.message.empty()) nvq::showStandaloneMessage(result.message);
  return result.opened ? 0 : 1;
}
