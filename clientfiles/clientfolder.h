#pragma once
// What the client-files panel needs besides its widgets: which files its list shows, the
// delete question and the delete, its help text and its two settings files in the program
// folder, "nvq2006f.ini" (the default client-file folder) and "nvq-passcheck.txt" (the
// password option).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialogs.h"

namespace nvq {

// A name the file list shows: ending ".nvq" or ".dat", letter case ignored.
bool isClientFileName(std::string_view name);

// At the start: the left-overs of writes that were killed. The program folder and the
// configuration folder hold only files of the program's own, so every left-over there
// goes; in the client-file folder, which may be any folder of the user's, only those of
// client files. Returns how many were removed.
int removeUnfinishedWritesAtStart(const std::string& programFolder, const std::string& configFolder,
                                  const std::string& clientFolder);

// The client files of a folder (plain files only), sorted by name with letter case
// ignored. An unreadable folder gives none.
std::vector<std::string> listClientFiles(const std::string& folder);

enum class DeleteOutcome { NothingHighlighted, Declined, Deleted, Failed };

// DELETE A FILE on the highlighted name of the file list (empty: none highlighted). Shows
// the highlight hint or asks the question (Yes/No, No the default); deletes only a file
// directly in `folder`. A failed delete shows nothing, as the panel's handlers do.
DeleteOutcome deleteClientFile(const std::string& folder, const std::string& highlighted,
                               Dialogs& dialogs);

// The panel's HELP!, shown with the title "File Help".
extern const char* const kClientFilesHelpTitle;
extern const char* const kClientFilesHelpText;

// "nvq2006f.ini": the folder it names, or no value when the file is missing or empty.
std::optional<std::string> readDefaultClientFolder(const std::string& programFolder);
// Rewrites it with the folder; false when that failed (which the panel passes over).
bool writeDefaultClientFolder(const std::string& programFolder, const std::string& folder);

// "nvq-passcheck.txt": whether the option is ticked (1); a missing file is not ticked.
bool readPasswordOption(const std::string& programFolder);
bool writePasswordOption(const std::string& programFolder, bool ticked);

}  // namespace nvq
