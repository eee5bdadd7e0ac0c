#pragma once
// The typing and leaving rules of the overrides page and the additional tax credits page:
// which keys an amount box takes, how a box's text looks once it is left, and how a typed
// school district is completed. The windows apply them; the calculation reads the texts.
#include <string>
#include <string_view>

namespace nvq {

// The school-district surtax list in the program folder, one district per line.
inline constexpr const char* kSurtaxListFile = "nvqsrtx.txt";
// The district text that means no district once its blanks are trimmed.
inline constexpr const char* kNoneSelected = "(none selected)";

// Whether the whole text is a number: blanks around it, an optional sign, digits with at
// most one point and at least one digit.
bool isNumericText(std::string_view text);

// What a left amount box shows: "###0.00" for a number; an empty box or a text that is no
// number stays as it is.
std::string leftAmountText(const std::string& text);

// A character typed into an override box: digits, one point and Backspace ('\b') pass.
bool overrideKeyAccepted(char key, std::string_view text);

// A character typed into a credit amount box: as for an override, but without a point at
// most 8 digits go in, so the box's limit of 10 leaves room for the cents.
bool creditAmountKeyAccepted(char key, std::string_view text);

// A district as it stands once the credits page is left: blanks trimmed, and a "%" added
// to anything but "(none selected)", so a typed 5 becomes a 5 % surtax. Empty stays empty.
std::string normalisedSchoolDistrict(const std::string& text);

}  // namespace nvq
