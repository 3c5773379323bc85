#pragma once

#include <cstdint>

namespace tabulo::platform {

// The calling thread's locale id, as the platform keeps one per thread:
// the default locale until the thread sets another. Setting the system or
// user default (2048, 1024) sets the locale that stands for them.
std::uint32_t ThreadLocale();
void SetThreadLocale(std::uint32_t lcid);

// Sets the thread's locale for a scope and restores the previous one on
// every way out.
class ScopedThreadLocale {
 public:
  explicit ScopedThreadLocale(std::uint32_t lcid) : previous_(ThreadLocale()) { SetThreadLocale(lcid); }
  ScopedThreadLocale(const ScopedThreadLocale&) = delete;
  ScopedThreadLocale& operator=(const ScopedThreadLocale&) = delete;
  ~ScopedThreadLocale() { SetThreadLocale(previous_); }

 private:
  std::uint32_t previous_;
};

}  // namespace tabulo::platform
