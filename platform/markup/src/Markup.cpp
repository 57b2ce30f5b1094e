// Position model and getters; the parser is in MarkupParser.cpp.
#include "markup/Markup.h"

#include <cwchar>
#include <string_view>

#include "MarkupText.h"

CMarkup::CMarkup()
{
    Clear();
}

CMarkup::CMarkup(LPCWSTR text)
{
    SetDoc(text);
}

bool CMarkup::SetDoc(LPCWSTR text)
{
    Clear();
    if (!text)
        return false;
    m_doc = text;
    if (!Parse()) {
        Clear();
        return false;
    }
    m_wellFormed = true;
    return true;
}

void CMarkup::Clear()
{
    // Swapped out rather than cleared, so a failed large document frees its memory.
    std::wstring().swap(m_doc);
    std::vector<Element>(1).swap(m_elements);
    std::vector<Attribute>().swap(m_attributes);
    m_wellFormed = false;
    ResetPos();
}

bool CMarkup::NameMatches(uint32_t begin, uint32_t length, LPCWSTR name) const
{
    const size_t n = std::wcslen(name);
    if (n != length)
        return false;
    const wchar_t* p = m_doc.data() + begin;
    return m_ignoreCase ? _wcsnicmp(p, name, n) == 0 : std::wmemcmp(p, name, n) == 0;
}

uint32_t CMarkup::FindFrom(uint32_t first, LPCWSTR name) const
{
    const bool any = !name || !*name;
    for (uint32_t i = first; i != 0; i = m_elements[i].next) {
        if (any || NameMatches(m_elements[i].nameBegin, m_elements[i].nameLength, name))
            return i;
    }
    return 0;
}

bool CMarkup::FindElem(LPCWSTR name)
{
    const uint32_t first = m_main ? m_elements[m_main].next : m_elements[m_parent].firstChild;
    const uint32_t found = FindFrom(first, name);
    if (!found)
        return false;
    m_main = found;
    m_child = 0;
    return true;
}

bool CMarkup::FindChildElem(LPCWSTR name)
{
    if (!m_main)
        return false;
    const uint32_t first = m_child ? m_elements[m_child].next : m_elements[m_main].firstChild;
    const uint32_t found = FindFrom(first, name);
    if (!found)
        return false;
    m_child = found;
    return true;
}

bool CMarkup::IntoElem()
{
    if (!m_main)
        return false;
    m_parent = m_main;
    m_main = m_child;
    m_child = 0;
    return true;
}

bool CMarkup::OutOfElem()
{
    if (!m_parent)
        return false;
    m_child = m_main;
    m_main = m_parent;
    m_parent = m_elements[m_main].parent;
    return true;
}

void CMarkup::ResetPos()
{
    m_parent = m_main = m_child = 0;
}

void CMarkup::ResetMainPos()
{
    m_main = m_child = 0;
}

CString CMarkup::TagName(uint32_t element) const
{
    if (!element)
        return CString();
    const Element& e = m_elements[element];
    return CString(m_doc.data() + e.nameBegin, static_cast<int>(e.nameLength));
}

CString CMarkup::Decoded(uint32_t begin, uint32_t length) const
{
    const wchar_t* p = m_doc.data() + begin;
    if (!std::wmemchr(p, L'&', length))
        return CString(p, static_cast<int>(length));
    std::wstring text;
    zel::markup::DecodeText(p, p + length, &text);
    return CString(text.data(), static_cast<int>(text.size()));
}

CString CMarkup::Attrib(uint32_t element, LPCWSTR name) const
{
    if (!element || !name)
        return CString();
    const Element& e = m_elements[element];
    for (uint32_t k = e.attribBegin; k != e.attribBegin + e.attribCount; ++k) {
        const Attribute& a = m_attributes[k];
        if (NameMatches(a.nameBegin, a.nameLength, name))
            return Decoded(a.valueBegin, a.valueLength);
    }
    return CString();
}

bool CMarkup::GetNthAttrib(int n, CString& name, CString& value) const
{
    if (!m_main || n < 0 || static_cast<uint32_t>(n) >= m_elements[m_main].attribCount)
        return false;
    const Attribute& a = m_attributes[m_elements[m_main].attribBegin + static_cast<uint32_t>(n)];
    name = CString(m_doc.data() + a.nameBegin, static_cast<int>(a.nameLength));
    value = Decoded(a.valueBegin, a.valueLength);
    return true;
}

CString CMarkup::Data(uint32_t element) const
{
    if (!element)
        return CString();
    const std::wstring_view doc(m_doc);
    std::wstring text;
    // Appends the direct text of [begin, end): a stretch between child
    // elements, so it holds only text, CDATA, comments and instructions,
    // all checked by the parser.
    const auto append = [&](size_t begin, size_t end) {
        while (begin < end) {
            size_t lt = doc.find(L'<', begin);
            if (lt == std::wstring_view::npos || lt > end)
                lt = end;
            zel::markup::DecodeText(doc.data() + begin, doc.data() + lt, &text);
            if (lt == end)
                return;
            if (doc.compare(lt, 9, L"<![CDATA[") == 0) {
                const size_t close = doc.find(L"]]>", lt + 9);
                text.append(doc.data() + lt + 9, doc.data() + close);
                begin = close + 3;
            } else if (doc.compare(lt, 4, L"<!--") == 0) {
                begin = doc.find(L"-->", lt + 4) + 3;
            } else {
                begin = doc.find(L"?>", lt + 2) + 2;
            }
        }
    };
    const Element& e = m_elements[element];
    size_t at = e.contentBegin;
    for (uint32_t c = e.firstChild; c != 0; c = m_elements[c].next) {
        append(at, m_elements[c].outerBegin);
        at = m_elements[c].outerEnd;
    }
    append(at, e.contentEnd);
    return CString(text.data(), static_cast<int>(text.size()));
}
