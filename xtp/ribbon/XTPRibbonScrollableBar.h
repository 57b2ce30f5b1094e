// The horizontal strip of groups shared by the ribbon bar and its popups:
// the scroll position, the two scroll buttons and the hot group. The strip
// layout shows the buttons while the groups overflow.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPControl.h"

class CXTPCommandBar;
class CXTPRibbonGroup;
class CXTPRibbonGroups;

class CXTPRibbonScrollableBar {
 public:
  // A group scroll button: a skip-focus button, hidden (bit 0x08) until
  // the strip overflows.
  class CControlGroupsScroll : public CXTPControlButton {
   public:
    explicit CControlGroupsScroll(BOOL bScrollLeft = FALSE);
    void Draw(CDC* pDC) override;
    // While the left button is held: a step, then repeats on a timer
    // until the button is released.
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    BOOL OnLButtonDblClk(CPoint point) override;

    BOOL m_bScrollLeft;
  };

  CXTPRibbonScrollableBar() = default;
  virtual ~CXTPRibbonScrollableBar() = default;
  CXTPRibbonScrollableBar(const CXTPRibbonScrollableBar&) = delete;
  CXTPRibbonScrollableBar& operator=(const CXTPRibbonScrollableBar&) = delete;

  virtual void OnGroupsScroll(BOOL bScrollLeft) = 0;
  virtual void GetGroupsRect(CRect* pRect) const = 0;
  virtual CXTPRibbonGroup* HitTestGroup(CPoint point) const = 0;

  // Appends the right and then the left scroll button to the bar's
  // controls and remembers the bar.
  void InitScrollableBar(CXTPCommandBar* pParent);
  // The hot group after a mouse move over the bar: the group under the
  // point while the mouse is free, the bar's window is the active popup,
  // no control is selected and the painter tracks groups; else none. A new
  // hot group asks for the mouse-leave notice.
  void TrackHotGroup(CPoint point);
  // Records the hot group and redraws the previous and the new one.
  void SetHighlightedGroup(CXTPRibbonGroup* pGroup);
  CXTPRibbonGroup* GetHighlightedGroup() const { return m_pHighlightedGroup; }
  BOOL IsScrollButtonVisible() const;
  // Shows (hide bit 0x08 cleared) or hides each button at its edge of the
  // groups rectangle; nothing without both buttons.
  void ShowScrollButtons(BOOL bLeft, BOOL bRight);
  // Scrolls so that nLeft .. nRight of the strip shows.
  void EnsureVisible(CXTPRibbonGroups* pGroups, int nLeft, int nRight);
  // The strip of a ribbon bar or ribbon popup; null for other bars.
  static CXTPRibbonScrollableBar* GetScrollableBar(CXTPCommandBar* pBar);
  int GetGroupsScrollPos() const { return m_nGroupsScrollPos; }
  void SetGroupsScrollPos(int nPos) { m_nGroupsScrollPos = nPos; }

  int m_nGroupsScrollPos = 0;
  CXTPCommandBar* m_pParent = nullptr;                  // not owned
  CControlGroupsScroll* m_pControlScrollGroupsLeft = nullptr;   // held by the bar
  CControlGroupsScroll* m_pControlScrollGroupsRight = nullptr;  // held by the bar
  CXTPRibbonGroup* m_pHighlightedGroup = nullptr;       // not owned
};
