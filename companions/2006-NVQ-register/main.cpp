// The file-type registrar: registers the main program as the one that opens client files,
// in the registry stand-in and with the desktop, and ends. Nothing is shown; a step that
// fails is passed over.
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "companions/filetyperegistration.h"
#include "common/settingsfiles.h"
#include "platform/folders.h"
#include "platform/programstarter.h"
#include "platform/registrystore.h"

extern char** environ;

namespace {

// The desktop's tools run to their end here: nobody waits for the registrar itself, and
// two runs of update-mime-database at once trip over each other's temporary files (an
// install runs the registrar again right after the first start may have).
class WaitingStarter : public nvq::platform::ProgramStarter {
 public:
  nvq::platform::StartResult start(const std::string& program, const std::vector<std::string>& arguments) override {
    nvq::platform::StartResult result;
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
      result.error = error;
      result.reason = std::strerror(error);
      return result;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    result.started = true;
    return result;
  }
  nvq::platform::StartResult canStart(const std::string& program) const override {
    nvq::platform::StartResult result;
    result.started = nvq::platform::findInPath(program).has_value();
    if (!result.started) result.error = ENOENT;
    return result;
  }
};

}  // namespace

int main() {
  using namespace nvq::companions;
  try {
    // The main program lies beside the registrar in the program folder.
    const std::string mainProgram = nvq::inFolder(nvq::platform::LinuxFolders::executableFolder(), "xnvq06");
    // A copy run from elsewhere, such as the build tree, leaves the file type with the
    // installed program.
    if (anotherProgramIsInstalled(nvq::platform::installedProgramFolder(), mainProgram)) return 0;
    nvq::platform::FileRegistryStore registry;
    registerfiles(registry, mainProgram);
    WaitingStarter starter;
    registerWithDesktop(userDesktopRegistration(), mainProgram, starter);
  } catch (...) {
  }
  return 0;
}
