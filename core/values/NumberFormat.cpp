// The number-format mask language of zel::Number::Format: '#' and '0'
// placeholders, '.', grouping and scaling commas, quoted literals.
#include <string>
#include <string_view>

#include "core/values/Number.h"

namespace zel {

namespace {

bool IsQuote(char c) { return c == '\'' || c == '"'; }

// What the first pass learns from the mask outside its literals.
struct MaskLayout {
  int integerPlaceholders = 0;
  int fractionPlaceholders = 0;
  int minIntegerDigits = 0;   // from the first integer '0' on
  int minFractionDigits = 0;  // up to the last fraction '0'
  int scalingCommas = 0;      // commas after the last placeholder
  bool grouping = false;
};

MaskLayout ReadLayout(std::string_view mask) {
  MaskLayout layout;
  bool afterPoint = false;
  bool integerZeroSeen = false;
  int pendingCommas = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    if (IsQuote(c)) {
      // Skip to the next unpaired same quote; a doubled one stays inside.
      size_t j = i + 1;
      while (j < mask.size()) {
        if (mask[j] == c) {
          if (j + 1 < mask.size() && mask[j + 1] == c) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      i = j;
    } else if (c == '#' || c == '0') {
      if (pendingCommas) {
        layout.grouping = true;
        pendingCommas = 0;
      }
      if (!afterPoint) {
        ++layout.integerPlaceholders;
        if (c == '0') integerZeroSeen = true;
        if (integerZeroSeen) ++layout.minIntegerDigits;
      } else {
        ++layout.fractionPlaceholders;
        if (c == '0') layout.minFractionDigits = layout.fractionPlaceholders;
      }
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      ++pendingCommas;
    }
  }
  layout.scalingCommas = pendingCommas;
  return layout;
}

}  // namespace

StringBase<char> Number::Format(const char* mask) const {
  if (!mask || !*mask) return ToString(-1);
  const std::string_view m(mask);
  const MaskLayout layout = ReadLayout(m);

  Number v(*this);
  if (v.Sign() != 0) v.m_exponent -= 3LL * layout.scalingCommas;  // exact /1000 each
  const bool negative = v.Sign() < 0;  // before rounding: -0.001 shows "-0.00"

  const std::string text = v.ToString(layout.fractionPlaceholders).str();
  std::string digits;
  digits.reserve(text.size());
  int integerDigits = -1;
  for (char c : text) {
    if (c == '.') {
      integerDigits = static_cast<int>(digits.size());
    } else if (c != '-') {
      digits.push_back(c);
    }
  }
  if (integerDigits < 0) integerDigits = static_cast<int>(digits.size());
  if (integerDigits < 1) integerDigits = 1;
  const size_t mandatory = static_cast<size_t>(integerDigits) + layout.minFractionDigits;
  if (v.Sign() == 0 && digits.size() < mandatory) digits.append(mandatory - digits.size(), '0');

  // Optional fraction digits ('#') stop after the last significant digit,
  // though one digit past the mandatory ones is kept where there is one.
  size_t lastSignificant = digits.size() - 1;
  while (lastSignificant > mandatory && digits[lastSignificant] == '0') --lastSignificant;

  int extra = integerDigits > layout.integerPlaceholders ? integerDigits - layout.integerPlaceholders : 0;
  int skip = layout.integerPlaceholders > integerDigits ? layout.integerPlaceholders - integerDigits : 0;
  int zeros = layout.minIntegerDigits > integerDigits ? layout.minIntegerDigits - integerDigits : 0;
  int remaining = integerDigits;

  std::string out;
  if (negative) out += '-';
  size_t next = 0;  // next digit to read
  auto take = [&]() -> char { return next < digits.size() ? digits[next++] : '0'; };
  auto groupAfterDigit = [&] {
    if (layout.grouping && remaining > 0 && remaining % 3 == 0) out += ',';
  };
  auto writeExtra = [&] {
    while (extra > 0) {
      out += take();
      --remaining;
      --extra;
      groupAfterDigit();
    }
  };

  bool afterPoint = false;
  size_t i = 0;
  while (i < m.size()) {
    const char c = m[i];
    if (c == '#' || c == '0') {
      if (extra > 0) {
        writeExtra();
        continue;  // the placeholder itself is still to come
      }
      if (zeros > 0) {
        out += '0';
        --zeros;
        if (layout.grouping && remaining > 0 && (zeros + remaining) % 3 == 0) out += ',';
        continue;
      }
      ++i;
      if (skip > 0) {
        --skip;
      } else if (!afterPoint) {
        out += take();
        --remaining;
        groupAfterDigit();
      } else if (c == '0') {
        out += take();
      } else {
        if (next <= lastSignificant && next < digits.size()) out += digits[next];
        ++next;
      }
    } else if (c == '.') {
      // A mask without integer placeholders (".00") shows the integer
      // digits before its point rather than after it.
      if (!afterPoint) writeExtra();
      out += '.';
      afterPoint = true;
      ++i;
    } else if (c == ',') {
      ++i;
    } else if (IsQuote(c)) {
      size_t j = i + 1;
      if (j < m.size()) {
        out += m[j];             // the first character is always literal
        if (m[j] == c) {         // '' is one quote and ends the literal
          i = j + 1;
          continue;
        }
        ++j;
        while (j < m.size()) {
          if (m[j] == c) {
            if (j + 1 < m.size() && m[j + 1] == c) {
              out += c;
              j += 2;
              continue;
            }
            ++j;  // closing quote
            break;
          }
          out += m[j++];
        }
      }
      i = j;
    } else {
      out += c;
      ++i;
    }
  }
  return StringBase<char>(out);
}

}  // namespace zel
