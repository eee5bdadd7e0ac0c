#pragma once
// The addresses the companion programs open or fetch. The hosts are settings: a one-line
// file in the program folder, so a change of server needs no new program.
#include <string>

namespace nvq::companions {

// The update host: the first line of "nvq-updatehost.txt" in the program folder, else the
// maker's usual host. A trailing "/" is dropped so that paths can be appended.
inline constexpr const char* kUpdateHostFile = "nvq-updatehost.txt";
inline constexpr const char* kDefaultUpdateHost = "http://www.norvane.com";
std::string updateHost(const std::string& programFolder);

// The web site the launchers open (the main program's "nvq-website.txt"), without a
// trailing "/".
std::string webSite(const std::string& programFolder);

// The update file list's address on the update host.
std::string updateAddress(const std::string& programFolder);

}  // namespace nvq::companions
