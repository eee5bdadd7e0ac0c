#pragma once
// The addresses the companion programs open or fetch. The hosts are settings: a one-line
// file in the program folder, so a change of server needs no new program.
#include <string>

namespace nvq::companions {

// The update host: the first line of "nvq-updatehost.txt" in the program folder, else the
// maker's usual host. A trailing "/" is dropped so that paths can be appended, and a bare
// host name ("updates.example.com") is reached over the plain web scheme.
inline constexpr const char* kUpdateHostFile = "nvq-updatehost.txt";
inline constexpr const char* kDefaultUpdateHost = "http://www.norvane.com";
std::string updateHost(const std::string& programFolder);

// The web site the launchers open (the main program's "nvq-website.txt"), without a
// trailing "/".
std::string webSite(const std::string& programFolder);

// The update file list's address on the update host.
std::string updateAddress(const std::string& programFolder);

// Why the update host setting cannot be used (a scheme other than the web's, no host), in
// words for the user; empty when it can. The check must not just fail quietly on it, since
// a failed download is otherwise silent and the check would never run again in earnest.
std::string updateHostProblem(const std::string& programFolder);

}  // namespace nvq::companions
