/*
 * Keeps a per-thread locale id in a thread_local that stays empty, and reads as DefaultLocale(),
 * until the thread sets one.
 */
#include "platform/thread_locale.h"

#include <optional>

#include "platform/locales.h"

namespace tabulo::platform {
namespace {

constexpr std::uint32_t kSystemDefault = 2048;
constexpr std::uint32_t kUserDefault = 1024;

thread_local std::optional<std::uint32_t> current_locale;

}  // namespace

std::uint32_t ThreadLocale() { return current_locale.value_or(DefaultLocale()); }

void SetThreadLocale(std::uint32_t lcid) {
  // The default ids are resolved at this call, so what is stored is DefaultLocale()'s result at
  // this moment.
  current_locale = lcid == kSystemDefault || lcid == kUserDefault ? DefaultLocale() : lcid;
}

}  // namespace tabulo::platform
