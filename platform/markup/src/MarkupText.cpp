/*
 * Checks and decodes character data in one scan. DecodeText copies the stretches between
 * references unchanged and hands the text between '&' and ';' to ReferenceValue, which looks up a
 * name or adds up digits through DigitValue. A code point of 0 is the failure signal between the
 * two, and results are written as UTF-16 units. No state is kept between calls.
 */
#include "MarkupText.h"

#include <cwchar>

namespace zel::markup {

namespace {

int DigitValue(wchar_t c, bool hex)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (hex && c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (hex && c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// Decodes one reference whose text between '&' and ';' is [p, end) into a
// code point; 0 means not a valid reference.
char32_t ReferenceValue(const wchar_t* p, const wchar_t* end)
{
    const size_t n = static_cast<size_t>(end - p);
    if (n == 0)
        return 0;
    if (p[0] != L'#') {
        struct Named { const wchar_t* name; size_t length; char32_t value; };
        static const Named kNamed[] = {
            {L"lt", 2, U'<'}, {L"gt", 2, U'>'}, {L"amp", 3, U'&'}, {L"quot", 4, U'"'}, {L"apos", 4, U'\''},
        };
        for (const Named& e : kNamed) {
            // The match is exact in length and case, so "AMP" is unknown.
            if (e.length == n && std::wmemcmp(e.name, p, n) == 0)
                return e.value;
        }
        return 0;
    }
    ++p;
    // Only a small 'x' selects hexadecimal. With "#X41" the 'X' is read as a decimal digit and
    // fails.
    const bool hex = p != end && *p == L'x';
    if (hex)
        ++p;
    if (p == end)
        return 0;
    char32_t value = 0;
    for (; p != end; ++p) {
        const int d = DigitValue(*p, hex);
        if (d < 0)
            return 0;
        // For "#x41" the value goes from 4 to 4 * 16 + 1 = 65, which is 'A'.
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(d);
        // Checked per digit, so a long run of digits cannot overflow.
        if (value > 0x10FFFF)
            return 0;
    }
    // Surrogates are halves of a UTF-16 pair and not characters by themselves.
    if (value >= 0xD800 && value <= 0xDFFF)
        return 0;
    return value;
}

}  // namespace

bool DecodeText(const wchar_t* p, const wchar_t* end, std::wstring* out)
{
    while (p != end) {
        const wchar_t* amp = std::wmemchr(p, L'&', static_cast<size_t>(end - p));
        if (!amp) {
            if (out)
                out->append(p, end);
            return true;
        }
        if (out)
            out->append(p, amp);
        const wchar_t* semi = std::wmemchr(amp, L';', static_cast<size_t>(end - amp));
        if (!semi)
            return false;
        const char32_t c = ReferenceValue(amp + 1, semi);
        // "&#0;" also ends here, since its value equals the failure signal. Text decoded before
        // the bad reference stays in *out.
        if (c == 0)
            return false;
        if (out) {
            if (c >= 0x10000) {
                // For 0x1F600 the remainder is 0xF600: its upper bits 0x3D give 0xD83D and its
                // lower ten bits 0x200 give 0xDE00.
                out->push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
                out->push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
            } else {
                out->push_back(static_cast<wchar_t>(c));
            }
        }
        p = semi + 1;
    }
    return true;
}

}  // namespace zel::markup
