// Character classes and reference decoding shared by the parser and the getters.
#pragma once

#include <string>

namespace zel::markup {

inline bool IsSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

// A simplified XML name: ASCII letters, '_' and ':' start it, digits, '-' and
// '.' may follow; every non-ASCII code unit is accepted in both places.
inline bool IsNameStart(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_' || c == L':' || c >= 0x80;
}

inline bool IsNameChar(wchar_t c)
{
    return IsNameStart(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.';
}

// Decodes the text [p, end), which may hold the five standard entities and
// character references, and appends it to *out (when out is not null).
// Returns false at the first bad or unknown reference; the parser calls it
// with a null out to check a text once, the getters decode checked text.
bool DecodeText(const wchar_t* p, const wchar_t* end, std::wstring* out);

}  // namespace zel::markup
