#pragma once
// What linkrelay does: opens a web address in the user's browser. It is started with
// addresses built from settings and from what the user typed, so it opens nothing but
// http:// and https:// addresses: never a file, a program or another kind of link.
#include <string>
#include <string_view>

#include "platform/programstarter.h"

namespace nvq::platform {

// An http or https address (scheme in any case) with a host, free of blanks and control
// characters.
bool isWebAddress(std::string_view address);

struct WebAddressResult {
  bool opened = false;
  std::string message;  // for the user when the address was refused or nothing opened
};
// Hands the address to the desktop's opener (xdg-open).
WebAddressResult openWebAddress(const std::string& address, ProgramStarter& starter);

}  // namespace nvq::platform
