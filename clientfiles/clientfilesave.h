#pragma once
// SAVE A FILE once the save dialog has given a name: the extension rule, the overwrite
// question, the password, the write and the messages. The window shows the dialog, calls
// saveClientFile with its answer, and refreshes its file list through the hook.
#include <functional>
#include <string>
#include <vector>

#include "common/calcstate.h"
#include "common/caserecord.h"
#include "common/dialogs.h"
#include "common/mainscreenstate.h"

namespace nvq {

// The path a chosen name is saved under: a name ending ".dat" ends ".nvq" instead; a name
// not ending ".nvq" gets it added (exact letter case: "a.NVQ" becomes "a.NVQ.nvq").
// *renamed tells whether the name changed.
std::string clientFileSavePath(const std::string& chosenName, bool* renamed = nullptr);

// The entries of the case whose text a client file (Windows-1252) cannot hold, named as the
// user knows them ("Main screen: Custodial Parent Name"), in the order of the windows.
std::vector<std::string> entriesAClientFileCannotHold(const Caserecord& caserecord);

struct SaveRequest {
  std::string chosenName;        // the save dialog's answer, as the dialog gives it
  bool passwordOption = false;   // the panel's "password protect all files" option
  bool showWeekly = false;       // the viewing window's weekly-support option
  // Runs when the file list must show the new file: before and after the success message.
  std::function<void()> refreshFileList;
};

enum class SaveOutcome { Saved, Cancelled, Failed };

struct SaveResult {
  SaveOutcome outcome = SaveOutcome::Cancelled;
  std::string path;   // the path written (or that could not be written)
  std::string error;  // why the write failed
};

// Writes the case to a client file. The previous file of that name is replaced only by a
// complete new one; when the write fails it is left as it was, the user is told which file
// failed and why, and the success message does not appear. `state` gives split, splitx and
// splity, and takes f2save (the path) and f7old (0 after a save); the password typed is
// held only while its check value is made and never kept.
SaveResult saveClientFile(const SaveRequest& request, const Caserecord& caserecord,
                          const CalcState& calc, MainScreenState& state, Dialogs& dialogs);

}  // namespace nvq
