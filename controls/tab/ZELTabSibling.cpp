#include "controls/tab/ZELTabSibling.h"

#include <algorithm>

#include "controls/tab/ZELTabCtrl.h"
#include "controls/tab/ZELTabForm.h"
#include "core/graphics/ZELMemDC.h"
#include "core/graphics/ZELTheme.h"
#include "server/shared/ZELMessages.h"
#include "server/formsite/ZELParentWnd.h"

CMap<HWND, HWND, BOOL, BOOL> g_mapSiblingForms;
WNDPROC g_pfnFormWndProc = nullptr;
HWND g_hWndDefButton = nullptr;
BOOL g_bPushFocus = FALSE;

namespace {
// Button parts of the "BUTTON" theme class.
constexpr int kPartPush = 1, kPartRadio = 2, kPartCheck = 3, kPartGroup = 4;

CString ClassOf(HWND h) {
  wchar_t sz[64] = {};
  ::GetClassNameW(h, sz, 64);
  return sz;
}

// The plain check box, radio button and three-state types are boxes too:
// painted as push buttons they would show a button where a box stands.
bool IsCheckType(int t) {
  return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_RADIOBUTTON || t == BS_3STATE ||
         t == BS_AUTO3STATE || t == BS_AUTORADIOBUTTON;
}
int PartOfType(int t) {
  if (t == BS_AUTORADIOBUTTON || t == BS_RADIOBUTTON) return kPartRadio;
  if (t == BS_AUTOCHECKBOX || t == BS_CHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE)
    return kPartCheck;
  return kPartPush;
}

// The form answers its private identity: a CZELParentWnd serves it.
bool FormHasParentWnd(HWND hForm) {
  CZELParentWnd* p = nullptr;
  if (CZELParentWnd::s_mapForms.Lookup(hForm, p)) return true;
  return ::SendMessageW(hForm, ZEL_WM_PARENTWND_IDENTITY, 0, 0) == ZEL_PARENTWND_IDENTITY;
}

struct GroupClip {
  HDC hDC;
  HWND hGroup;
};
}  // namespace

BOOL CALLBACK SiblingEnumProc(HWND hWnd, LPARAM lParam) {
  try {
    auto* walk = reinterpret_cast<SiblingWalk*>(lParam);
    const CString cls = ClassOf(hWnd);
    const LONG style = ::GetWindowLongW(hWnd, GWL_STYLE);
    const LONG exStyle = ::GetWindowLongW(hWnd, GWL_EXSTYLE);
    int nKind = 0;
    if (cls == L"Button" && (style & 0x0B) != 0x0B)
      nKind = CSibSubclass::kButton;
    else if (cls == L"Static" && (style & 0x0A) != 0x0A)
      nKind = CSibSubclass::kStatic;
    if (nKind == 0) {
      if (cls == L"ListBox") {
        if (exStyle & WS_EX_STATICEDGE)
          ::SetWindowLongW(hWnd, GWL_EXSTYLE, (exStyle & ~WS_EX_STATICEDGE) | WS_EX_CLIENTEDGE);
        if (style & WS_BORDER) ::SetWindowLongW(hWnd, GWL_STYLE, style & ~WS_BORDER);
      } else if (cls == L"Edit" && ClassOf(::GetParent(hWnd)) != L"ComboBox") {
        if ((exStyle & WS_EX_STATICEDGE) || !(exStyle & WS_EX_CLIENTEDGE))
          ::SetWindowLongW(hWnd, GWL_EXSTYLE, (exStyle & ~WS_EX_STATICEDGE) | WS_EX_CLIENTEDGE);
        if (style & WS_BORDER) ::SetWindowLongW(hWnd, GWL_STYLE, style & ~WS_BORDER);
      }
      return TRUE;
    }
    auto* p = new (std::nothrow) CSibSubclass;
    if (p == nullptr) return TRUE;
    if (!p->SubclassWindow(hWnd)) {
      delete p;
      return TRUE;
    }
    p->m_nKind = nKind;
    p->m_hWndForm = walk->hWndForm;
    g_pfnFormWndProc = walk->pfnFormProc;
    p->UpdateState();
    walk->pList->AddTail(p);
  } catch (...) {
  }
  return TRUE;
}

CSibSubclass::CSibSubclass() { m_animState.m_nState = m_animState.m_nPrevState = 1; }

// A destroyed default button's handle is dropped: Windows reuses handles, and
// a stale one would be invalidated or matched for an unrelated window.
CSibSubclass::~CSibSubclass() {
  if (g_hWndDefButton != nullptr && g_hWndDefButton == m_hWnd) g_hWndDefButton = nullptr;
}

void CSibSubclass::Release() {
  if (g_hWndDefButton != nullptr && g_hWndDefButton == m_hWnd) g_hWndDefButton = nullptr;
  m_animBuffer.Stop();
  if (m_hWnd == nullptr) return;
  if (::IsWindow(m_hWnd))
    UnsubclassWindow();
  else
    Detach();
}

int CSibSubclass::ButtonType() const {
  return static_cast<int>(::GetWindowLongW(m_hWnd, GWL_STYLE) & 0x0F);
}

LRESULT CSibSubclass::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CSibSubclass::UpdateState() {
  if (m_hWnd == nullptr) return;
  const int t = m_nKind == kButton ? ButtonType() : -1;
  if (t == BS_GROUPBOX) return;
  const LRESULT s = m_nKind == kButton ? ::SendMessageW(m_hWnd, BM_GETSTATE, 0, 0) : 0;
  const BOOL bDisabled = !::IsWindowEnabled(m_hWnd);
  int nState;
  if (IsCheckType(t)) {
    nState = bDisabled ? 4 : (s & BST_PUSHED) ? 3 : m_bHot ? 2 : 1;
    if (s & BST_CHECKED)
      nState += 4;
    else if (s & BST_INDETERMINATE)
      nState += 8;
  } else {
    nState = bDisabled                                  ? 4
             : (s & BST_PUSHED)                         ? 3
             : m_bHot                                   ? 2
             : ::GetFocus() == m_hWnd                   ? 5
             : (t == BS_DEFPUSHBUTTON && !g_bPushFocus) ? 5
                                                        : 1;
  }
  if (nState != m_animState.m_nPrevState) {
    m_animState.m_nState = nState;
    m_animBuffer.FreezeCurrentFrame();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
  } else if (nState != m_animState.m_nState && !::IsWindowVisible(m_hWnd)) {
    m_animState.m_nState = nState;
  }
}

LRESULT CSibSubclass::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    const BOOL bThemed = CZELTheme::IsThemed();
    switch (message) {
      case WM_ERASEBKGND:
        if (bThemed) return TRUE;
        if (m_nKind == kButton && ButtonType() == BS_GROUPBOX) return TRUE;
        break;
      case WM_PAINT:
        OnPaintSibling();
        return 0;
      case WM_MOUSEMOVE: {
        if (!m_bHot) {
          m_bHot = 1;
          UpdateState();
          TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
          ::TrackMouseEvent(&tme);
        }
        const LRESULT r = Default(message, wParam, lParam);
        if (::GetCapture() == m_hWnd) UpdateState();
        return r;
      }
      case WM_MOUSELEAVE:
        if (m_bHot) {
          m_bHot = 0;
          UpdateState();
        }
        return 0;
      case WM_KILLFOCUS: {
        const LRESULT r = Default(message, wParam, lParam);
        if (bThemed && g_hWndDefButton != nullptr && g_bPushFocus) {
          g_bPushFocus = FALSE;
          ::InvalidateRect(g_hWndDefButton, nullptr, FALSE);
        }
        m_bFocusCue = 0;
        UpdateState();
        return r;
      }
      case WM_SETFOCUS: {
        const LRESULT r = Default(message, wParam, lParam);
        if (g_hWndDefButton != nullptr && bThemed && !g_bPushFocus && m_nKind == kButton &&
            ButtonType() == BS_PUSHBUTTON) {
          g_bPushFocus = TRUE;
          if (::GetKeyState(VK_TAB) & 0xFFF0) m_bFocusCue = 1;
          ::InvalidateRect(g_hWndDefButton, nullptr, FALSE);
        }
        UpdateState();
        return r;
      }
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_LBUTTONDBLCLK:
      case WM_ENABLE: {
        const LRESULT r = Default(message, wParam, lParam);
        UpdateState();
        return r;
      }
      case BM_SETCHECK:
        Default(message, wParam, lParam);
        UpdateState();
        return 0;
      case WM_SIZE: {
        const LRESULT r = Default(message, wParam, lParam);
        m_animBuffer.Stop();
        return r;
      }
      case WM_NCDESTROY:
        if (g_hWndDefButton == m_hWnd) g_hWndDefButton = nullptr;
        m_animBuffer.Stop();
        break;
      default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  } catch (...) {
    return 0;
  }
}

BOOL CALLBACK CSibSubclass::GroupBoxClipProc(HWND hWnd, LPARAM lParam) {
  return zel::mfc::CallAtBoundary(TRUE, [&] { return ClipGroupBoxChild(hWnd, lParam); });
}

BOOL CSibSubclass::ClipGroupBoxChild(HWND hWnd, LPARAM lParam) {
  auto* c = reinterpret_cast<GroupClip*>(lParam);
  if (hWnd == c->hGroup || !::IsWindowVisible(hWnd)) return TRUE;
  RECT rcWnd, rcGroup;
  ::GetWindowRect(hWnd, &rcWnd);
  ::GetClientRect(c->hGroup, &rcGroup);
  ::MapWindowPoints(c->hGroup, nullptr, reinterpret_cast<POINT*>(&rcGroup), 2);
  if (ClassOf(hWnd).CompareNoCase(L"BUTTON") == 0 &&
      (::GetWindowLongW(hWnd, GWL_STYLE) & 0x0F) == BS_GROUPBOX) {
    const bool bInside = rcWnd.left > rcGroup.left && rcWnd.top > rcGroup.top &&
                         rcWnd.right < rcGroup.right && rcWnd.bottom < rcGroup.bottom;
    if (!bInside) return TRUE;
  }
  ::OffsetRect(&rcWnd, -rcGroup.left, -rcGroup.top);
  ::ExcludeClipRect(c->hDC, rcWnd.left, rcWnd.top, rcWnd.right, rcWnd.bottom);
  return TRUE;
}

void CSibSubclass::OnPaintSibling() {
  PAINTSTRUCT ps;
  HDC hPaint = ::BeginPaint(m_hWnd, &ps);
  if (hPaint == nullptr) return;
  CDC* pPaintDC = CDC::FromHandle(hPaint);
  CRect rc;
  GetClientRect(&rc);
  CZELParentWnd* pParentWnd = CZELParentWnd::Find(m_hWndForm);
  CWnd* pForm =
      pParentWnd != nullptr ? static_cast<CWnd*>(pParentWnd) : CWnd::FromHandle(m_hWndForm);
  const int t = m_nKind == kButton ? ButtonType() : -1;
  const bool bGroup = t == BS_GROUPBOX;
  if (bGroup) {
    ::SelectClipRgn(hPaint, nullptr);
    GroupClip clip{hPaint, m_hWnd};
    ::EnumChildWindows(m_hWndForm, &CSibSubclass::GroupBoxClipProc,
                       reinterpret_cast<LPARAM>(&clip));
  }
  {
    CZELMemDC dc(pPaintDC, rc);
    CZELTheme theme(this, L"BUTTON");
    bool bDone = false;
    if (CZELTheme::IsVistaOrGreater() && m_nKind == kButton && !bGroup) {
      if (m_animBuffer.Draw(&dc)) {
        bDone = true;
      } else {
        const DWORD dwDuration = m_animState.GetTransitionDuration(&theme, PartOfType(t));
        if (dwDuration != 0 && m_animBuffer.Setup(this, &dc, dwDuration, rc)) {
          CDC dcFrom, dcTo;
          if (m_animBuffer.BeginFromFrame(dcFrom)) {
            DrawSibling(&theme, &dcFrom, pParentWnd, pForm, TRUE, rc);
            m_animBuffer.EndFromFrame(dcFrom);
          }
          if (m_animBuffer.BeginToFrame(dcTo)) {
            DrawSibling(&theme, &dcTo, pParentWnd, pForm, FALSE, rc);
            m_animBuffer.EndToFrame(dcTo);
          }
          m_animBuffer.Start();
          bDone = true;
        }
      }
    }
    if (!bDone) DrawSibling(&theme, &dc, pParentWnd, pForm, FALSE, rc);
    m_animState.m_nPrevState = m_animState.m_nState;
  }
  ::EndPaint(m_hWnd, &ps);
}

void CSibSubclass::DrawStateText(CDC* pDC, const CString& strText, CRect rect, UINT nFormat) {
  CString s = strText;
  if (!::IsWindowEnabled(m_hWnd)) {
    const COLORREF clrOld = pDC->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
    CRect rcShifted = rect;
    rcShifted.OffsetRect(1, 1);
    pDC->DrawText(s, &rcShifted, nFormat);
    pDC->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
    pDC->DrawText(s, &rect, nFormat);
    pDC->SetTextColor(clrOld);
    return;
  }
  pDC->DrawText(s, &rect, nFormat);
}

void CSibSubclass::DrawSibling(CZELTheme* pTheme, CDC* pDC, CZELParentWnd* pParentWnd, CWnd* pForm,
                               BOOL bPrevious, CRect rect) {
  const BOOL bThemed = pTheme != nullptr && pTheme->GetHandle() != nullptr && CZELTheme::IsThemed();
  const int nState = bPrevious ? m_animState.m_nPrevState : m_animState.m_nState;
  const LONG style = ::GetWindowLongW(m_hWnd, GWL_STYLE);
  const int t = static_cast<int>(style & 0x0F);
  const BOOL bEnabled = ::IsWindowEnabled(m_hWnd);
  HDC hDC = pDC->GetSafeHdc();

  // The form's text colour for this window; everything else restored.
  const int nSaved = ::SaveDC(hDC);
  ::SendMessageW(m_hWndForm, m_nKind == kStatic ? WM_CTLCOLORSTATIC : WM_CTLCOLORBTN,
                 reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(m_hWnd));
  const COLORREF clrForm = ::GetTextColor(hDC);
  ::RestoreDC(hDC, nSaved);
  pDC->SetTextColor(clrForm);

  // The form background and the pages under the window.
  POINT pt = {0, 0};
  ::MapWindowPoints(m_hWnd, m_hWndForm, &pt, 1);
  const CPoint ptOld = pDC->OffsetWindowOrg(pt.x, pt.y);
  if (pParentWnd != nullptr)
    pParentWnd->PaintBackground(pDC);
  else if (::GetParent(m_hWndForm) == nullptr && g_pfnFormWndProc != nullptr)
    ::CallWindowProcW(g_pfnFormWndProc, m_hWndForm, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC),
                      0);
  else
    ::SendMessageW(m_hWndForm, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0);
  pDC->SetWindowOrg(ptOld);
  CZELTabList* pTabs = nullptr;
  if (!FormHasParentWnd(m_hWndForm) && g_mapFormTabs.Lookup(m_hWndForm, pTabs)) {
    for (POSITION pos = pTabs->GetHeadPosition(); pos != nullptr;) {
      CZELTabCtrl* pTab = pTabs->GetNext(pos);
      if (pTab->GetSafeHwnd() == nullptr || !pTab->IsWindowVisible()) continue;
      CRect rcPage;
      if (pTab->GetPageRect(this, &rcPage)) pTab->DrawPageBackground(pDC, rcPage);
    }
  }

  CFont* pFont =
      CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
  CFont* pOldFont =
      pFont != nullptr && pFont->GetSafeHandle() != nullptr ? pDC->SelectObject(pFont) : nullptr;
  CString strText;
  GetWindowText(strText);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOldText = pDC->GetTextColor();

  const bool bGroup =
      (m_nKind == kButton && t == BS_GROUPBOX) || (m_nKind == kStatic && t == SS_BLACKFRAME);
  if (bGroup) {
    const int nGroupState = bEnabled ? 1 : 2;
    CRect rcText(0, 0, 0, 0);
    CString strMeasure = strText.IsEmpty() ? CString(L"A") : strText;
    pDC->DrawText(strMeasure, &rcText, DT_CALCRECT | DT_SINGLELINE);
    rcText.OffsetRect(rect.left + 9, rect.top);
    CRect rcFrame = rect;
    rcFrame.top += rcText.Height() / 2;
    if (!strText.IsEmpty()) {
      CRect rcGap = rcText;
      rcGap.InflateRect(bThemed ? 3 : 2, 0);
      pDC->ExcludeClipRect(&rcGap);
    }
    if (bThemed)
      pTheme->DrawBackground(pDC, kPartGroup, nGroupState, rcFrame, nullptr);
    else
      pDC->DrawEdge(&rcFrame, EDGE_ETCHED, BF_RECT);
    pDC->SelectClipRgn(nullptr);
    if (!strText.IsEmpty()) {
      const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP;
      if (!bThemed)
        DrawStateText(pDC, strText, rcText, nFormat);
      else if (bEnabled && clrForm != ::GetSysColor(COLOR_BTNTEXT))
        pDC->DrawText(strText, &rcText, nFormat);
      else
        pTheme->DrawText(pDC, kPartGroup, nGroupState, strText, nFormat, rcText);
    }
  } else if (m_nKind == kStatic) {
    CRect rcText = rect;
    if (style & WS_BORDER)
      pDC->FrameRect(&rect, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))));
    UINT nFormat = DT_WORDBREAK;
    if (style & 0x1)
      nFormat |= DT_CENTER;
    else if (style & 0x2)
      nFormat |= DT_RIGHT;
    if (!bEnabled) pDC->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
    if (bThemed)
      pDC->DrawText(strText, &rcText, nFormat);
    else
      DrawStateText(pDC, strText, rcText, nFormat);
  } else if (IsCheckType(t)) {
    const int nPart = PartOfType(t);
    int nBox = 13;
    if (bThemed) nBox = pTheme->GetPartSize(pDC, nPart, nState, nullptr).cx;
    const CRect rcBox(rect.left, rect.top, rect.left + nBox, rect.bottom);
    const LRESULT s = ::SendMessageW(m_hWnd, BM_GETSTATE, 0, 0);
    if (bThemed) {
      pTheme->DrawBackground(pDC, nPart, nState, rcBox, nullptr);
    } else {
      UINT nFlags = nPart == kPartRadio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
      if (s & BST_CHECKED) nFlags |= DFCS_CHECKED;
      if (s & BST_INDETERMINATE) nFlags |= DFCS_CHECKED | DFCS_BUTTON3STATE;
      if (!bEnabled)
        nFlags |= DFCS_INACTIVE;
      else if (s & BST_PUSHED)
        nFlags |= DFCS_PUSHED;
      CRect rcClassic = rcBox;
      pDC->DrawFrameControl(&rcClassic, DFC_BUTTON, nFlags);
    }
    CRect rcText(rcBox.right + 3, rect.top, rect.right, rect.bottom);
    if (!bThemed)
      DrawStateText(pDC, strText, rcText, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    else if (bEnabled)
      pDC->DrawText(strText, &rcText, DT_SINGLELINE | DT_VCENTER);
    else
      pTheme->DrawText(pDC, nPart, nState, strText, DT_SINGLELINE | DT_VCENTER, rcText);
    if (::GetFocus() == m_hWnd) {
      CRect rcFocus(0, 0, 0, 0);
      pDC->DrawText(strText, &rcFocus, DT_CALCRECT | DT_SINGLELINE);
      rcFocus.OffsetRect(rcText.left, rcText.top);
      rcFocus.OffsetRect(0, (rect.bottom - rcFocus.bottom) / 2);
      rcFocus.InflateRect(1, 1);
      pDC->DrawFocusRect(&rcFocus);
    }
  } else {
    if (t == BS_DEFPUSHBUTTON && g_hWndDefButton == nullptr) g_hWndDefButton = m_hWnd;
    CRect rcBounds = rect;
    CRect rcText;
    const LRESULT s = ::SendMessageW(m_hWnd, BM_GETSTATE, 0, 0);
    if (bThemed) {
      pTheme->DrawBackground(pDC, kPartPush, nState, rcBounds, nullptr);
      const RECT m = pTheme->GetContentMargins(pDC, kPartPush, nState);
      rcText.SetRect(rcBounds.left + m.left, rcBounds.top + m.top, rcBounds.right - m.right,
                     rcBounds.bottom - m.bottom);
    } else {
      if (t == BS_DEFPUSHBUTTON) {
        pDC->FrameRect(&rcBounds, CBrush::FromHandle(::GetSysColorBrush(COLOR_BTNTEXT)));
        rcBounds.DeflateRect(1, 1);
      }
      UINT nFlags = DFCS_BUTTONPUSH | static_cast<UINT>(style & 0x8000);
      if (s & BST_CHECKED) nFlags |= DFCS_CHECKED;
      if (s & BST_INDETERMINATE) nFlags |= DFCS_CHECKED | DFCS_BUTTON3STATE;
      if (!bEnabled)
        nFlags |= DFCS_INACTIVE;
      else if (s & BST_PUSHED)
        nFlags |= DFCS_PUSHED;
      pDC->DrawFrameControl(&rcBounds, DFC_BUTTON, nFlags);
      rcText.SetRect(rcBounds.left, rcBounds.top, rcBounds.right - 1, rcBounds.bottom - 1);
      if (s & BST_PUSHED) rcText.OffsetRect(1, 1);
    }
    UINT nFormat = DT_WORDBREAK;
    const LONG h = style & (BS_LEFT | BS_RIGHT | BS_CENTER);
    const LONG v = style & (BS_TOP | BS_BOTTOM | BS_VCENTER);
    const bool bRight = h == BS_RIGHT, bHCentre = h == BS_CENTER || h == 0;
    const bool bBottom = v == BS_BOTTOM, bVCentre = v == BS_VCENTER || v == 0;
    if (bRight) nFormat |= DT_RIGHT;
    if (bHCentre) nFormat |= DT_CENTER;
    if (bBottom) nFormat |= DT_BOTTOM;
    if (bVCentre) nFormat |= DT_VCENTER;
    CRect rcMeasure = rcText;
    pDC->DrawText(strText, &rcMeasure, nFormat | DT_CALCRECT);
    const int dx = rcText.Width() - rcMeasure.Width(), dy = rcText.Height() - rcMeasure.Height();
    CRect rcDraw(rcText.left, rcText.top, rcText.left + rcMeasure.Width(),
                 rcText.top + rcMeasure.Height());
    rcDraw.OffsetRect(bRight ? dx : bHCentre ? dx / 2 : 0, bBottom ? dy : bVCentre ? dy / 2 : 0);
    if (!bThemed)
      DrawStateText(pDC, strText, rcDraw, nFormat);
    else if (bEnabled && clrForm != ::GetSysColor(COLOR_BTNTEXT))
      pDC->DrawText(strText, &rcDraw, nFormat);
    else
      pTheme->DrawText(pDC, kPartPush, nState, strText, nFormat, rcDraw);
    if (m_bFocusCue) {
      CRect rcFocus = rcBounds;
      rcFocus.DeflateRect(3, 3);
      pDC->DrawFocusRect(&rcFocus);
    }
  }
  pDC->SetBkMode(nOldMode);
  pDC->SetTextColor(clrOldText);
  if (pOldFont != nullptr) pDC->SelectObject(pOldFont);
}
