/*
 * Builds a tree of markup objects from the tokens of a parser. Build resets the state and runs
 * RunTokens, which keeps the open elements on a stack, sets attributes on the top one, and hands
 * each closed element to its parent as content or as a property value. Text is gathered in
 * m_strText until a tag ends it. The stack owns its objects, and m_pPending owns the one object
 * that is between two holders, so Build can release everything when an exception ends the run.
 * Errors are thrown as CXTPMarkupBuilderException and come out of Build as a null result and a
 * text in m_strError.
 */
#include "xtp/markup/XTPMarkupBuilder.h"

#include <cstdarg>
#include <cwchar>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupColor.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupFrameworkContentElement.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"
#include "xtp/markup/XTPMarkupInputElement.h"
#include "xtp/markup/XTPMarkupObjectProperty.h"
#include "xtp/markup/XTPMarkupParser.h"
#include "xtp/markup/XTPMarkupResourceDictionary.h"
#include "xtp/markup/XTPMarkupStyle.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/markup/XTPMarkupValues.h"

CXTPMarkupBuilderException::CXTPMarkupBuilderException(LPCWSTR lpszMessage)
    : CSimpleException(TRUE, m_szMessage) {
  // Longer messages are cut to fit the array and still terminated; a null message is kept as an
  // empty one.
  lstrcpynW(m_szMessage, lpszMessage ? lpszMessage : L"", _countof(m_szMessage));
}

BOOL CXTPMarkupBuilderException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                                                 PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  if (!lpszError || nMaxError == 0) return FALSE;
  lstrcpynW(lpszError, m_szMessage, static_cast<int>(nMaxError));
  return TRUE;
}

// Does not return, and callers count on that: ConvertValue and ResolveMarkupExtension end with
// this call instead of a return. The exception is thrown as a pointer, in the MFC manner, so
// whoever catches it has to call Delete.
void CXTPMarkupBuilder::ThrowBuilderException(LPCWSTR lpszFormat, ...) {
  CString strMessage;
  va_list args;
  va_start(args, lpszFormat);
  strMessage.FormatV(lpszFormat, args);
  va_end(args);
  throw new CXTPMarkupBuilderException(strMessage);
}

CXTPMarkupBuilder::CXTPMarkupBuilder(CXTPMarkupContext* pContext) : m_pMarkupContext(pContext) {}

CXTPMarkupBuilder::~CXTPMarkupBuilder() {
  ReleaseStack();
  // The slots are filled on first use, so many may still be null. Only the builder's own reference
  // is dropped; objects handed out carry a reference of their own and outlive the builder.
  for (int i = 0; i < kSystemColorCount; ++i) {
    for (CXTPMarkupObject* p : {m_arrColors[i], m_arrBrushes[i], m_arrColorKeys[i], m_arrBrushKeys[i]})
      if (p) p->Release();
  }
}

CXTPMarkupObject* CXTPMarkupBuilder::CreateObject(CXTPMarkupType* pType) {
  // A null type gives null, so RunTokens can pass on a failed name lookup and test only the
  // object.
  if (!pType) return nullptr;
  return m_pMarkupContext ? m_pMarkupContext->CreateMarkupObject(pType) : pType->CreateObject();
}

// Tries the property's own converter first and, when there is none or it gives null, asks an
// object of the property's type. For BorderBrush without a converter that is a CXTPMarkupBrush,
// whose ConvertFrom makes a solid brush from a colour text. The result belongs to the caller, and
// pValue is not released here.
CXTPMarkupObject* CXTPMarkupBuilder::ConvertValue(CXTPMarkupDependencyProperty* pProperty,
                                                  CXTPMarkupObject* pValue) {
  CXTPMarkupPropertyMetadata* pMetadata = pProperty->GetMetadata();
  if (pMetadata && pMetadata->m_pConverter) {
    if (CXTPMarkupObject* pResult = pMetadata->m_pConverter(this, pValue)) return pResult;
  }
  // ConvertFrom is a virtual method of the target type, so an object of that type is needed just
  // to make the call; it is released on success, on null and on an exception.
  if (CXTPMarkupObject* pTemporary = CreateObject(pProperty->GetPropertyType())) {
    CXTPMarkupObject* pResult = nullptr;
    try {
      pResult = pTemporary->ConvertFrom(this, pValue);
    } catch (...) {
      pTemporary->Release();
      throw;
    }
    pTemporary->Release();
    if (pResult) return pResult;
  }
  ThrowBuilderException(L"Cannot convert string in attribute '%ls' to object of type '%ls'",
                        pProperty->GetName(), pProperty->GetPropertyType()->GetClassName());
}

void CXTPMarkupBuilder::ReleaseStack() {
  while (!m_arrStack.empty()) {
    m_arrStack.back()->Release();
    m_arrStack.pop_back();
  }
}

// Returns the root with a reference for the caller, or null with m_strError set. The builder can
// be used again: what an earlier run left is cleared first, while the cached system colours and
// brushes stay.
CXTPMarkupUIElement* CXTPMarkupBuilder::Build(CXTPMarkupParser* pParser) {
  m_strError.clear();
  ReleaseStack();
  m_strText.clear();
  m_bWhitespace = false;
  m_pPending = nullptr;
  for (CXTPMarkupType*& pType : m_arrRecentTypes) pType = nullptr;
  if (!pParser || !pParser->SkipToFirstTag()) {
    m_strError = L"Data at the root level is invalid";
    return nullptr;
  }

  // Taken before any element is created, so the comparison after the run shows whether the run
  // changed the stamp.
  const LONG nStyleStamp = CXTPMarkupInputElement::GetStyleStamp();
  CXTPMarkupObject* pRoot = nullptr;
  std::wstring strFailure;
  bool bFailed = false;
  try {
    RunTokens(pParser, pRoot);
  } catch (CException* e) {
    // The text is copied out first, because Delete may free the exception that holds it.
    WCHAR szMessage[512] = {};
    e->GetErrorMessage(szMessage, _countof(szMessage));
    e->Delete();
    strFailure = szMessage;
    bFailed = true;
  } catch (...) {
    // Allocation failures and the like end the run the same way.
    strFailure = L"Unexpected error";
    bFailed = true;
  }
  if (bFailed) {
    CString strError;
    strError.Format(L"%ls. Line %i, position %i", strFailure.c_str(), pParser->GetLine() + 1,
                    pParser->GetPosition() + 1);
    m_strError = static_cast<LPCWSTR>(strError);
    // The pending object is off the stack, or was never on it, so nothing is released twice. A
    // root can exist here too, when the error comes after its end tag, such as a second root
    // element.
    if (m_pPending) m_pPending->Release();
    m_pPending = nullptr;
    if (pRoot) pRoot->Release();
    ReleaseStack();
    m_strText.clear();
    return nullptr;
  }
  ReleaseStack();

  // Other objects can be built as a root, a lone brush for example, but they are released and
  // reported as an error.
  CXTPMarkupUIElement* pElement = MarkupDynamicCast<CXTPMarkupUIElement>(pRoot);
  if (!pElement) {
    m_strError = L"Root element have to be 'CXTPMarkupUIElement' type";
    if (pRoot) pRoot->Release();
    return nullptr;
  }
  // Implicit styles and the first evaluation of triggers. Where no
  // dictionary exists no implicit style can be found, and where no element
  // was given a style either, no element has triggers to evaluate: the
  // pass would only visit every object of the tree.
  if (CXTPMarkupResourceDictionary::GetLiveCount() == 0 &&
      CXTPMarkupInputElement::GetStyleStamp() == nStyleStamp)
    return pElement;
  try {
    // If the pass throws, the finished tree is given up as a whole; the message has no line, as
    // parsing is over by then.
    CXTPMarkupInputElement::ApplyStyleTree(pElement);
  } catch (CException* e) {
    e->Delete();
    m_strError = L"Unexpected error";
    pElement->Release();
    return nullptr;
  } catch (...) {
    m_strError = L"Unexpected error";
    pElement->Release();
    return nullptr;
  }
  return pElement;
}

// Runs when a child element opens, to hand the parent the text that stood before it. The text
// "Hello" followed by whitespace becomes "Hello ", so the gap before the child survives.
// Whitespace alone becomes a single space, and only where the parent already has content and
// accepts it.
void CXTPMarkupBuilder::FlushText(CXTPMarkupObject* pTarget) {
  if (!m_strText.empty()) {
    if (m_bWhitespace) m_strText += L' ';
    // Held in m_pPending during the call, so that Build releases the string if AddContent throws;
    // after a normal return the target has it.
    m_pPending = CXTPMarkupString::CreateValue(m_strText.c_str(), static_cast<int>(m_strText.size()));
    pTarget->AddContent(this, m_pPending);
    m_pPending = nullptr;
  } else if (m_bWhitespace && pTarget->HasContent() && pTarget->AcceptsWhitespaceContent()) {
    m_pPending = CXTPMarkupString::CreateValue(L" ", 1);
    pTarget->AddContent(this, m_pPending);
    m_pPending = nullptr;
  }
  m_strText.clear();
  m_bWhitespace = false;
}

// Inline forms of wcscmp and wcschr for names, which are short and come
// several times an element: a loop costs less than the call.
static bool MarkupBuilderNamesEqual(LPCWSTR lpszA, LPCWSTR lpszB) {
  while (*lpszA && *lpszA == *lpszB) ++lpszA, ++lpszB;
  // The loop stops at the end of lpszA or at the first difference, so the two are equal here only
  // when both have ended: "Bor" against "Border" compares the terminator with 'd'.
  return *lpszA == *lpszB;
}

static bool MarkupBuilderHasDot(LPCWSTR lpszName) {
  for (; *lpszName; ++lpszName)
    if (*lpszName == L'.') return true;
  return false;
}

// "Type.Prop": the property of the named type, or null.
static CXTPMarkupDependencyProperty* FindQualifiedMarkupProperty(LPCWSTR lpszName) {
  // "Border.Padding" is split at its first dot: the type Border is looked up, then its property
  // Padding.
  LPCWSTR lpszDot = wcschr(lpszName, L'.');
  if (!lpszDot) return nullptr;
  std::wstring strType(lpszName, lpszDot - lpszName);
  CXTPMarkupType* pType = CXTPMarkupType::FindType(strType.c_str());
  return pType ? CXTPMarkupDependencyProperty::FindProperty(pType, lpszDot + 1) : nullptr;
}

CXTPMarkupType* CXTPMarkupBuilder::FindElementType(LPCWSTR lpszName) {
  // A document names few types, most of them again and again.
  for (CXTPMarkupType* pType : m_arrRecentTypes) {
    if (!pType) continue;
    LPCWSTR lpszKnown = pType->GetMarkupName();
    if (MarkupBuilderNamesEqual(lpszKnown, lpszName)) return pType;
  }
  CXTPMarkupType* pType = CXTPMarkupType::FindType(lpszName);
  // The slots are used in turn, so a new type replaces the one stored longest ago. Unknown names
  // are not stored, and the null goes back to the caller.
  if (pType) {
    m_arrRecentTypes[m_nNextRecentType] = pType;
    m_nNextRecentType = (m_nNextRecentType + 1) % kRecentTypes;
  }
  return pType;
}

// Runs until the end token or an exception. The root is passed by reference so that Build still
// gets it, and can release it, when a later token throws.
void CXTPMarkupBuilder::RunTokens(CXTPMarkupParser* pParser, CXTPMarkupObject*& pRoot) {
  for (;;) {
    CXTPMarkupParser::TokenType token = pParser->NextToken();
    switch (token) {
      case CXTPMarkupParser::TokenError:
        // The parser's message goes in as an argument and not as the format, so a percent sign in
        // it is not taken for a placeholder.
        ThrowBuilderException(L"%ls", pParser->GetValue());

      case CXTPMarkupParser::TokenEnd:
        // Open elements first: while one is open there is no root yet.
        if (!m_arrStack.empty())
          ThrowBuilderException(
              L"Unexpected end of file has occurred. The following elements are not closed: '%ls'",
              m_arrStack.back()->GetTagName());
        if (!pRoot) ThrowBuilderException(L"Root element is missing");
        return;

      case CXTPMarkupParser::TokenStartElement: {
        LPCWSTR lpszName = pParser->GetTagName();
        if (m_arrStack.empty() && pRoot) ThrowBuilderException(L"There are multiple root elements");
        // The parent gets its text before the child is created, which keeps its content in
        // document order.
        if (!m_arrStack.empty()) FlushText(m_arrStack.back());
        m_strText.clear();
        m_bWhitespace = false;
        if (m_arrStack.size() >= kMaxNesting)
          ThrowBuilderException(L"Elements are nested too deeply");
        // A name with a dot is a property written as an element. Its wrapper goes on the stack
        // like any element and collects the value; it needs an open element below it, which
        // receives that value at the end tag.
        if (MarkupBuilderHasDot(lpszName)) {
          CXTPMarkupDependencyProperty* pProperty = FindQualifiedMarkupProperty(lpszName);
          if (!pProperty || m_arrStack.empty())
            ThrowBuilderException(L"The tag '%ls' does not exist in XML namespace", lpszName);
          CXTPMarkupObject* pObject = new CXTPMarkupObjectProperty(pProperty);
          // Pushed before the name is set, so that ReleaseStack finds the object if setting the
          // name throws.
          m_arrStack.push_back(pObject);
          pObject->SetTagName(lpszName);
        } else {
          CXTPMarkupType* pType = FindElementType(lpszName);
          CXTPMarkupObject* pObject = CreateObject(pType);
          if (!pObject)
            ThrowBuilderException(L"The tag '%ls' does not exist in XML namespace", lpszName);
          m_arrStack.push_back(pObject);
          // The type was found under exactly this name, and lives longer.
          pObject->SetStaticTagName(pType->GetMarkupName());
        }
        break;
      }

      case CXTPMarkupParser::TokenAttribute: {
        if (m_arrStack.empty()) ThrowBuilderException(L"Unexpected error");
        LPCWSTR lpszName = pParser->GetAttributeName();
        // Namespace declarations are skipped: comparing five characters covers "xmlns" as well as
        // "xmlns:x".
        if (wcsncmp(lpszName, L"xmlns", 5) == 0) break;
        CXTPMarkupObject* pObject = m_arrStack.back();
        // A dotted name is looked up on the type it names, a plain one on the type of the open
        // element.
        CXTPMarkupDependencyProperty* pProperty =
            MarkupBuilderHasDot(lpszName) ? FindQualifiedMarkupProperty(lpszName)
                                   : CXTPMarkupDependencyProperty::FindProperty(pObject->GetType(), lpszName);
        if (!pProperty)
          ThrowBuilderException(L"The property '%ls' does not exist in XML namespace", lpszName);
        // The parser's value stays as it is (terminated) until the next
        // token: read in place, not copied for every attribute.
        LPCWSTR lpszValue = pParser->GetValue();
        const int nValueLength = pParser->GetValueLength();
        CXTPMarkupObject* pValue = nullptr;
        // A leading "{}" marks the rest as plain text: "{}{a}" has 5 characters and gives the 3 of
        // "{a}". Any other opening brace starts a markup extension, and if that resolves to null
        // the whole value is used as text.
        if (lpszValue[0] == L'{' && lpszValue[1] == L'}') {
          pValue = CXTPMarkupString::CreateValue(lpszValue + 2, nValueLength - 2);
        } else if (lpszValue[0] == L'{') {
          pValue = ResolveMarkupExtension(lpszValue + 1);
          if (!pValue) pValue = CXTPMarkupString::CreateValue(lpszValue, nValueLength);
        } else {
          pValue = CXTPMarkupString::CreateValue(lpszValue, nValueLength);
        }
        // Until SetPropertyFromMarkup returns, the value still belongs to the builder and is
        // released by Build on an exception.
        m_pPending = pValue;
        pObject->SetPropertyFromMarkup(this, pProperty, pValue);
        m_pPending = nullptr;
        break;
      }

      case CXTPMarkupParser::TokenWhitespace:
        // Only noted, whatever its length, and allowed outside the root, where text is an error.
        m_bWhitespace = true;
        break;

      case CXTPMarkupParser::TokenText:
        if (m_arrStack.empty()) ThrowBuilderException(L"Data at the root level is invalid");
        // Noted whitespace turns into one space, but only behind earlier text or content: "a",
        // whitespace, "b" gives "a b", while whitespace right after a start tag is dropped.
        if (m_bWhitespace && (!m_strText.empty() || m_arrStack.back()->HasContent()))
          m_strText += L' ';
        m_bWhitespace = false;
        m_strText.append(pParser->GetValue(), pParser->GetValueLength());
        break;

      case CXTPMarkupParser::TokenEndElement: {
        if (m_arrStack.empty()) ThrowBuilderException(L"Unexpected end tag");
        CXTPMarkupObject* pObject = m_arrStack.back();
        m_arrStack.pop_back();
        // Held here until handed on, so an error below releases it.
        m_pPending = pObject;
        LPCWSTR lpszStart = pObject->GetTagName() ? pObject->GetTagName() : L"";
        if (!MarkupBuilderNamesEqual(lpszStart, pParser->GetTagName()))
          ThrowBuilderException(L"The '%ls' start tag does not match the end tag of '%ls'", lpszStart,
                                pParser->GetTagName());
        // Unlike in FlushText, whitespace noted after the last text is dropped here, so "Hello"
        // and a trailing space end as "Hello".
        if (!m_strText.empty()) {
          CXTPMarkupObject* pText =
              CXTPMarkupString::CreateValue(m_strText.c_str(), static_cast<int>(m_strText.size()));
          m_strText.clear();
          m_bWhitespace = false;
          // m_pPending already holds the closing element, so the text has to be released here if
          // it is not taken.
          try {
            pObject->AddContent(this, pText);
          } catch (...) {
            pText->Release();
            throw;
          }
        }
        m_strText.clear();
        m_bWhitespace = false;
        if (CXTPMarkupObjectProperty* pPropertyElement = MarkupDynamicCast<CXTPMarkupObjectProperty>(pObject)) {
          if (!pPropertyElement->GetPropertyValue())
            ThrowBuilderException(L"'%ls' property does not have a value",
                                  pPropertyElement->GetProperty()->GetName());
          // The stack is not empty: a property element never opens at the top.
          CXTPMarkupDependencyProperty* pProperty = pPropertyElement->GetProperty();
          // The value is taken out of the wrapper before the wrapper is released, so it survives
          // and can be set on the parent. A Border.Padding element therefore goes through the same
          // SetPropertyFromMarkup call as a Padding attribute.
          CXTPMarkupObject* pValue = pPropertyElement->DetachValue();
          pPropertyElement->Release();
          m_pPending = pValue;
          m_arrStack.back()->SetPropertyFromMarkup(this, pProperty, pValue);
          m_pPending = nullptr;
        } else if (!m_arrStack.empty()) {
          m_arrStack.back()->AddContent(this, pObject);
          m_pPending = nullptr;
        } else {
          // The outermost element is closed: the reference the stack held passes to pRoot.
          m_pPending = nullptr;
          pRoot = pObject;
        }
        break;
      }

      case CXTPMarkupParser::TokenPIEnd: {
        LPCWSTR lpszContent = pParser->GetValue();
        LPCWSTR lpszEncoding = wcsstr(lpszContent, L"encoding");
        // "encoding" has 8 characters, and the equals sign and the quote make 10, where the name
        // starts; its 5 characters give the 15 asked for. The match is exact and in lower case,
        // and anything else leaves the parser's encoding alone.
        if (lpszEncoding && wcslen(lpszEncoding) >= 15 && wcsncmp(lpszEncoding + 10, L"utf-8", 5) == 0)
          pParser->SetEncoding(CP_UTF8);
        break;
      }

      default:
        break;
    }
  }
}

static bool StartsWithText(LPCWSTR lpszText, LPCWSTR lpszPrefix) {
  return wcsncmp(lpszText, lpszPrefix, wcslen(lpszPrefix)) == 0;
}

// Takes the text behind the opening brace and returns an object the caller owns. The numbers added
// below are the lengths of the prefixes with their space, 15 for "StaticResource ".
CXTPMarkupObject* CXTPMarkupBuilder::ResolveMarkupExtension(LPCWSTR lpszText) {
  size_t nLength = wcslen(lpszText);
  if (nLength == 0 || lpszText[nLength - 1] != L'}')
    ThrowBuilderException(L"Markup extension expressions must end with '}'");
  std::wstring strInner(lpszText, nLength - 1);
  LPCWSTR lpszInner = strInner.c_str();
  if (StartsWithText(lpszInner, L"x:Static ")) return ResolveStaticMember(lpszInner + 9);
  if (StartsWithText(lpszInner, L"StaticResource ")) return FindResource(lpszInner + 15);
  // Resolved once, during parsing, in the same way as a static resource.
  if (StartsWithText(lpszInner, L"DynamicResource ")) return FindResource(lpszInner + 16);
  if (StartsWithText(lpszInner, L"x:Type ")) {
    CXTPMarkupType* pType = CXTPMarkupType::FindType(lpszInner + 7);
    if (!pType) ThrowBuilderException(L"Cannot find type '%ls'", lpszInner + 7);
    // Callers release what they get, so the shared type object needs a reference for them.
    pType->AddRef();
    return pType;
  }
  ThrowBuilderException(L"The tag '%ls' does not exist in XML namespace", lpszInner);
}

// The key may itself be an extension. With "{x:Static SystemColors.WindowBrushKey}" it becomes a
// brush key of index 5, and if no open element has a resource under that key, the result is the
// system brush 5.
CXTPMarkupObject* CXTPMarkupBuilder::FindResource(LPCWSTR lpszKey) {
  LPCWSTR lpszWritten = lpszKey;
  while (*lpszKey == L' ' || *lpszKey == L'\r' || *lpszKey == L'\n') ++lpszKey;
  CXTPMarkupObject* pKey = nullptr;
  if (lpszKey[0] == L'{' && lpszKey[1] == L'}')
    pKey = CXTPMarkupString::CreateValue(lpszKey + 2);
  else if (lpszKey[0] == L'{')
    pKey = ResolveMarkupExtension(lpszKey + 1);
  else
    pKey = CXTPMarkupString::CreateValue(lpszKey);
  if (!pKey) return nullptr;

  CXTPMarkupObject* pResult = nullptr;
  // Goes from the innermost open element outwards, so the nearest resource wins.
  for (auto it = m_arrStack.rbegin(); it != m_arrStack.rend() && !pResult; ++it) {
    CXTPMarkupObject* pObject = *it;
    // An open property element has not reached its owner yet, so its value is searched directly;
    // resources in it are found while it is still being filled.
    if (CXTPMarkupObjectProperty* pPropertyElement = MarkupDynamicCast<CXTPMarkupObjectProperty>(pObject)) {
      if (pPropertyElement->GetPropertyValue())
        pResult = CXTPMarkupObject::FindResource(pPropertyElement->GetPropertyValue(), pKey);
    } else if (pObject->IsKindOf(MARKUP_TYPE(CXTPMarkupFrameworkElement)) ||
               pObject->IsKindOf(MARKUP_TYPE(CXTPMarkupFrameworkContentElement)) ||
               pObject->IsKindOf(MARKUP_TYPE(CXTPMarkupStyle))) {
      // An open style's setters and triggers use the style's own resources.
      pResult = CXTPMarkupObject::FindResource(pObject, pKey);
    }
  }
  // A resource from a dictionary is borrowed and needs a reference here, whereas GetSystemColor
  // and GetSystemBrush add theirs themselves. As they come second, a document's own resource under
  // a system key takes precedence.
  if (pResult) {
    pResult->AddRef();
  } else if (CXTPMarkupColorKey* pColorKey = MarkupDynamicCast<CXTPMarkupColorKey>(pKey)) {
    pResult = GetSystemColor(pColorKey->GetIndex());
  } else if (CXTPMarkupBrushKey* pBrushKey = MarkupDynamicCast<CXTPMarkupBrushKey>(pKey)) {
    pResult = GetSystemBrush(pBrushKey->GetIndex());
  }
  pKey->Release();
  if (!pResult)
    ThrowBuilderException(L"Cannot find resource named '%ls'. Resource names are case sensitive",
                          lpszWritten);
  return pResult;
}

namespace {
struct MarkupSystemColorName {
  LPCWSTR lpszName;
  int nIndex;
};
// The names stand without their suffix, and the numbers are indexes for GetSysColor. They also
// index the builder's caches, so an added entry must stay below kSystemColorCount.
const MarkupSystemColorName kMarkupSystemColorNames[] = {
    {L"ActiveBorder", 10},        {L"ActiveCaption", 2},
    {L"ActiveCaptionText", 9},    {L"AppWorkspace", 12},
    {L"Control", 15},             {L"ControlDark", 16},
    {L"ControlDarkDark", 21},     {L"ControlLight", 22},
    {L"ControlLightLight", 20},   {L"ControlText", 18},
    {L"Desktop", 1},              {L"GradientActiveCaption", 27},
    {L"GradientInactiveCaption", 28}, {L"GrayText", 17},
    {L"Highlight", 13},           {L"HighlightText", 14},
    {L"HotTrack", 26},            {L"InactiveBorder", 11},
    {L"InactiveCaption", 3},      {L"InactiveCaptionText", 19},
    {L"Info", 24},                {L"InfoText", 23},
    {L"Menu", 4},                 {L"MenuBar", 30},
    {L"MenuHighlight", 29},       {L"MenuText", 7},
    {L"ScrollBar", 0},            {L"Window", 5},
    {L"WindowFrame", 6},          {L"WindowText", 8},
};
}  // namespace

// "SystemColors.ControlColor" has 25 characters; less 13 for the prefix and 5 for the suffix, 7
// remain, "Control", which gives system colour 15. At most one suffix can match, since a text
// ending in "ColorKey" does not end in "Color".
CXTPMarkupObject* CXTPMarkupBuilder::ResolveStaticMember(LPCWSTR lpszMember) {
  static const LPCWSTR kSuffixes[] = {L"Color", L"Brush", L"ColorKey", L"BrushKey"};
  static const size_t kPrefixLength = 13;  // "SystemColors."
  size_t nLength = wcslen(lpszMember);
  if (nLength >= 20 && StartsWithText(lpszMember, L"SystemColors.")) {
    for (int nSuffix = 0; nSuffix < 4; ++nSuffix) {
      size_t nSuffixLength = wcslen(kSuffixes[nSuffix]);
      // The length is tested first, so that the comparison starts inside the text and the name
      // length below cannot drop under zero.
      if (nLength < kPrefixLength + nSuffixLength ||
          wcscmp(lpszMember + nLength - nSuffixLength, kSuffixes[nSuffix]) != 0)
        continue;
      std::wstring strName(lpszMember + kPrefixLength, nLength - kPrefixLength - nSuffixLength);
      for (const MarkupSystemColorName& entry : kMarkupSystemColorNames) {
        if (strName != entry.lpszName) continue;
        switch (nSuffix) {
          case 0: return GetSystemColor(entry.nIndex);
          case 1: return GetSystemBrush(entry.nIndex);
          default: return GetSystemKey(entry.nIndex, nSuffix == 3);
        }
      }
    }
  }
  ThrowBuilderException(L"Cannot find the static member  '%ls'", lpszMember);
}

CXTPMarkupObject* CXTPMarkupBuilder::GetSystemColor(int nIndex) {
  if (nIndex < 0 || nIndex >= kSystemColorCount) return nullptr;
  // The system colour is read once and then kept, so a later change of it is not seen by this
  // builder. The cache holds one reference and the caller gets another.
  if (!m_arrColors[nIndex]) m_arrColors[nIndex] = new CXTPMarkupColor(255, GetSysColor(nIndex));
  m_arrColors[nIndex]->AddRef();
  return m_arrColors[nIndex];
}

CXTPMarkupObject* CXTPMarkupBuilder::GetSystemBrush(int nIndex) {
  if (nIndex < 0 || nIndex >= kSystemColorCount) return nullptr;
  // One brush per index is shared by everything that asks this builder for it.
  if (!m_arrBrushes[nIndex])
    m_arrBrushes[nIndex] = new CXTPMarkupSolidColorBrush(255, GetSysColor(nIndex));
  m_arrBrushes[nIndex]->AddRef();
  return m_arrBrushes[nIndex];
}

CXTPMarkupObject* CXTPMarkupBuilder::GetSystemKey(int nIndex, BOOL bBrush) {
  // A reference to the slot, so the assignment below fills the cache. The index must be in range,
  // as it is for entries of the name table.
  CXTPMarkupObject*& pKey = bBrush ? m_arrBrushKeys[nIndex] : m_arrColorKeys[nIndex];
  if (!pKey)
    pKey = bBrush ? static_cast<CXTPMarkupObject*>(new CXTPMarkupBrushKey(nIndex))
                  : static_cast<CXTPMarkupObject*>(new CXTPMarkupColorKey(nIndex));
  pKey->AddRef();
  return pKey;
}
