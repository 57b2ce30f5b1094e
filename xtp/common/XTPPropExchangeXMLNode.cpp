/*
 * Moves typed property values between memory and an MSXML document tree. Property access goes
 * through PrepareStore, which on first use makes the document if a root has none, finds or appends
 * the section's element and, for a root, settles the compact flag that decides how values are
 * looked up. GetSection hands the document, the element and that flag down, so a parent is
 * prepared before its children. The enumerators build on GetSection: they put the exact element
 * into the section they return and mark it prepared, so that no lookup by name replaces it.
 * SaveToFile comes after the last write; it adds the declaration, saves the tree and then indents
 * the file on disk as bytes.
 */
#include "xtp/common/XTPPropExchangeXMLNode.h"

#include <algorithm>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CXTPPropExchangeXMLNode, CXTPPropExchange)

namespace {

// {2933BF90-7B36-11D2-B20E-00C04F983E60} and the two interfaces.
constexpr CLSID kCLSID_DOMDocument = {
    0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kIID_IXMLDOMDocument = {
    0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kIID_IXMLDOMNode = {
    0x2933BF80, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kIID_IXMLDOMElement = {
    0x2933BF86, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// A BSTR for the length of one call.
class Bstr {
 public:
  // A null pointer becomes an empty string and a failed allocation throws, so the conversion below
  // gives a real BSTR.
  explicit Bstr(LPCWSTR psz) : m_bstr(::SysAllocString(psz ? psz : L"")) {
    if (m_bstr == nullptr) AfxThrowMemoryException();
  }
  ~Bstr() { ::SysFreeString(m_bstr); }
  // Not copyable: two owners would free the same string twice.
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  // Lends the string without giving it up. A temporary passed as an argument lives until the full
  // expression ends, which covers the call it is passed to.
  operator BSTR() const { return m_bstr; }

 private:
  BSTR m_bstr;
};

// A BSTR the callee filled, freed here.
struct OutBstr {
  BSTR bstr = nullptr;
  ~OutBstr() { ::SysFreeString(bstr); }
  // Takes the length from the BSTR rather than from a terminator, so characters after an embedded
  // null are kept. A string that was not filled reads as empty.
  CString Text() const { return CString(bstr ? bstr : L"", bstr ? ::SysStringLen(bstr) : 0); }
};

CXTPComPtr<IXMLDOMNode> AsNode(IUnknown* p) {
  CXTPComPtr<IXMLDOMNode> node;
  if (p) p->QueryInterface(kIID_IXMLDOMNode, reinterpret_cast<void**>(&node));
  return node;
}

CXTPComPtr<IXMLDOMNode> SelectSingle(IXMLDOMNode* pNode, LPCWSTR pszPath) {
  CXTPComPtr<IXMLDOMNode> found;
  if (pNode && pszPath && *pszPath) {
    // No match is S_FALSE, which SUCCEEDED would accept, hence the test for S_OK itself. An empty
    // path gives an empty pointer without asking the DOM.
    if (pNode->selectSingleNode(Bstr(pszPath), &found) != S_OK) found.Release();
  }
  return found;
}

bool IsAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// A name that the DOM's query matches as a child element of that node
// name and nothing else: such names are found by walking the children,
// which costs far less than compiling and running a query each time.
bool IsPlainName(LPCWSTR pszName) {
  if (pszName == nullptr || !(IsAsciiLetter(*pszName) || *pszName == L'_')) return false;
  for (LPCWSTR p = pszName + 1; *p; ++p) {
    if (!(IsAsciiLetter(*p) || (*p >= L'0' && *p <= L'9') || *p == L'_' || *p == L'-' ||
          *p == L'.'))
      return false;
  }
  return true;
}

CXTPComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode* pNode) {
  CXTPComPtr<IXMLDOMNode> next;
  // The last sibling answers S_FALSE, so the empty result is what ends the callers' loops.
  if (pNode->get_nextSibling(&next) != S_OK) next.Release();
  return next;
}

// pNode itself or the first sibling after it that is an element of that name.
CXTPComPtr<IXMLDOMNode> ElementFrom(CXTPComPtr<IXMLDOMNode> node, LPCWSTR pszName) {
  // Text, comments and the whitespace kept between tags are stepped over. The comparison is
  // case-sensitive, and running out of siblings leaves node empty, which is the "not found"
  // result.
  while (node) {
    DOMNodeType type = NODE_INVALID;
    if (SUCCEEDED(node->get_nodeType(&type)) && type == NODE_ELEMENT) {
      BSTR bstrName = nullptr;
      const bool bMatch = SUCCEEDED(node->get_nodeName(&bstrName)) && bstrName &&
                          wcscmp(bstrName, pszName) == 0;
      ::SysFreeString(bstrName);
      if (bMatch) return node;
    }
    node = NextSibling(node);
  }
  return node;
}

CXTPComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode* pNode) {
  CXTPComPtr<IXMLDOMNode> child;
  if (pNode->get_firstChild(&child) != S_OK) child.Release();
  return child;
}

// The first child element of that name, as the DOM's query finds it.
CXTPComPtr<IXMLDOMNode> FindChildElement(IXMLDOMNode* pNode, LPCWSTR pszName) {
  // Null nodes and empty names also take this way, since SelectSingle answers both with an empty
  // pointer.
  if (!pNode || !IsPlainName(pszName)) return SelectSingle(pNode, pszName);
  return ElementFrom(FirstChild(pNode), pszName);
}

CXTPComPtr<IXMLDOMElement> AsElement(IXMLDOMNode* pNode) {
  CXTPComPtr<IXMLDOMElement> element;
  if (pNode) pNode->QueryInterface(kIID_IXMLDOMElement, reinterpret_cast<void**>(&element));
  return element;
}

// The value of an element's attribute, read in one call; FALSE when it
// has none of that name.
BOOL ReadAttribute(IXMLDOMNode* pNode, LPCWSTR pszName, CString& strValue) {
  CXTPComPtr<IXMLDOMElement> element = AsElement(pNode);
  if (!element) return FALSE;
  VARIANT value;
  ::VariantInit(&value);
  const HRESULT hr = element->getAttribute(Bstr(pszName), &value);
  // A missing attribute comes back without a BSTR, so the type is tested as well as the result. An
  // attribute that is present but empty still counts as found, and strValue is left untouched when
  // this is FALSE.
  const BOOL bFound = hr == S_OK && V_VT(&value) == VT_BSTR;
  if (bFound) strValue = CString(V_BSTR(&value), ::SysStringLen(V_BSTR(&value)));
  ::VariantClear(&value);
  return bFound;
}

// Returns the node as it sits in the tree, or an empty pointer when a argument is missing or the
// DOM refuses the name or the place. Callers test the pointer; no error code comes through.
CXTPComPtr<IXMLDOMNode> AppendElement(IXMLDOMDocument* pDocument, IXMLDOMNode* pParent,
                                      LPCWSTR pszName) {
  CXTPComPtr<IXMLDOMElement> element;
  CXTPComPtr<IXMLDOMNode> added;
  if (pDocument && pParent && pszName && *pszName &&
      SUCCEEDED(pDocument->createElement(Bstr(pszName), &element)) && element) {
    CXTPComPtr<IXMLDOMNode> node = AsNode(element);
    if (!node || FAILED(pParent->appendChild(node, &added))) added.Release();
  }
  return added;
}

}  // namespace

CXTPPropExchangeXMLNode::CXTPPropExchangeXMLNode(BOOL bLoading, IXMLDOMNode* pParentNode,
                                                 LPCTSTR pszSection)
    : m_pParentNode(pParentNode),
      m_strSectionName(pszSection ? pszSection : L""),
      m_strEncoding(L"UTF-8"),
      m_bCompactMode(TRUE) {
  // A member of the base class, so it cannot stand in the initializer list.
  m_bLoading = bLoading;
  if (pParentNode) {
    // A document node has no owner document, so an empty result here leads to asking the parent
    // itself for the document interface. A parent without that interface leaves m_pDocument empty;
    // other failures throw.
    pParentNode->get_ownerDocument(&m_pDocument);
    if (!m_pDocument) {
      // The parent is the document itself.
      HRESULT hr = pParentNode->QueryInterface(kIID_IXMLDOMDocument,
                                               reinterpret_cast<void**>(&m_pDocument));
      if (FAILED(hr) && hr != E_NOINTERFACE) AfxThrowOleException(hr);
    }
  }
}

// Takes the document as given. GetSection passes null when the parent has no element, and
// PrepareStore then fails, so that loading gives defaults.
CXTPPropExchangeXMLNode::CXTPPropExchangeXMLNode(BOOL bLoading, IXMLDOMDocument* pDocument,
                                                 IXMLDOMNode* pParentNode, LPCTSTR pszSection,
                                                 SectionTag)
    : m_pDocument(pDocument),
      m_pParentNode(pParentNode),
      m_strSectionName(pszSection ? pszSection : L""),
      m_strEncoding(L"UTF-8"),
      m_bCompactMode(TRUE) {
  m_bLoading = bLoading;
}

// Needs COM initialised on the calling thread, otherwise CoCreateInstance fails and the result is
// FALSE. m_pDocument is replaced only once the new document is complete, so a failure leaves the
// old one in place.
BOOL CXTPPropExchangeXMLNode::CreateDocument() {
  CXTPComPtr<IUnknown> unknown;
  if (FAILED(::CoCreateInstance(kCLSID_DOMDocument, nullptr, CLSCTX_ALL, IID_IUnknown,
                                reinterpret_cast<void**>(&unknown))) ||
      !unknown)
    return FALSE;
  ::OleRun(unknown);
  CXTPComPtr<IXMLDOMDocument> document =
      unknown.QueryInterface<IXMLDOMDocument>(kIID_IXMLDOMDocument);
  if (!document) return FALSE;
  // Has to be set before a load, because whitespace is kept or dropped while parsing. The child
  // walks skip the extra text nodes this brings.
  document->put_preserveWhiteSpace(VARIANT_TRUE);
  m_pDocument = document;
  return TRUE;
}

CXTPComPtr<IXMLDOMNode> CXTPPropExchangeXMLNode::FindSectionNode() {
  return FindChildElement(m_pParentNode, m_strSectionName);
}

BOOL CXTPPropExchangeXMLNode::PrepareStore() {
  // The first outcome stands: after a failure, later calls report not ready without trying again,
  // until ClearSection or LoadFromFile resets the flag.
  if (m_bPrepared) return IsReady();
  // Set before the work, because the ExchangeProp call below comes back into this method. That
  // inner call then returns IsReady, which is already true; without the flag it would recurse
  // without end.
  m_bPrepared = TRUE;
  // Only a root makes a document. A section whose parent had no element stays without one and is
  // not ready.
  if (!m_pDocument && !m_bIsSection) {
    if (!CreateDocument()) return FALSE;
    m_pParentNode = AsNode(m_pDocument);
  }
  if (!m_pDocument || !m_pParentNode) return FALSE;
  m_pSectionNode = FindSectionNode();
  // This happens when loading too: a missing section gets an empty element in the tree in memory.
  // A document holds a single root element, so a loaded file whose root has another name refuses
  // the append, and the store is not ready.
  if (!m_pSectionNode) m_pSectionNode = AppendElement(m_pDocument, m_pParentNode, m_strSectionName);
  if (m_pSectionNode && !m_bIsSection) {
    // In the mode it is in: a compact file says so in an attribute, any
    // other has none and is read through child elements.
    BOOL bDefault = FALSE;
    // When storing, TRUE differs from the default and is written, while FALSE equals it and writes
    // nothing. When loading, the flag still has the constructor's TRUE, so an attribute is looked
    // for; if there is none, the default FALSE lands in m_bCompactMode. Nested sections skip this
    // and get the flag from GetSection.
    ExchangeProp(L"CompactMode", VT_BOOL, &m_bCompactMode, &bDefault);
  }
  return IsReady();
}

// Without bCreate the tree is not changed. Callers run PrepareStore first, since both the element
// and the compact flag must be settled before a value can be placed.
CXTPComPtr<IXMLDOMNode> CXTPPropExchangeXMLNode::FindValueNode(LPCTSTR pszName, BOOL bCreate) {
  CXTPComPtr<IXMLDOMNode> node;
  if (!m_pSectionNode) return node;
  if (pszName == nullptr || *pszName == 0) return m_pSectionNode;
  if (!m_bCompactMode) {
    node = FindChildElement(m_pSectionNode, pszName);
    if (!node && bCreate) node = AppendElement(m_pDocument, m_pSectionNode, pszName);
    return node;
  }
  CXTPComPtr<IXMLDOMNamedNodeMap> attributes;
  if (FAILED(m_pSectionNode->get_attributes(&attributes)) || !attributes) return node;
  Bstr name(pszName);
  // As with the other lookups, a missing name is S_FALSE and not a failure.
  if (attributes->getNamedItem(name, &node) != S_OK) node.Release();
  if (!node && bCreate) {
    CXTPComPtr<IXMLDOMAttribute> attribute;
    if (SUCCEEDED(m_pDocument->createAttribute(name, &attribute)) && attribute) {
      CXTPComPtr<IXMLDOMNode> created = AsNode(attribute);
      // On success setNamedItem may leave node empty; the attribute just attached is then the one
      // to return.
      if (created && SUCCEEDED(attributes->setNamedItem(created, &node)) && !node) node = created;
    }
  }
  return node;
}

BOOL CXTPPropExchangeXMLNode::IsAttributeName(LPCTSTR pszName) const {
  // An empty name stands for the section's own text, which is no attribute and has to go through
  // FindValueNode.
  return m_bCompactMode && m_pSectionNode && pszName && *pszName;
}

BOOL CXTPPropExchangeXMLNode::WriteAttribute(LPCTSTR pszName, const CString& strValue) {
  // One call instead of a lookup, a new attribute and its text: an
  // attribute already there keeps its place, a new one comes last.
  CXTPComPtr<IXMLDOMElement> element = AsElement(m_pSectionNode);
  if (!element) return FALSE;
  VARIANT value;
  ::VariantInit(&value);
  V_VT(&value) = VT_BSTR;
  // Allocated by length to keep embedded nulls. The variant owns this string, and the VariantClear
  // after the call frees it.
  V_BSTR(&value) = ::SysAllocStringLen(strValue, strValue.GetLength());
  if (V_BSTR(&value) == nullptr) AfxThrowMemoryException();
  const HRESULT hr = element->setAttribute(Bstr(pszName), value);
  ::VariantClear(&value);
  return SUCCEEDED(hr);
}

BOOL CXTPPropExchangeXMLNode::ReadValue(LPCTSTR pszName, CString& strValue) {
  if (IsAttributeName(pszName)) return ReadAttribute(m_pSectionNode, pszName, strValue);
  // Reached for child elements and for the section's own node. The text of an element includes
  // that of its descendants, so an empty name on a section with children reads their text as well.
  CXTPComPtr<IXMLDOMNode> node = FindValueNode(pszName, FALSE);
  OutBstr text;
  if (!node || FAILED(node->get_text(&text.bstr))) return FALSE;
  strValue = text.Text();
  return TRUE;
}

// Storing turns the value into text and places it; loading finds the text and turns it back. The
// default is resolved first, because both directions depend on it.
BOOL CXTPPropExchangeXMLNode::ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp,
                                           const void* pvDefault) {
  pvDefault = EffectiveDefault(pvDefault);
  if (!m_bLoading) {
    // Tested before PrepareStore, so a value equal to its default does not make the section's
    // element come into being.
    if (EqualsDefault(vt, pvProp, pvDefault)) return TRUE;
    if (pvProp == nullptr || !PrepareStore()) return FALSE;
    CString strValue;
    if (vt == VT_BSTR) {
      BSTR bstr = *static_cast<BSTR*>(pvProp);
      strValue = bstr ? bstr : L"";
      // The flag gives the direction: FALSE on the way into the store, TRUE on the way out at the
      // end of this method. The two calls have to stay a pair, or strings would not come back as
      // they went in.
      EscapeText(strValue, FALSE);
    } else if (!ExchangePropText(strValue, vt, pvProp, pvDefault)) {
      return FALSE;
    }
    // Comes after PrepareStore, as the answer depends on m_pSectionNode and on the compact flag.
    if (IsAttributeName(pszPropName)) return WriteAttribute(pszPropName, strValue);
    CXTPComPtr<IXMLDOMNode> node = FindValueNode(pszPropName, TRUE);
    // Setting the text of an element replaces its child nodes. A value with an empty name goes to
    // the section's own element, so it must be written before any nested section.
    return node && SUCCEEDED(node->put_text(Bstr(strValue)));
  }

  if (pvProp == nullptr) return FALSE;
  CString strValue;
  if (!PrepareStore() || !ReadValue(pszPropName, strValue)) {
    // A value the store lacks is no error: the default is applied and the result is TRUE, so
    // callers cannot tell the two cases apart by the result.
    ApplyDefault(vt, pvProp, pvDefault);
    return TRUE;
  }
  if (vt == VT_BSTR) {
    // The caller receives a newly allocated BSTR and owns it.
    EscapeText(strValue, TRUE);
    *static_cast<BSTR*>(pvProp) = ::SysAllocStringLen(strValue, strValue.GetLength());
    return TRUE;
  }
  return ExchangePropText(strValue, vt, pvProp, pvDefault);
}

CXTPPropExchange* CXTPPropExchangeXMLNode::GetSection(LPCTSTR pszSection) {
  // Run first because the child needs this section's element as its parent and the compact flag as
  // the root settled it. The result is not tested: without an element the child gets a null
  // document and parent.
  PrepareStore();
  // The child's own element is looked up on its first use, not here.
  auto* pSection = new CXTPPropExchangeXMLNode(m_bLoading, m_pSectionNode ? m_pDocument.Get() : nullptr,
                                               m_pSectionNode, pszSection, SectionTag{});
  pSection->InheritFrom(this);
  pSection->m_bCompactMode = m_bCompactMode;
  return pSection;
}

void CXTPPropExchangeXMLNode::ClearSection() {
  m_bSectionEmptied = TRUE;
  CXTPComPtr<IXMLDOMNode> node;
  // A section not yet used, with its document known, is looked up without being created. In the
  // other cases PrepareStore supplies the element, appending it if needed, and it is then removed.
  if (!m_bPrepared && m_bIsSection && m_pDocument && m_pParentNode) {
    // Only an element already there goes: adding one just to remove it
    // would leave the same document at the price of three calls.
    node = FindSectionNode();
  } else if (PrepareStore()) {
    node = m_pSectionNode;
  }
  if (node) {
    CXTPComPtr<IXMLDOMNode> removed;
    m_pParentNode->removeChild(node, &removed);
  }
  m_pSectionNode.Release();
  // Without this reset PrepareStore would answer from IsReady, which is FALSE now that the element
  // is released, and the section could not be used again.
  m_bPrepared = FALSE;
}

CXTPPropExchangeEnumerator* CXTPPropExchangeXMLNode::CreateEnumerator(LPCTSTR pszSection) {
  // Files written by the numbered enumerator carry its count.
  CString strCount;
  // Only the presence of "Count" matters here, not its value. A section with Count="2" and
  // children Item0 and Item1 gets the numbered enumerator; one with two Item children and no count
  // gets the other. Storing skips the test without touching the store and writes repeated
  // elements.
  if (m_bLoading && PrepareStore() && ReadValue(L"Count", strCount))
    return new CXMLNumberedEnumerator(this, pszSection);
  return new CXMLEnumerator(this, pszSection);
}

DWORD CXTPPropExchangeXMLNode::NumberedSectionLimit(LPCTSTR pszSection) {
  if (!PrepareStore()) return 0;
  std::vector<DWORD> numbers;
  // Only elements are sections; their names match as they are written.
  for (CXTPComPtr<IXMLDOMNode> child = FirstChild(m_pSectionNode); child;
       child = NextSibling(child)) {
    OutBstr name;
    DOMNodeType type = NODE_INVALID;
    if (FAILED(child->get_nodeType(&type)) || type != NODE_ELEMENT ||
        FAILED(child->get_nodeName(&name.bstr)) || !name.bstr)
      continue;
    // The helper gives the number plus one, so that 0 can mean "not a name of this form": "Item0"
    // looked up with "Item" gives 1.
    if (const DWORD n = NumberedSectionNumber(name.bstr, pszSection ? pszSection : L"", FALSE))
      numbers.push_back(n);
  }
  return NumberedReach(numbers.data(), numbers.size());
}

DWORD CXTPPropExchangeXMLNode::NumberedValueLimit(LPCTSTR pszPrefix) {
  // Values are attributes in the compact form, else child elements.
  if (!m_bCompactMode) return NumberedSectionLimit(pszPrefix);
  if (!PrepareStore()) return 0;
  CXTPComPtr<IXMLDOMNamedNodeMap> attributes;
  if (FAILED(m_pSectionNode->get_attributes(&attributes)) || !attributes) return 0;
  std::vector<DWORD> numbers;
  // The map is read by index until get_item stops answering S_OK, which marks its end. An
  // attribute whose name cannot be read is passed over and does not end the loop.
  for (LONG i = 0;; ++i) {
    CXTPComPtr<IXMLDOMNode> attribute;
    if (attributes->get_item(i, &attribute) != S_OK || !attribute) break;
    OutBstr name;
    if (FAILED(attribute->get_nodeName(&name.bstr)) || !name.bstr) continue;
    if (const DWORD n = NumberedSectionNumber(name.bstr, pszPrefix ? pszPrefix : L"", FALSE))
      numbers.push_back(n);
  }
  return NumberedReach(numbers.data(), numbers.size());
}

BOOL CXTPPropExchangeXMLNode::LoadFromFile(LPCTSTR pszFileName) {
  if (pszFileName == nullptr) return FALSE;
  // A missing path or a folder is turned away before a document is made for it.
  const DWORD dwAttributes = ::GetFileAttributesW(pszFileName);
  if (dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return FALSE;
  if (!m_pDocument && !CreateDocument()) return FALSE;
  VARIANT path;
  ::VariantInit(&path);
  V_VT(&path) = VT_BSTR;
  V_BSTR(&path) = ::SysAllocString(pszFileName);
  VARIANT_BOOL bSuccess = VARIANT_FALSE;
  HRESULT hr = m_pDocument->load(path, &bSuccess);
  ::VariantClear(&path);
  // load can return S_FALSE, which FAILED does not catch, so the flag must be TRUE as well.
  if (FAILED(hr) || bSuccess != VARIANT_TRUE) return FALSE;
  // The document node becomes the parent again, and the section is dropped because it belonged to
  // the earlier content. Clearing m_bPrepared makes the next access look the section up in the
  // loaded tree.
  m_pParentNode = AsNode(m_pDocument);
  m_pSectionNode.Release();
  m_bPrepared = FALSE;
  return TRUE;
}

void CXTPPropExchangeXMLNode::EnsureXmlDeclaration() {
  if (!m_pDocument) return;
  // The first node at the top of the document, of whatever kind: the declaration shows up there as
  // a processing instruction named "xml".
  CXTPComPtr<IXMLDOMNode> first = SelectSingle(AsNode(m_pDocument), L"/node()");
  if (first) {
    OutBstr name;
    // Saving again therefore adds no second declaration, and one that came with a loaded file
    // stays as it is; m_strEncoding counts only when the declaration is made here.
    if (SUCCEEDED(first->get_nodeName(&name.bstr)) && name.Text() == L"xml") return;
  }
  CString strData;
  strData.Format(L"version=\"1.0\" encoding=\"%s\"", m_strEncoding.GetString());
  CXTPComPtr<IXMLDOMProcessingInstruction> instruction;
  if (FAILED(m_pDocument->createProcessingInstruction(Bstr(L"xml"), Bstr(strData), &instruction)) ||
      !instruction)
    return;
  CXTPComPtr<IXMLDOMNode> node = AsNode(instruction);
  CXTPComPtr<IXMLDOMNode> inserted;
  if (first) {
    VARIANT before;
    ::VariantInit(&before);
    V_VT(&before) = VT_UNKNOWN;
    V_UNKNOWN(&before) = first;  // borrowed: not cleared
    // XML allows the declaration only at the very start, so it goes before the first node and not
    // simply at the end.
    m_pDocument->insertBefore(node, before, &inserted);
  } else {
    // Reached only for an empty document. SaveToFile has already put the root element in, so this
    // serves direct calls.
    m_pDocument->appendChild(node, &inserted);
  }
}

HRESULT CXTPPropExchangeXMLNode::SaveToFile(LPCTSTR pszFileName) {
  // Preparing also creates the root element when nothing was exchanged before, so the file has at
  // least that.
  if (pszFileName == nullptr || !PrepareStore()) return E_FAIL;
  EnsureXmlDeclaration();
  VARIANT path;
  ::VariantInit(&path);
  V_VT(&path) = VT_BSTR;
  V_BSTR(&path) = ::SysAllocString(pszFileName);
  HRESULT hr = m_pDocument->save(path);
  ::VariantClear(&path);
  if (FAILED(hr)) return hr;
  // Changes the file only, not the tree in memory. It reports nothing: a file that could not be
  // indented is still a successful save.
  IndentFile(pszFileName);
  return S_OK;
}

void CXTPPropExchangeXMLNode::IndentFile(LPCTSTR pszFileName) {
  HANDLE hFile = ::CreateFileW(pszFileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               0, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return;
  std::string in;
  char chunk[65536];
  DWORD nRead = 0;
  while (::ReadFile(hFile, chunk, sizeof(chunk), &nRead, nullptr) && nRead > 0)
    in.append(chunk, nRead);
  ::CloseHandle(hFile);
  // The tests below read the first two bytes and the one before last.
  if (in.size() < 3) return;
  // Text in 16-bit units (a byte-order mark first) is not rewritten: the
  // byte rules below would break it.
  if ((in[0] == '\xFF' && in[1] == '\xFE') || (in[0] == '\xFE' && in[1] == '\xFF')) return;

  size_t n = in.size();
  if (in[n - 2] == '\r') n -= 2;  // the final line break goes
  std::string out;
  // Room for the added breaks and tabs, only to save reallocations; the string still grows if more
  // is needed.
  out.reserve(n + n / 4);
  auto newLine = [&out](int nLevel) {
    out += "\r\n";
    for (int i = 0; i < nLevel; ++i) out += '\t';
  };
  // Writes the pending bytes up to the whitespace before position i.
  size_t nStart = 0;
  // Does not move nStart. Callers set it to i afterwards, which drops the whitespace between nEnd
  // and i in favour of the new line.
  auto flush = [&](size_t nEnd) {
    if (nEnd > nStart) out.append(in, nStart, nEnd - nStart);
  };
  // Starts at 1 for the declaration, whose own "<" lies before the loop's first index. Its "?>"
  // brings the level to 0, so the root gets no tab. With a root A holding an empty element B, B is
  // written at level 1 with one tab, "/>" takes the level back to 1, and "</A" lowers it to 0 and
  // stands unindented.
  int nLevel = 1;
  // Counting begins at index 2, so i - nSpace - 1 is at least 1 and stays inside the buffer.
  size_t nSpace = 0;  // CR, LF and TAB bytes right before i
  for (size_t i = 2; i < n; ++i) {
    const char c = in[i];
    if (c == '>' && (in[i - 1] == '/' || in[i - 1] == '?')) {
      --nLevel;
    } else if (c == '<' && i + 1 < n && in[i + 1] == '/') {
      // Lowered before the line is written, so a closing tag lines up with its opening tag. In
      // <B>5</B> the byte before "</" is "5", so no break is added and the text keeps its exact
      // content.
      --nLevel;
      // Only a closing tag right after another tag gets a line of its own:
      // text stays on its element's line.
      if (in[i - nSpace - 1] == '>') {
        flush(i - nSpace);
        newLine(nLevel);
        nStart = i;
      }
    } else if (c == '<') {
      flush(i - nSpace);
      newLine(nLevel);
      ++nLevel;
      nStart = i;
    }
    // Updated last, so that the tests above see the run that ends just before i. A space ends the
    // run: it counts as content and is kept.
    nSpace = (c == '\r' || c == '\n' || c == '\t') ? nSpace + 1 : 0;
  }
  // Writes what follows the last break, usually the final closing tag.
  flush(n);
  out += "\r\n";

  hFile = ::CreateFileW(pszFileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  // If the file cannot be opened for writing, it keeps the form in which it was saved.
  if (hFile == INVALID_HANDLE_VALUE) return;
  DWORD nWritten = 0;
  ::WriteFile(hFile, out.data(), static_cast<DWORD>(out.size()), &nWritten, nullptr);
  ::CloseHandle(hFile);
}

// --- The XML enumerator ---

CXTPPropExchangeXMLNode::CXMLEnumerator::CXMLEnumerator(CXTPPropExchangeXMLNode* pContainer,
                                                        LPCTSTR pszSection)
    : CXTPPropExchangeEnumerator(pContainer, pszSection) {}

POSITION CXTPPropExchangeXMLNode::CXMLEnumerator::Start(DWORD dwCount, BOOL) {
  m_nCount = dwCount;
  auto* pContainer = static_cast<CXTPPropExchangeXMLNode*>(m_pContainer);
  // Positions count from 1, because a null POSITION means the end.
  if (pContainer->IsStoring()) return reinterpret_cast<POSITION>(1);
  // Clears what an earlier Start left, so one enumerator can be started again.
  m_pNodeList.Release();
  m_pCurrentNode.Release();
  m_nFound = 0;
  if (!pContainer->PrepareStore()) return nullptr;
  if (IsPlainName(SectionName())) {
    // The items are walked as siblings, counted here once: no query and
    // no list of every item held.
    m_pCurrentNode = ElementFrom(FirstChild(pContainer->m_pSectionNode), SectionName());
    for (CXTPComPtr<IXMLDOMNode> node = m_pCurrentNode; node;
         node = ElementFrom(NextSibling(node), SectionName()))
      ++m_nFound;
    return m_pCurrentNode ? reinterpret_cast<POSITION>(1) : nullptr;
  }
  // An empty section name asks for all child elements, whatever their names.
  Bstr query(!*SectionName() ? L"*" : SectionName());
  if (FAILED(pContainer->m_pSectionNode->selectNodes(query, &m_pNodeList)) || !m_pNodeList)
    return nullptr;
  // m_pCurrentNode holds the element that Next will hand out, one step ahead, which lets Next
  // return a null position together with the last item.
  if (m_pNodeList->get_item(0, &m_pCurrentNode) != S_OK) m_pCurrentNode.Release();
  return m_pCurrentNode ? reinterpret_cast<POSITION>(1) : nullptr;
}

CXTPPropExchange* CXTPPropExchangeXMLNode::CXMLEnumerator::Next(POSITION& pos) {
  auto* pContainer = static_cast<CXTPPropExchangeXMLNode*>(m_pContainer);
  // Must precede the append below: when storing, Start has not prepared the container, and
  // GetSection does so.
  auto* pSection = static_cast<CXTPPropExchangeXMLNode*>(pContainer->GetSection(SectionName()));
  DWORD n = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(pos));
  CXTPComPtr<IXMLDOMNode> node;
  if (pContainer->IsStoring()) {
    node = AppendElement(pContainer->m_pDocument, pContainer->m_pSectionNode, SectionName());
    ++n;
    // With a count of 3 the position goes 1, 2, 3 and then null, as 4 exceeds the count: three
    // elements are appended.
    pos = n > m_nCount ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(n));
  } else {
    node = m_pCurrentNode;
    m_pCurrentNode.Release();
    if (m_pNodeList) {
      // n counts from 1 and the list from 0, so n is the index of the following item. For two
      // items, position 1 hands out item 0 and fetches item 1; position 2 hands out item 1, finds
      // nothing at index 2 and ends.
      if (m_pNodeList->get_item(static_cast<LONG>(n), &m_pCurrentNode) != S_OK)
        m_pCurrentNode.Release();
    } else if (node) {
      m_pCurrentNode = ElementFrom(NextSibling(node), SectionName());
    }
    pos = m_pCurrentNode ? reinterpret_cast<POSITION>(static_cast<UINT_PTR>(n + 1)) : nullptr;
  }
  // The element itself, not the first of its name: repeated names are
  // addressed one by one.
  pSection->m_pSectionNode = node;
  // Keeps PrepareStore from looking the section up by name, which would replace the node just set
  // with the first one of that name.
  pSection->m_bPrepared = TRUE;
  return pSection;
}

DWORD CXTPPropExchangeXMLNode::CXMLEnumerator::ItemCount() {
  LONG nLength = 0;
  // The list answers for names found by a query, and the count made by Start for plain names. When
  // storing, or when a query gave no list, the number passed to Start is returned.
  if (m_pContainer->IsLoading() && m_pNodeList && SUCCEEDED(m_pNodeList->get_length(&nLength)))
    return static_cast<DWORD>(nLength);
  if (m_pContainer->IsLoading() && !m_pNodeList && IsPlainName(SectionName())) return m_nFound;
  return m_nCount;
}

// --- The numbered enumerator over the XML store ---

CXTPPropExchangeXMLNode::CXMLNumberedEnumerator::CXMLNumberedEnumerator(
    CXTPPropExchangeXMLNode* pContainer, LPCTSTR pszSection)
    : CXTPPropExchangeEnumerator(pContainer, pszSection) {}

POSITION CXTPPropExchangeXMLNode::CXMLNumberedEnumerator::Start(DWORD dwCount,
                                                                 BOOL bCompactMode) {
  // The base class keeps its own count and position; the index built below only replaces the
  // lookup of each element.
  const POSITION pos = CXTPPropExchangeEnumerator::Start(dwCount, bCompactMode);
  m_items.clear();
  m_nNextItem = 0;
  m_nReach = 0;
  // Stays FALSE on the early return, and Next and CountPresent then leave the work to the base
  // class.
  m_bIndexed = FALSE;
  auto* pContainer = static_cast<CXTPPropExchangeXMLNode*>(m_pContainer);
  if (!pos || pContainer->IsStoring() || !IsPlainName(SectionName()) ||
      !pContainer->PrepareStore())
    return pos;
  for (CXTPComPtr<IXMLDOMNode> child = FirstChild(pContainer->m_pSectionNode); child;
       child = NextSibling(child)) {
    DOMNodeType type = NODE_INVALID;
    OutBstr name;
    if (FAILED(child->get_nodeType(&type)) || type != NODE_ELEMENT ||
        FAILED(child->get_nodeName(&name.bstr)) || !name.bstr)
      continue;
    if (const DWORD n = NumberedSectionNumber(name.bstr, SectionName(), FALSE))
      m_items.push_back({n, child});
  }
  // A repeated name is found as its first element, as a lookup by name finds it.
  std::stable_sort(m_items.begin(), m_items.end(),
                   [](const CItem& a, const CItem& b) { return a.nNumber < b.nNumber; });
  // unique keeps the first of equal neighbours, so it relies on the stable sort. Item1, Item0,
  // Item0 give 2, 1, 1, sorted 1, 1, 2 and reduced to 1, 2, with the Item0 that comes first in the
  // document.
  m_items.erase(std::unique(m_items.begin(), m_items.end(),
                            [](const CItem& a, const CItem& b) { return a.nNumber == b.nNumber; }),
                m_items.end());
  std::vector<DWORD> numbers;
  numbers.reserve(m_items.size());
  for (const CItem& item : m_items) numbers.push_back(item.nNumber);
  m_nReach = NumberedReach(numbers.data(), numbers.size());
  m_bIndexed = TRUE;
  return pos;
}

CXTPPropExchange* CXTPPropExchangeXMLNode::CXMLNumberedEnumerator::Next(POSITION& pos) {
  if (!m_bIndexed) return CXTPPropExchangeEnumerator::Next(pos);
  // Read before the base call, which moves pos on to the next item.
  const DWORD nNumber = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(pos));
  auto* pSection = static_cast<CXTPPropExchangeXMLNode*>(CXTPPropExchangeEnumerator::Next(pos));
  // Items are asked for in order: the walk through them goes one way.
  while (m_nNextItem < m_items.size() && m_items[m_nNextItem].nNumber < nNumber) ++m_nNextItem;
  // Drops any element the base call set. If the number is not in the index, the section stays
  // without one, and being marked prepared it gives defaults instead of appending an element. With
  // Item0 and Item2 present, position 2 stops at number 3, finds no match and yields such a
  // section; position 3 then matches.
  pSection->m_pSectionNode.Release();
  if (m_nNextItem < m_items.size() && m_items[m_nNextItem].nNumber == nNumber)
    pSection->m_pSectionNode = m_items[m_nNextItem].node;
  pSection->m_bPrepared = TRUE;
  return pSection;
}

DWORD CXTPPropExchangeXMLNode::CXMLNumberedEnumerator::CountPresent() {
  if (!m_bIndexed) return CXTPPropExchangeEnumerator::CountPresent();
  // The smaller of the two, so a stored count far above the numbers found does not set the result:
  // a count of 1000 with a reach of 2 gives 2.
  return m_nCount < m_nReach ? m_nCount : m_nReach;
}
