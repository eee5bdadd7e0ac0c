#pragma once
// How a document build stops part-way: a step that cannot go on throws BuildFailure with
// the error number its message shows. Every builder catches whatever ends its build in one
// catch (...) and reports currentBuildError() with the stage it had reached, so a file
// error, a lack of memory and a fault all take the same path to the message.
#include <exception>
#include <new>

namespace nvq {

struct BuildFailure {
  int error;
};

// Error numbers for failures that are not file errors: out of memory, and anything else
// the build did not expect.
inline constexpr int kOutOfMemoryError = 7;
inline constexpr int kInternalBuildError = 51;

// The error number of the exception being handled (call inside a catch (...) block).
inline int currentBuildError() {
  try {
    throw;
  } catch (const BuildFailure& failure) {
    return failure.error;
  } catch (const std::bad_alloc&) {
    return kOutOfMemoryError;
  } catch (...) {
    return kInternalBuildError;
  }
}

}  // namespace nvq
