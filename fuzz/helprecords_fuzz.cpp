// Fuzz target of the two help-record readers ("nvqhelp.txt" of the main screen and
// "affhelp.txt" of the affidavit): any file, asked for any record (the first byte), gives
// the record, no record or unreadable, never a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "caseinfo/helprecords.h"
#include "fuzz/fuzzfile.h"
#include "mainscreen/topichelp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  unsigned key = 0;
  nvq::fuzzing::takeByte(bytes, key);
  const std::string path = nvq::fuzzing::inputFile("nvqhelp.txt", bytes);
  nvq::HelpLookup topic = nvq::findHelpTopic(path, static_cast<int>(key % 40));
  if (topic.status == nvq::HelpLookup::Status::Unreadable) __builtin_trap();  // a regular file
  nvq::HelpRecord record;
  if (nvq::findHelpRecord(path, static_cast<int>(key % 40), &record) == nvq::HelpRecordLookup::Unreadable)
    __builtin_trap();
  (void)nvq::leadingNumber(bytes);
  return 0;
}
