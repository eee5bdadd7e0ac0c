#pragma once
// The clean-up of the exit: the documents' temporary files and the scratch file go, so
// that no case data stays behind in the program folder.
#include <string>

#include "documents/documentfile.h"

namespace nvq {

// Deletes "nvqtemp.txt" and every "~*.tmp" file in the program folder, names compared
// without regard to case, but none that another running copy holds as its document (see
// DocumentFiles): those are its own to delete. A file that cannot be deleted is left; the
// exit goes on.
void deleteTemporaryFiles(const std::string& programFolder,
                          const DocumentFiles& ours = documentFilesOfThisCopy());

}  // namespace nvq
