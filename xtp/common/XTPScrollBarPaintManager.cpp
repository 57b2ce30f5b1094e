#include "xtp/common/XTPScrollBarPaintManager.h"

#include "mfc/win/Wnd.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPScrollBase.h"

CXTPScrollBarPaintManager::CXTPScrollBarPaintManager()
    : m_cxHScroll(0),
      m_cyHScroll(0),
      m_cyVScroll(0),
      m_cxVScroll(0),
      m_nThumbSize(0),
      m_crBackPushed(0),
      m_crBackHilite(0),
      m_crBorderHilite(0),
      m_crBorder(0),
      m_crBackground(0) {}

CXTPScrollBarPaintManager::~CXTPScrollBarPaintManager() {}

void CXTPScrollBarPaintManager::DrawScrollBar(HDC, CXTPScrollBase*) {}

void CXTPScrollBarPaintManager::RefreshMetrics() {
  // FALSE: a full reset would clear every custom colour of the process.
  CXTPColorManager::Instance()->RefreshColors(FALSE);
  m_cxHScroll = GetSystemMetrics(SM_CXHSCROLL);
  m_cyHScroll = GetSystemMetrics(SM_CYHSCROLL);
  m_cyVScroll = GetSystemMetrics(SM_CYVSCROLL);
  m_cxVScroll = GetSystemMetrics(SM_CXVSCROLL);
  m_crBackPushed = GetXtremeColor(COLOR_3DFACE);
  m_crBackHilite = GetXtremeColor(COLOR_3DFACE);
  m_crBorderHilite = GetXtremeColor(COLOR_3DSHADOW);
  m_crBorder = GetXtremeColor(COLOR_3DSHADOW);
  m_crBackground = GetXtremeColor(COLOR_3DFACE);
}

void CXTPScrollBarPaintManager::DrawArrowGlyph(HDC hDC, const RECT& rc, TCHAR chGlyph,
                                               BOOL bEnabled, COLORREF crText) {
  const int width = rc.right - rc.left, height = rc.bottom - rc.top;
  const int size = width < height ? width : height;
  if (size < 6) return;
  HFONT hFont = CreateFontW(size - 4, 0, 0, 0, FW_NORMAL, 0, 0, 0, SYMBOL_CHARSET, 0, 0, 0, 0,
                            L"MARLETT");
  if (!hFont) return;
  if (crText == static_cast<COLORREF>(-1))
    crText = bEnabled ? RGB(0, 0, 0) : GetXtremeColor(COLOR_BTNSHADOW);
  HGDIOBJ hOld = SelectObject(hDC, hFont);
  const int oldMode = SetBkMode(hDC, TRANSPARENT);
  const COLORREF oldText = SetTextColor(hDC, crText);
  TextOut(hDC, rc.left + 2 + (width - size) / 2, rc.top + 2 + (height - size) / 2, &chGlyph, 1);
  SetTextColor(hDC, oldText);
  SetBkMode(hDC, oldMode);
  SelectObject(hDC, hOld);
  DeleteObject(hFont);
}

void CXTPScrollBarPaintManager::GetPressedAndHot(const CXTPScrollBase* pScrollBar,
                                                 int* pnPressed, int* pnHot) {
  if (pScrollBar->m_pSBTrack) {
    *pnPressed = pScrollBar->m_spi.hotPart;
    *pnHot = 0;
  } else {
    *pnPressed = 0;
    *pnHot = pScrollBar->m_spi.hotPart;
  }
}

HBRUSH CXTPScrollBarPaintManager::GetTrackBrush(HDC hDC, const CXTPScrollBase* pScrollBar) {
  CWnd* pParent = pScrollBar->GetParentWindow();
  HWND hParent = pParent ? pParent->GetSafeHwnd() : nullptr;
  HBRUSH hBrush = nullptr;
  if (hParent)
    hBrush = reinterpret_cast<HBRUSH>(DefWindowProc(hParent, WM_CTLCOLORSCROLLBAR,
                                                    reinterpret_cast<WPARAM>(hDC),
                                                    reinterpret_cast<LPARAM>(hParent)));
  // A bar drawn with no parent still gets the system's track colour.
  return hBrush ? hBrush : GetSysColorBrush(COLOR_SCROLLBAR);
}

void CXTPScrollBarPaintManager::FillSolid(HDC hDC, const RECT& rc, COLORREF cr) {
  HBRUSH h = CreateSolidBrush(cr);
  FillRect(hDC, &rc, h);
  DeleteObject(h);
}

void CXTPScrollBarPaintManager::Draw3dFrame(HDC hDC, const RECT& rc, COLORREF crTopLeft,
                                            COLORREF crBottomRight) {
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  RECT edge;
  SetRect(&edge, rc.left, rc.top, rc.right - 1, rc.top + 1);
  FillSolid(hDC, edge, crTopLeft);
  SetRect(&edge, rc.left, rc.top, rc.left + 1, rc.bottom - 1);
  FillSolid(hDC, edge, crTopLeft);
  SetRect(&edge, rc.right - 1, rc.top, rc.right, rc.bottom);
  FillSolid(hDC, edge, crBottomRight);
  SetRect(&edge, rc.left, rc.bottom - 1, rc.right, rc.bottom);
  FillSolid(hDC, edge, crBottomRight);
}

void CXTPScrollBarPaintManager::DrawFramedArrows(HDC hDC, const SCROLLBAR_PARTS& parts,
                                                 BOOL bVertical, int nPressed, COLORREF crLight,
                                                 COLORREF crDark, const COLORREF* pcrFace) {
  const RECT* arrows[2] = {&parts.rcArrow1, &parts.rcArrow2};
  const int hits[2] = {XTP_HTSCROLLUP, XTP_HTSCROLLDOWN};
  const TCHAR glyphs[2] = {bVertical ? TEXT('5') : TEXT('3'), bVertical ? TEXT('6') : TEXT('4')};
  for (int i = 0; i < 2; ++i) {
    const RECT& rc = *arrows[i];
    if (pcrFace) FillSolid(hDC, rc, *pcrFace);
    const BOOL bPushed = nPressed == hits[i] && parts.bEnabled;
    Draw3dFrame(hDC, rc, bPushed ? crDark : crLight, bPushed ? crLight : crDark);
    DrawArrowGlyph(hDC, rc, glyphs[i], parts.bEnabled);
  }
}
