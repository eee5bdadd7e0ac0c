/*
 * Checks the plain functions behind the satellite dialogs: colour choices and their stored form,
 * web addresses, the order site setting and the texts of the about box. No window is opened;
 * values go in as arguments and the results are compared directly, mostly as whole strings, so a
 * changed space or line end is enough to fail a test. The order site test also writes a setting
 * file, in a scratch folder of its own.
 */
#include "mainscreen/satellitedialogs.h"

#include <gtest/gtest.h>

#include "../support/scratch.h"

using namespace nvq;
using nvq::testing::ScratchFolder;
using nvq::testing::writeFile;

namespace {

TEST(ColourChoices, StoreTheirValuesAsTheColourFileHasAlwaysHeldThem) {
  const auto& c = colourChoices();
  // Four choices are stored as hexadecimal text and the last as a number, which is why its line in
  // the file has a space on either side.
  const std::pair<const char*, const char*> expected[] = {{"White", "&H80000005"},
                                                          {"Alice Blue", "&H00FFF0F8"},
                                                          {"Honeydew", "&H00F0F0FF"},
                                                          {"Seashell", "&H00EEFFF5"},
                                                          {"Lemon Chiffon", " 14745599 "}};
  // The loop runs over the choices themselves, so the table above needs a row for each of them, in
  // the same order.
  for (std::size_t i = 0; i < c.size(); ++i) {
    EXPECT_EQ(c[i].caption, std::string(expected[i].first));
    EXPECT_EQ(colourFileLine(c[i].stored), expected[i].second) << c[i].caption;
  }
  EXPECT_TRUE(c[4].stored.isNumber());
  EXPECT_EQ(colourValue(c[0].stored), 0x80000005u);
  EXPECT_EQ(colourValue(c[3].stored), 0x00EEFFF5u);  // red F5, green FF, blue EE
  EXPECT_EQ(colourValue(c[4].stored), 0x00E0FFFFu);  // 14745599: red and green FF, blue E0
  // Text that is no number and a negative number both give no colour at all, rather than some
  // default colour.
  EXPECT_FALSE(colourValue(Variant("lavender")));
  EXPECT_FALSE(colourValue(Variant(-1)));
}

TEST(OrderStatusAddress, KeepsWhatWasTypedInsideOneQueryValue) {
  // Escaping goes byte by byte: é is the two UTF-8 bytes C3 A9 and becomes %C3%A9. Left as typed,
  // the & in "a b&c=d" would start a second query value and the # in "x#y" would cut the address
  // short.
  const std::pair<const char*, const char*> cases[] = {
      {"", "https://s.example/cgi-bin/2007status?email="},
      {"info@firm.com", "https://s.example/cgi-bin/2007status?email=info%40firm.com"},
      {"a b&c=d", "https://s.example/cgi-bin/2007status?email=a%20b%26c%3Dd"},
      {"x#y?z/%", "https://s.example/cgi-bin/2007status?email=x%23y%3Fz%2F%25"},
      {"Ab-9._~", "https://s.example/cgi-bin/2007status?email=Ab-9._~"},
      {"\xC3\xA9\"'", "https://s.example/cgi-bin/2007status?email=%C3%A9%22%27"},
  };
  for (const auto& [typed, address] : cases) EXPECT_EQ(orderStatusAddress("https://s.example", typed), address);
  // A closing slash on the site must not lead to a double slash before cgi-bin.
  EXPECT_EQ(orderStatusAddress("https://s.example/", "a"), "https://s.example/cgi-bin/2007status?email=a");
}

TEST(WebAddresses, LegalFormsPageAndHostName) {
  EXPECT_EQ(legalFormsAddress("http://www.norvane.com"), "http://www.norvane.com/forms/");
  EXPECT_EQ(legalFormsAddress("http://www.norvane.com/"), "http://www.norvane.com/forms/");
  EXPECT_EQ(siteHostName("http://www.norvane.com"), "www.norvane.com");
  // Scheme, user, port, path and query all fall away; the next case shows that the scheme may also
  // be absent.
  EXPECT_EQ(siteHostName("https://user@shop.example:8443/path?q=1"), "shop.example");
  EXPECT_EQ(siteHostName("www.norvane.com/x"), "www.norvane.com");
}

TEST(OrderSite, IsASettingOfTheProgramFolder) {
  ScratchFolder dir;
  EXPECT_EQ(orderSiteAddress(dir.str()), kDefaultOrderSite);
  // A line of nothing but spaces counts as no setting, the same as a missing file.
  writeFile(dir / kOrderSiteFile, "  \r\n");
  EXPECT_EQ(orderSiteAddress(dir.str()), kDefaultOrderSite);
  // The spaces, the line end and the closing slash are dropped, so paths can be added to the
  // result.
  writeFile(dir / kOrderSiteFile, " https://orders.example/ \r\n");
  EXPECT_EQ(orderSiteAddress(dir.str()), "https://orders.example");
}

TEST(AboutTexts, BuildTheTextBlockAndTheFolderBox) {
  // The program folder goes in with a closing slash and is shown without it. The text block
  // separates its lines with a bare CR, the folder box with CR LF.
  auto t = aboutTexts("Smith & Lee Law", "/home/pat/Clients", "/opt/norvane/", "http://www.norvane.com",
                      std::vector<std::string>{"v1.1 first", "v1.2 second"});
  EXPECT_NE(t.textBlock.find("\r\rSmith & Lee Law\r\rThis program calculates child support according to the "
                              "Child Support Guidelines of the State of Iowa and prepares an affidavit of financial "
                              "status.\r\r"),
            std::string::npos);
  EXPECT_NE(t.textBlock.find("\rhttp://www.norvane.com\r\r\r\r"), std::string::npos);
  EXPECT_EQ(t.textBlock.substr(t.textBlock.size() - 4), "\r\r\r\r");
  EXPECT_EQ(t.folderText,
            "Current file directory:  /home/pat/Clients\r\n"
            "Calculation Directory: /opt/norvane\r\n\r\n"
            "This program was updated on November 29, 2006   3:27pm\r\n\r\n"
            "v1.1 first\r\nv1.2 second\r\n\r\n\r\n");
}

TEST(AboutTexts, WithoutFirmNameTheThirdLineIsEmpty) {
  auto t = aboutTexts("", "/c", "/p/", "http://w", std::vector<std::string>{});
  // Returns line n, counted from 0, by stepping just past the next CR n times. The text must hold
  // at least n of them: a failed find gives npos, and adding 1 to that wraps to 0, the start of
  // the text.
  auto line = [&](int n) {
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) start = t.textBlock.find('\r', start) + 1;
    return t.textBlock.substr(start, t.textBlock.find('\r', start) - start);
  };
  EXPECT_FALSE(line(0).empty());
  EXPECT_EQ(line(1), "");
  EXPECT_EQ(line(2), "");
  EXPECT_EQ(line(3), "");
  // An empty history still closes the box: the build line and four CR LF.
  EXPECT_EQ(t.folderText.substr(t.folderText.find("3:27pm")), "3:27pm\r\n\r\n\r\n\r\n");
}

TEST(AboutTexts, AMissingHistoryStopsBeforeIt) {
  auto t = aboutTexts("Firm", "/c", "/p/", "http://w", std::nullopt);
  // No history differs from an empty one: the text ends after the build line and one blank line,
  // without the closing line ends. The text block likewise ends two CRs after the address instead
  // of four.
  EXPECT_EQ(t.folderText.substr(t.folderText.find("3:27pm")), "3:27pm\r\n\r\n");
  EXPECT_EQ(t.textBlock.substr(t.textBlock.size() - 3), "w\r\r");
}

}  // namespace
