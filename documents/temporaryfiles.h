#pragma once
// The clean-up of the exit: the documents' temporary files and the scratch file go, so
// that no case data stays behind in the program folder.
#include <string>

namespace nvq {

// Deletes "nvqtemp.txt" and every "~*.tmp" file in the program folder, names compared
// without regard to case. A file that cannot be deleted is left; the exit goes on.
void deleteTemporaryFiles(const std::string& programFolder);

}  // namespace nvq
