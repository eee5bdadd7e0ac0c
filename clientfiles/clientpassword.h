#pragma once
// The password check value of a client file: a salted one-way digest (Argon2id, in
// libsodium's "$argon2id$..." text form) so that a file never holds its password. Files
// written before the digest hold the password as typed on the same line; both are read.
// The password protects opening the file in this program only: the file is not encrypted.
#include <optional>
#include <string>

namespace nvq {

// The check value for a password: the digest text, or no value when it cannot be made
// (out of memory).
std::optional<std::string> passwordCheckValue(const std::string& password);

// What a password line of a client file holds.
enum class PasswordLine {
  None,      // empty or a single blank: the file has no password
  Digest,    // a check value this program wrote
  AsTyped,   // a password stored as typed by older versions
  Damaged,   // begins like a check value but is not a usable one
};
PasswordLine classifyPasswordLine(const std::string& line);

// Whether the entry is the password of that line (Digest or AsTyped; exact, letter case
// counts). An empty entry never matches.
bool passwordMatches(const std::string& line, const std::string& entry);

// Overwrites a password held in memory before the string is let go.
void forgetPassword(std::string& password);

}  // namespace nvq
