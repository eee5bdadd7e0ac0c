#include "platform/webaddress.h"

#include <gtest/gtest.h>

#include "support/fakeplatform.h"
#include "support/scratch.h"

using namespace nvq::platform;
using nvq::testing::FakeProgramStarter;
using nvq::testing::ScopedEnv;
using nvq::testing::ScratchFolder;
using nvq::testing::writeScript;

namespace {

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHost) {
  struct Case {
    std::string address;
    bool accepted;
  } cases[] = {
      {"http://www.example.com", true},
      {"https://www.example.com/forms/", true},
      {"HTTPS://www.example.com/cgi-bin/2007status?email=ann%40example.com", true},
      {"http://www.example.com:8080/documents/guidelines.pdf", true},
      {"https://user@www.example.com/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/", false},
      {"mailto:ann@example.com", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"http:/example.com", false},
      {"http://", false},
      {"https:///etc/passwd", false},
      {"http://:80/", false},
      {"http://user@/", false},
      {"http://example.com/a b", false},
      {"http://example.com/\nfile:///etc/passwd", false},
      {" http://example.com", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isWebAddress(c.address), c.accepted) << c.address;
}

TEST(WebAddress, AcceptedAddressGoesToTheDesktopOpenerAlone) {
  ScratchFolder dir;
  writeScript(dir / "xdg-open", "");
  ScopedEnv path("PATH", dir.str());
  FakeProgramStarter starter;
  const std::string address = "https://www.example.com/cgi-bin/2007status?email=a%40b.com";
  EXPECT_TRUE(openWebAddress(address, starter).opened);
  ASSERT_EQ(starter.calls().size(), 1u);
  EXPECT_EQ(starter.calls()[0].program, dir / "xdg-open");
  // The whole address goes over as one argument with its query and percent escapes unchanged.
  EXPECT_EQ(starter.calls()[0].arguments, std::vector<std::string>{address});

  // From here the opener is found but fails to start, so the message has to name it.
  starter.fail(dir / "xdg-open");
  auto failed = openWebAddress(address, starter);
  EXPECT_FALSE(failed.opened);
  EXPECT_NE(failed.message.find("xdg-open"), std::string::npos);
}

TEST(WebAddress, RefusedAddressStartsNothingAndSaysWhy) {
  FakeProgramStarter starter;
  auto r = openWebAddress("file:///etc/passwd\nmore", starter);
  EXPECT_FALSE(r.opened);
  EXPECT_TRUE(starter.calls().empty());
  EXPECT_NE(r.message.find("http://"), std::string::npos);
  // The line feed is shown as a question mark, so a refused address cannot add lines of its own to
  // the message.
  EXPECT_NE(r.message.find("file:///etc/passwd?more"), std::string::npos) << r.message;
}

}  // namespace
