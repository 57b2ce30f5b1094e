// The ribbon's row of tabs: one command-bar control of the ribbon bar that
// is also a tab strip. Selecting a tab asks the site, switches the groups
// shown and tells the site; while the ribbon is minimised a tab opens its
// groups in a popup.
#pragma once

#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/tabmanager/XTPTabManager.h"

class CXTPPropExchange;
class CXTPRibbonBar;
class CXTPRibbonTab;

// The tab control's command id.
constexpr int XTP_ID_RIBBONCONTROLTAB = 9604;

// Sent to the site through 0x2862 around a tab change.
constexpr int XTP_TCN_SELCHANGING = -552;
constexpr int XTP_TCN_SELCHANGE = -551;

// What the tab-change notifications carry.
struct NMXTPTABCHANGE {
  NMXTPCONTROL hdr;
  CXTPRibbonTab* pTab;
};

class CXTPRibbonControlTab : public CXTPControlPopup, public CXTPTabManager {
  DECLARE_SERIAL(CXTPRibbonControlTab)

 public:
  CXTPRibbonControlTab();
  ~CXTPRibbonControlTab() override;

  // --- Control side -------------------------------------------------------------
  void SetFocused(BOOL bFocused) override;
  BOOL IsFocused() const override { return m_bFocused; }
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // The strip's keyboard tip was chosen.
  virtual void ActivateByKeyboardTip() { SetFocused(TRUE); }
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;
  BOOL OnSetPopup(BOOL bPopup) override;
  BOOL OnSetSelected(int bSelected) override;
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;
  void AdjustExcludeRect(CRect& rc, BOOL bVertical) override;

  // --- Tab manager side ---------------------------------------------------------
  void Reposition() override;
  CString GetItemTooltip(const CXTPTabManagerItem* pItem) const override;
  void SetSelectedItem(CXTPTabManagerItem* pItem) override;
  CXTPTabPaintManager* GetPaintManager() const override;
  void RedrawControl(LPCRECT lpRect, BOOL bAnimate) override;
  BOOL DrawIcon(CDC* pDC, CPoint pt, CXTPTabManagerItem* pItem, BOOL bDraw,
                CSize& szIcon) const override;
  void OnItemClick(CXTPTabManagerItem* pItem) override;
  BOOL IsMouseLocked() const override;
  BOOL IsDrawFocusRect() const override { return HasFocusRect(); }
  BOOL HasFocusRect() const;

  // --- Accessibility --------------------------------------------------------------
  HRESULT GetAccessibleChildCount(long* pcountChildren) override;
  HRESULT GetAccessibleChild(VARIANT varChild, IDispatch** ppdispChild) override;
  HRESULT GetAccessibleName(VARIANT varChild, BSTR* pszName) override;
  HRESULT GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) override;
  HRESULT GetAccessibleState(VARIANT varChild, VARIANT* pvarState) override;
  HRESULT GetAccessibleDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
  HRESULT AccessibleSelect(long flagsSelect, VARIANT varChild) override;
  HRESULT AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                             VARIANT varChild) override;
  HRESULT AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
  HRESULT AccessibleDoDefaultAction(VARIANT varChild) override;

  // --- Operations -----------------------------------------------------------------
  // While minimised: selects the strip in the bar in tracking mode, which
  // opens the selected tab's groups.
  void ShowPopupBar(BOOL bKeyboard);
  CXTPRibbonBar* GetRibbonBar() const;
  CXTPRibbonTab* GetSelectedTab() const;
  CXTPRibbonTab* GetTab(int nIndex) const;

  BOOL m_bFocused = FALSE;

 private:
  // The tab painter when the ribbon has no painter to give one.
  CXTPTabPaintManager* FallbackPaintManager() const;
  // The tab at a 1-based child id, or null (with hr E_INVALIDARG) when
  // the id lies beyond the tabs.
  CXTPRibbonTab* TabFromChild(const VARIANT& varChild, HRESULT& hr) const;
  void NotifyAccessibleFocus(int nChild);
  mutable CXTPTabPaintManager* m_pFallbackPaintManager = nullptr;  // one reference
};
