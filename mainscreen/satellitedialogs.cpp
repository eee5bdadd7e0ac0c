/*
 * Computes the colours, web addresses and About texts that the small dialogs show or store, with
 * no window involved. The functions keep no state that changes. Two of them also read an optional
 * file in the program folder and fall back on built-in text when it gives nothing. Addresses are
 * joined by dropping the site's trailing slashes before a fixed path is added, so a site may be
 * given with or without one.
 */
#include "mainscreen/satellitedialogs.h"

#include "common/settingsfiles.h"
#include "common/textfile.h"

#include <cctype>

#include "common/format.h"
#include "common/settingsfiles.h"

namespace nvq {

namespace {

std::string trimmed(std::string s) {
  const char* blanks = " \t\r\n";
  auto first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  auto last = s.find_last_not_of(blanks);
  return s.substr(first, last - first + 1);
}

// A lone "/" is kept, so the root folder does not turn into an empty name.
std::string withoutTrailingSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

const std::array<ColourChoice, 5>& colourChoices() {
  // Built on the first call and shared after that. The configuration dialog uses a radio button's
  // index as the index here, so the order and the count must match its buttons.
  static const std::array<ColourChoice, 5> choices{{
      {"White", Variant("&H80000005")},
      {"Alice Blue", Variant("&H00FFF0F8")},
      {"Honeydew", Variant("&H00F0F0FF")},
      {"Seashell", Variant("&H00EEFFF5")},
      {"Lemon Chiffon", Variant(14745599)},
  }};
  return choices;
}

std::optional<std::uint32_t> colourValue(const Variant& cc) {
  if (cc.isNumber()) {
    double v = cc.num();
    // The range is tested before the cast, because converting an out-of-range double to an
    // unsigned integer is undefined. The round trip then rejects fractions: 1.5 casts to 1, which
    // differs, so there is no value.
    if (v < 0 || v > 4294967295.0 || v != static_cast<double>(static_cast<std::uint32_t>(v))) return std::nullopt;
    return static_cast<std::uint32_t>(v);
  }
  return parseColourValue(cc.str());
}

std::string colourFileLine(const Variant& cc) { return cc.isNumber() ? printForm(cc.num()) : cc.str(); }

std::string orderSiteAddress(const std::string& programFolder) {
  auto line = readFirstLine(inFolder(programFolder, kOrderSiteFile));
  std::string site = line ? trimmed(*line) : std::string();
  return site.empty() ? kDefaultOrderSite : withoutTrailingSlash(site);
}

std::string percentEncodeQueryValue(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    // isalnum follows the locale, so the 0x80 test keeps accented letters out; each byte of a
    // UTF-8 sequence is escaped by itself.
    if (std::isalnum(c) && c < 0x80) {
      out += ch;
    } else if (c == '-' || c == '.' || c == '_' || c == '~') {
      out += ch;
    } else {
      out += '%';
      // High four bits first, then the low four: "+" is 0x2B, so "a+b" becomes "a%2Bb".
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string orderStatusAddress(const std::string& secureSite, const std::string& email) {
  return withoutTrailingSlash(secureSite) + "/cgi-bin/2007status?email=" + percentEncodeQueryValue(email);
}

std::string legalFormsAddress(const std::string& site) { return withoutTrailingSlash(site) + "/forms/"; }

// The order of the cuts matters. "ann:pw@host:8080/a" loses its path, then everything up to the
// "@", then the port, leaving "host"; cutting at the colon first would leave "ann".
std::string siteHostName(const std::string& address) {
  std::string rest = address;
  if (auto scheme = rest.find("://"); scheme != std::string::npos) rest = rest.substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  return rest.substr(0, rest.find(':'));
}

AboutTexts aboutTexts(const std::string& firmname, const std::string& clientFolder,
                      const std::string& programFolder, const std::string& siteAddress,
                      const std::optional<std::vector<std::string>>& history) {
  const std::string cr = "\r", crlf = "\r\n";
  AboutTexts t;
  t.textBlock = "Norvane 2006 - Iowa Child Support, by Drussel & Karvey Publishing" + cr + cr + firmname + cr + cr +
                "This program calculates child support according to the Child Support Guidelines of the State "
                "of Iowa and prepares an affidavit of financial status." +
                cr + cr;
  // The publisher's contact lines (street, city, telephone, fax, e-mail) are kept by the
  // installation in "nvq-publisher.txt", one per line; without the file only the
  // publisher's name and web site show, never an address that may be wrong.
  std::vector<std::string> contact = {"Drussel & Karvey Publishing"};
  if (auto lines = readTextLines(inFolder(programFolder, kPublisherFile))) {
    for (const auto& line : *lines)
      if (!line.empty()) contact.push_back(line);
  }
  for (const auto& line : contact) t.textBlock += line + cr;
  t.textBlock += siteAddress + cr + cr;

  // The folders as they are named: on Linux a name's case is part of it, so capitals (the
  // Windows program's way) would name folders that do not exist.
  t.folderText = "Current file directory:  " + clientFolder + crlf + "Calculation Directory: " +
                 withoutTrailingSlash(programFolder) + crlf + crlf +
                 "This program was updated on November 29, 2006   3:27pm" + crlf + crlf;
  // Without a history both texts are already complete here, so the closing blank lines are added
  // only after a history.
  if (!history) return t;
  for (const auto& line : *history) t.folderText += line + crlf;
  t.folderText += crlf + crlf;
  t.textBlock += cr + cr;
  return t;
}

}  // namespace nvq
