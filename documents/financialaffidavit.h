#pragma once
// The sworn affidavit of financial status of one party: Division I (net worth: the asset
// lists, the attorney retainer fees, other debts) and Division II (both parents' income,
// residential arrangements, monthly expenses, installment debts, the affiant's requests);
// and its altered form, which swears to the present income only.
#include <string>
#include <vector>

#include "documents/documentcontext.h"

namespace nvq {

// The publisher's telephone number for the altered affidavit's credit line: the first of
// the publisher's contact lines (the installation's "nvq-publisher.txt", which the About box
// shows) that holds a telephone number and is no fax line or e-mail address, as written;
// empty when there is none.
std::string publisherTelephone(const std::vector<std::string>& contactLines);

class FinancialAffidavit {
 public:
  explicit FinancialAffidavit(DocumentContext& context) : c_(context) {}

  // Recalculates the case, builds the affidavit in `fhh` and shows it.
  void dofinancialaffidavit();
  // The altered affidavit: captions, income blocks, residence, signature and jurat only.
  void deb();

  // What the last build handed to the preview (Failed also when nothing was written).
  const PreviewOutcome& lastOutcome() const { return lastOutcome_; }

 private:
  enum class Kind { Full, Altered };
  struct Parent;

  void build(Kind kind);
  void header();
  void captionsAndParties();
  void affiantStatement(Kind kind);
  void divisionOne();
  double assetRows(int category, bool otherDebts);
  void retainerFees();
  void divisionTwoHeading(Kind kind);
  void incomeBlock(const Parent& p, Kind kind);
  void residentialArrangements(Kind kind);
  void personalExpenses();
  void installments();
  void affiantRequests();
  void signatureAndJurat();
  void footer(Kind kind);

  std::string affiantName() const;
  void line(const std::string& piece) { text_.append(piece).append("\r\n"); }

  DocumentContext& c_;
  std::string text_;
  int stage_ = 0;
  PreviewOutcome lastOutcome_{PreviewResult::Failed, {}};
};

}  // namespace nvq
