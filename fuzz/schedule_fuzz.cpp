// Fuzz target of the guideline schedule search: any schedule text, with any two incomes
// (from the first four bytes), gives a percentage or a status, never a crash or undefined
// behaviour. The file lookup must agree with the search over the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/guidelineschedule.h"
#include "fuzz/fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  unsigned a = 0, b = 0, c = 0, d = 0;
  nvq::fuzzing::takeByte(bytes, a);
  nvq::fuzzing::takeByte(bytes, b);
  nvq::fuzzing::takeByte(bytes, c);
  nvq::fuzzing::takeByte(bytes, d);
  const double custodial = a * 256 + b, noncustodial = c * 256 + d;
  nvq::ScheduleLookup searched = nvq::searchSchedule(bytes, custodial, noncustodial);

  nvq::fuzzing::inputFile("nvqnoc1", bytes);
  nvq::GuidelineSchedule schedule(nvq::fuzzing::scratchFolder());
  nvq::ScheduleLookup looked = schedule.lookup(1, custodial, noncustodial);
  if (looked.status != searched.status || looked.percent != searched.percent) __builtin_trap();
  return 0;
}
