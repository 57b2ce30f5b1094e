// A scroll bar in a command bar: the shared scroll-bar machinery tracks
// the mouse, the control supplies the range and moves on each action.
#pragma once

#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPScrollBase.h"

// The scroll notification offered to the site before the bar moves.
constexpr UINT XTP_SCROLLBAR_NOTIFY = 0x1007;

struct NMXTPSCROLL {
  NMHDR hdr;  // the parent bar's window, the control's id, 0x1007
  CXTPControl* pSender;
  int nSBCode;
  int nPos;
};

class CXTPControlScrollBar : public CXTPControl, public CXTPScrollBase {
  DECLARE_SERIAL(CXTPControlScrollBar)

 public:
  CXTPControlScrollBar();
  ~CXTPControlScrollBar() override;

  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  void OnBeforeLayout(int nLayoutMode) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  void OnMouseMove(CPoint point) override;
  BOOL IsResizable() const override { return TRUE; }
  int GetMinResizeWidth() override { return 20; }
  // The default movement of a scroll action the site did not take.
  virtual void OnScroll(UINT nSBCode, int nPos);

  CWnd* GetParentWindow() const override;
  BOOL IsScrollBarEnabled() const override { return GetEnabled(); }
  CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override;
  void GetScrollBarRect(RECT* pRect) const override;
  void GetScrollInfo(SCROLLINFO* pInfo) const override;
  void RedrawScrollBar() override;
  void DoScroll(int nCommand, int nPos) override;

  void SetRange(int nMin, int nMax);
  // Ignored while the thumb is dragged, unless from the scroll
  // notification's handler.
  void SetPos(int nPos);
  int GetPos() const { return m_nPos; }
  void GetRange(int& nMin, int& nMax) const {
    nMin = m_nMin;
    nMax = m_nMax;
  }
  void SetScrollBarStyle(int nStyle) { m_nScrollBarStyle = nStyle; }

  int m_nMin = 0;
  int m_nMax = 100;
  int m_nPos = 0;
  int m_nPage = 0;
  BOOL m_bInScroll = FALSE;  // the scroll notification is being sent
};
