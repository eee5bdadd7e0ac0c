// Fuzz target of the client-file reader: any bytes, read as a client file, must give a case
// or a refusal, never a crash, a hang or undefined behaviour. A case that was read must
// also survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/textfile.h"
#include "clientfiles/clientfile.h"
#include "clientfiles/clientpassword.h"

namespace {

// Says OK to every message and cancels every question, so a protected file is refused
// without running the digest.
class QuietDialogs : public nvq::Dialogs {
 public:
  nvq::Answer messageBox(const nvq::Message&) override { return nvq::Answer::OK; }
  std::optional<std::string> inputBox(const nvq::InputRequest&) override { return std::nullopt; }
};

const nvq::Caserecord& clearedCase() {
  static const nvq::Caserecord cleared = [] {
    nvq::Caserecord r;
    r.clear("/nonexistent-nvq-fuzz-folder");
    return r;
  }();
  return cleared;
}

std::vector<std::string> writeAgain(const nvq::ClientFileResult& r) {
  nvq::MainScreenState state;
  state.split = r.split;
  state.splitx = r.splitx;
  state.splity = r.splity;
  return nvq::writeClientFile(r.caserecord, nvq::CalcState{}, state, false, "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines = nvq::splitTextLines(bytes);
  QuietDialogs dialogs;
  nvq::ClientFileResult first = nvq::readClientFile(lines, clearedCase(), dialogs, "fuzz input");
  if (!lines.empty()) (void)nvq::classifyPasswordLine(lines.back());
  if (!first.loaded()) return 0;

  std::vector<std::string> written = writeAgain(first);
  nvq::ClientFileResult second = nvq::readClientFile(written, clearedCase(), dialogs, "written");
  if (!second.loaded() || writeAgain(second) != written) __builtin_trap();
  return 0;
}
