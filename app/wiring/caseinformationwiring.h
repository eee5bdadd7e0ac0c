#pragma once
// Puts the case information window and the lawyer list behind the main screen: the main
// screen's "Client Info" button and its "COMMON INFORMATION" row show the window, and every
// activation of the main screen discards it.
#include <memory>

#include "caseinfo/ui/caseinformationhost.h"

namespace nvq {

class MainScreen;

// Fills the main screen's showCaseInformation and unloadCaseInformation seams. The host
// returned must live as long as the main screen.
std::unique_ptr<CaseInformationHost> connectCaseInformation(MainScreen& mainScreen);

}  // namespace nvq
