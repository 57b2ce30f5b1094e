#include "controls/editor/ZELEditorCallTip.h"

#include <algorithm>

namespace {

void MakeFont(CFont& font, int nWeight, BOOL bItalic) {
  font.CreateFont(-11, 0, 0, 0, nWeight, bItalic, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                  L"Tahoma");
}

BOOL IsRepeatMark(WCHAR ch) {
  return ch == L'.' || ch == L'[' || ch == L']' || ch == L' ' || ch == L'\t';
}

}  // namespace

CZELEditorCallTip::CZELEditorCallTip() {
  MakeFont(m_fontNormal, FW_NORMAL, FALSE);
  MakeFont(m_fontNormal2, FW_NORMAL, FALSE);
  MakeFont(m_fontBold, FW_BOLD, FALSE);
  MakeFont(m_fontItalic, FW_NORMAL, TRUE);
  MakeFont(m_fontBoldItalic, FW_BOLD, TRUE);
}

CZELEditorCallTip::~CZELEditorCallTip() = default;

void CZELEditorCallTip::Hide() {
  if (GetSafeHwnd() != nullptr) ShowWindow(SW_HIDE);
  m_bVisible = FALSE;
}

// --- The text ---

void CZELEditorCallTip::Parse(const CString& strText) {
  if (&strText != &m_strText) m_strText = strText;
  m_aParams.clear();
  m_nCurParam = -1;
  m_bRepeatLast = FALSE;
  m_nOptStart = m_nOptEnd = -1;
  const int nLength = strText.GetLength();
  int nStart = -1;
  const auto endParam = [&](int nAt) {
    if (nStart < 0) return;
    m_aParams.push_back({nStart, nAt - 1});
    nStart = -1;
  };
  for (int i = strText.Find(L'(') + 1; i > 0 && i < nLength; ++i) {
    const WCHAR ch = strText[i];
    if (ch == L'[') {
      m_nOptStart = i;
      endParam(i);
    } else if (ch == L']') {
      m_nOptEnd = i;
      endParam(i);
    } else if (nStart < 0) {
      // A closing parenthesis opens no parameter ("F() [, x]").
      if (ch != L' ' && ch != L'\t' && ch != L',' && ch != L')') nStart = i;
    } else if (ch == L',' || ch == L')') {
      endParam(i);
    }
  }
  if (!m_aParams.empty()) {
    const Range& last = m_aParams.back();
    m_bRepeatLast = TRUE;
    for (int i = last.nStart; i <= last.nEnd; ++i)
      m_bRepeatLast = m_bRepeatLast && IsRepeatMark(strText[i]);
  }
}

int CZELEditorCallTip::ResolveParam(int nIndex) const {
  if (nIndex < 0) return -1;
  const int nCount = GetParamCount();
  if (nIndex >= nCount && m_bRepeatLast) nIndex = nCount - 1;
  return nIndex < nCount || m_bRepeatLast ? nIndex : -1;
}

std::vector<CZELEditorCallTip::Segment> CZELEditorCallTip::Layout() const {
  std::vector<Segment> segments;
  const int nLength = m_strText.GetLength();
  const auto add = [&](int nFrom, int nTo, FontKind font, BOOL bBlankAfter = FALSE) {
    nFrom = std::max(nFrom, 0);
    nTo = std::min(nTo, nLength);
    if (nTo > nFrom) segments.push_back({nFrom, nTo, font, bBlankAfter});
  };
  // A "]" before the "[" closes no part: the text would be drawn twice.
  const BOOL bOptional = HasOptionalPart() && m_nOptStart < m_nOptEnd;
  const int nOpen = m_nOptStart, nClose = m_nOptEnd;
  const BOOL bParam = m_nCurParam >= 0 && m_nCurParam < GetParamCount();
  if (!bParam) {
    if (!bOptional) {
      add(0, nLength, kNormal);
    } else {
      add(0, nOpen, kNormal);
      add(nOpen, nClose + 1, kItalic);
      add(nClose + 1, nLength, kNormal);
    }
    return segments;
  }
  const Range param = GetParam(m_nCurParam);
  if (!bOptional) {
    add(0, param.nStart, kNormal);
    add(param.nStart, param.nEnd + 1, kBold);
    add(param.nEnd + 1, nLength, kNormal);
  } else if (param.nStart > nClose) {
    // A parameter after the optional part: running the optional part's
    // italics up to it would draw the text after "]" twice.
    add(0, nOpen, kNormal);
    add(nOpen, nClose + 1, kItalic, TRUE);
    add(nClose + 1, param.nStart, kNormal);
    add(param.nStart, param.nEnd + 1, kBold);
    add(param.nEnd + 1, nLength, kNormal);
  } else {
    add(0, std::min(param.nStart, nOpen), kNormal);
    int nNext = 0;
    if (param.nStart <= nOpen) {
      add(param.nStart, param.nEnd + 1, kBold);
      add(param.nEnd + 1, nOpen, kNormal);
      nNext = nOpen;
    } else {
      add(nOpen, param.nStart, kItalic);
      add(param.nStart, param.nEnd + 1, kBoldItalic);
      nNext = param.nEnd + 1;
    }
    if (nNext <= nClose) add(nNext, nClose + 1, kItalic, TRUE);
    add(nClose + 1, nLength, kNormal);
  }
  return segments;
}

CFont* CZELEditorCallTip::FontOf(FontKind kind) {
  switch (kind) {
    case kBold:
      return &m_fontBold;
    case kItalic:
      return &m_fontItalic;
    case kBoldItalic:
      return &m_fontBoldItalic;
    default:
      return &m_fontNormal;
  }
}

CSize CZELEditorCallTip::Measure(CDC* pDC) {
  CSize total(0, 0);
  CFont* pOldFont = nullptr;
  for (const Segment& s : Layout()) {
    CFont* pOld = pDC->SelectObject(FontOf(s.font));
    if (pOldFont == nullptr) pOldFont = pOld;
    const CSize size = pDC->GetTextExtent(m_strText.Mid(s.nStart, s.nEnd - s.nStart));
    total.cx += size.cx;
    total.cy = std::max(total.cy, size.cy);
    if (s.bBlankAfter) total.cx += pDC->GetTextExtent(L" ", 1).cx;
  }
  if (pOldFont != nullptr) pDC->SelectObject(pOldFont);
  return CSize(total.cx + 4, total.cy + 4);
}

void CZELEditorCallTip::Draw(CDC* pDC, const CRect& rcClient, const CRect&) {
  pDC->FillSolidRect(&rcClient, ::GetSysColor(COLOR_INFOBK));
  CBrush black;
  black.CreateSolidBrush(RGB(0, 0, 0));
  pDC->FrameRect(&rcClient, &black);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld = pDC->GetTextColor();
  CFont* pOldFont = nullptr;
  int x = rcClient.left + 2;
  for (const Segment& s : Layout()) {
    CFont* pOld = pDC->SelectObject(FontOf(s.font));
    if (pOldFont == nullptr) pOldFont = pOld;
    const CString strPart = m_strText.Mid(s.nStart, s.nEnd - s.nStart);
    const CSize size = pDC->GetTextExtent(strPart);
    CRect rc(x, rcClient.top + 1, x + size.cx, rcClient.bottom);
    pDC->DrawText(strPart, &rc, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP | DT_NOCLIP);
    x += size.cx;
    if (s.bBlankAfter) x += pDC->GetTextExtent(L" ", 1).cx;
  }
  if (pOldFont != nullptr) pDC->SelectObject(pOldFont);
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);
}

// --- Showing ---

void CZELEditorCallTip::Show(LPCWSTR lpszText, BOOL bKeepIfShown, int x, int y) {
  m_bShowFlag = FALSE;
  if (!IsShown() || !bKeepIfShown) {
    Parse(CString(lpszText != nullptr ? lpszText : L""));
    if (GetSafeHwnd() != nullptr) {
      CClientDC dc(this);
      const CSize size = Measure(&dc);
      const BOOL bHidden = (GetStyle() & WS_VISIBLE) == 0;
      SetWindowPos(&wndTop, x, y, size.cx, size.cy, SWP_NOACTIVATE);
      Invalidate(FALSE);
      if (bHidden) ShowWindow(SW_SHOW);
    }
  } else if (GetSafeHwnd() != nullptr) {
    POINT pt = {0, 0};
    ::MapWindowPoints(m_hWnd, ::GetParent(m_hWnd), &pt, 1);
    if (pt.x != x || pt.y != y) MoveTo(x, y);
  }
  m_bVisible = TRUE;
}

void CZELEditorCallTip::SetCurrentParam(int nIndex) {
  if (!IsShown()) return;
  const int nNew = ResolveParam(nIndex);
  if (nNew == m_nCurParam) return;
  m_nCurParam = nNew;
  Resize();
}

void CZELEditorCallTip::Resize() {
  if (GetSafeHwnd() == nullptr) return;
  CClientDC dc(this);
  const CSize size = Measure(&dc);
  SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Invalidate(FALSE);
}

LRESULT CZELEditorCallTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) {
    if (IsShown()) Hide();
    POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ::MapWindowPoints(m_hWnd, m_hWndOwner, &pt, 1);
    ::PostMessageW(m_hWndOwner, message, wParam, MAKELPARAM(pt.x, pt.y));
    return 0;
  }
  return CEditorPopup::WindowProc(message, wParam, lParam);
}
