/*
 * Looks for a document on disk at each call and words the message for its absence.
 */
#include "common/outsidedocuments.h"

#include <filesystem>
#include <system_error>

namespace nvq {

// A failed lookup, or a directory of that name, counts as missing; `ec` keeps the check from
// throwing.
std::optional<std::string> missingDocumentMessage(const std::string& programFolder, const std::string& name) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(programFolder + name, ec)) return std::nullopt;
  return "The document \"" + name + "\" is not installed.\r\rPut the file " + name +
         " in the program folder, " + programFolder + ", and try again.";
}

}  // namespace nvq
