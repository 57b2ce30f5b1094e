// The groups of one ribbon tab, in display order; owns them.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPPropExchange;
class CXTPRibbonGroup;
class CXTPRibbonTab;

class CXTPRibbonGroups : public CCmdTarget {
  DECLARE_DYNCREATE(CXTPRibbonGroups)

 public:
  CXTPRibbonGroups();
  ~CXTPRibbonGroups() override;

  virtual void DoPropExchange(CXTPPropExchange* pPX);

  // A new group at nIndex (clamped to 0 .. count, so no slot stays empty),
  // filled from the toolbar resource nId when that is a resource id.
  CXTPRibbonGroup* InsertAt(int nIndex, LPCTSTR lpszCaption, int nId = -1);
  CXTPRibbonGroup* Add(LPCTSTR lpszCaption, int nId = -1) {
    return InsertAt(GetCount(), lpszCaption, nId);
  }
  void Remove(CXTPRibbonGroup* pGroup);
  void RemoveAll();
  void RefreshIndexes();
  // The first visible group whose rectangle holds the point.
  CXTPRibbonGroup* HitTest(CPoint point) const;
  void Copy(CXTPRibbonGroups* pSource);

  // Lays the visible groups out side by side from (left, top) of the
  // margins in nLength less the side margins, reducing them to fit and
  // scrolling what still does not.
  void Layout(CDC* pDC, int nLength, const CRect* pMargins);
  // Reduces groups until the widths fit nAvailable, or widens the last
  // resizable gallery into spare width; updates pWidths.
  void ReduceGroups(CDC* pDC, int* pWidths, int nAvailable);
  int GetScrollPos() const { return m_nGroupsScrollPos; }

  int GetCount() const { return static_cast<int>(m_arrGroups.GetSize()); }
  CXTPRibbonGroup* GetAt(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_arrGroups[nIndex] : nullptr;
  }
  CXTPRibbonTab* GetParentTab() const { return m_pParentTab; }
  void SetParentTab(CXTPRibbonTab* pTab) { m_pParentTab = pTab; }

  // --- Fields, in declaration order -------------------------------------------
  CArray<CXTPRibbonGroup*, CXTPRibbonGroup*> m_arrGroups;  // one reference each
  CXTPRibbonTab* m_pParentTab = nullptr;                   // not owned
  int m_nGroupsScrollPos = 0;

 private:
  // Links a new group to this collection and the tab's bars, puts it at
  // nIndex and announces it.
  void Attach(CXTPRibbonGroup* pGroup, int nIndex);
};
