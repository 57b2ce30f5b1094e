// One part of the calendar's caption bar: a rectangle, a caption, state
// flags and a visibility; it answers the mouse, sizes itself within the
// rectangle its theme gives it and draws itself in the theme's look.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/views/XTPCalendarWMHandler.h"

class CXTPCalendarCaptionBarTheme;
class CXTPResourceImages;

// Sent by the bar through the calendar window: before a part is clicked
// (wParam the part id, lParam a BOOL* a listener sets to cancel) and after.
constexpr DWORD XTP_NC_CALENDAR_CAPTIONBARPART_CLICKED = 10667;
constexpr DWORD XTP_NC_CALENDAR_CAPTIONBARPART_BEFORE_CLICK = 10668;

enum CaptionBarPartID {
  CBPART_DAY = 0x001,
  CBPART_WEEK = 0x002,
  CBPART_MONTH = 0x004,
  CBPART_WORKWEEK = 0x010,
  CBPART_FULLWEEK = 0x020,
  CBPART_TIMELINE = 0x040,
  CBPART_MULTICOLUMN = 0x080,
  CBPART_PREVDATE = 0x100,
  CBPART_NEXTDATE = 0x200,
  CBPART_DATELABEL = 0x400,
  CBPART_EXPAND = 0x800,
};

enum CaptionBarPartState {
  CBSTATE_HOT = 0x1,
  CBSTATE_PRESSED = 0x2,
  CBSTATE_CHECKED = 0x4,
  CBSTATE_FOCUSED = 0x8,
};

class CXTPCalendarCaptionBarThemePart : public CXTPCalendarWMHandler {
  DECLARE_DYNAMIC(CXTPCalendarCaptionBarThemePart)
 public:
  // Adds itself with a reference of its own to the theme's parts.
  CXTPCalendarCaptionBarThemePart(CXTPCalendarCaptionBarTheme* pTheme, int nPartID);
  ~CXTPCalendarCaptionBarThemePart() override;

  BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnLButtonUp(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;

  virtual void AdjustLayout(CDC* pDC, const CRect& rc);
  virtual void Draw(CDC* /*pDC*/) {}
  virtual void RefreshMetrics() {}
  virtual void Redraw(BOOL bUpdateNow = FALSE);
  virtual BOOL HitTest(const CPoint& pt) const;
  virtual CXTPCalendarCaptionBarTheme* GetTheme() const { return m_pTheme; }
  virtual int GetPaintTheme() const;
  virtual int GetPartID() const { return m_nPartID; }
  virtual CRect GetRect() const { return m_rcRect; }
  virtual CString GetText() const { return m_strText; }
  virtual void SetText(LPCTSTR pcszText) { m_strText = pcszText ? pcszText : L""; }
  virtual BOOL IsVisible() const { return m_bVisible; }
  virtual void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
  virtual BOOL IsChecked() const { return (m_nState & CBSTATE_CHECKED) != 0; }
  virtual void SetChecked(BOOL bChecked);
  virtual void SetState(int nState) { m_nState = nState; }
  // The own colour when either of its values is set, else the theme's.
  virtual COLORREF GetTextColor();

  CXTPResourceImages* m_pImages;
  CXTPPaintManagerColor m_clrText;

 protected:
  // The caption's width in the theme's font (0 without a DC or theme).
  int MeasureCaption(CDC* pDC) const;
  // Whether the theme draws with visual styles: themed and paint theme 2.
  BOOL UseVisualStyles() const;
  // The push button of the classic looks, themed or a frame control.
  void DrawPushButton(CDC* pDC, BOOL bPressed, BOOL bChecked);

  CXTPCalendarCaptionBarTheme* m_pTheme;
  int m_nPartID;

 public:
  CRect m_rcRect;
  CString m_strText;
  int m_nState;
  BOOL m_bVisible;
};
