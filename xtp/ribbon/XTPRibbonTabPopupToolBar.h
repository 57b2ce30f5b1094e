// The popups that show ribbon groups outside the ribbon bar's window: the
// tab popup of a minimised ribbon (a copy of one tab's groups) and the
// group popup of a collapsed group (a copy of the group). Both carry a
// group strip.
#pragma once

#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/ribbon/XTPRibbonScrollableBar.h"

class CXTPRibbonBar;
class CXTPRibbonGroup;
class CXTPRibbonTab;

// The popup style bit the ribbon popups set.
constexpr DWORD kXTPRibbonPopupStyle = 0x200000;

class CXTPRibbonTabPopupToolBar : public CXTPPopupToolBar, public CXTPRibbonScrollableBar {
 public:
  explicit CXTPRibbonTabPopupToolBar(CXTPRibbonTab* pRibbonTab);
  ~CXTPRibbonTabPopupToolBar() override;

  // Just below the tab strip, as wide as the ribbon, clamped to the work
  // area, above the strip when it would pass the bottom.
  static CRect CalcTabPopupRect(CRect rcRibbon, CRect rcExclude, CRect rcWork, int nHeight);

  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
  // Exactly the place and size the layout chose: the popup's own
  // placement is already against the work area.
  CRect GetPopupRect(CPoint ptPopup, CSize sz) override { return CRect(ptPopup, sz); }
  void DrawCommandBar(CDC* pDC, CRect rcClipBox) override;
  CSize GetButtonSize() const override;
  BOOL IsKeyboardCuesVisible() const override;
  // The hot group is cleared before the change.
  BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  DECLARE_MESSAGE_MAP()

 public:
  void OnGroupsScroll(BOOL bScrollLeft) override;
  // A keyboard-selected control of a group scrolls into the strip.
  void EnsureVisible(CXTPControl* pControl) override;
  // Keys other than Escape hide the keyboard tips and move between the
  // group controls; Escape closes every popup unless the ribbon is in
  // keyboard tracking.
  BOOL ProcessSpecialKey(int nCode) override;
  // The tips of the shown tab's groups.
  void CreateKeyboardTips() override;
  void OnKeyboardTip(CXTPCommandBarKeyboardTip* pTip) override;
  void GetGroupsRect(CRect* pRect) const override { *pRect = m_rcGroups; }
  // A group control's tip stands by the whole group area.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  CXTPRibbonGroup* HitTestGroup(CPoint point) const override;

  CXTPRibbonTab* m_pRibbonTab;               // not owned: the tab whose groups it shows
  CXTPRibbonBar* m_pRibbonBar;               // not owned
  CRect m_rcGroups = CRect(0, 0, 0, 0);
  CXTPRibbonTab* m_pTabCopy = nullptr;       // owned: the groups shown here
};

class CXTPRibbonGroupPopupToolBar : public CXTPPopupToolBar, public CXTPRibbonScrollableBar {
  // A clone is an empty group popup (no group copy, no ribbon).
  DECLARE_SERIAL(CXTPRibbonGroupPopupToolBar)

 public:
  explicit CXTPRibbonGroupPopupToolBar(CXTPRibbonGroup* pGroup = nullptr);
  ~CXTPRibbonGroupPopupToolBar() override;

  // The group at its natural size: its width plus the side borders, the
  // ribbon's group height less 7.
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
  void DrawCommandBar(CDC* pDC, CRect rcClipBox) override;
  CSize GetButtonSize() const override;
  BOOL IsKeyboardCuesVisible() const override;
  // The hot group is cleared before the change.
  BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  DECLARE_MESSAGE_MAP()

 public:
  // Tips for the controls, option and collapsed-group buttons of every
  // group of the source group's tab; the source group stands here as the
  // copy and only its tips show; the collapsed-group buttons' tips take
  // the prefix "Z".
  void CreateKeyboardTips() override;
  // Keys other than Escape hide the keyboard tips and move between the
  // group's controls.
  BOOL ProcessSpecialKey(int nCode) override;
  void OnKeyboardTip(CXTPCommandBarKeyboardTip* pTip) override;
  // The group popup does not scroll.
  void OnGroupsScroll(BOOL /*bScrollLeft*/) override {}
  void GetGroupsRect(CRect* pRect) const override;
  CXTPRibbonGroup* HitTestGroup(CPoint point) const override;

  CXTPRibbonGroup* m_pGroupCopy = nullptr;   // owned
  CXTPRibbonBar* m_pRibbonBar = nullptr;     // not owned
  CXTPRibbonGroup* m_pSourceGroup = nullptr;  // not owned
};
