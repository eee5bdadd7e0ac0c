#include "documents/missinginformation.h"

#include "documents/documentfile.h"

namespace nvq {

std::string missingInformationText(const DocumentContext& context) {
  const Caserecord& r = context.caserecord;
  const CalcState& s = context.calcstate;
  std::string t;
  auto add = [&t](const char* line) { t += std::string(line) + "\r"; };
  auto when = [&](bool condition, const char* line) {
    if (condition) add(line);
  };
  auto empty = [](const Text& field) { return field.get().empty(); };

  add("MISSING INFORMATION REPORT");
  add("");
  add("WORKSHEET FORM 1");
  when(empty(r.name1) || empty(r.name2), "A name of a parent is missing.");
  add("");
  add("WORKSHEET FORM 2");
  when(empty(r.form2date), "Date of worksheet missing");
  when(r.pincsource1check.get() == 0 && r.pincsource2check.get() == 0,
       "Income source for the Noncustodial parent missing. ");
  when(r.rincsource1check.get() == 0 && r.rincsource2check.get() == 0, "Income source for the Custodial parent missing.");
  add("");
  add("COVER PAGE");
  // The cover page signs with the case's law firm, or the installation's while the case
  // names none.
  when(empty(r.firmname) && context.mainscreen.firmname.empty(), "The law firm name is missing");
  when(empty(r.firmstreet), "The law firm's street address is missing");
  when(empty(r.firmcity), "The law firm's city is missing");
  when(empty(r.firmstate), "The law firm's state is missing");
  when(empty(r.firmzip), "The law firm's zip code is missing");
  when(empty(r.firmphone), "The law firm's phone number is missing");
  when(empty(r.copyto1) && empty(r.copyto2), "The Cover Page is not being 'copied' to another party (not required)");
  add("");
  add("FINANCIAL AFFIDAVIT");
  // Both totals are left by the last financial affidavit built in this run; before one
  // is built they read as 0.
  when(s.totalassets.num() == 0, "You have not entered any assets");
  when(s.totalex.num() == 0, "* You have not entered any expenses");
  when(empty(r.statusmonth) || empty(r.statusday), "* The date of the financial information is missing");
  when(empty(r.swornmonth) || empty(r.swornday), "* The date sworn to the notary public is missing");
  when(s.add1.num() > 0, "* Noncustodial Qualified Additional Dependent deduction excluded");
  when(s.add2.num() > 0, "* Custodial Qualified Additional Dependent deduction excluded");
  return t;
}

void missinginfo(DocumentContext& context) {
  std::string text;
  try {
    text = missingInformationText(context);
  } catch (...) {
    return;  // nothing to show; the menu goes on
  }
  context.dialogs.message(text);
}

void doquestionaire(DocumentContext& context) {
  // Started whether or not the file is there: the word processor says what it finds.
  context.viewer.startWordProcessor(programFolderPath(context.mainscreen.startdir, kQuestionnaireFile));
}

}  // namespace nvq
