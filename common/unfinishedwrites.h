#pragma once
// The hidden file a write fills before it takes the file's name (".case.nvq.Ab3dE9xZ"
// beside "case.nvq"), and the removal of those that a killed write left behind. Each holds
// a whole case or a setting, so none may stay; but a write of another running copy is
// never disturbed: a write holds its hidden file locked, and only files unchanged for a
// good while and held by no one are taken for left-overs.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nvq {

// No write takes nearly this long; a hidden file unchanged for longer, and not locked, was
// left by a write that was killed.
inline constexpr std::chrono::minutes kUnfinishedWriteAge{15};

// The random tail of the hidden name, after the stem and a dot.
inline constexpr std::size_t kUnfinishedWriteTail = 8;

// The part of the hidden name that names the file: the file's own name, shortened where
// the hidden name would pass the folder's limit on names (`nameMax` bytes) — cut at a
// character boundary, its extension kept, so a long client-file name can still be saved
// and its left-overs are still known as a client file's.
std::string unfinishedWriteStem(const std::string& fileName, std::size_t nameMax);

// The longest file name the folder takes (255 where the system does not say).
std::size_t longestNameIn(const std::string& folder);

// The stem of a hidden name "." + stem + "." + eight letters or digits; no value for any
// other name.
std::optional<std::string> stemOfUnfinishedWrite(std::string_view name);

// Removes the left-overs in `folder` whose stem `wanted` accepts (every one when empty):
// regular files of the user's own with no other name, unchanged for `age`, that no write
// holds locked. Returns how many were removed.
int removeUnfinishedWrites(const std::string& folder,
                           const std::function<bool(const std::string& stem)>& wanted = {},
                           std::chrono::seconds age = kUnfinishedWriteAge);

// The same for the hidden files of one file, as its next write does.
int removeUnfinishedWritesOf(const std::string& path, std::chrono::seconds age = kUnfinishedWriteAge);

}  // namespace nvq
