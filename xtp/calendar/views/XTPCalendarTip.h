// The calendar's own tooltip: a borderless popup that shows one text near
// the mouse, never takes the mouse (hit tests pass through it), and paints
// itself flat, classic or in the theme's colours.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCalendarPainter;

class CXTPCalendarTip : public CWnd {
 public:
  CXTPCalendarTip();
  ~CXTPCalendarTip() override;

  // TRUE at once when the window exists.
  virtual BOOL Create(CWnd* pParentWnd);
  // The size the text needs: wrapped at 146 pixels when bFitToText is
  // FALSE or the text is long, else on one line.
  CSize CalcTipSize(BOOL bFitToText = TRUE);
  // Shows without activating, or hides; showing stores the advanced mode
  // and sets the window's shape.
  void Activate(BOOL bShow, BOOL bAdvanced = FALSE);

  void SetTooltipText(LPCTSTR pcszText) { m_strTipText = pcszText ? pcszText : L""; }
  const CString& GetTooltipText() const { return m_strTipText; }
  void SetFont(CFont* pFont) { m_pFont = pFont; }
  CFont* GetFont() const { return m_pFont; }
  void SetTheme(CXTPCalendarPainter* pTheme) { m_pTheme = pTheme; }
  CXTPCalendarPainter* GetTheme() const { return m_pTheme; }
  // Kept for hit tests; moves the window there.
  void SetHoverRect(const CRect& rc);
  CRect GetHoverRect() const { return CRect(m_rcHover); }
  BOOL IsAdvancedMode() const { return m_bAdvancedMode; }

  // At least 12 characters with a space among the first 11: only such
  // texts wrap in the classic and themed styles.
  static BOOL IsLongText(const CString& strText);

  static constexpr int kWrapWidth = 146;

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  DECLARE_MESSAGE_MAP()

  // The style the tip's state selects, over the client rectangle.
  void Draw(CDC* pDC);
  void DrawFlat(CDC* pDC, CRect rc);
  void DrawClassic(CDC* pDC, CRect rc);
  void DrawThemed(CDC* pDC, CRect rc);

  RECT m_rcHover;
  CFont* m_pFont;
  CWnd* m_pParentWnd;
  CString m_strTipText;
  BOOL m_bAdvancedMode;
  CXTPCalendarPainter* m_pTheme;
};
