#pragma once

#include <exception>

namespace tabulo::platform {

// Runs one operation whose failure the caller absorbs, in one place so that
// no failure is swallowed unseen. Returns whether it succeeded.
template <typename Operation>
bool IgnoringFailure(Operation&& operation) {
  try {
    operation();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace tabulo::platform
