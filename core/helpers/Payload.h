// zel::Payload: a growable block of bytes shared through std::shared_ptr, and
// zel::Base64Decode, which fills one from Base64 text with Crypto++'s decoder.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/StringBase.h"

namespace zel {

class Payload {
 public:
  Payload() = default;
  explicit Payload(size_t size) : m_bytes(size) {}  // zero bytes

  size_t size() const noexcept { return m_bytes.size(); }
  bool empty() const noexcept { return m_bytes.empty(); }
  BYTE* data() noexcept { return m_bytes.data(); }
  const BYTE* data() const noexcept { return m_bytes.data(); }
  BYTE& operator[](size_t i) { return m_bytes[i]; }
  BYTE operator[](size_t i) const { return m_bytes[i]; }
  void resize(size_t size) { m_bytes.resize(size); }  // new bytes are zero

  // The bytes taken in pairs as UTF-16 units (an odd last byte is dropped).
  std::wstring AsWString() const;

 private:
  std::vector<BYTE> m_bytes;
};

// Decodes standard Base64 (RFC 4648). Characters outside the alphabet (line
// breaks, blanks, the "=" padding) are skipped and the bits of an incomplete
// last group dropped. Never null: empty or undecodable text gives a payload
// of 0 bytes.
std::shared_ptr<Payload> Base64Decode(std::string_view text);
// The same with another alphabet: its first 64 characters stand for the
// values 0 to 63. An empty alphabet selects the standard one; a shorter
// non-empty one cannot decode anything and gives a payload of 0 bytes.
std::shared_ptr<Payload> Base64Decode(std::string_view text, std::string_view alphabet);

// The same for the utility library's strings (templates, so that a C text
// picks the overloads above).
template <class Traits>
std::shared_ptr<Payload> Base64Decode(const StringBase<char, Traits>& text) {
  return Base64Decode(std::string_view(text.str()));
}
template <class Traits>
std::shared_ptr<Payload> Base64Decode(const StringBase<char, Traits>& text, std::string_view alphabet) {
  return Base64Decode(std::string_view(text.str()), alphabet);
}
template <class Traits>
std::shared_ptr<Payload> Base64Decode(const StringBase<char, Traits>& text,
                                      const StringBase<char, Traits>& alphabet) {
  return Base64Decode(std::string_view(text.str()), std::string_view(alphabet.str()));
}

}  // namespace zel
