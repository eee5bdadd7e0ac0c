// Fuzz target of the two help-record readers ("nvqhelp.txt" of the main screen and
// "affhelp.txt" of the affidavit): any file, asked for any record (the first byte), gives
// the record, no record or unreadable, never a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzzfile.h"
#include "mainscreen/topichelp.h"

// The affidavit's reader, in a file of its own: its result type shares a name with the main
// screen's.
void readAffidavitHelp(const std::string& path, int key);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  unsigned key = 0;
  nvq::fuzzing::takeByte(bytes, key);
  const std::string path = nvq::fuzzing::inputFile("nvqhelp.txt", bytes);
  nvq::HelpLookup topic = nvq::findHelpTopic(path, static_cast<int>(key % 40));
  if (topic.status == nvq::HelpLookup::Status::Unreadable) __builtin_trap();  // a regular file
  readAffidavitHelp(path, static_cast<int>(key % 40));
  (void)nvq::leadingNumber(bytes);
  return 0;
}
