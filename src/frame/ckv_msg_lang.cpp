/*
 * Produces the fallback languages for a message search in a fixed order, skipping any language
 * already proposed or equal to the requested one. The requested language is recorded as tried at
 * construction. Each call to Next advances at least one step, and a step whose proposal is skipped
 * is not revisited.
 */
#include "frame/ckv_msg_lang.h"

#include <algorithm>

#include "platform/locales.h"
#include "platform/thread_locale.h"

namespace tabulo::frame {
namespace {

constexpr std::uint16_t kEnglishUnitedStates = 0x0409;
constexpr std::uint16_t kPrimaryLanguageBits = 0x03FF;
constexpr int kSteps = 5;

}  // namespace

std::uint16_t LanguageOf(std::uint32_t lcid) { return static_cast<std::uint16_t>(lcid & 0xFFFF); }
std::uint16_t ThreadLanguage() { return LanguageOf(platform::ThreadLocale()); }
std::uint16_t UserDefaultLanguage() { return LanguageOf(platform::DefaultLocale()); }
std::uint16_t SystemDefaultLanguage() { return LanguageOf(platform::DefaultLocale()); }

CKVMsgLang::CKVMsgLang(std::uint16_t language) : requested_(language) { tried_[0] = language; }

std::uint16_t CKVMsgLang::Proposal(int step) const {
  switch (step) {
    case 0:
      // The neutral form keeps only the primary-language bits, so 0x0407 becomes 0x0007.
      return static_cast<std::uint16_t>(requested_ & kPrimaryLanguageBits);
    case 1:
      return ThreadLanguage();
    case 2:
      return UserDefaultLanguage();
    case 3:
      return SystemDefaultLanguage();
    default:
      return kEnglishUnitedStates;
  }
}

bool CKVMsgLang::Tried(std::uint16_t language) const {
  // Only the first count_ entries are filled; the zeroes after them are not searched.
  return std::find(tried_.begin(), tried_.begin() + static_cast<std::ptrdiff_t>(count_), language) !=
         tried_.begin() + static_cast<std::ptrdiff_t>(count_);
}

std::optional<std::uint16_t> CKVMsgLang::Next() {
  while (step_ < kSteps) {
    // The step advances before the check, so a duplicate is passed over and never proposed again.
    std::uint16_t proposal = Proposal(step_++);
    if (Tried(proposal)) continue;
    tried_[count_++] = proposal;
    return proposal;
  }
  return std::nullopt;
}

}  // namespace tabulo::frame
