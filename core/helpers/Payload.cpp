#include "core/helpers/Payload.h"

#include <cryptopp/algparam.h>
#include <cryptopp/argnames.h>
#include <cryptopp/base64.h>

#include <string.h>

namespace zel {

namespace {

std::shared_ptr<Payload> Decode(std::string_view text, const int* lookup) {
  auto payload = std::make_shared<Payload>();
  if (text.empty()) return payload;
  CryptoPP::Base64Decoder decoder;
  if (lookup) {
    decoder.IsolatedInitialize(
        CryptoPP::MakeParameters(CryptoPP::Name::DecodingLookupArray(), lookup));
  }
  decoder.Put(reinterpret_cast<const CryptoPP::byte*>(text.data()), text.size());
  decoder.MessageEnd();
  const CryptoPP::lword held = decoder.MaxRetrievable();
  if (held == 0) return payload;
  payload->resize(static_cast<size_t>(held));
  decoder.Get(payload->data(), payload->size());
  return payload;
}

}  // namespace

std::wstring Payload::AsWString() const {
  std::wstring text(m_bytes.size() / 2, L'\0');
  if (!text.empty()) memcpy(text.data(), m_bytes.data(), text.size() * 2);
  return text;
}

std::shared_ptr<Payload> Base64Decode(std::string_view text) { return Decode(text, nullptr); }

std::shared_ptr<Payload> Base64Decode(std::string_view text, std::string_view alphabet) {
  if (alphabet.empty()) return Decode(text, nullptr);
  if (alphabet.size() < 64) return std::make_shared<Payload>();
  int lookup[256];
  CryptoPP::BaseN_Decoder::InitializeDecodingLookupArray(
      lookup, reinterpret_cast<const CryptoPP::byte*>(alphabet.data()), 64, false);
  return Decode(text, lookup);
}

}  // namespace zel
