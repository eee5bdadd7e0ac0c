#pragma once
// Readers that take a path get the fuzz input as a file: one scratch folder per fuzzing
// process, one file in it rewritten for each input, so the file-reading path is fuzzed too.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace nvq::fuzzing {

inline const std::string& scratchFolder() {
  static const std::string folder = [] {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/nvq-fuzz-XXXXXX";
    if (!::mkdtemp(tmpl.data())) __builtin_trap();
    return tmpl + "/";
  }();
  return folder;
}

// Writes the input under `name` in the scratch folder and returns its path.
inline std::string inputFile(const std::string& name, std::string_view bytes) {
  std::string path = scratchFolder() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) __builtin_trap();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) __builtin_trap();
  std::fclose(f);
  return path;
}

// The first byte of the input as a small number, and the rest.
inline std::string_view takeByte(std::string_view& bytes, unsigned& value) {
  value = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
  if (!bytes.empty()) bytes.remove_prefix(1);
  return bytes;
}

}  // namespace nvq::fuzzing
