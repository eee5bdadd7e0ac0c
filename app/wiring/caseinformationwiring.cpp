/*
 * Builds the case-information host from the main screen's services and hooks its show and unload
 * to the main screen's seams.
 */
#include "app/wiring/caseinformationwiring.h"

#include "mainscreen/ui/mainscreen.h"
#include "toolkit/bringforward.h"

namespace nvq {

std::unique_ptr<CaseInformationHost> connectCaseInformation(MainScreen& main) {
  ProgramServices& program = main.services();
  CaseInformationServices services{
      program.caserecord,
      program.state,
      program.dialogs,
      // Over the main screen: its outer corner and its inner size.
      [&main] { return QRect(main.frameGeometry().topLeft(), main.size()); },
      [&main] { bringForward(&main); },
      [&main](std::string* error) { return main.remember(error); },
      {}};
  auto host = std::make_unique<CaseInformationHost>(services, program.programFolder);
  // The seams keep a plain pointer: ownership passes to the caller, and moving the unique_ptr
  // leaves the host at the same address.
  CaseInformationHost* h = host.get();
  main.seams().showCaseInformation = [h] { h->show(); };
  main.seams().unloadCaseInformation = [h] { h->unload(); };
  return host;
}

}  // namespace nvq
