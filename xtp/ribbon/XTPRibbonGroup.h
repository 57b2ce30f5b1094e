// A ribbon group: a captioned block of command-bar controls inside the bar
// that shows it, with its option button and the button that stands for the
// group when it is collapsed. The controls live in that bar's collection;
// the group keeps its own ordered list of the same objects.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlPopup.h"

class CXTPCommandBar;
class CXTPPropExchange;
class CXTPRibbonBar;
class CXTPRibbonGroup;
class CXTPRibbonGroups;
class CXTPRibbonTab;
struct GROUP_LAYOUT_STATE;

// The option button in a group's caption row.
class CXTPRibbonGroupOption : public CXTPControlButton {
  DECLARE_SERIAL(CXTPRibbonGroupOption)

 public:
  CXTPRibbonGroupOption();
  void Draw(CDC* pDC) override;
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;
};

// The large button that stands for a collapsed group and opens its
// controls in a popup.
class CXTPRibbonGroupControlPopup : public CXTPControlPopup {
  DECLARE_SERIAL(CXTPRibbonGroupControlPopup)

 public:
  explicit CXTPRibbonGroupControlPopup(CXTPRibbonGroup* pGroup = nullptr);

  BOOL IsVisible(DWORD dwSkipFlags = 0) const override;
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  BOOL OnSetPopup(BOOL bPopup) override;
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;

  // The parent bar when it is a ribbon bar, else the ribbon of the popup
  // toolbar the button sits in; null otherwise.
  CXTPRibbonBar* GetRibbonBar() const;

  CXTPRibbonGroup* m_pPopupGroup = nullptr;  // not owned
  int m_nRibbonStyle = xtpButtonIconAndCaptionBelow;
};

class CXTPRibbonGroup : public CCmdTarget {
  DECLARE_SERIAL(CXTPRibbonGroup)

 public:
  CXTPRibbonGroup();
  ~CXTPRibbonGroup() override;

  // --- Virtual operations, in slot order ------------------------------------
  virtual void SetRect(CRect rc);
  virtual void Copy(CXTPRibbonGroup* pSource);
  virtual void Draw(CDC* pDC, CRect rcClipBox);
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // The option and popup buttons join the displaying bar.
  virtual void OnGroupAdded();
  virtual void OnGroupRemoved();
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  // --- Layout, the steps of one pass in their order -----------------------------
  // BeginLayout; CalcWidth; ReduceSize or one ExpandGalleries, each followed
  // by CalcWidth; Reposition; EndLayout. Without a state the middle steps
  // do nothing.
  virtual void BeginLayout(CDC* pDC);
  virtual int CalcWidth(CDC* pDC);
  // TRUE when one thing changed. A refusal changes nothing and follows
  // from the group's own state alone, whatever the excess: the strip's
  // reduction does not ask again until the group has changed.
  virtual BOOL ReduceSize(int nLevel, int nExcess);
  virtual BOOL ExpandGalleries(int nExtra);
  virtual void Reposition(int nWidth, CRect rcStrip);
  virtual void EndLayout();
  virtual int GetCaptionWidth(CDC* pDC);
  // The visible controls side by side at their own sizes.
  void LayoutInLine(CDC* pDC);
  // Edit and combo boxes of one column share the widest of their labels.
  void AlignEditWidths();
  GROUP_LAYOUT_STATE* GetLayoutState() const { return m_pLayoutInfo; }
  // The metrics the layout uses, from the ribbon bar and its painter.
  int GetGroupHeight() const;
  int GetGroupCaptionHeight() const;
  int GetButtonHeight() const;

  // --- Controls ------------------------------------------------------------------
  // A new control of the type in the displaying bar, before the option
  // button; null when the collection cannot make the type.
  CXTPControl* Add(XTPControlType controlType, int nId);
  CXTPControl* AddControl(CXTPControl* pControl, int nId);
  // A copy of pControl at nIndex (negative or too large: the end).
  CXTPControl* AddClone(CXTPControl* pControl, int nIndex);
  // Controls for the ids; 0 makes the next control begin a group.
  BOOL SetControls(const UINT* pIds, int nCount);
  // The toolbar resource of the id (type 241) as controls, its bitmap as
  // their icons; FALSE, changing nothing, when there is none.
  BOOL LoadToolBar(UINT nIdResource);
  void Remove(CXTPControl* pControl);
  void RemoveAll();
  int IndexOf(CXTPControl* pControl) const;
  // The control's index among the popup's controls of this group.
  int IndexInPopup(CXTPControl* pControl) const;
  // A copy of the control put into the group at nIndex.
  CXTPControl* InsertControlCopy(CXTPControl* pControl, int nIndex);
  // The controls replaced by copies of those of the group's popup copy, so
  // that what changed inside the popup stays; the group's own buttons keep
  // their popup, flags and places, its controls the hidden state of their
  // place (not on the shown tab, inside a collapsed group).
  void CopyFromPopup(CXTPRibbonGroup* pPopupCopy);
  int GetCount() const { return static_cast<int>(m_arrControls.GetSize()); }
  CXTPControl* GetAt(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_arrControls[nIndex] : nullptr;
  }

  // --- State ----------------------------------------------------------------------
  // On its ribbon bar: visible and on the selected tab; in a popup: visible.
  BOOL IsVisible() const;
  BOOL IsHighlighted() const;
  void SetVisible(BOOL bVisible);
  void SetCaption(LPCTSTR lpszCaption);
  CString GetCaption() const { return m_strCaption; }
  int GetID() const { return m_nId; }
  // The id, also of the option and popup buttons.
  void SetID(int nId);
  int GetIconId() const { return m_nIconId; }
  void SetIconId(int nId) { m_nIconId = nId; }
  int GetIndex() const { return m_nIndex; }
  CRect GetRect() const { return m_rcGroup; }
  CXTPRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
  CXTPCommandBar* GetParent() const { return m_pParent; }
  CXTPRibbonGroups* GetGroups() const { return m_pGroups; }
  CXTPRibbonTab* GetParentTab() const;
  BOOL IsReduced() const { return m_bReduced; }
  void ShowOptionButton(BOOL bShow) { m_bShowOptionButton = bShow; }
  BOOL IsOptionButtonVisible() const { return m_bShowOptionButton; }
  CXTPRibbonGroupOption* GetControlGroupOption() const { return m_pControlGroupOption; }
  CXTPRibbonGroupControlPopup* GetControlGroupPopup() const { return m_pControlGroupPopup; }
  void SetControlsGrouping(BOOL b) { m_bControlsGrouping = b; }
  void SetControlsCentering(BOOL b) { m_bControlsCentering = b; }

  // --- Fields, in declaration order -------------------------------------------
  BOOL m_bControlsCentering = FALSE;
  BOOL m_bControlsGrouping = FALSE;
  CString m_strCaption;
  int m_nIndex = -1;
  CXTPRibbonGroups* m_pGroups = nullptr;  // not owned
  CRect m_rcGroup = CRect(0, 0, 0, 0);
  CArray<CXTPControl*, CXTPControl*> m_arrControls;  // the bar's collection holds them
  CXTPCommandBar* m_pParent = nullptr;               // not owned
  CXTPRibbonBar* m_pRibbonBar = nullptr;             // not owned
  int m_nId = -1;
  int m_nIconId = -1;
  CXTPRibbonGroupOption* m_pControlGroupOption;       // one reference
  CXTPRibbonGroupControlPopup* m_pControlGroupPopup;  // one reference
  BOOL m_bReduced = FALSE;
  BOOL m_bShowOptionButton = FALSE;
  BOOL m_bVisible = TRUE;
  int m_nAllowReduce = 4;
  int m_nRowsPerColumn = 2;
  BOOL m_bAlignEditLabels = TRUE;
  GROUP_LAYOUT_STATE* m_pLayoutInfo = nullptr;  // during a layout pass only

 private:
  friend class CXTPRibbonGroups;
  // Hide flag 0x80 from IsVisible.
  void UpdateHideFlag(CXTPControl* pControl) const;
  // The index of the option button in the displaying bar's collection.
  int OptionButtonIndex() const;
  // Links the control to the group and appends it.
  void AppendControl(CXTPControl* pControl);

  // Controls grouping: the width of the grouped rows (with the vertical
  // spread applied).
  int CalcGroupedWidth();
  int WrapGroupedControls(int nWidth, BOOL bManyBreaks);
  int ArrangeGroupedRows();
  BOOL NarrowGroupedRows();
  void CenterColumn(int nFirst, int nLast, int nHeight);
  // The first run of nRows records ending at a start tried from the last
  // record leftwards for which bAccept holds; its leftmost index or -1.
  template <class Accept>
  int FindRun(int nRows, Accept bAccept) const;
  void SetRunStyle(int nLeft, int nRows, int nStyle);
};
