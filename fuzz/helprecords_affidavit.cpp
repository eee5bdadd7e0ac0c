// The affidavit's help-record reader for helprecords_fuzz.
#include <string>

#include "caseinfo/helprecords.h"

void readAffidavitHelp(const std::string& path, int key) {
  nvq::HelpRecord record;
  if (nvq::findHelpRecord(path, key, &record) == nvq::HelpLookup::Unreadable) __builtin_trap();
}
