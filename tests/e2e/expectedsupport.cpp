// The monthly support the calculation gives for a new case with some fields set, as the
// support box shows it: the end-to-end journeys compare it with what the running program
// produced for the same typed case.
//   e2e_expected_support PROGRAM_FOLDER name=value...
#include <cstdio>
#include <optional>
#include <string>

#include "calc/calcoutput.h"
#include "calc/calculator.h"
#include "calc/twentypercent.h"
#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/format.h"
#include "common/settingsfile.h"
#include "common/mainscreenstate.h"

namespace {

// A message during the calculation means the case is not what the journey meant to type.
class NoDialogs : public nvq::Dialogs {
 public:
  nvq::Answer messageBox(const nvq::Message& m) override {
    std::fprintf(stderr, "unexpected message: %s\n", m.text.c_str());
    failed = true;
    return nvq::Answer::OK;
  }
  std::optional<std::string> inputBox(const nvq::InputRequest& r) override {
    std::fprintf(stderr, "unexpected input box: %s\n", r.prompt.c_str());
    failed = true;
    return std::nullopt;
  }
  bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM_FOLDER name=value...\n", argv[0]);
    return 2;
  }
  const std::string folder = nvq::withTrailingSeparator(argv[1]);
  nvq::Caserecord record;
  record.clear(folder);
  for (int i = 2; i < argc; ++i) {
    const std::string pair = argv[i];
    const auto eq = pair.find('=');
    nvq::FieldBase* f = eq == std::string::npos ? nullptr : record.field(pair.substr(0, eq));
    if (!f) {
      std::fprintf(stderr, "no such field: %s\n", pair.c_str());
      return 2;
    }
    f->setText(pair.substr(eq + 1));
  }
  nvq::CalcState figures;
  nvq::MainScreenState state;
  nvq::TwentyPercentFlags flags;
  nvq::SupportAmountOutput box;
  NoDialogs dialogs;
  nvq::Calculator calculator(record, figures, state, flags, box, dialogs, folder,
                             folder + "e2e-net2.dat");
  calculator.calc();
  if (dialogs.failed || calculator.lastRunFailed() || !box.amount) return 1;
  std::printf("%s\n", nvq::formatMoney(*box.amount).c_str());
  return 0;
}
