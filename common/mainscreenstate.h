#pragma once
// The public values the main screen carries beside its controls: split-custody mode and its
// results, the load guards, the pending period question, the client-file paths, the
// program folder and the installation's firm name. All start empty.
#include <string>

#include "common/variant.h"

namespace nvq {

struct MainScreenState {
  // Asset line counts of the item-list section being read from a client file.
  Variant rr, vv, ll, ss, cc, hh, oo, pp, lodlod;
  // Amount entry: the value of a box when it got the focus, the box waiting for a period
  // choice ("text3" to "text36"; empty when none waits) and the chosen period letter.
  Variant m;
  std::string m1, m2;
  // The program folder, always with a trailing separator.
  std::string startdir;
  // The password given for the client file being saved; never stored as typed.
  std::string password;
  // Which parent the IPERS helper works for: 1, 2, or 0 / empty when idle.
  Variant ip;
  // Split custody: children with the custodial and with the noncustodial parent, the mode
  // (1 or 2 on, 0 or empty off), saved counts, pass results and who owes.
  Variant splitx, splity, split;
  Variant sp1, sp2, sp3, sp4, sp5, sp6;
  Variant splitgpx, splitgpy;
  std::string splitowe;   // "NC", "C" or empty
  Variant splitowe1;      // the amount owed, "$##,##0.00"
  Variant nctaxcredit, ctaxcredit;
  std::string initdir;
  std::string firmname;   // the installation's firm name
  // Load guards: oold is -3 and f7old 1 while a client file is being read.
  int oold = 0;
  int f7old = 0;
  // Number of the button under the mouse, 0 over the form.
  int f = 0;
  std::string temp, f2open, f2save;
  int commandline = 0;

  bool splitOn() const { return split.num() == 1 || split.num() == 2; }
  void endSplitMode() {
    split = 0;
    splitowe.clear();
    splitowe1 = 0;
  }
};

}  // namespace nvq
