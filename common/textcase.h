#pragma once
// Upper case as the documents print names and places: ASCII and the letters of
// Windows-1252 (so "José" prints "JOSÉ"); every other character stays as it is.
#include <string>
#include <string_view>

namespace nvq {

std::string upperCase(std::string_view utf8);

// Lower case of the plain letters, as file names, suffixes and keywords are compared with
// any letter case; every other byte stays as it is.
std::string asciiLowerCase(std::string s);

}  // namespace nvq
