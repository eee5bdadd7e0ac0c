#pragma once
// The every-other-year and shared-custody passes over a real calculation (the synthetic
// schedule) with Reverse wired as the main screen wires it: the calculation's hand-off
// lands in the calculators' values, as the main program forwards it.
#include <map>
#include <memory>
#include <string>

#include "calc/scenariopasses.h"
#include "calc/splitfixture.h"

namespace nvq::testing {

class ForwardingOutput : public RecordingOutput {
 public:
  void passResult(ScenarioCalculator which, int year, double amount) override {
    RecordingOutput::passResult(which, year, amount);
    storeScenarioResult(everyOtherYearValues, sharedCustodyValues, which, year, amount);
  }
  EveryOtherYearValues everyOtherYearValues;
  SharedCustodyValues sharedCustodyValues;
};

class ScenarioFixture : public SplitFixture {
 protected:
  void wireScenarios(const std::string& programFolder = calcData()) {
    calculator = std::make_unique<Calculator>(record, state, mainScreen, twenty, forwarding,
                                              dialogs, programFolder, pathFile());
    reverse = std::make_unique<Reverse>(record, state, mainScreen, *calculator, dialogs, screen,
                                        std::function<void()>{});
    everyOtherYear = std::make_unique<EveryOtherYearPasses>(record, state, eoy(), *calculator);
    sharedCustody = std::make_unique<SharedCustodyPasses>(record, state, shared(), *calculator, [this] {
      ++reversePresses;
      reverse->press();
    });
  }

  EveryOtherYearValues& eoy() { return forwarding.everyOtherYearValues; }
  SharedCustodyValues& shared() { return forwarding.sharedCustodyValues; }

  // How many runs of the calculation since the last call.
  int runs() { return forwarding.runsSinceLastAsked(); }

  // The support a plain calculation gives for these four values; the case is left as it was.
  double plainSupport(const std::string& d1, const std::string& f1, const std::string& d2,
                      const std::string& f2) {
    const std::string s1 = record.dependents1.get(), s2 = record.filingstatus1.get(),
                      s3 = record.dependents2.get(), s4 = record.filingstatus2.get();
    record.dependents1 = d1;
    record.filingstatus1 = f1;
    record.dependents2 = d2;
    record.filingstatus2 = f2;
    calculator->calc();
    double msa = state.msa.num();
    record.dependents1 = s1;
    record.filingstatus1 = s2;
    record.dependents2 = s3;
    record.filingstatus2 = s4;
    calculator->calc();
    return msa;
  }

  // Every field of the case by name, as text.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> m;
    record.forEachField([&](const char* name, const FieldBase& f, int, const char*) { m[name] = f.text(); });
    return m;
  }

  // Two taxed earners whose claims change the support.
  void taxedCase() {
    record.name1 = "Ann";
    record.name2 = "Bob";
    record.wage1 = "60000.00";
    record.wage2 = "30000.00";
    record.childrenforsupport = "2";
    record.visitdays = "0 to 127";
    record.dependents1 = "2";
    record.filingstatus1 = "Head of House";
    record.dependents2 = "0";
    record.filingstatus2 = "Single";
  }

  ForwardingOutput forwarding;
  std::unique_ptr<EveryOtherYearPasses> everyOtherYear;
  std::unique_ptr<SharedCustodyPasses> sharedCustody;
};

}  // namespace nvq::testing
