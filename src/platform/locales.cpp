/*
 * Maps Windows locale ids to their decimal and grouping separators and turns locale-formatted text
 * into doubles or floats. A fixed table keyed by the low 16 bits of the id supplies the
 * separators, and the default ids are first replaced by DefaultLocale, which reads an environment
 * variable. NumberScanner walks the trimmed text once into a DecimalNumber made of significant
 * digits and a power of ten. DecimalToFloating screens that magnitude for overflow and underflow
 * before it hands a rebuilt "digits e exponent" string to from_chars. ParseLocaleDouble chains the
 * three steps.
 */
#include "platform/locales.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace tabulo::platform {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";            // U+00A0
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";  // U+202F
constexpr std::string_view kRightQuote = "\xE2\x80\x99";          // U+2019

// One row of kLocales; the separators are UTF-8 views into string literals or into the constants
// above.
struct LocaleEntry {
  std::uint16_t language_id;
  std::string_view decimal;
  std::string_view grouping;
};

// The separators Windows itself uses for these locales.
constexpr std::array kLocales{
    LocaleEntry{127, ".", ","},             // invariant
    LocaleEntry{1025, ".", ","},            // ar-SA
    LocaleEntry{1028, ".", ","},            // zh-TW
    LocaleEntry{1029, ",", kNoBreakSpace},  // cs-CZ
    LocaleEntry{1030, ",", "."},            // da-DK
    LocaleEntry{1031, ",", "."},            // de-DE
    LocaleEntry{1032, ",", "."},            // el-GR
    LocaleEntry{1033, ".", ","},            // en-US
    LocaleEntry{1035, ",", kNoBreakSpace},  // fi-FI
    LocaleEntry{1036, ",", kNoBreakSpace},  // fr-FR
    LocaleEntry{1037, ".", ","},            // he-IL
    LocaleEntry{1038, ",", kNoBreakSpace},  // hu-HU
    LocaleEntry{1040, ",", "."},            // it-IT
    LocaleEntry{1041, ".", ","},            // ja-JP
    LocaleEntry{1042, ".", ","},            // ko-KR
    LocaleEntry{1043, ",", "."},            // nl-NL
    LocaleEntry{1044, ",", kNoBreakSpace},  // nb-NO
    LocaleEntry{1045, ",", kNoBreakSpace},  // pl-PL
    LocaleEntry{1046, ",", "."},            // pt-BR
    LocaleEntry{1048, ",", "."},            // ro-RO
    LocaleEntry{1049, ",", kNoBreakSpace},  // ru-RU
    LocaleEntry{1053, ",", kNoBreakSpace},  // sv-SE
    LocaleEntry{1055, ",", "."},            // tr-TR
    LocaleEntry{1058, ",", kNoBreakSpace},  // uk-UA
    LocaleEntry{2052, ".", ","},            // zh-CN
    LocaleEntry{2055, ".", "'"},            // de-CH
    LocaleEntry{2057, ".", ","},            // en-GB
    LocaleEntry{2058, ".", ","},            // es-MX
    LocaleEntry{2067, ",", "."},            // nl-BE
    LocaleEntry{2070, ",", kNoBreakSpace},  // pt-PT
    LocaleEntry{3081, ".", ","},            // en-AU
    LocaleEntry{3082, ",", "."},            // es-ES
    LocaleEntry{3084, ",", kNoBreakSpace},  // fr-CA
    LocaleEntry{4105, ".", ","},            // en-CA
    LocaleEntry{5129, ".", ","},            // en-NZ
    LocaleEntry{6153, ".", ","},            // en-IE
};

constexpr std::uint32_t kNeutralLocale = 0;
constexpr std::uint32_t kUserDefaultLocale = 1024;
constexpr std::uint32_t kSystemDefaultLocale = 2048;
constexpr std::uint32_t kEnglishUnitedStates = 1033;

// None of these three ids is a row of kLocales, so LocaleNumberFormat swaps them for DefaultLocale
// before it looks anything up.
bool IsDefaultLocale(std::uint32_t lcid) {
  return lcid == kNeutralLocale || lcid == kUserDefaultLocale || lcid == kSystemDefaultLocale;
}

const LocaleEntry* FindLocale(std::uint32_t lcid) {
  // Bits 16-19 choose a sort order; anything above them is not a locale id.
  if ((lcid >> 20) != 0) return nullptr;
  // Example: 0x10407 passes the check above and reads as 1031 (de-DE), so a sort order leaves the
  // separators unchanged.
  const auto language_id = static_cast<std::uint16_t>(lcid & 0xFFFFu);
  for (const LocaleEntry& entry : kLocales) {
    if (entry.language_id == language_id) return &entry;
  }
  return nullptr;
}

}  // namespace

std::uint32_t DefaultLocale() {
  const char* configured = std::getenv("TABULO_DEFAULT_LCID");
  // An unset variable, text with anything but decimal digits (such as "1031x"), a default id or an
  // id missing from the table all fall back to 1033, so the result is always an id that FindLocale
  // finds.
  if (configured == nullptr) return kEnglishUnitedStates;
  std::string_view text(configured);
  std::uint32_t lcid = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), lcid);
  if (error != std::errc() || end != text.data() + text.size()) return kEnglishUnitedStates;
  if (IsDefaultLocale(lcid) || FindLocale(lcid) == nullptr) return kEnglishUnitedStates;
  return lcid;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The spellings that count as the locale's grouping separator: typed text
// often has a plain space or apostrophe where the locale writes a
// typographic one, and the reverse.
std::vector<std::string_view> GroupingSpellings(std::string_view grouping) {
  // Any of the three spaces in the locale accepts all three spellings, and either apostrophe
  // accepts both.
  if (grouping == " " || grouping == kNoBreakSpace || grouping == kNarrowNoBreakSpace) {
    return {" ", kNoBreakSpace, kNarrowNoBreakSpace};
  }
  if (grouping == "'" || grouping == kRightQuote) return {"'", kRightQuote};
  // An empty grouping yields no spellings, so AcceptGrouping never matches.
  if (grouping.empty()) return {};
  return {grouping};
}

// Walks the text once, left to right.
class NumberScanner {
 public:
  NumberScanner(std::string_view text, const NumberFormat& format)
      : text_(text), decimal_(format.decimal), grouping_(GroupingSpellings(format.grouping)) {}

  std::optional<DecimalNumber> Scan() {
    TrimBlanks();
    // The sign must come right after the trimmed blanks: in "- 5" the space stops the mantissa and
    // the text is rejected.
    if (Accept("-")) {
      number_.negative = true;
    } else {
      Accept("+");
    }
    // At least one mantissa digit, a well-formed exponent if one is present, and no text left over
    // are all required, so "12abc", "1e" and "." give nullopt.
    if (!ScanMantissa() || !ScanExponent() || pos_ != text_.size()) return std::nullopt;
    Normalise();
    return std::move(number_);
  }

 private:
  void TrimBlanks() {
    while (!text_.empty() && IsBlank(text_.front())) text_.remove_prefix(1);
    while (!text_.empty() && IsBlank(text_.back())) text_.remove_suffix(1);
  }

  bool Accept(std::string_view token) {
    // An empty token never matches, so an empty decimal separator leaves no way to write a
    // fraction.
    if (token.empty() || text_.substr(pos_).substr(0, token.size()) != token) return false;
    pos_ += token.size();
    return true;
  }

  bool DigitAt(std::size_t pos) const { return pos < text_.size() && IsDigit(text_[pos]); }

  // A grouping separator counts only between two digits of the integer part.
  bool AcceptGrouping() {
    // Needing a digit on both sides rejects leading, trailing and doubled separators. Group sizes
    // are not checked, so in en-US "1,2,3" reads as 123.
    if (pos_ == 0 || !IsDigit(text_[pos_ - 1])) return false;
    for (std::string_view spelling : grouping_) {
      if (text_.substr(pos_).starts_with(spelling) && DigitAt(pos_ + spelling.size())) {
        pos_ += spelling.size();
        return true;
      }
    }
    return false;
  }

  bool ScanMantissa() {
    bool any_digit = false;
    bool in_fraction = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (IsDigit(c)) {
        any_digit = true;
        if (in_fraction) --number_.exponent;
        // Leading zeros are dropped and each fraction digit lowers the exponent. For "0.05" both
        // zeros are skipped, the exponent falls to -2 and digits becomes "5".
        if (c != '0' || !number_.digits.empty()) number_.digits.push_back(c);
        ++pos_;
      } else if (!in_fraction && AcceptGrouping()) {
        continue;
      } else if (!in_fraction && Accept(decimal_)) {
        in_fraction = true;
      } else {
        break;
      }
    }
    return any_digit;
  }

  bool ScanExponent() {
    if (pos_ == text_.size() || (text_[pos_] != 'e' && text_[pos_] != 'E')) return true;
    ++pos_;
    bool negative = false;
    if (Accept("-")) {
      negative = true;
    } else {
      Accept("+");
    }
    if (!DigitAt(pos_)) return false;
    // Saturates: any exponent this large already overflows or vanishes.
    constexpr std::int64_t kLimit = 1'000'000'000;
    std::int64_t value = 0;
    while (DigitAt(pos_)) {
      // The clamp keeps value * 10 far from the int64 limit however many digits follow.
      value = std::min(kLimit, value * 10 + (text_[pos_] - '0'));
      ++pos_;
    }
    number_.exponent += negative ? -value : value;
    return true;
  }

  void Normalise() {
    while (!number_.digits.empty() && number_.digits.back() == '0') {
      number_.digits.pop_back();
      // "1200" arrives as digits "1200" with exponent 0 and leaves as "12" with exponent 2, so
      // digits never ends in zero.
      ++number_.exponent;
    }
    // Any zero, such as "0e5" or "-0.00", ends with exponent 0. The sign is kept, so
    // DecimalToFloating returns negative zero for it.
    if (number_.digits.empty()) number_.exponent = 0;
  }

  std::string_view text_;
  std::string_view decimal_;
  std::vector<std::string_view> grouping_;
  std::size_t pos_ = 0;
  DecimalNumber number_;
};

template <typename Floating>
HRESULT DecimalToFloating(const DecimalNumber& number, Floating& out) {
  const Floating sign = number.negative ? Floating(-1) : Floating(1);
  if (number.IsZero()) {
    out = sign * Floating(0);
    return S_OK;
  }
  // The power of ten of the leading digit decides overflow and underflow
  // before the digits reach the library parser.
  const std::int64_t magnitude = static_cast<std::int64_t>(number.digits.size()) + number.exponent;
  // The magnitude is the power of ten just above the leading digit: "12" with exponent 2 is 1200,
  // magnitude 4. For double, a magnitude above 309 (308 + 1) is an overflow, and one below -324
  // (-307 - 15 - 2) becomes zero.
  if (magnitude > std::numeric_limits<Floating>::max_exponent10 + 1) return DISP_E_OVERFLOW;
  if (magnitude <
      std::numeric_limits<Floating>::min_exponent10 - std::numeric_limits<Floating>::digits10 - 2) {
    out = sign * Floating(0);
    return S_OK;
  }
  const std::string text = number.digits + "e" + std::to_string(number.exponent);
  Floating value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Values near the edges that pass the screening can still fall out of range. Only the large side
  // is an error; a small one becomes a signed zero.
  if (error == std::errc::result_out_of_range) {
    if (magnitude > 0) return DISP_E_OVERFLOW;
    value = Floating(0);
  } else if (error != std::errc() || end != text.data() + text.size()) {
    return DISP_E_TYPEMISMATCH;
  }
  if (value > std::numeric_limits<Floating>::max()) return DISP_E_OVERFLOW;
  out = sign * value;
  return S_OK;
}

}  // namespace

std::optional<NumberFormat> LocaleNumberFormat(std::uint32_t lcid) {
  if (IsDefaultLocale(lcid)) lcid = DefaultLocale();
  const LocaleEntry* entry = FindLocale(lcid);
  if (entry == nullptr) return std::nullopt;
  // The separators are copied into owning strings, so the result does not refer to the table.
  return NumberFormat{std::string(entry->decimal), std::string(entry->grouping)};
}

std::optional<DecimalNumber> ParseDecimalNumber(std::string_view text, const NumberFormat& format) {
  return NumberScanner(text, format).Scan();
}

HRESULT DecimalToDouble(const DecimalNumber& number, double& out) { return DecimalToFloating(number, out); }

HRESULT DecimalToFloat(const DecimalNumber& number, float& out) { return DecimalToFloating(number, out); }

HRESULT ParseLocaleDouble(std::string_view text, std::uint32_t lcid, double& out) {
  const std::optional<NumberFormat> format = LocaleNumberFormat(lcid);
  if (!format) return E_INVALIDARG;
  const std::optional<DecimalNumber> number = ParseDecimalNumber(text, *format);
  if (!number) return DISP_E_TYPEMISMATCH;
  return DecimalToDouble(*number, out);
}

}  // namespace tabulo::platform
