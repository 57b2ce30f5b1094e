// A scrollable grid of items in a bar: rows of fixed or individual size,
// caption rows for labels, a scroll bar or (with a popup bar) a column of
// up, down and "more" buttons, hot tracking, previews and execution.
#pragma once

#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/common/XTPScrollBase.h"

class CXTPControlGalleryItem;
class CXTPControlGalleryItems;
class CXTPControlGalleryPaintManager;

// Gallery notifications through NotifySite.
enum XTPGalleryNotify {
  // A preview opens with one PREVIEWSTART, sends PREVIEWCHANGE as the hot item moves, and ends
  // with PREVIEWAPPLY or PREVIEWCANCEL. m_bPreview holds the state between them, so a method that
  // sends a start or an end must update the flag too.
  XTP_GN_PREVIEWSTART = 0x1010,
  XTP_GN_PREVIEWCANCEL = 0x1011,
  XTP_GN_PREVIEWAPPLY = 0x1012,
  XTP_GN_PREVIEWCHANGE = 0x1013,
  // Sent at most once per press, and only while the pressed item is still the hot one.
  XTP_GN_STARTDRAG = 0x1014,
  XTP_GN_SELCHANGE = 0x1015,
};

// The scroll animation's timer on the parent bar's window.
constexpr UINT_PTR XTP_TID_GALLERYSCROLL = 23346;

// One laid out entry. The searches use an index into this array and an item index interchangeably,
// so entry i must belong to item i, labels included. Code that indexes the array checks
// GetPositionCount() first, not the item count.
struct GALLERYITEM_POSITION {
  CRect rect;                    // unscrolled layout coordinates
  CXTPControlGalleryItem* item;  // not owned
  BOOL startsRow;
};

// Works in one of two ways: while IsDrawnAsButton() is true, the mouse handlers and OnSetSelected
// pass straight on to CXTPControlPopup; otherwise the gallery tracks a hot item itself.
// m_nSelected is that hot item, moved by the mouse, the keyboard or accessibility clients, and the
// checked item is kept apart from it. Scrolling moves the view over m_arrItemPositions, whose
// rectangles stay unscrolled.
class CXTPControlGallery : public CXTPControlPopup, public CXTPScrollBase {
  DECLARE_SERIAL(CXTPControlGallery)

 public:
  CXTPControlGallery();
  ~CXTPControlGallery() override;

  // --- Control overrides ------------------------------------------------------
  BOOL IsFocused() const override;
  void SetRect(CRect rcControl) override;
  BOOL IsTransparent() const override { return m_bTransparent; }
  void OnExecute() override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  void OnLButtonUp(CPoint point) override;
  void OnMouseMove(CPoint point) override;
  void OnMouseHover() override;
  BOOL OnSetSelected(int bSelected) override;
  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;
  BOOL OnHookMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  void OnBeforeLayout(int nLayoutMode) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void SetAction(CXTPControlAction* pAction) override;
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  BOOL OnSetPopup(BOOL bPopup) override;
  BOOL IsResizable() const override;
  int GetMinResizeWidth() override;
  int GetMinResizeHeight() override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  void AdjustExcludeRect(CRect& rc, BOOL bVertical) override;

  // --- Accessibility ----------------------------------------------------------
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

  // --- The gallery's own virtual operations, in slot order --------------------
  virtual CXTPControlGalleryItems* GetItems() const;
  // Accessibility reports a checked item as selected and the hot item as focused; the two can be
  // different items.
  virtual BOOL IsItemChecked(CXTPControlGalleryItem* pItem) const;
  virtual CRect GetBorders() const;
  virtual void OnSelectedItemChanged();
  virtual void OnItemsChanged();
  virtual void FillControl(CDC* pDC, CRect rc);
  virtual void UpdateScrollBar();

  // --- Scroll base ---------------------------------------------------------------
  CWnd* GetParentWindow() const override;
  BOOL IsScrollBarEnabled() const override;
  CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override;
  void GetScrollBarRect(RECT* pRect) const override;
  void GetScrollInfo(SCROLLINFO* pInfo) const override;
  void RedrawScrollBar() override;
  void OnAnimationTick() override;
  void DoScroll(int nCommand, int nPos) override;
  void CalcScrollBarLayout(const RECT& rc, SCROLLBAR_GEOMETRY* pGeometry,
                           const SCROLLINFO* pInfo) const override;

  // --- Non-virtual operations -------------------------------------------------
  BOOL IsDrawnAsButton() const;
  void LayoutItems(BOOL bStopOnOverflow = FALSE);
  void Reposition();
  CRect GetItemsArea() const;
  CRect GetVisibleItemRect(int nIndex) const;
  // Returns -1 when no item lies under the point; pItemRect may be left null when only the index
  // is wanted.
  int ItemFromPoint(CPoint point, CRect* pItemRect = nullptr) const;
  void DrawItems(CDC* pDC);
  void DrawScrollBar(CDC* pDC);
  void InvalidateParentRect(const CRect* pRect, BOOL bAnimate);
  // The point (-1, -1) means the pointer has gone: it hides a selection made by the mouse but
  // leaves a keyboard selection alone.
  void PerformMouseMove(CPoint point);
  // Keeps m_nSelected and only marks it hidden, so test IsSelectionHidden() along with
  // GetSelectedItem().
  void HideSelection();
  // Takes a valid item index, or -1 to clear. Marks the selection as made by the keyboard, whoever
  // calls it.
  void SetSelectedItem(int nIndex);
  void EnsureVisible(int nIndex);
  void SetScrollPos(int nPos);
  void AnimateScrollPos(int nPos);
  int FindNextItem(int nIndex, int nDirection) const;
  int FindItemInRow(int nIndex, int nDirection) const;
  // Doesn't wrap: -1 tells the key handler that the gallery's edge is reached.
  int FindItemInColumn(int nIndex, int nDirection) const;
  int FindItemPage(int nIndex, int nDirection) const;
  int FindItem(int nStartAfter, LPCWSTR lpszText, BOOL bExact) const;
  CString GetItemCaption(int nIndex) const;
  BOOL IsScrollButtonEnabled(int nPart) const;
  // The borderless gallery of a popup bar that another control follows
  // keeps a separator gap at its bottom.
  BOOL HasBottomSeparator() const;
  CXTPControlGalleryPaintManager* GetGalleryPaintManager() const;

  int GetSelectedItem() const { return m_nSelected; }
  BOOL IsSelectionHidden() const { return m_bHideSelection; }
  BOOL IsItemPressed() const { return m_bItemPressed; }
  int GetScrollPos() const { return m_nScrollPos; }
  int GetTotalHeight() const { return m_nTotalHeight; }
  BOOL IsPreviewActive() const { return m_bPreview; }
  int GetPositionCount() const { return static_cast<int>(m_arrItemPositions.GetSize()); }
  // nIndex must lie between 0 and GetPositionCount() - 1. The reference points into the array, so
  // don't keep it across a new layout.
  const GALLERYITEM_POSITION& GetPosition(int nIndex) const { return m_arrItemPositions[nIndex]; }
  // The scroll bar's part under the mouse.
  int GetHotPart() const { return m_spi.hotPart; }

  void SetCheckedItem(int nId);
  int GetCheckedItem() const { return m_nChecked; }
  void SetAutoScrollBar(BOOL bAuto) { m_bAutoScrollBar = bAuto; }
  void SetTransparent(BOOL bTransparent) { m_bTransparent = bTransparent; }
  void ShowLabels(BOOL bShow);
  void ShowScrollBar(BOOL bShow);
  void ShowBorders(BOOL bShow);
  void SetMargin(CRect rcMargin);
  void SetResizable(int nResizable) { m_nResizable = nResizable; }

  // --- Fields, in order -------------------------------------------------------
  int m_nChecked = -1;
  // Index of the hot item, or -1 for none. With a popup bar, -1 while focused means that keys act
  // on the gallery as a whole.
  int m_nSelected = -1;
  BOOL m_bHideSelection = FALSE;
  BOOL m_bItemPressed = FALSE;
  // Where the press began; (0, 0) means no drag can start, either before a press or once the drag
  // has been reported.
  CPoint m_ptPressed = CPoint(0, 0);
  int m_nScrollPos = 0;
  int m_nScrollPosTarget = 0;
  double m_dAnimationStep = 0.0;
  // Set by SetSelectedItem and cleared when the mouse reaches an item. While it is set, moving the
  // mouse over empty space doesn't drop the selection.
  BOOL m_bKeyboardSelected = FALSE;
  int m_nTotalHeight = 0;
  BOOL m_bShowLabels = TRUE;
  BOOL m_bShowScrollBar = TRUE;
  BOOL m_bShowBorders = FALSE;
  CRect m_rcMargin = CRect(0, 0, 0, 0);
  BOOL m_bPreview = FALSE;
  int m_nResizable = 0;
  BOOL m_bAutoScrollBar = FALSE;
  BOOL m_bTransparent = FALSE;
  CArray<GALLERYITEM_POSITION, const GALLERYITEM_POSITION&> m_arrItemPositions;
  // The entries that start a row, for the drawing and hit testing to skip
  // what lies above the view.
  CArray<int, int> m_arrRowStarts;

 private:
  BOOL HasNextFocusableControl() const;
  int FirstEntryInView() const;
  void FinishScrollAnimation();
  void NotifyGallery(UINT nCode);
  void StopAnimation();
  int ClampScrollPos(int nPos) const;
  // The button column's part under a point (with a popup bar).
  int HitTestButtons(CPoint point) const;
  // Callers test the result for null, which is how the accessibility methods reject a child id
  // without an item.
  CXTPControlGalleryItem* GetItemAt(int nIndex) const;
  int GetItemHeight() const;
  int GetItemWidth() const;
};
