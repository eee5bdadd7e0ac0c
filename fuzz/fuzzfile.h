#pragma once
// Readers that take a path get the fuzz input as a file: one scratch folder per fuzzing
// process, one file in it rewritten for each input, so the file-reading path is fuzzed too.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace nvq::fuzzing {

// In memory where the system offers it: the settings writers flush every file they write.
inline const std::string& scratchFolder() {
  static const std::string folder = [] {
    const char* base = std::getenv("TMPDIR");
    std::string root = base && *base ? base : ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string tmpl = root + "/nvq-fuzz-XXXXXX";
    if (!::mkdtemp(tmpl.data())) __builtin_trap();
    static std::string made = tmpl;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(made, ignored);
    });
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
