// The menus an MDI menu bar has shown, one record per document template's
// menu id: its controls survive switching between documents.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCommandBars;
class CXTPControls;
class CXTPMenuBar;

class CXTPMenuBarMDIMenuInfo : public CCmdTarget {
 public:
  // The names come from the application's template of the id, when it has
  // one; the icon from the resource module.
  CXTPMenuBarMDIMenuInfo(CXTPCommandBars* pCommandBars, UINT nIDResource);
  ~CXTPMenuBarMDIMenuInfo() override;

  CXTPControls* m_pControls = nullptr;  // one reference
  CString m_strDescription;             // the template's document name
  CString m_strFileType;                // the template's registered file type
  HICON m_hIcon = nullptr;              // not destroyed: a resource icon
  UINT m_nIDResource = 0;
  BOOL m_bChanged = FALSE;
};

class CXTPMenuBarMDIMenus : public CCmdTarget {
 public:
  explicit CXTPMenuBarMDIMenus(CXTPMenuBar* pMenuBar);
  ~CXTPMenuBarMDIMenus() override;

  // Null when the id has no record.
  CXTPMenuBarMDIMenuInfo* Lookup(UINT nIDResource) const;
  // Takes over the caller's reference; a record already under the id is
  // released.
  void SetAt(UINT nIDResource, CXTPMenuBarMDIMenuInfo* pInfo);
  // Releases nothing: the caller owns the record it takes out.
  void RemoveKey(UINT nIDResource) { m_mapMenus.RemoveKey(nIDResource); }
  void RemoveAll();
  int GetCount() const { return static_cast<int>(m_mapMenus.GetCount()); }
  POSITION GetStartPosition() const { return m_mapMenus.GetStartPosition(); }
  void GetNextMenu(POSITION& pos, CXTPMenuBarMDIMenuInfo*& pInfo) const {
    UINT nKey = 0;
    m_mapMenus.GetNextAssoc(pos, nKey, pInfo);
  }

  CMap<UINT, UINT, CXTPMenuBarMDIMenuInfo*, CXTPMenuBarMDIMenuInfo*> m_mapMenus;
  CXTPMenuBar* m_pMenuBar = nullptr;  // not owned
};
