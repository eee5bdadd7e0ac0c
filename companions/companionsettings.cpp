#include "companions/companionsettings.h"

#include "common/settingsfiles.h"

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
  std::string host = line ? withoutTrailingSlashes(withoutLeadingBlanks(*line)) : std::string();
  return host.empty() ? kDefaultUpdateHost : host;
}

std::string webSite(const std::string& programFolder) {
  std::string site = withoutTrailingSlashes(makerSiteAddress(programFolder));
  return site.empty() ? kDefaultWebSite : site;
}

std::string updateAddress(const std::string& programFolder) {
  return updateHost(programFolder) + "/2006autoupdate/filelist.htm";
}

}  // namespace nvq::companions
