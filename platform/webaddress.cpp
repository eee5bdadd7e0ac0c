#include "platform/webaddress.h"

#include <chrono>

#include "common/textcase.h"

namespace nvq::platform {
namespace {

// The address as it may appear in a message: no control characters, not endless.
std::string shown(std::string_view address) {
  std::string out;
  for (char c : address.substr(0, 200)) {
    unsigned char u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7F) ? '?' : c;
  }
  if (address.size() > 200) out += "...";
  return out;
}

}  // namespace

bool isWebAddress(std::string_view address) {
  const std::string scheme = asciiLowerCase(std::string(address.substr(0, 8)));
  std::string_view rest;
  if (scheme.starts_with("http://"))
    rest = address.substr(7);
  else if (scheme.starts_with("https://"))
    rest = address.substr(8);
  else
    return false;
  for (char c : address) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  std::size_t hostEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, hostEnd);
  std::size_t at = authority.rfind('@');
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  return !host.empty() && host[0] != ':';
}

WebAddressResult openWebAddress(const std::string& address, ProgramStarter& starter) {
  WebAddressResult result;
  if (!isWebAddress(address)) {
    result.message = "Only web addresses beginning with http:// or https:// can be opened.\r\r"
                     "Refused: " + shown(address);
    return result;
  }
  auto opener = findInPath("xdg-open");
  // xdg-open that finds no browser ends at once with a failing status; only a watch sees
  // that, and without it the user's click would simply come to nothing.
  constexpr std::chrono::milliseconds kOpenerWatch{3000};
  StartResult r = starter.startAndWatch(opener ? *opener : std::string("xdg-open"), {address}, kOpenerWatch);
  if (!r) {
    const std::string why = r.error == 0 ? "found no web browser for it (" + r.reason + ")"
                                         : "could not be started: " + r.reason;
    result.message = "Unable to open the web address " + shown(address) +
                     "\r\rThe desktop's opener (xdg-open) " + why +
                     ".\r\rChoose a default web browser in the desktop's settings, or open the address in a browser yourself.";
    return result;
  }
  result.opened = true;
  return result;
}

}  // namespace nvq::platform
