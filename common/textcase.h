#pragma once
// Upper case as the documents print names and places: every letter that has a capital
// ("Łucja Żółć" prints "ŁUCJA ŻÓŁĆ"), one character for one; signs, digits and letters
// without a capital stay as they are.
#include <string>
#include <string_view>

namespace nvq {

std::string upperCase(std::string_view utf8);

// Lower case of the plain letters, as file names, suffixes and keywords are compared with
// any letter case; every other byte stays as it is.
std::string asciiLowerCase(std::string s);

}  // namespace nvq
