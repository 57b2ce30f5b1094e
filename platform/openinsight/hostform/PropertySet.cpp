#include "PropertySet.h"

#include <windows.h>

#include <string>
#include <vector>

namespace zel::host {

bool ParsePropertySet(const std::wstring& text, PropertySet* out)
{
    const size_t equals = text.find(L'=');
    if (equals == std::wstring::npos || equals == 0)
        return false;
    const size_t open = text.find(L'(');
    PropertySet set;
    if (open != std::wstring::npos && open < equals) {
        // The index runs to the first ')' that an '=' follows, so it may hold '='.
        const size_t close = text.find(L")=", open + 1);
        if (open == 0 || close == std::wstring::npos)
            return false;
        set.name = text.substr(0, open);
        set.indexed = true;
        set.index = text.substr(open + 1, close - open - 1);
        set.value = text.substr(close + 2);
    } else {
        set.name = text.substr(0, equals);
        set.value = text.substr(equals + 1);
    }
    *out = std::move(set);
    return true;
}

int HostDayNumber(int year, int month, int day)
{
    // Days from the civil calendar's day 0 (1 March of year 0).
    auto civil = [](int y, int m, int d) {
        y -= m <= 2;
        const int era = (y >= 0 ? y : y - 399) / 400;
        const int yoe = y - era * 400;
        const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe;
    };
    return civil(year, month, day) - civil(1967, 12, 31);
}

std::wstring ExpandDelimiterNames(const std::wstring& value, bool highDelimiters)
{
    struct Name {
        const wchar_t* text;
        wchar_t low;
    };
    static const Name kNames[] = {{L"@RM", 0xFF}, {L"@FM", 0xFE},  {L"@VM", 0xFD},
                                  {L"@SVM", 0xFC}, {L"@TM", 0xFB}, {L"@STM", 0xFA}};
    std::wstring out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size();) {
        bool replaced = false;
        // A property file holds one value a line: multi-line texts need a token.
        if (value.compare(i, 5, L"@CRLF") == 0) {
            out += L"\r\n";
            i += 5;
            continue;
        }
        // Dated samples stay on the day they are shown.
        if (value.compare(i, 6, L"@TODAY") == 0) {
            SYSTEMTIME now;
            ::GetLocalTime(&now);
            out += std::to_wstring(HostDayNumber(now.wYear, now.wMonth, now.wDay));
            i += 6;
            continue;
        }
        if (value[i] == L'@') {
            for (const Name& n : kNames) {
                const size_t len = wcslen(n.text);
                if (value.compare(i, len, n.text) == 0) {
                    out += highDelimiters ? static_cast<wchar_t>(0xF000 | n.low) : n.low;
                    i += len;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += value[i++];
    }
    return out;
}

namespace {

// The product version of a module (null: the program); 0.0 without one.
void ProductVersion(HMODULE module, int* major, int* minor)
{
    *major = *minor = 0;
    wchar_t path[MAX_PATH] = {};
    if (!GetModuleFileNameW(module, path, MAX_PATH))
        return;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &handle);
    if (size == 0)
        return;
    std::vector<BYTE> data(size);
    if (!GetFileVersionInfoW(path, 0, size, data.data()))
        return;
    VS_FIXEDFILEINFO* info = nullptr;
    UINT len = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &len) || !info ||
        len < sizeof(*info))
        return;
    *major = HIWORD(info->dwProductVersionMS);
    *minor = LOWORD(info->dwProductVersionMS);
}

} // namespace

bool UsesHighDelimiters()
{
    int major = 0, minor = 0;
    ProductVersion(GetModuleHandleW(L"oengine.dll"), &major, &minor);
    return major > 7 || (major == 7 && minor > 1);
}

} // namespace zel::host
