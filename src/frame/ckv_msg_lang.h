#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tabulo::frame {

// The languages a message is looked for in after the requested one: its
// neutral form, the thread's language, the user's and the system's default
// language, then US English; each at most once, so at most six in all.
class CKVMsgLang {
 public:
  explicit CKVMsgLang(std::uint16_t language);

  // The next language to try; nullopt once the search is exhausted.
  std::optional<std::uint16_t> Next();

 private:
  std::uint16_t Proposal(int step) const;
  bool Tried(std::uint16_t language) const;

  std::uint16_t requested_;
  std::array<std::uint16_t, 6> tried_{};
  std::size_t count_ = 1;
  int step_ = 0;
};

// The language part of a locale id.
std::uint16_t LanguageOf(std::uint32_t lcid);
std::uint16_t ThreadLanguage();
std::uint16_t UserDefaultLanguage();
std::uint16_t SystemDefaultLanguage();

}  // namespace tabulo::frame
