// Fuzz target of the school-district surtax list ("nvqsrtx.txt"): any list is read line by
// line, each line completed as the credits page completes a district and given to the
// calculation as both parents' district; never a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/calcoutput.h"
#include "calc/calculator.h"
#include "calc/inputpages.h"
#include "calc/twentypercent.h"
#include "common/textfile.h"
#include "fuzz/fuzzfile.h"

namespace {

class QuietDialogs : public nvq::Dialogs {
 public:
  nvq::Answer messageBox(const nvq::Message&) override { return nvq::Answer::OK; }
  std::optional<std::string> inputBox(const nvq::InputRequest&) override { return std::nullopt; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto lines = nvq::readTextLines(nvq::fuzzing::inputFile(nvq::kSurtaxListFile, bytes));
  if (!lines) __builtin_trap();  // a regular file of the fuzzer's own
  nvq::Caserecord record;
  record.wage1 = "52000.00";
  record.wage2 = "31000.00";
  record.childrenforsupport = "2";
  nvq::CalcState state;
  nvq::MainScreenState mainScreen;
  nvq::TwentyPercentFlags twenty;
  nvq::SupportAmountOutput output;
  QuietDialogs dialogs;
  nvq::Calculator calculator(record, state, mainScreen, twenty, output, dialogs,
                             std::string(NVQ_SOURCE_DIR) + "/data/sample-schedule",
                             nvq::fuzzing::scratchFolder() + "xnvqnet06.dat");
  std::size_t used = 0;
  for (const std::string& line : *lines) {
    if (++used > 16) break;  // a long list only repeats the same work
    record.schooldistrict1 = nvq::normalisedSchoolDistrict(line);
    record.schooldistrict2 = line;
    calculator.calc();
  }
  return 0;
}
