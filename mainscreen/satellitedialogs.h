#pragma once
// What the small windows around the main screen compute without a window: the colour
// choices of the configuration dialog, the web addresses of the online services and the
// order page, and the texts of the About box.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/variant.h"

namespace nvq {

// ---- colours of the custodial-parent areas ------------------------------------------------
struct ColourChoice {
  const char* caption;
  // What the choice puts into `cc`: the "&H" text, or for Lemon Chiffon the plain number
  // it has always been stored as.
  Variant stored;
};
// "White", "Alice Blue", "Honeydew", "Seashell", "Lemon Chiffon", in the dialog's order.
const std::array<ColourChoice, 5>& colourChoices();
// The colour of `cc` as a Windows colour value; no value when it reads as none.
std::optional<std::uint32_t> colourValue(const Variant& cc);
// The line of the colour file: a number in print form (" 14745599 "), a text unchanged.
std::string colourFileLine(const Variant& cc);

// ---- web addresses ---------------------------------------------------------------------------
// The secure site that answers order-status questions: the first line of "nvq-ordersite.txt"
// in the program folder, else the maker's usual secure address.
inline constexpr const char* kOrderSiteFile = "nvq-ordersite.txt";
inline constexpr const char* kDefaultOrderSite = "https://www.norvane.com";
std::string orderSiteAddress(const std::string& programFolder);

// Every byte but the unreserved characters (letters, digits, "-", ".", "_", "~") as %XX, so
// that whatever was typed stays one query value of one address.
std::string percentEncodeQueryValue(std::string_view text);
// site + "/cgi-bin/2007status?email=" + the encoded address.
std::string orderStatusAddress(const std::string& secureSite, const std::string& email);
// site + "/forms/"; a trailing "/" of the site is not doubled.
std::string legalFormsAddress(const std::string& site);
// "http://www.norvane.com/x" -> "www.norvane.com" (no scheme, user, port or path).
std::string siteHostName(const std::string& address);

// ---- the About box -----------------------------------------------------------------------------
struct AboutTexts {
  std::string textBlock;   // lines separated by CR
  std::string folderText;  // lines separated by CR LF
};
// `programFolder` as the program knows it (a trailing "/" is dropped for the display);
// `history` the lines of "nvqhistory.txt", no value when it could not be read (the texts
// then stop before the history, as the box always showed them).
AboutTexts aboutTexts(const std::string& firmname, const std::string& clientFolder,
                      const std::string& programFolder, const std::string& siteAddress,
                      const std::optional<std::vector<std::string>>& history);

}  // namespace nvq
