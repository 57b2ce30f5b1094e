// A ribbon tab: one item of the ribbon's tab strip and the owner of the
// groups shown while it is selected; a context tab carries a context colour
// and caption, under which the ribbon joins runs of such tabs in a header.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/tabmanager/XTPTabManagerItem.h"

class CXTPCommandBar;
class CXTPPropExchange;
class CXTPRibbonBar;
class CXTPRibbonGroups;
class CXTPRibbonTabContextHeader;

// Context colours of tabs.
enum XTPRibbonTabContextColor {
  xtpRibbonTabContextColorNone = 0,
  xtpRibbonTabContextColorBlue = 1,
  xtpRibbonTabContextColorYellow = 2,
  xtpRibbonTabContextColorGreen = 3,
  xtpRibbonTabContextColorRed = 4,
  xtpRibbonTabContextColorPurple = 5,
  xtpRibbonTabContextColorCyan = 6,
  xtpRibbonTabContextColorOrange = 7,
};

// The word the picture looks name a context colour by ("BLUE" ... "ORANGE",
// empty for none and for numbers outside 1 to 7).
LPCTSTR XTPRibbonContextColorName(int nColor);

class CXTPRibbonTab : public CXTPTabManagerItem {
  DECLARE_SERIAL(CXTPRibbonTab)

 public:
  CXTPRibbonTab();
  ~CXTPRibbonTab() override;

  // Upper-cased when the command bars ask for upper-case captions; the
  // stored caption keeps its case.
  CString GetCaption() const override;
  // Hiding the selected tab selects the first focusable tab from the start.
  void SetVisible(BOOL bVisible) override;
  virtual void RemoveAllGroups();
  virtual void Copy(CXTPRibbonTab* pSource);
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  CXTPRibbonGroups* GetGroups() const { return m_pGroups; }
  CXTPRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
  CXTPCommandBar* GetParent() const { return m_pParent; }
  int GetID() const { return m_nId; }
  void SetID(int nId) { m_nId = nId; }
  int GetContextColor() const { return m_nContextColor; }
  void SetContextColor(int nColor) { m_nContextColor = nColor; }
  CString GetContextCaption() const { return m_strContextCaption; }
  void SetContextCaption(LPCTSTR lpszCaption) { m_strContextCaption = lpszCaption; }
  CXTPRibbonTabContextHeader* GetContextHeader() const { return m_pContextHeader; }
  CString GetKeyboardTip() const { return m_strKeyboardTip; }
  void SetKeyboardTip(LPCTSTR lpszTip) { m_strKeyboardTip = lpszTip; }

  // --- Fields, in declaration order -------------------------------------------
  CXTPRibbonGroups* m_pGroups;              // one reference
  CXTPRibbonBar* m_pRibbonBar = nullptr;    // not owned
  CXTPCommandBar* m_pParent = nullptr;      // not owned: the bar showing the groups
  int m_nId = 0;
  int m_nContextColor = 0;
  CString m_strContextCaption;
  CXTPRibbonTabContextHeader* m_pContextHeader = nullptr;  // not owned
  CString m_strKeyboardTip;
};

// The header over a run of context tabs of one colour and caption.
class CXTPRibbonTabContextHeader {
 public:
  // First and last tab are the tab, which points at this header; a null tab
  // leaves the record empty.
  explicit CXTPRibbonTabContextHeader(CXTPRibbonTab* pFirstTab);

  CXTPRibbonTab* m_pFirstTab = nullptr;  // not owned
  CXTPRibbonTab* m_pLastTab = nullptr;   // not owned
  CString m_strCaption;
  int m_nColor = 0;
  CRect m_rcHeader = CRect(0, 0, 0, 0);
};

// The ribbon bar's headers; owns them.
class CXTPRibbonTabContextHeaders {
 public:
  CXTPRibbonTabContextHeaders() = default;
  ~CXTPRibbonTabContextHeaders() { RemoveAll(); }
  CXTPRibbonTabContextHeaders(const CXTPRibbonTabContextHeaders&) = delete;
  CXTPRibbonTabContextHeaders& operator=(const CXTPRibbonTabContextHeaders&) = delete;

  // Takes the header over.
  void Add(CXTPRibbonTabContextHeader* pHeader) { m_arrHeaders.Add(pHeader); }
  // Deletes every header.
  void RemoveAll();
  // The first header whose rectangle holds the point; null when none.
  CXTPRibbonTabContextHeader* HitTest(CPoint pt) const;
  int GetCount() const { return static_cast<int>(m_arrHeaders.GetSize()); }
  CXTPRibbonTabContextHeader* GetAt(int nIndex) const { return m_arrHeaders[nIndex]; }

 private:
  CArray<CXTPRibbonTabContextHeader*, CXTPRibbonTabContextHeader*> m_arrHeaders;
};
