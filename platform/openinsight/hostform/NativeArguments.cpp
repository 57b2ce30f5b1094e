#include "NativeArguments.h"

#include <cwchar>
#include <vector>

namespace zel::host {

namespace {

struct NativeClassStyles {
    const wchar_t* name;
    // The family prefix of its own style names.
    const wchar_t* prefix;
    DWORD style;
    DWORD exStyle;
};

const NativeClassStyles kNativeStyles[] = {
    {L"Edit", L"ES_", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {L"ComboBox", L"CBS_", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 0},
    {L"Button", L"BS_", WS_TABSTOP | BS_PUSHBUTTON, 0},
    {L"Static", L"SS_", SS_LEFT, 0},
    {L"ListBox", L"LBS_", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY, WS_EX_CLIENTEDGE},
};

struct StyleName {
    const wchar_t* name;
    DWORD value;
    bool extended;
};

#define ZEL_STYLE(n) {L## #n, static_cast<DWORD>(n), false}
#define ZEL_EXSTYLE(n) {L## #n, static_cast<DWORD>(n), true}
const StyleName kStyleNames[] = {
    ZEL_STYLE(WS_BORDER), ZEL_STYLE(WS_VSCROLL), ZEL_STYLE(WS_HSCROLL), ZEL_STYLE(WS_TABSTOP),
    ZEL_STYLE(WS_GROUP), ZEL_STYLE(WS_DISABLED), ZEL_STYLE(WS_DLGFRAME),
    ZEL_EXSTYLE(WS_EX_CLIENTEDGE), ZEL_EXSTYLE(WS_EX_STATICEDGE), ZEL_EXSTYLE(WS_EX_TRANSPARENT),
    ZEL_EXSTYLE(WS_EX_RIGHT), ZEL_EXSTYLE(WS_EX_NOPARENTNOTIFY),
    ZEL_STYLE(ES_LEFT), ZEL_STYLE(ES_CENTER), ZEL_STYLE(ES_RIGHT), ZEL_STYLE(ES_MULTILINE),
    ZEL_STYLE(ES_UPPERCASE), ZEL_STYLE(ES_LOWERCASE), ZEL_STYLE(ES_PASSWORD),
    ZEL_STYLE(ES_AUTOVSCROLL), ZEL_STYLE(ES_AUTOHSCROLL), ZEL_STYLE(ES_NOHIDESEL),
    ZEL_STYLE(ES_READONLY), ZEL_STYLE(ES_WANTRETURN), ZEL_STYLE(ES_NUMBER),
    ZEL_STYLE(CBS_SIMPLE), ZEL_STYLE(CBS_DROPDOWN), ZEL_STYLE(CBS_DROPDOWNLIST),
    ZEL_STYLE(CBS_AUTOHSCROLL), ZEL_STYLE(CBS_SORT), ZEL_STYLE(CBS_HASSTRINGS),
    ZEL_STYLE(CBS_NOINTEGRALHEIGHT), ZEL_STYLE(CBS_DISABLENOSCROLL), ZEL_STYLE(CBS_UPPERCASE),
    ZEL_STYLE(CBS_LOWERCASE),
    ZEL_STYLE(BS_PUSHBUTTON), ZEL_STYLE(BS_DEFPUSHBUTTON), ZEL_STYLE(BS_CHECKBOX),
    ZEL_STYLE(BS_AUTOCHECKBOX), ZEL_STYLE(BS_RADIOBUTTON), ZEL_STYLE(BS_3STATE),
    ZEL_STYLE(BS_AUTO3STATE), ZEL_STYLE(BS_GROUPBOX), ZEL_STYLE(BS_AUTORADIOBUTTON),
    ZEL_STYLE(BS_OWNERDRAW), ZEL_STYLE(BS_LEFTTEXT), ZEL_STYLE(BS_ICON), ZEL_STYLE(BS_BITMAP),
    ZEL_STYLE(BS_LEFT), ZEL_STYLE(BS_RIGHT), ZEL_STYLE(BS_CENTER), ZEL_STYLE(BS_TOP),
    ZEL_STYLE(BS_BOTTOM), ZEL_STYLE(BS_VCENTER), ZEL_STYLE(BS_PUSHLIKE), ZEL_STYLE(BS_MULTILINE),
    ZEL_STYLE(BS_NOTIFY), ZEL_STYLE(BS_FLAT),
    ZEL_STYLE(SS_LEFT), ZEL_STYLE(SS_CENTER), ZEL_STYLE(SS_RIGHT), ZEL_STYLE(SS_ICON),
    ZEL_STYLE(SS_BLACKRECT), ZEL_STYLE(SS_GRAYRECT), ZEL_STYLE(SS_WHITERECT),
    ZEL_STYLE(SS_BLACKFRAME), ZEL_STYLE(SS_GRAYFRAME), ZEL_STYLE(SS_WHITEFRAME),
    ZEL_STYLE(SS_SIMPLE), ZEL_STYLE(SS_LEFTNOWORDWRAP), ZEL_STYLE(SS_OWNERDRAW),
    ZEL_STYLE(SS_BITMAP), ZEL_STYLE(SS_ETCHEDHORZ), ZEL_STYLE(SS_ETCHEDVERT),
    ZEL_STYLE(SS_ETCHEDFRAME), ZEL_STYLE(SS_NOPREFIX), ZEL_STYLE(SS_NOTIFY),
    ZEL_STYLE(SS_CENTERIMAGE), ZEL_STYLE(SS_SUNKEN), ZEL_STYLE(SS_ENDELLIPSIS),
    ZEL_STYLE(LBS_NOTIFY), ZEL_STYLE(LBS_SORT), ZEL_STYLE(LBS_NOREDRAW), ZEL_STYLE(LBS_MULTIPLESEL),
    ZEL_STYLE(LBS_HASSTRINGS), ZEL_STYLE(LBS_USETABSTOPS), ZEL_STYLE(LBS_NOINTEGRALHEIGHT),
    ZEL_STYLE(LBS_MULTICOLUMN), ZEL_STYLE(LBS_WANTKEYBOARDINPUT), ZEL_STYLE(LBS_EXTENDEDSEL),
    ZEL_STYLE(LBS_DISABLENOSCROLL), ZEL_STYLE(LBS_NOSEL),
};
#undef ZEL_STYLE
#undef ZEL_EXSTYLE

bool StartsWith(const std::wstring& text, const wchar_t* prefix)
{
    return text.compare(0, wcslen(prefix), prefix) == 0;
}

// An optional '-' and 1 to 5 digits, within +-32767.
bool ParseCoordinate(const std::wstring& text, long* n)
{
    size_t i = text.size() > 0 && text[0] == L'-' ? 1 : 0;
    if (text.size() == i || text.size() - i > 5)
        return false;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < L'0' || text[i] > L'9')
            return false;
        value = value * 10 + (text[i] - L'0');
    }
    if (value > 32767)
        return false;
    *n = text[0] == L'-' ? -value : value;
    return true;
}

// The first `count` comma-separated fields; the rest (after the count-th
// comma) in *rest, or no rest.
std::vector<std::wstring> SplitFields(const std::wstring& text, size_t count, std::wstring* rest,
                                      bool* hasRest)
{
    std::vector<std::wstring> fields;
    size_t start = 0;
    *hasRest = false;
    while (fields.size() < count) {
        const size_t comma = text.find(L',', start);
        if (comma == std::wstring::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    *hasRest = true;
    *rest = text.substr(start);
    return fields;
}

bool Fail(std::wstring* error, const std::wstring& reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool IsWindowName(const std::wstring& name)
{
    if (name.empty() || name.size() > 64)
        return false;
    for (wchar_t c : name)
        if (!((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') ||
              c == L'_' || c == L'.' || c == L'-'))
            return false;
    return true;
}

bool IsMemberName(const std::wstring& name)
{
    if (name.empty() || name.size() > 64 || (name[0] >= L'0' && name[0] <= L'9'))
        return false;
    for (wchar_t c : name)
        if (!((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') ||
              c == L'_'))
            return false;
    return true;
}

bool ParseNativeSpec(const std::wstring& text, NativeSpec* out, std::wstring* error)
{
    std::wstring rest;
    bool hasText = false;
    const std::vector<std::wstring> fields = SplitFields(text, 6, &rest, &hasText);
    if (fields.size() < 6)
        return Fail(error, L"wants Class,NAME,x,y,w,h[,text], got " +
                               std::to_wstring(fields.size()) + L" field(s)");
    NativeSpec spec;
    // The class, then its style names.
    std::vector<std::wstring> words;
    for (size_t start = 0;;) {
        const size_t bar = fields[0].find(L'|', start);
        words.push_back(fields[0].substr(start, bar == std::wstring::npos ? bar : bar - start));
        if (bar == std::wstring::npos)
            break;
        start = bar + 1;
    }
    const NativeClassStyles* cls = nullptr;
    for (const NativeClassStyles& c : kNativeStyles)
        if (_wcsicmp(c.name, words[0].c_str()) == 0)
            cls = &c;
    if (!cls)
        return Fail(error, L"no native class \"" + words[0] +
                               L"\" (Edit, ComboBox, Button, Static, ListBox)");
    spec.className = cls->name;
    spec.style = cls->style;
    spec.exStyle = cls->exStyle;
    if (words.size() > 1) {
        spec.style = spec.exStyle = 0;
        for (size_t i = 1; i < words.size(); ++i) {
            const std::wstring& word = words[i];
            const StyleName* found = nullptr;
            for (const StyleName& s : kStyleNames)
                if (word == s.name)
                    found = &s;
            if (!found || !(StartsWith(word, L"WS_") || StartsWith(word, cls->prefix)))
                return Fail(error, L"no style \"" + word + L"\" for " + spec.className);
            (found->extended ? spec.exStyle : spec.style) |= found->value;
        }
    }
    if (!IsWindowName(fields[1]))
        return Fail(error, L"\"" + fields[1] +
                               L"\" is no window name (1 to 64 letters, digits, _ . -)");
    spec.name = fields[1];
    long n[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!ParseCoordinate(fields[2 + i], &n[i]))
            return Fail(error, L"\"" + fields[2 + i] + L"\" is no number from -32767 to 32767");
    if (n[2] <= 0 || n[3] <= 0)
        return Fail(error, L"the width and height must be positive");
    spec.rect = RECT{n[0], n[1], n[0] + n[2], n[1] + n[3]};
    if (hasText)
        spec.text = rest;
    *out = std::move(spec);
    return true;
}

bool ParseFormSpec(const std::wstring& text, FormSpec* out, std::wstring* error)
{
    std::wstring rest;
    bool more = false;
    const std::vector<std::wstring> fields = SplitFields(text, 3, &rest, &more);
    if (fields.size() != 3 || more)
        return Fail(error, L"wants NAME,w,h");
    if (!IsWindowName(fields[0]))
        return Fail(error, L"\"" + fields[0] +
                               L"\" is no window name (1 to 64 letters, digits, _ . -)");
    long w = 0, h = 0;
    if (!ParseCoordinate(fields[1], &w) || !ParseCoordinate(fields[2], &h) || w < 1 || h < 1 ||
        w > 4096 || h > 4096)
        return Fail(error, L"the client size must be two numbers from 1 to 4096");
    out->name = fields[0];
    out->client = SIZE{w, h};
    return true;
}

bool ExpandWindowNames(const std::wstring& value, const WindowLookup& lookup, std::wstring* out,
                       std::wstring* error)
{
    static const wchar_t kToken[] = L"@hwnd(";
    const size_t tokenLength = wcslen(kToken);
    std::wstring result;
    size_t at = 0;
    for (;;) {
        const size_t token = value.find(kToken, at);
        if (token == std::wstring::npos)
            break;
        result.append(value, at, token - at);
        const size_t open = token + tokenLength;
        const size_t close = value.find(L')', open);
        if (close == std::wstring::npos)
            return Fail(error, L"@hwnd( without its )");
        const std::wstring name = value.substr(open, close - open);
        if (!IsWindowName(name))
            return Fail(error, L"@hwnd(" + name + L"): no window name");
        HWND window = nullptr;
        if (!lookup || !lookup(name, &window))
            return Fail(error, L"@hwnd(" + name + L"): no native window or form of that name");
        // Window handles are 32-bit values on both targets; the host passes a long.
        result += std::to_wstring(static_cast<long>(reinterpret_cast<LONG_PTR>(window)));
        at = close + 1;
    }
    result.append(value, at, std::wstring::npos);
    *out = std::move(result);
    return true;
}

} // namespace zel::host
