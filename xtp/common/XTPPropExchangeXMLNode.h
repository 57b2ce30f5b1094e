// Property exchange over an XML DOM document: sections are nested elements,
// values attributes of their section (compact mode, the default; the root
// then carries CompactMode="1") or child elements holding the text.
// SaveToFile writes the document with its declaration, one element per line
// indented by tabs; LoadFromFile reads one back.
#pragma once

#include <msxml.h>

#include <vector>

#include "xtp/common/XTPComPtr.h"
#include "xtp/common/XTPPropExchange.h"

class CXTPPropExchangeXMLNode : public CXTPPropExchange {
  DECLARE_DYNAMIC(CXTPPropExchangeXMLNode)
 public:
  // pParentNode null: a root, which makes its document on first use.
  CXTPPropExchangeXMLNode(BOOL bLoading, IXMLDOMNode* pParentNode, LPCTSTR pszSection);

  // Repeated sibling elements of one name.
  class CXMLEnumerator : public CXTPPropExchangeEnumerator {
   public:
    CXMLEnumerator(CXTPPropExchangeXMLNode* pContainer, LPCTSTR pszSection);
    // Saving: a position whatever the count. Loading: the elements found.
    POSITION Start(DWORD dwCount, BOOL bCompactMode = TRUE) override;
    CXTPPropExchange* Next(POSITION& pos) override;
    DWORD ItemCount() override;
    DWORD CountPresent() override { return ItemCount(); }

   protected:
    CXTPComPtr<IXMLDOMNode> m_pCurrentNode;
    // Set only for a name that is looked up by a query.
    CXTPComPtr<IXMLDOMNodeList> m_pNodeList;
    // Loading a plain name: the items found by Start.
    DWORD m_nFound = 0;
  };

  // Loading the numbered form other writers keep ("Count", then "<name>0",
  // "<name>1", ...): the items are found in one walk over the section's
  // children, the first element of each number, rather than in one walk
  // per item; a number the file lacks gives a section of defaults.
  class CXMLNumberedEnumerator : public CXTPPropExchangeEnumerator {
   public:
    CXMLNumberedEnumerator(CXTPPropExchangeXMLNode* pContainer, LPCTSTR pszSection);
    POSITION Start(DWORD dwCount, BOOL bCompactMode = TRUE) override;
    CXTPPropExchange* Next(POSITION& pos) override;
    DWORD CountPresent() override;

   protected:
    struct CItem {
      DWORD nNumber;  // n + 1 of "<name><n>"
      CXTPComPtr<IXMLDOMNode> node;
    };
    // By number, set by Start for a name found without a query.
    std::vector<CItem> m_items;
    size_t m_nNextItem = 0;
    DWORD m_nReach = 0;
    BOOL m_bIndexed = FALSE;
  };

  // FALSE for a missing file, a folder or a document that does not parse.
  BOOL LoadFromFile(LPCTSTR pszFileName);
  HRESULT SaveToFile(LPCTSTR pszFileName);
  BOOL CreateDocument();
  void EnsureXmlDeclaration();
  // Rewrites a saved file: each element on a line of its own, indented by
  // one tab per depth below the root, lines ending with CR LF.
  static void IndentFile(LPCTSTR pszFileName);

  BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp,
                    const void* pvDefault = nullptr) override;
  CXTPPropExchange* GetSection(LPCTSTR pszSection) override;
  // Removes the section's element; the next access appends an empty one.
  void ClearSection() override;
  BOOL PrepareStore() override;
  CXTPPropExchangeEnumerator* CreateEnumerator(LPCTSTR pszSection) override;
  DWORD NumberedSectionLimit(LPCTSTR pszSection) override;
  DWORD NumberedValueLimit(LPCTSTR pszPrefix) override;

  CXTPComPtr<IXMLDOMDocument> m_pDocument;
  CXTPComPtr<IXMLDOMNode> m_pParentNode;
  CXTPComPtr<IXMLDOMNode> m_pSectionNode;
  CString m_strSectionName;
  CString m_strEncoding;
  BOOL m_bCompactMode;

 protected:
  CXTPComPtr<IXMLDOMNode> FindSectionNode();
  // An empty name is the section's own node.
  CXTPComPtr<IXMLDOMNode> FindValueNode(LPCTSTR pszName, BOOL bCreate);
  BOOL IsReady() const { return m_pDocument && m_pParentNode && m_pSectionNode; }
  // A value kept as an attribute of the section's element.
  BOOL IsAttributeName(LPCTSTR pszName) const;
  BOOL WriteAttribute(LPCTSTR pszName, const CString& strValue);
  // The value's text; FALSE when the store has none.
  BOOL ReadValue(LPCTSTR pszName, CString& strValue);

 private:
  struct SectionTag {};
  // A section whose document the parent already knows: no query per item.
  CXTPPropExchangeXMLNode(BOOL bLoading, IXMLDOMDocument* pDocument, IXMLDOMNode* pParentNode,
                          LPCTSTR pszSection, SectionTag);
};
