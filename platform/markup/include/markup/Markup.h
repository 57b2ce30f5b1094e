// CMarkup: a positioned reader of wide XML text.
//
// The document is parsed once into a flat index of elements. The reader keeps
// three places: the parent level, the main position (an element at that level)
// and the child position (a child of the main element). Finds move forward
// from the current place and leave it unchanged when nothing matches.
//
// What is read, and decided here:
// - Names match exactly unless SetIgnoreCase(true); then element and
//   attribute names are compared with the C run time's _wcsnicmp. Parsing
//   itself (end tags, duplicate attributes) is always case-sensitive.
// - Attribute values and text are returned as written: no trimming, no line
//   end or white-space normalisation. The five standard entities and decimal
//   or hex character references are decoded (outside the BMP as a surrogate
//   pair); CDATA sections are kept verbatim; comments and processing
//   instructions are skipped.
// - GetData of an element with child elements gives only the text directly
//   inside it (its text runs and CDATA sections joined in order), not the
//   text of the children.
// - A document is read when it is well-formed and has one root element. An
//   unknown entity, a DOCTYPE with an internal subset, text or a second
//   element outside the root, and every unclosed or truncated construct make
//   SetDoc fail and leave the reader empty. Deep nesting is parsed without
//   recursion.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "mfc/core/String.h"

class CMarkup
{
public:
    CMarkup();
    explicit CMarkup(LPCWSTR text);

    // Parses the text and resets the position; false (and an empty reader)
    // when the text is not well-formed or has no element.
    bool SetDoc(LPCWSTR text);
    bool IsWellFormed() const { return m_wellFormed; }

    void SetIgnoreCase(bool ignore) { m_ignoreCase = ignore; }
    bool GetIgnoreCase() const { return m_ignoreCase; }

    // A null or empty name matches any element.
    bool FindElem(LPCWSTR name = nullptr);
    bool FindChildElem(LPCWSTR name = nullptr);
    bool IntoElem();
    bool OutOfElem();
    void ResetPos();
    void ResetMainPos();
    void ResetChildPos() { m_child = 0; }

    CString GetTagName() const { return TagName(m_main); }
    CString GetChildTagName() const { return TagName(m_child); }
    CString GetAttrib(LPCWSTR name) const { return Attrib(m_main, name); }
    CString GetChildAttrib(LPCWSTR name) const { return Attrib(m_child, name); }
    // The n-th (from 0) attribute of the main element, in document order.
    bool GetNthAttrib(int n, CString& name, CString& value) const;
    CString GetData() const { return Data(m_main); }
    CString GetChildData() const { return Data(m_child); }

private:
    // Offsets index m_doc; element 0 is the document itself, whose only child
    // is the root, so 0 also stands for "no element" in links and positions.
    struct Element
    {
        uint32_t nameBegin = 0, nameLength = 0;
        uint32_t parent = 0, firstChild = 0, next = 0;
        uint32_t attribBegin = 0, attribCount = 0;
        uint32_t outerBegin = 0, outerEnd = 0;      // from '<' to past the end tag
        uint32_t contentBegin = 0, contentEnd = 0;  // between the tags
    };
    struct Attribute
    {
        uint32_t nameBegin = 0, nameLength = 0;
        uint32_t valueBegin = 0, valueLength = 0;
    };

    bool Parse();
    void Clear();
    bool NameMatches(uint32_t begin, uint32_t length, LPCWSTR name) const;
    uint32_t FindFrom(uint32_t first, LPCWSTR name) const;
    CString TagName(uint32_t element) const;
    CString Attrib(uint32_t element, LPCWSTR name) const;
    CString Data(uint32_t element) const;
    CString Decoded(uint32_t begin, uint32_t length) const;

    std::wstring m_doc;
    std::vector<Element> m_elements;
    std::vector<Attribute> m_attributes;
    bool m_wellFormed = false;
    bool m_ignoreCase = false;
    uint32_t m_parent = 0;
    uint32_t m_main = 0;
    uint32_t m_child = 0;
};
