// The Signature control: every press-move-release of the left button is a
// stroke (a polyline of client points), painted antialiased with GDI+ above
// an optional signature line with an X marker; exported as a bitmap at a
// chosen resolution or as an enhanced metafile. Strokes live in memory only.
#pragma once

#include <windows.h>

#include <gdiplus.h>

#include "controls/signature/ZELSignatureIds.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "server/ZELControl.h"

// One stroke: its points in the order drawn.
class CZELSignatureStroke {
 public:
  CArray<Gdiplus::Point, const Gdiplus::Point&> m_points;
};

enum ZELSignatureCursor : int {
  kSignatureCursorNone = 0,
  kSignatureCursorDot = 1,
  kSignatureCursorPencil = 2
};

class CZELSignatureCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELSignatureCtrl)
 protected:
#include "controls/signature/ZELSignatureMembers.h"
#include "mfc/ole/MembersFire.h"

 public:
  CZELSignatureCtrl();
  ~CZELSignatureCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_SIGNATURE; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  void OnCallOutClicked(BOOL bClosed, UINT nMessage, BOOL bShift, BOOL bCtrl) override;

  // --- Dispatch members ---
  BSTR GetBackground();
  void SetBackground(LPCTSTR lpszValue);
  BSTR GetCursor();
  void SetCursor(LPCTSTR lpszValue);
  BSTR GetLineColor();
  void SetLineColor(LPCTSTR lpszValue);
  long GetHasSignature();
  float GetLineWidth();
  void SetLineWidth(float fValue);
  BSTR GetMargin();
  void SetMargin(LPCTSTR lpszValue);
  long GetMarginBottom();
  void SetMarginBottom(long nValue);
  long GetMarginLeft();
  void SetMarginLeft(long nValue);
  long GetMarginRight();
  void SetMarginRight(long nValue);
  long GetMarginTop();
  void SetMarginTop(long nValue);
  long GetRedraw();
  void SetRedraw(long nValue);
  long GetShowLine();
  void SetShowLine(long nValue);
  long GetShowX();
  void SetShowX(long nValue);
  BSTR GetSignatureColor();
  void SetSignatureColor(LPCTSTR lpszValue);
  float GetSignatureWidth();
  void SetSignatureWidth(float fValue);
  BSTR GetXColor();
  void SetXColor(LPCTSTR lpszValue);
  float GetXWidth();
  void SetXWidth(float fValue);
  void Clear();
  void ExportToBitmap(LPCTSTR lpszFileName, long bShowLine, long nDpi);
  void ExportToMetafile(LPCTSTR lpszFileName, long bShowLine);
  void HideBalloonTooltip();
  void ShowBalloonTooltip(LPCTSTR lpszConfig);

 protected:
  // State, in declaration order; tests reach it through
  // CZELSignatureCtrlTestAccess.
  friend struct CZELSignatureCtrlTestAccess;
  bool m_bRedraw = true;
  bool m_bShowLine = true;
  bool m_bShowX = true;
  CColorFill m_background;
  CColorString m_signatureColor{COLOR_WINDOWTEXT, TRUE, FALSE};
  CColorString m_lineColor{COLOR_WINDOWTEXT, TRUE, FALSE};
  CColorString m_xColor{COLOR_WINDOWTEXT, TRUE, FALSE};
  RECT m_rcMargins = {8, 8, 8, 32};
  int m_nCursorKind = kSignatureCursorPencil;
  float m_fLineWidth = 1.0f;
  float m_fSignatureWidth = 1.0f;
  float m_fXWidth = 1.0f;
  CZELSignatureStroke* m_pCurrentStroke = nullptr;
  CArray<CZELSignatureStroke*, CZELSignatureStroke*> m_strokes;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);

 private:
  void Changed();
  void BeginStroke(CPoint point);
  void DeleteStrokes();
  void RedrawNow();
  // The line (with the X marker when bMarker) in the rectangle, then nothing else.
  void DrawSignatureLine(Gdiplus::Graphics& g, bool bMarker, const CRect& rc);
  void DrawStrokes(Gdiplus::Graphics& g);

  static HCURSOR s_hDotCursor;
  static HCURSOR s_hPencilCursor;

  DECLARE_MESSAGE_MAP()
};
