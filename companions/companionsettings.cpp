/*
 * Turns the one-line settings in the program folder into the addresses to open or fetch.
 * updateAddress builds on updateHost, and updateHostProblem tests that finished address, so the
 * check covers the default host as well.
 */
#include "companions/companionsettings.h"

#include "common/settingsfiles.h"
#include "platform/webaddress.h"

namespace nvq::companions {

namespace {
std::string withoutTrailingSlashes(std::string s) {
  while (!s.empty() && (s.back() == '/' || s.back() == ' ')) s.pop_back();
  return s;
}
std::string withoutLeadingBlanks(std::string s) {
  std::size_t i = s.find_first_not_of(" \t");
  return i == std::string::npos ? std::string() : s.substr(i);
}
}  // namespace

std::string updateHost(const std::string& programFolder) {
  auto line = readFirstLine(inFolder(programFolder, kUpdateHostFile));
  // Blanks and trailing slashes go, so " updates.example.com/ " becomes "updates.example.com". A
  // missing file and a blank line both lead to the default.
  std::string host = line ? withoutTrailingSlashes(withoutLeadingBlanks(*line)) : std::string();
  if (host.empty()) return kDefaultUpdateHost;
  if (line->find("://") == std::string::npos) host = "http://" + host;
  return host;
}

std::string webSite(const std::string& programFolder) {
  std::string site = withoutTrailingSlashes(makerSiteAddress(programFolder));
  return site.empty() ? kDefaultWebSite : site;
}

std::string updateAddress(const std::string& programFolder) {
  return updateHost(programFolder) + "/2006autoupdate/filelist.htm";
}

std::string updateHostProblem(const std::string& programFolder) {
  const std::string address = updateAddress(programFolder);
  if (platform::isWebAddress(address)) return {};
  return "The update host in " + inFolder(programFolder, kUpdateHostFile) + " is not a web host: \"" +
         updateHost(programFolder) + "\".\r\rWrite the host's name (for example www.norvane.com) or an "
         "address beginning with http:// or https:// on its first line. No update check was made.";
}

}  // namespace nvq::companions
