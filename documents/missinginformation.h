#pragma once
// Beside the document builders: the report of what the documents still lack, shown in a
// message box, and the client questionnaire, a shipped document handed to the word
// processor.
#include <string>

#include "documents/documentcontext.h"

namespace nvq {

// The shipped questionnaire in the program folder.
inline constexpr const char* kQuestionnaireFile = "questionaire.rtf";

// The report's text, grouped by document, each line ended by a CR.
std::string missingInformationText(const DocumentContext& context);

// Shows the report (OK only). Runs no calculation and builds no document.
void missinginfo(DocumentContext& context);

// Starts the word processor on the questionnaire of the program folder, without waiting;
// a word processor that cannot be started shows nothing.
void doquestionaire(DocumentContext& context);

}  // namespace nvq
