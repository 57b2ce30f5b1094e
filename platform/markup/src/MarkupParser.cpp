// One pass over the text builds the flat element index. Open elements are
// kept on an explicit stack, so nesting depth costs heap, not call stack.
#include "markup/Markup.h"

#include <algorithm>
#include <cwchar>
#include <string_view>

#include "MarkupText.h"

using zel::markup::DecodeText;
using zel::markup::IsNameChar;
using zel::markup::IsNameStart;
using zel::markup::IsSpace;

namespace {

// Tells whether `what` stands at offset `at`. compare clips its range at the end of the text, so a
// truncated prefix such as "<!-" simply compares unequal. `at` must not exceed s.size(), because
// compare throws beyond that.
bool StartsWith(const std::wstring& s, size_t at, std::wstring_view what)
{
    return s.compare(at, what.size(), what) == 0;
}

// Skips a DOCTYPE that starts at `at`; returns the offset past its '>', or
// npos when it is unclosed or has an internal subset (which could declare
// entities we do not read).
size_t SkipDoctype(const std::wstring& d, size_t at)
{
    // The caller has already matched these nine characters, so i is at most d.size() and the read
    // below meets the closing NUL at worst. NUL is not white space, so a text that ends here is
    // refused, as is "<!DOCTYPEr>".
    size_t i = at + 9;  // past "<!DOCTYPE"
    if (!IsSpace(d.c_str()[i]))
        return std::wstring::npos;
    while (i < d.size()) {
        const wchar_t c = d[i];
        if (c == L'>')
            return i + 1;
        if (c == L'[')
            return std::wstring::npos;
        // A quoted literal is jumped over whole, so the '>' in SYSTEM "a>b" does not end the
        // declaration and a '[' inside quotes is not taken for a subset.
        if (c == L'"' || c == L'\'') {
            i = d.find(c, i + 1);
            if (i == std::wstring::npos)
                return i;
        }
        ++i;
    }
    return std::wstring::npos;
}

}  // namespace

// Rebuilds m_elements and m_attributes from m_doc, storing offsets into m_doc instead of copies of
// the text. It stops at the first violation and returns false with both lists holding what was
// built so far, so the result has to be checked before they are used.
bool CMarkup::Parse()
{
    constexpr size_t npos = std::wstring::npos;
    const std::wstring& d = m_doc;
    // c_str() ends in a NUL, so looking one or two characters ahead is safe.
    const wchar_t* const s = d.c_str();
    const size_t n = d.size();

    // Element 0 is a placeholder that acts as the parent of the root. Real elements start at index
    // 1, which lets 0 mean "none" in firstChild, next and lastChild.
    m_elements.assign(1, Element{});
    m_attributes.clear();
    // Runs parallel to m_elements and holds the index of the newest child of each, so a sibling is
    // appended without walking the chain.
    std::vector<uint32_t> lastChild(1, 0);
    std::vector<uint32_t> open;
    std::vector<std::wstring_view> names;  // duplicate check of long attribute lists
    bool rootSeen = false;
    bool doctypeSeen = false;

    // Compares names exactly, case included. Up to 16 attributes are compared pairwise, at most
    // 120 comparisons and no allocation; a longer list is sorted so that equal names become
    // neighbours, which keeps a huge list from costing quadratic time.
    const auto uniqueNames = [&](size_t first, size_t count) {
        const Attribute* a = m_attributes.data() + first;
        const auto name = [&](size_t k) { return std::wstring_view(s + a[k].nameBegin, a[k].nameLength); };
        if (count <= 16) {
            for (size_t x = 1; x < count; ++x)
                for (size_t y = 0; y < x; ++y)
                    if (name(x) == name(y))
                        return false;
            return true;
        }
        names.clear();
        for (size_t k = 0; k < count; ++k)
            names.push_back(name(k));
        std::sort(names.begin(), names.end());
        return std::adjacent_find(names.begin(), names.end()) == names.end();
    };

    // A leading byte order mark is stepped over but stays in m_doc, so stored offsets still count
    // from the start of the buffer.
    size_t i = (n != 0 && s[0] == 0xFEFF) ? 1 : 0;
    while (i < n) {
        if (s[i] != L'<') {
            size_t j = d.find(L'<', i);
            if (j == npos)
                j = n;
            // Outside the root even a valid reference is refused: "<r/>&amp;" fails here because
            // '&' is not white space. Inside an element the text is checked but not stored.
            if (open.empty()) {
                if (!std::all_of(s + i, s + j, IsSpace))
                    return false;
            } else if (!DecodeText(s + i, s + j, nullptr)) {
                return false;
            }
            i = j;
            continue;
        }

        // i < n, so s[i + 1] is at worst the closing NUL. s[i + 2] is read only after s[i + 1]
        // proved to be '?', which keeps that read within the buffer too.
        if (s[i + 1] == L'?') {  // processing instruction or XML declaration
            if (!IsNameStart(s[i + 2]))
                return false;
            const size_t j = d.find(L"?>", i + 2);
            if (j == npos)
                return false;
            i = j + 2;
            continue;
        }

        if (s[i + 1] == L'!') {
            size_t j;
            if (StartsWith(d, i, L"<!--")) {
                // The search starts behind the opening dashes, so they cannot serve as the closing
                // ones: "<!-->" stays open, while "<!---->" is a complete empty comment.
                j = d.find(L"-->", i + 4);
                if (j == npos)
                    return false;
                j += 3;
            } else if (StartsWith(d, i, L"<![CDATA[")) {
                if (open.empty())
                    return false;
                // The content is skipped without a reference check, since '&' and '<' are plain
                // characters in a CDATA section.
                j = d.find(L"]]>", i + 9);
                if (j == npos)
                    return false;
                j += 3;
            } else if (StartsWith(d, i, L"<!DOCTYPE")) {
                if (rootSeen || doctypeSeen)
                    return false;
                doctypeSeen = true;
                j = SkipDoctype(d, i);
                if (j == npos)
                    return false;
            } else {
                return false;
            }
            i = j;
            continue;
        }

        if (s[i + 1] == L'/') {  // end tag
            if (open.empty())
                return false;
            // The reference stays valid because nothing is added to m_elements in this branch.
            Element& e = m_elements[open.back()];
            size_t j = i + 2;
            const size_t nameBegin = j;
            while (IsNameChar(s[j]))
                ++j;
            // Lengths are compared first, so "</rr>" cannot close "<r>" and wmemcmp stays within
            // both names.
            if (j - nameBegin != e.nameLength || std::wmemcmp(s + nameBegin, s + e.nameBegin, e.nameLength) != 0)
                return false;
            while (IsSpace(s[j]))
                ++j;
            if (s[j] != L'>')
                return false;
            // Content ends at the '<' of the end tag and the element one past its '>'. For
            // "<r>x</r>" contentBegin is 3, contentEnd 4 and outerEnd 8.
            e.contentEnd = static_cast<uint32_t>(i);
            e.outerEnd = static_cast<uint32_t>(j + 1);
            open.pop_back();
            i = j + 1;
            continue;
        }

        // Start tag.
        size_t j = i + 1;
        if (!IsNameStart(s[j]) || (open.empty() && rootSeen))
            return false;
        const uint32_t index = static_cast<uint32_t>(m_elements.size());
        const uint32_t parent = open.empty() ? 0 : open.back();
        Element e;
        e.parent = parent;
        e.outerBegin = static_cast<uint32_t>(i);
        e.nameBegin = static_cast<uint32_t>(j);
        while (IsNameChar(s[j]))
            ++j;
        e.nameLength = static_cast<uint32_t>(j - e.nameBegin);
        // All attributes of this tag are added before another tag is read, so a start and a count
        // describe them as one unbroken run.
        e.attribBegin = static_cast<uint32_t>(m_attributes.size());

        bool empty = false;
        for (;;) {
            const size_t spaceBegin = j;
            while (IsSpace(s[j]))
                ++j;
            if (s[j] == L'/') {
                if (s[j + 1] != L'>')
                    return false;
                // A self-closed element gets an empty content range and its final end here, since
                // no end tag will come to fill them in.
                e.contentBegin = e.contentEnd = static_cast<uint32_t>(j);
                e.outerEnd = static_cast<uint32_t>(j + 2);
                j += 2;
                empty = true;
                break;
            }
            if (s[j] == L'>') {
                e.contentBegin = static_cast<uint32_t>(j + 1);
                ++j;
                break;
            }
            // An attribute must be set off from what precedes it by white space.
            if (j == spaceBegin || !IsNameStart(s[j]))
                return false;
            Attribute a;
            a.nameBegin = static_cast<uint32_t>(j);
            while (IsNameChar(s[j]))
                ++j;
            a.nameLength = static_cast<uint32_t>(j - a.nameBegin);
            while (IsSpace(s[j]))
                ++j;
            if (s[j] != L'=')
                return false;
            ++j;
            while (IsSpace(s[j]))
                ++j;
            const wchar_t quote = s[j];
            if (quote != L'"' && quote != L'\'')
                return false;
            // Only the quote character that opened the value closes it, so a="it's" is one value.
            const size_t close = d.find(quote, j + 1);
            if (close == npos)
                return false;
            const wchar_t* value = s + j + 1;
            const size_t valueLength = close - (j + 1);
            // The value is checked here but recorded in its raw form, with references still in it;
            // whoever reads it has to decode it.
            if (std::wmemchr(value, L'<', valueLength) || !DecodeText(value, value + valueLength, nullptr))
                return false;
            a.valueBegin = static_cast<uint32_t>(j + 1);
            a.valueLength = static_cast<uint32_t>(valueLength);
            m_attributes.push_back(a);
            j = close + 1;
        }
        e.attribCount = static_cast<uint32_t>(m_attributes.size() - e.attribBegin);
        if (!uniqueNames(e.attribBegin, e.attribCount))
            return false;

        // The element is linked behind its last sibling, or as first child when there is none yet.
        // `index` is still right at this point because m_elements has not grown since it was
        // taken.
        if (lastChild[parent] != 0)
            m_elements[lastChild[parent]].next = index;
        else
            m_elements[parent].firstChild = index;
        lastChild[parent] = index;
        lastChild.push_back(0);
        m_elements.push_back(e);
        // A self-closed element is not put on the stack, so the next tag becomes its sibling and
        // not its child.
        if (!empty)
            open.push_back(index);
        rootSeen = true;
        i = j;
    }
    return open.empty() && rootSeen;
}
