#pragma once
// Starting one of the program's own companions and learning, later, whether it did its
// work: for the few places that report the outcome to the user rather than only the start.
#include <functional>
#include <string>

namespace nvq {

// Starts `program` (a path; a ".exe" suffix is dropped) without arguments and without
// waiting. False when it cannot be started; then `ended` is never called. Otherwise
// `ended` runs from the event loop when the program has ended, with true for a normal end
// with status 0.
bool startWatched(const std::string& program, std::function<void(bool succeeded)> ended);

}  // namespace nvq
