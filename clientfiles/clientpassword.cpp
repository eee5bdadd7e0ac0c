#include "clientfiles/clientpassword.h"

#include <sodium.h>

#include <cstdlib>
#include <mutex>
#include <string_view>

namespace nvq {

namespace {

constexpr std::string_view kDigestPrefix = "$argon2id$";

bool sodiumReady() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = sodium_init() >= 0; });
  return ready;
}

// Reads the number after "key=" in the parameter list of a digest.
bool parameter(std::string_view params, std::string_view key, unsigned long long& out) {
  std::size_t at = params.find(key);
  if (at == std::string_view::npos) return false;
  at += key.size();
  std::size_t end = at;
  while (end < params.size() && params[end] >= '0' && params[end] <= '9') ++end;
  if (end == at || end - at > 12) return false;
  out = std::strtoull(std::string(params.substr(at, end - at)).c_str(), nullptr, 10);
  return true;
}

// The digest names the cost of its own check. A file is outside input, so a check value
// asking for more than this program would ever write is refused instead of run: it could
// otherwise hold the program for minutes or take all memory.
bool costIsReasonable(std::string_view digest) {
  // $argon2id$v=19$m=65536,t=2,p=1$salt$hash
  std::size_t paramsStart = digest.find("$m=");
  if (paramsStart == std::string_view::npos) return false;
  std::string_view params = digest.substr(paramsStart + 1);
  params = params.substr(0, params.find('$'));
  unsigned long long m = 0, t = 0, p = 0;
  if (!parameter(params, "m=", m) || !parameter(params, "t=", t) || !parameter(params, "p=", p))
    return false;
  unsigned long long maxKiB = crypto_pwhash_MEMLIMIT_MODERATE / 1024;
  return m >= 8 && m <= maxKiB && t >= 1 && t <= crypto_pwhash_OPSLIMIT_MODERATE && p == 1;
}

}  // namespace

std::optional<std::string> passwordCheckValue(const std::string& password) {
  if (!sodiumReady()) return std::nullopt;
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return std::nullopt;
  return std::string(out);
}

PasswordLine classifyPasswordLine(const std::string& line) {
  if (line.empty() || line == " ") return PasswordLine::None;
  if (line.compare(0, kDigestPrefix.size(), kDigestPrefix) != 0) return PasswordLine::AsTyped;
  if (line.size() >= crypto_pwhash_STRBYTES || !costIsReasonable(line)) return PasswordLine::Damaged;
  return PasswordLine::Digest;
}

bool passwordMatches(const std::string& line, const std::string& entry) {
  if (entry.empty()) return false;
  switch (classifyPasswordLine(line)) {
    case PasswordLine::Digest:
      return sodiumReady() && crypto_pwhash_str_verify(line.c_str(), entry.data(), entry.size()) == 0;
    case PasswordLine::AsTyped:
      return line.size() == entry.size() && sodium_memcmp(line.data(), entry.data(), line.size()) == 0;
    default:
      return false;
  }
}

void forgetPassword(std::string& password) {
  if (!password.empty()) sodium_memzero(password.data(), password.size());
  password.clear();
}

}  // namespace nvq
