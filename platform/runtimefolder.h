#pragma once
// The user's private runtime folder: the close-signal socket and the instance lock live here.
// It is "norvane2006" inside $XDG_RUNTIME_DIR, or /tmp/norvane2006-<uid> where there is none;
// either way it must be a real folder owned by this user that nobody else may enter.
#include <optional>
#include <string>

namespace nvq::platform {

// The folder with a trailing "/", created (mode 0700) when missing. No value, with the reason
// in *error, when it cannot be made or is not private to this user.
std::optional<std::string> runtimeFolder(std::string* error = nullptr);

// Makes `path` a folder (mode 0700) when it is missing, then checks that it is a folder (not
// a link) owned by this user with no access for group or others.
bool ensurePrivateFolder(const std::string& path, std::string* error = nullptr);

}  // namespace nvq::platform
