#pragma once
// The affidavit lists of a full case: every one of the 22 lists holds `perList` rows in the
// fixed columns the affidavit window writes, with amounts, already in list-box order.
#include <cstdio>
#include <string>

#include "common/affidavitlists.h"

namespace nvq::bench {

inline std::string affidavitRow(AffidavitKind kind, int category, int n) {
  char description[31];
  std::snprintf(description, sizeof description, "Item %02d-%06d", category, n);
  char row[96];
  const double amount = 10 + (n % 900);
  switch (kind) {
    case AffidavitKind::Asset:
      std::snprintf(row, sizeof row, "%-30s  J  %11.2f %11.2f", description, amount * 10, amount);
      break;
    case AffidavitKind::Expense:
      std::snprintf(row, sizeof row, "%-30s%9.2f", description, amount);
      break;
    case AffidavitKind::Installment:
      std::snprintf(row, sizeof row, "%-30s  %10.2f  %10.2f", description, amount, amount * 20);
      break;
  }
  return row;
}

inline void fillAffidavitLists(Affidavitlists& lists, int perList) {
  for (int c = 0; c < kAffidavitCategoryCount; ++c) {
    Affidavitlists::List& list = lists.list(c);
    list.rows.clear();
    for (int n = 1; n <= perList; ++n) list.rows.push_back(affidavitRow(affidavitCategories()[c].kind, c, n));
    list.count = perList;
  }
}

// The most rows per list that keep a client file within the 16 MiB a client file may have:
// one row of each of the 22 lists takes 9 asset, 12 expense and 1 installment line with
// their CR LF; 64 KiB are left for the rest of the case.
inline int largestRowsPerList() {
  const int bytesPerRowOfEachList = 9 * (58 + 2) + 12 * (39 + 2) + (54 + 2);
  return (16 * 1024 * 1024 - 64 * 1024) / bytesPerRowOfEachList;
}

}  // namespace nvq::bench
