#include "controls/hyperlink/ZELHyperLinkCtrl.h"

#include <shellapi.h>

#include "server/ZELControlText.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/ZELFontProperties.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"

namespace {

using zel::controltext::HorzAlignName;
using zel::controltext::HorzAlignValue;
using zel::controltext::JoinAlignment;
using zel::controltext::SplitAlignment;
using zel::controltext::VertAlignName;
using zel::controltext::VertAlignValue;

// Moves rc inside bounds by the alignment: half (centre) or all of the room left.
void AlignRect(CRect& rc, const CRect& bounds, int nHorz, int nVert) {
  const int dx = bounds.right - rc.right;
  const int dy = bounds.bottom - rc.bottom;
  if (nHorz == 1) rc.OffsetRect(dx / 2, 0);
  if (nHorz == 2) rc.OffsetRect(dx, 0);
  if (nVert == 1) rc.OffsetRect(0, dy / 2);
  if (nVert == 2) rc.OffsetRect(0, dy);
}

BSTR ToBstr(const CString& s) { return s.AllocSysString(); }

}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELHyperLinkCtrl, "ZEL.HyperLink.1", CLSID_ZELHyperLink, IDS_ZELHYPERLINK,
                      IDB_ZELHYPERLINK)

#define ZEL_CONTROL_CLASS CZELHyperLinkCtrl
#define ZEL_CONTROL_MEMBERS "controls/hyperlink/ZELHyperLinkMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELHyperLinkCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MBUTTONDOWN()
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CZELHyperLinkCtrl::CZELHyperLinkCtrl() {
  InitializeIIDs(&DIID__DZELHyperLink, &DIID__DZELHyperLinkEvents);
  LOGFONT lf = zel::DefaultControlLogFont();
  m_font.CreateFontIndirect(&lf);
  lf.lfUnderline = TRUE;
  m_hyperFont.CreateFontIndirect(&lf);
}

int CZELHyperLinkCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  m_bPassFocusOn = 1;
  m_bDblClkAsClick = 1;
  m_hHandCursor = ::LoadCursorW(nullptr, IDC_HAND);
  return 0;
}

void CZELHyperLinkCtrl::Changed(bool bInvalidate) {
  if (bInvalidate) InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

// --- Drawing ---

void CZELHyperLinkCtrl::Layout(CDC* pDC, const CRect& rcBounds) {
  CFont* pOld = pDC->SelectObject(&m_font);
  m_rcText = rcBounds;
  pDC->DrawText(m_strCaption, &m_rcText, DT_CALCRECT | DT_WORDBREAK);
  pDC->SelectObject(&m_hyperFont);
  m_rcHyper = rcBounds;
  pDC->DrawText(m_strCaption, &m_rcHyper, DT_CALCRECT | DT_WORDBREAK);
  pDC->SelectObject(pOld);
  AlignRect(m_rcText, rcBounds, m_nHorzAlign, m_nVertAlign);
  AlignRect(m_rcHyper, rcBounds, m_nHorzAlign, m_nVertAlign);
}

void CZELHyperLinkCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  if (!m_background.IsNone() && m_background.GetBandCount() > 0) {
    m_background.FillBackground(pDC, rcBounds);
    m_background.DrawBorder(pDC, TRUE, TRUE, TRUE, TRUE, rcBounds);
  }
  Layout(pDC, rcBounds);

  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  CFont* pOldFont = pDC->SelectObject(m_bOverLink ? &m_hyperFont : &m_font);
  COLORREF clr = (m_bOverLink ? m_hyperFontColor : m_fontColor).GetColor();
  CRect rc = m_bOverLink ? m_rcHyper : m_rcText;
  UINT nFormat = DT_WORDBREAK;
  if (m_nHorzAlign == 1) nFormat |= DT_CENTER;
  if (m_nHorzAlign == 2) nFormat |= DT_RIGHT;
  const COLORREF clrOld = pDC->GetTextColor();
  if (!IsControlEnabled()) {
    CRect rcEmboss = rc;
    rcEmboss.OffsetRect(1, 1);
    pDC->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
    pDC->DrawText(m_strCaption, &rcEmboss, nFormat);
    clr = ::GetSysColor(COLOR_BTNSHADOW);
  }
  pDC->SetTextColor(clr);
  pDC->DrawText(m_strCaption, &rc, nFormat);
  pDC->SetTextColor(clrOld);
  pDC->SelectObject(pOldFont);
  pDC->SetBkMode(nOldMode);
}

// --- Input ---

void CZELHyperLinkCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  if (IsControlEnabled()) {
    CRect rcArea;
    rcArea.UnionRect(&m_rcText, &m_rcHyper);
    const bool bInside = rcArea.PtInRect(point) != FALSE;
    if (!bInside && m_bOverLink) {
      m_bOverLink = false;
      InvalidateControl(nullptr, TRUE);
      FireOnMouseExit();
    } else if (bInside && !m_bOverLink) {
      m_bOverLink = true;
      if (m_hHandCursor) ::SetCursor(m_hHandCursor);
      InvalidateControl(nullptr, TRUE);
      FireOnMouseEnter();
    }
  }
  m_ptLastMouse = point;
  CZELOleBase::OnMouseMove(nFlags, point);
}

BOOL CZELHyperLinkCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (m_bOverLink && m_hHandCursor) {
    ::SetCursor(m_hHandCursor);
    return TRUE;
  }
  return CZELOleBase::OnSetCursor(pWnd, nHitTest, message);
}

void CZELHyperLinkCtrl::OnMouseExit() {
  if (IsControlEnabled() && m_bOverLink) {
    m_bOverLink = false;
    InvalidateControl(nullptr, TRUE);
    FireOnMouseExit();
  }
}

void CZELHyperLinkCtrl::OnLButtonDown(UINT, CPoint) { m_bLeftDown = true; }

void CZELHyperLinkCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (!m_bLeftDown) return;
  m_bLeftDown = false;
  if (IsControlEnabled() && m_bOverLink) {
    OpenExecuteCmd();
    FireClickAt(point, L"Left", nFlags);
  }
}

void CZELHyperLinkCtrl::OnMButtonDown(UINT nFlags, CPoint point) {
  if (IsControlEnabled() && m_bOverLink) FireClickAt(point, L"Middle", nFlags);
}

void CZELHyperLinkCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  if (IsControlEnabled() && m_bOverLink) FireClickAt(point, L"Right", nFlags);
}

void CZELHyperLinkCtrl::OpenExecuteCmd() {
  // Failures are not reported: the click event follows either way.
  if (!m_strExecuteCmd.IsEmpty())
    ::ShellExecuteW(GetSafeHwnd(), L"open", m_strExecuteCmd, nullptr, nullptr, SW_SHOWNORMAL);
}

void CZELHyperLinkCtrl::FireClickAt(CPoint point, LPCTSTR lpszButton, UINT nFlags) {
  FireOnClick(FormatPoint(point.x, point.y), lpszButton, (nFlags & MK_SHIFT) ? 1 : 0,
              (nFlags & MK_CONTROL) ? 1 : 0);
}

void CZELHyperLinkCtrl::DoClick(LPCTSTR lpszPoint, LPCTSTR lpszButton, long nShift, long nCtrl) {
  m_bLeftDown = false;
  if (!IsControlEnabled() || !m_bOverLink) return;
  if (CString(lpszButton).CompareNoCase(L"Left") == 0) OpenExecuteCmd();
  FireOnClick(lpszPoint, lpszButton, nShift, nCtrl);
}

// --- Properties ---

BSTR CZELHyperLinkCtrl::GetAlignment() { return ToBstr(JoinAlignment(m_nVertAlign, m_nHorzAlign)); }

void CZELHyperLinkCtrl::SetAlignment(LPCTSTR lpszValue) {
  SplitAlignment(lpszValue, m_nVertAlign, m_nHorzAlign, 1, 1);
  Changed();
}

BSTR CZELHyperLinkCtrl::GetBackground() { return ToBstr(m_background.GetText()); }

void CZELHyperLinkCtrl::SetBackground(LPCTSTR lpszValue) {
  m_background.ParseText(lpszValue);
  Changed();
}

BSTR CZELHyperLinkCtrl::GetCaption() { return ToBstr(m_strCaption); }

void CZELHyperLinkCtrl::SetCaption(LPCTSTR lpszValue) {
  m_strCaption = lpszValue;
  Changed();
}

BSTR CZELHyperLinkCtrl::GetExecuteCmd() { return ToBstr(m_strExecuteCmd); }

void CZELHyperLinkCtrl::SetExecuteCmd(LPCTSTR lpszValue) {
  m_strExecuteCmd = lpszValue;
  Changed(false);
}

BSTR CZELHyperLinkCtrl::GetHorzAlign() { return ToBstr(HorzAlignName(m_nHorzAlign)); }

void CZELHyperLinkCtrl::SetHorzAlign(LPCTSTR lpszValue) {
  const CString text = lpszValue;
  if (text.IsEmpty()) return;
  m_nHorzAlign = HorzAlignValue(text, 1);
  Changed();
}

BSTR CZELHyperLinkCtrl::GetVertAlign() { return ToBstr(VertAlignName(m_nVertAlign)); }

void CZELHyperLinkCtrl::SetVertAlign(LPCTSTR lpszValue) {
  const CString text = lpszValue;
  if (text.IsEmpty()) return;
  m_nVertAlign = VertAlignValue(text, 1);
  Changed();
}

BSTR CZELHyperLinkCtrl::GetMousePosition() {
  CString s;
  s.Format(L"%d|%d", m_ptLastMouse.x, m_ptLastMouse.y);
  return ToBstr(s);
}

BSTR CZELHyperLinkCtrl::GetFont() { return ToBstr(m_font.ToString(g_chSVM)); }
void CZELHyperLinkCtrl::SetFont(LPCTSTR lpszValue) {
  m_font.FromString(lpszValue, g_chSVM);
  Changed();
}
long CZELHyperLinkCtrl::GetFontBold() { return zel::FontBold(m_font); }
void CZELHyperLinkCtrl::SetFontBold(long nValue) {
  zel::SetFontBold(m_font, nValue);
  Changed();
}
BSTR CZELHyperLinkCtrl::GetFontColor() { return ToBstr(m_fontColor.GetText()); }
void CZELHyperLinkCtrl::SetFontColor(LPCTSTR lpszValue) {
  m_fontColor.Parse(lpszValue);
  Changed();
}
long CZELHyperLinkCtrl::GetFontItalic() { return zel::FontItalic(m_font); }
void CZELHyperLinkCtrl::SetFontItalic(long nValue) {
  zel::SetFontItalic(m_font, nValue);
  Changed();
}
BSTR CZELHyperLinkCtrl::GetFontName() { return ToBstr(zel::FontName(m_font)); }
void CZELHyperLinkCtrl::SetFontName(LPCTSTR lpszValue) {
  zel::SetFontName(m_font, lpszValue);
  Changed();
}
long CZELHyperLinkCtrl::GetFontSize() { return zel::FontSize(m_font); }
void CZELHyperLinkCtrl::SetFontSize(long nValue) {
  zel::SetFontSize(m_font, nValue);
  Changed();
}
long CZELHyperLinkCtrl::GetFontUnderlined() { return zel::FontUnderlined(m_font); }
void CZELHyperLinkCtrl::SetFontUnderlined(long nValue) {
  zel::SetFontUnderlined(m_font, nValue);
  Changed();
}

BSTR CZELHyperLinkCtrl::GetHyperFont() { return ToBstr(m_hyperFont.ToString(g_chSVM)); }
void CZELHyperLinkCtrl::SetHyperFont(LPCTSTR lpszValue) {
  m_hyperFont.FromString(lpszValue, g_chSVM);
  Changed();
}
long CZELHyperLinkCtrl::GetHyperFontBold() { return zel::FontBold(m_hyperFont); }
void CZELHyperLinkCtrl::SetHyperFontBold(long nValue) {
  zel::SetFontBold(m_hyperFont, nValue);
  Changed();
}
BSTR CZELHyperLinkCtrl::GetHyperFontColor() { return ToBstr(m_hyperFontColor.GetText()); }
void CZELHyperLinkCtrl::SetHyperFontColor(LPCTSTR lpszValue) {
  m_hyperFontColor.Parse(lpszValue);
  Changed();
}
long CZELHyperLinkCtrl::GetHyperFontItalic() { return zel::FontItalic(m_hyperFont); }
void CZELHyperLinkCtrl::SetHyperFontItalic(long nValue) {
  zel::SetFontItalic(m_hyperFont, nValue);
  Changed();
}
BSTR CZELHyperLinkCtrl::GetHyperFontName() { return ToBstr(zel::FontName(m_hyperFont)); }
void CZELHyperLinkCtrl::SetHyperFontName(LPCTSTR lpszValue) {
  zel::SetFontName(m_hyperFont, lpszValue);
  Changed();
}
long CZELHyperLinkCtrl::GetHyperFontSize() { return zel::FontSize(m_hyperFont); }
void CZELHyperLinkCtrl::SetHyperFontSize(long nValue) {
  zel::SetFontSize(m_hyperFont, nValue);
  Changed();
}
long CZELHyperLinkCtrl::GetHyperFontUnderlined() { return zel::FontUnderlined(m_hyperFont); }
void CZELHyperLinkCtrl::SetHyperFontUnderlined(long nValue) {
  zel::SetFontUnderlined(m_hyperFont, nValue);
  Changed();
}

// --- Persistence ---

void CZELHyperLinkCtrl::DoPropExchange(CPropExchange* pPX) {
  long nVerMajor = 1, nVerMinor = 1;
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
  if (pPX->IsLoading() && nVerMajor < 1) return;

  // Defaults: fonts built like the constructor's, the hyper one not underlined.
  CString strFontDefault;
  {
    LOGFONT lf = zel::DefaultControlLogFont();
    CZELFont def;
    def.CreateFontIndirect(&lf);
    strFontDefault = def.ToString(g_chSVM);
  }
  CString strFont = m_font.ToString(g_chSVM);
  CString strHyperFont = m_hyperFont.ToString(g_chSVM);
  CString strFontColor = m_fontColor.GetText();
  CString strHyperFontColor = m_hyperFontColor.GetText();
  CString strAlignment = JoinAlignment(m_nVertAlign, m_nHorzAlign);
  CString strAlignmentDefault;
  strAlignmentDefault.Format(L"Top%cLeft", g_chFM);

  PX_String(pPX, L"Font", strFont, strFontDefault);
  PX_String(pPX, L"HyperFont", strHyperFont, strFontDefault);
  PX_String(pPX, L"FontColor", strFontColor, L"Auto");
  PX_String(pPX, L"HyperFontColor", strHyperFontColor, L"Auto");
  PX_String(pPX, L"Caption", m_strCaption);
  PX_String(pPX, L"Alignment", strAlignment, strAlignmentDefault);
  PX_String(pPX, L"ExecuteCmd", m_strExecuteCmd);

  if (pPX->IsLoading()) {
    m_font.FromString(strFont, g_chSVM);
    m_hyperFont.FromString(strHyperFont, g_chSVM);
    m_fontColor.Parse(strFontColor);
    m_hyperFontColor.Parse(strHyperFontColor);
    SplitAlignment(strAlignment, m_nVertAlign, m_nHorzAlign, 0, 0);
  }

  if (nVerMinor >= 1) {
    CString strBackground = m_background.GetText();
    PX_String(pPX, L"Background", strBackground, L"None");
    if (pPX->IsLoading()) m_background.ParseText(strBackground);
  }
}
