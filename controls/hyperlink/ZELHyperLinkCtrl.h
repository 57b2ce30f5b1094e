// The HyperLink control: a caption drawn in a second font and colour while
// the mouse is over the text; a click opens ExecuteCmd through the shell and
// fires OnClick.
#pragma once

#include <windows.h>

#include "server/ZELControl.h"
#include "controls/hyperlink/ZELHyperLinkIds.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELFont.h"

class CZELHyperLinkCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELHyperLinkCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/hyperlink/ZELHyperLinkMembers.h"

 public:
  CZELHyperLinkCtrl();

  int GetControlId() override { return ZEL_CONTROL_ID_HYPERLINK; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  // Entering is judged against the text on each mouse move instead.
  void OnMouseEnter() override {}
  void OnMouseExit() override;

  // --- Dispatch members ---
  BSTR GetAlignment();
  void SetAlignment(LPCTSTR lpszValue);
  BSTR GetBackground();
  void SetBackground(LPCTSTR lpszValue);
  BSTR GetCaption();
  void SetCaption(LPCTSTR lpszValue);
  BSTR GetExecuteCmd();
  void SetExecuteCmd(LPCTSTR lpszValue);
  BSTR GetFont();
  void SetFont(LPCTSTR lpszValue);
  long GetFontBold();
  void SetFontBold(long nValue);
  BSTR GetFontColor();
  void SetFontColor(LPCTSTR lpszValue);
  long GetFontItalic();
  void SetFontItalic(long nValue);
  BSTR GetFontName();
  void SetFontName(LPCTSTR lpszValue);
  long GetFontSize();
  void SetFontSize(long nValue);
  long GetFontUnderlined();
  void SetFontUnderlined(long nValue);
  BSTR GetHorzAlign();
  void SetHorzAlign(LPCTSTR lpszValue);
  BSTR GetHyperFont();
  void SetHyperFont(LPCTSTR lpszValue);
  long GetHyperFontBold();
  void SetHyperFontBold(long nValue);
  BSTR GetHyperFontColor();
  void SetHyperFontColor(LPCTSTR lpszValue);
  long GetHyperFontItalic();
  void SetHyperFontItalic(long nValue);
  BSTR GetHyperFontName();
  void SetHyperFontName(LPCTSTR lpszValue);
  long GetHyperFontSize();
  void SetHyperFontSize(long nValue);
  long GetHyperFontUnderlined();
  void SetHyperFontUnderlined(long nValue);
  BSTR GetMousePosition();
  BSTR GetVertAlign();
  void SetVertAlign(LPCTSTR lpszValue);
  void DoClick(LPCTSTR lpszPoint, LPCTSTR lpszButton, long nShift, long nCtrl);

 protected:
  // State, in declaration order; tests reach it through
  // CZELHyperLinkCtrlTestAccess.
  friend struct CZELHyperLinkCtrlTestAccess;
  bool m_bLeftDown = false;
  bool m_bOverLink = false;
  CRect m_rcText{0, 0, 0, 0};
  CRect m_rcHyper{0, 0, 0, 0};
  HCURSOR m_hHandCursor = nullptr;
  CColorFill m_background{L"3DFace", TRUE};
  CColorString m_fontColor{0xFF0000, FALSE};
  CColorString m_hyperFontColor{0xFF0000, FALSE};
  CZELFont m_font;
  CZELFont m_hyperFont;
  POINT m_ptLastMouse = {0, 0};
  CString m_strCaption;
  CString m_strExecuteCmd;
  int m_nHorzAlign = 0;
  int m_nVertAlign = 0;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);

 private:
  void Changed(bool bInvalidate = true);
  void Layout(CDC* pDC, const CRect& rcBounds);
  void OpenExecuteCmd();
  void FireClickAt(CPoint point, LPCTSTR lpszButton, UINT nFlags);

  DECLARE_MESSAGE_MAP()
};
