#pragma once
// The publisher's documents that stand in the program folder beside the program but do not
// come with this build (the guidelines, the shared-expense questionnaire, the order forms).
#include <optional>
#include <string>

namespace nvq {

// No value when `name` is a file in `programFolder` (with its trailing "/"); otherwise the
// message that names the missing file and the folder it belongs in.
std::optional<std::string> missingDocumentMessage(const std::string& programFolder, const std::string& name);

}  // namespace nvq
