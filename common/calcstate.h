#pragma once
// The figures of the last calculation, per parent (suffix 1 the noncustodial, 2 the
// custodial parent), kept under their names so the documents and the client file can read
// them. Every value starts empty, and empty reads as 0. Amounts are annual dollars unless
// marked monthly. The split-custody values sp1 to sp6 belong to the main-screen state.
#include <string>

#include "common/variant.h"

namespace nvq {

#define NVQ_CALC_STATE_VARIABLES(X)                                                         \
  /* federal income tax */                                                                  \
  X(fyr1) X(fyr2) X(pe1) X(pe2) X(fpe1) X(fpe2) X(oldblind1) X(oldblind2) X(fs1) X(fs2)     \
  X(agi1) X(agi2) X(ntif1) X(ntif2) X(sd1) X(sd2) X(ftl1b4credits) X(ftl2b4credits)         \
  X(bftl1) X(bftl2) X(ftl1) X(ftl2) X(ncatc) X(catc) X(eic1) X(eic2)                        \
  /* self-employment tax and FICA */                                                        \
  X(set1) X(set2) X(ficayr1) X(ficayr2) X(ssmtd1) X(ssmtd2) X(ficatax1) X(ficatax2)         \
  /* child care credits and child tax credit */                                             \
  X(cce1) X(cce2) X(fcc1) X(fcc2) X(scc1) X(scc2) X(sfcctc1) X(sfcctc2) X(temp1f) X(temp2f) \
  X(temp1s) X(temp2s) X(temp1c) X(temp2c) X(ncce1) X(ncce2) X(ctc1) X(ctc2) X(ctco1)        \
  X(ctco2)                                                                                  \
  /* Iowa income tax */                                                                     \
  X(syr1) X(syr2) X(stset1) X(stset2) X(sspo1) X(sspo2) X(iowasd1) X(iowasd2) X(ntis1)      \
  X(ntis2) X(stl1) X(stl2) X(iacred1) X(iacred2) X(tntis1) X(tntis2) X(liste1) X(liste2)    \
  X(steic1) X(steic2) X(estl1) X(estl2) X(ncstsp) X(cstsp) X(ncsts) X(csts)                 \
  /* net income and guideline support (nmi, msa and emsa monthly) */                        \
  X(add1) X(add2) X(toad1) X(toad2) X(ti1) X(ti2) X(nai1) X(nai2) X(nmi1) X(nmi2) X(gp)     \
  X(msa) X(mincs) X(maxcs) X(emsa)                                                          \
  /* scenario passes */                                                                     \
  X(everyotheryear) X(sharedcustody) X(f1c4) X(f1c5) X(f1c11) X(f1c12)                      \
  X(everyotheryearyear1msa) X(everyotheryearyear2msa)                                       \
  /* written by the client file among the computed results; no calculation assigns them */  \
  X(ncieic) X(cieic) X(iacredit1) X(iacredit2) X(ase1) X(ase2)                              \
  /* scratch shared by the operations of the calculation window and the documents */        \
  X(a) X(b) X(c) X(d) X(old1) X(old2) X(totalassets) X(totalex) X(tfile)

struct CalcState {
#define NVQ_DECLARE(name) Variant name;
  NVQ_CALC_STATE_VARIABLES(NVQ_DECLARE)
#undef NVQ_DECLARE

  // The document being built or last built: 1 Form 1, 2 Form 2, 3 cover page,
  // 5 financial affidavit, 6 analysis; and its RTF text.
  int v = 0;
  std::string fhh;

  template <class F>
  void forEachVariable(F&& f) {
#define NVQ_VISIT(name) f(#name, name);
    NVQ_CALC_STATE_VARIABLES(NVQ_VISIT)
#undef NVQ_VISIT
  }
  template <class F>
  void forEachVariable(F&& f) const {
#define NVQ_VISIT(name) f(#name, name);
    NVQ_CALC_STATE_VARIABLES(NVQ_VISIT)
#undef NVQ_VISIT
  }

  bool operator==(const CalcState&) const = default;
};

}  // namespace nvq
