#pragma once
// What-if passes inside a document change a few case values and recalculate. The guard
// keeps the values as entered and puts them back, with a calculation for the case as
// entered, on every way out of the pass: its own end, a failure or an exception.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/caserecord.h"
#include "documents/documentcontext.h"

namespace nvq {

class CaseValuesGuard {
 public:
  CaseValuesGuard(const CalculationRun& calc, std::initializer_list<Text*> fields) : calc_(calc) {
    for (Text* f : fields) kept_.emplace_back(f, f->get());
  }
  CaseValuesGuard(const CaseValuesGuard&) = delete;
  CaseValuesGuard& operator=(const CaseValuesGuard&) = delete;

  // Puts the kept values back and recalculates; the calculation's error number, 0 when it
  // completed. Later calls do nothing.
  int restore() {
    if (restored_) return 0;
    restored_ = true;
    for (auto& [field, text] : kept_) *field = text;
    return calc_();
  }

  const std::string& kept(std::size_t i) const { return kept_[i].second; }

  ~CaseValuesGuard() {
    try {
      restore();
    } catch (...) {
      // The build's own failure is reported by the builder; the values are back.
    }
  }

 private:
  const CalculationRun& calc_;
  std::vector<std::pair<Text*, std::string>> kept_;
  bool restored_ = false;
};

}  // namespace nvq
