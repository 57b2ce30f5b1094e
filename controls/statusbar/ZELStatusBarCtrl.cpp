#include "controls/statusbar/ZELStatusBarCtrl.h"

#include "core/graphics/ZELTheme.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"

using namespace zel::statusbar;

namespace {

BSTR ToBstr(const CString& s) { return s.AllocSysString(); }

// Keyword tables: the first row whose name or code matches (case ignored),
// else the fallback row.
const ZEL_ENUM_ENTRY kBehaviorNames[] = {{kFixed, L"Fixed", L"FIX"},
                                         {kStretch, L"Stretch", L"STR"},
                                         {kMinimum, L"Minimum", L"Minimum"},
                                         {kMaximum, L"Maximum", L"MAX"}};
const ZEL_ENUM_ENTRY kBorderNames[] = {{kPaneBorderNone, L"None", L"None"},
                                       {kPaneBorderBevelRaised, L"Bevel Raised", L"BR"},
                                       {kPaneBorderBevelSunken, L"Bevel Sunken", L"BS"},
                                       {kPaneBorderThinRaised, L"Thin Raised", L"TR"},
                                       {kPaneBorderThinSunken, L"Thin Sunken", L"TS"},
                                       {kPaneBorderDivider, L"Divider", L"DIV"}};
const ZEL_ENUM_ENTRY kJustificationNames[] = {
    {kLeft, L"Left", L"Left"}, {kCenter, L"Center", L"C"}, {kRight, L"Right", L"R"}};
const ZEL_ENUM_ENTRY kEffectNames[] = {{kEffectNormal, L"Normal", L"Normal"},
                                       {kEffectAnimate, L"Animate", L"ANI"},
                                       {kEffectDimmed, L"Dimmed", L"DIM"},
                                       {kEffectDisabled, L"Disabled", L"DIS"},
                                       {kEffectInvisible, L"Invisible", L"INV"}};
constexpr int kBehaviorFallback = 2;  // Minimum

// PaneType field 1: {keywords, type, lock kind}.
struct TypeKeyword {
  LPCWSTR names[3];
  int nType;
  int nLock;
};
const TypeKeyword kTypeKeywords[] = {
    {{L"SCROLLING", L"SCR", nullptr}, kTypeScrolling, kLockNone},
    {{L"ZEL STATUS", L"ZEL", nullptr}, kTypeZelStatus, kLockNone},
    {{L"PROG NORMAL", L"PROGRESS NORMAL", L"PN"}, kTypeProgressNormal, kLockNone},
    {{L"PROG PERCENT", L"PROGRESS PERCENT", L"PP"}, kTypeProgressPercent, kLockNone},
    {{L"PROG CAPTION", L"PROGRESS CAPTION", L"PC"}, kTypeProgressCaption, kLockNone},
    {{L"PROG BLOCKS", L"PROGRESS BLOCKS", L"PB"}, kTypeProgressBlocks, kLockNone},
    {{L"PROG MARQUEE", L"PROGRESS MARQUEE", L"PM"}, kTypeProgressMarquee, kLockNone},
    {{L"NUMLOCK", L"NUM", nullptr}, kTypeNormal, kLockNum},
    {{L"CAPLOCK", L"CAP", nullptr}, kTypeNormal, kLockCaps},
    {{L"SCROLLLOCK", L"SCRLK", nullptr}, kTypeNormal, kLockScroll},
};
const LPCWSTR kTypeNames[] = {L"Normal",          L"Scrolling",        L"ZEL Status",
                              L"Progress Normal", L"Progress Percent", L"Progress Caption",
                              L"Progress Blocks", L"Progress Marquee"};
const LPCWSTR kLockNames[] = {L"", L"NumLock", L"CapLock", L"ScrollLock"};

void MatchType(const CString& strKeyword, int& nType, int& nLock) {
  nType = kTypeNormal;
  nLock = kLockNone;
  for (const TypeKeyword& k : kTypeKeywords)
    for (LPCWSTR name : k.names)
      if (name != nullptr && strKeyword.CompareNoCase(name) == 0) {
        nType = k.nType;
        nLock = k.nLock;
        return;
      }
}

// A block of 0 pixels or less would make the blocks' step 0 or negative.
int BlockSizeOf(const CString& strField) { return std::max(1, _wtoi(strField)); }

}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELStatusBarCtrl, "ZEL.StatusBar.1", CLSID_ZELStatusBar, IDS_ZELSTATUSBAR,
                      IDB_ZELSTATUSBAR)

#define ZEL_CONTROL_CLASS CZELStatusBarCtrl
#define ZEL_CONTROL_MEMBERS "controls/statusbar/ZELStatusBarMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELStatusBarCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MBUTTONDOWN()
ON_WM_MBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONDBLCLK()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_COPYDATA()
ON_MESSAGE(ZEL_WM_STATUSTEXT, OnStatusText)
ON_MESSAGE(ZEL_WM_STATUSTEXTEND, OnStatusTextClear)
END_MESSAGE_MAP()

CZELStatusBarCtrl::CZELStatusBarCtrl() {
  InitializeIIDs(&DIID__DZELStatusBar, &DIID__DZELStatusBarEvents);
}

CZELStatusBarCtrl::~CZELStatusBarCtrl() { DeleteAllPanes(); }

// --- Panes ---

CZELStatusBarPane* CZELStatusBarCtrl::GetPane(int nPosition) const {
  if (nPosition < 0 || nPosition >= m_panes.GetSize()) return nullptr;
  return static_cast<CZELStatusBarPane*>(m_panes[nPosition]);
}

int CZELStatusBarCtrl::FindPane(LPCTSTR strIndex) const {
  CString s = strIndex != nullptr ? strIndex : L"";
  s.MakeUpper();
  if (s == L"ALL") return kAllPanes;
  if (s.IsEmpty() || s[0] < L'0' || s[0] > L'9') return -1;
  const int n = _wtoi(s) - 1;
  return n >= 0 && n < m_panes.GetSize() ? n : -1;
}

CZELStatusBarPane* CZELStatusBarCtrl::PaneOf(LPCTSTR strIndex) const {
  const int n = FindPane(strIndex);
  return n >= 0 ? GetPane(n) : nullptr;
}

template <class F>
void CZELStatusBarCtrl::SetPanes(LPCTSTR strIndex, F f) {
  const int n = FindPane(strIndex);
  if (n == kAllPanes) {
    for (int i = 0; i < GetPaneCountValue(); ++i) f(GetPane(i));
    InvalidateControl(nullptr, TRUE);
  } else if (CZELStatusBarPane* p = GetPane(n)) {
    f(p);
    InvalidatePane(p, FALSE);
  }
  SetModifiedFlag(TRUE);
}

template <class F>
void CZELStatusBarCtrl::SetPanesAndLayout(LPCTSTR strIndex, F f) {
  const int n = FindPane(strIndex);
  if (n == kAllPanes) {
    for (int i = 0; i < GetPaneCountValue(); ++i) f(GetPane(i));
  } else if (CZELStatusBarPane* p = GetPane(n)) {
    f(p);
  }
  RecalcLayout();
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

void CZELStatusBarCtrl::AppendPane(int nType) {
  auto* p = new CZELStatusBarPane(this, static_cast<int>(m_panes.GetSize()));
  m_panes.Add(p);
  p->SetType(nType);
}

void CZELStatusBarCtrl::DeleteLastPane() {
  const INT_PTR n = m_panes.GetSize() - 1;
  if (n < 0) return;
  auto* p = static_cast<CZELStatusBarPane*>(m_panes[n]);
  m_panes.RemoveAt(n);
  if (m_pPressedPane == p) m_pPressedPane = nullptr;
  if (m_pBalloonPane == p) {
    HideCallOut();
    m_pBalloonPane = nullptr;
  }
  if (!p->m_strToolTip.IsEmpty()) p->SetToolTip(L"");
  // Every timer of the pane stops, the highlight's too: a later pane of the
  // same position would take its ticks.
  KillPaneTimers(p->m_nIndex);
  delete p;
}

void CZELStatusBarCtrl::DeleteAllPanes() {
  while (!m_panes.IsEmpty()) DeleteLastPane();
}

void CZELStatusBarCtrl::KillPaneTimers(int nIndex) {
  HWND hWnd = GetSafeHwnd();
  if (hWnd == nullptr) return;
  for (int nKind = kTimerScroll; nKind <= kTimerGlowPause; ++nKind)
    ::KillTimer(hWnd, PaneTimerId(nIndex, nKind));
}

BOOL CZELStatusBarCtrl::IsStyled() const { return m_bVisualStyle && CZELTheme::IsThemed(); }

// --- Control properties ---

void CZELStatusBarCtrl::SetAllowXPTheme(long nValue) {
  m_bVisualStyle = nValue != 0 ? 1 : 0;
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

BSTR CZELStatusBarCtrl::GetBackground() { return ToBstr(m_background.GetText()); }
void CZELStatusBarCtrl::SetBackground(LPCTSTR lpszValue) {
  m_background.ParseText(lpszValue);
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

BSTR CZELStatusBarCtrl::GetFont() { return GetPaneFont(L"1"); }
void CZELStatusBarCtrl::SetFont(LPCTSTR lpszValue) { SetPaneFont(L"ALL", lpszValue); }

void CZELStatusBarCtrl::SetPaneCount(long nValue) {
  const int nCount = nValue < 1 ? 1 : static_cast<int>(std::min<long>(nValue, kMaxPanes));
  while (GetPaneCountValue() > nCount) DeleteLastPane();
  while (GetPaneCountValue() < nCount) AppendPane(kTypeNormal);
  RecalcLayout();
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

void CZELStatusBarCtrl::SetPaneSpacing(long nValue) {
  m_nPaneSpacing = nValue < 0 ? 0 : nValue;
  RecalcLayout();
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

void CZELStatusBarCtrl::SetResizable(long nValue) {
  m_bResizable = nValue != 0 ? 1 : 0;
  UpdateGripperRect();
  RecalcLayout();
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

BSTR CZELStatusBarCtrl::GetResizeColor() { return ToBstr(m_resizeColor.GetText()); }
void CZELStatusBarCtrl::SetResizeColor(LPCTSTR lpszValue) {
  m_resizeColor.Parse(lpszValue);
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

// --- Pane properties ---

BSTR CZELStatusBarCtrl::GetPaneJustification(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return ToBstr(p ? EnumValueToName(p->m_nJustification, kJustificationNames, 3, 0) : CString());
}
void CZELStatusBarCtrl::SetPaneJustification(LPCTSTR strIndex, LPCTSTR lpszValue) {
  const int n = EnumNameToValue(lpszValue, kJustificationNames, 3, 0);
  SetPanes(strIndex, [n](CZELStatusBarPane* p) { p->m_nJustification = n; });
}

long CZELStatusBarCtrl::GetPaneAnimationDelay(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return p ? p->m_nAnimationDelay : 0;
}
void CZELStatusBarCtrl::SetPaneAnimationDelay(LPCTSTR strIndex, long nValue) {
  const int n = FindPane(strIndex);
  for (int i = 0; i < GetPaneCountValue(); ++i)
    if (n == kAllPanes || n == i) GetPane(i)->SetAnimationDelay(nValue);
  SetModifiedFlag(TRUE);
}

BSTR CZELStatusBarCtrl::GetPaneBehavior(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return ToBstr(p ? EnumValueToName(p->m_nBehavior, kBehaviorNames, 4, kBehaviorFallback)
                  : CString());
}
void CZELStatusBarCtrl::SetPaneBehavior(LPCTSTR strIndex, LPCTSTR lpszValue) {
  const int n = EnumNameToValue(lpszValue, kBehaviorNames, 4, kBehaviorFallback);
  SetPanesAndLayout(strIndex, [n](CZELStatusBarPane* p) {
    p->m_nBehavior = n;
    if (n == kMinimum && !p->m_strCaption.IsEmpty()) p->SetWidth(p->GetAutoWidth(), TRUE);
  });
}

BSTR CZELStatusBarCtrl::GetPaneBorder(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return ToBstr(p ? EnumValueToName(p->m_nBorder, kBorderNames, 6, 0) : CString());
}
void CZELStatusBarCtrl::SetPaneBorder(LPCTSTR strIndex, LPCTSTR lpszValue) {
  const int n = EnumNameToValue(lpszValue, kBorderNames, 6, 0);
  SetPanes(strIndex, [n](CZELStatusBarPane* p) { p->m_nBorder = n; });
}

BSTR CZELStatusBarCtrl::GetPaneCaption(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return ToBstr(p ? p->m_strCaption : CString());
}
void CZELStatusBarCtrl::SetPaneCaption(LPCTSTR strIndex, LPCTSTR lpszValue) {
  const int n = FindPane(strIndex);
  if (n == kAllPanes) {
    for (int i = 0; i < GetPaneCountValue(); ++i) GetPane(i)->SetCaption(lpszValue, FALSE);
    RecalcLayout();
  } else if (CZELStatusBarPane* p = GetPane(n)) {
    p->SetCaption(lpszValue, TRUE);
  }
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

BSTR CZELStatusBarCtrl::GetPaneColors(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  if (p == nullptr) return ToBstr(CString());
  CString s = p->m_textColor.GetText();
  s += g_chFM;
  s += p->m_background.GetText();
  s += g_chFM;
  s += p->m_progressTextColor.GetText();
  s += g_chFM;
  s += p->m_progressFill.GetText();
  s += g_chFM;
  s += p->m_bWholeBarGradient ? L"1" : L"0";
  s += g_chFM;
  s += p->m_bWholeBarBorder ? L"1" : L"0";
  return ToBstr(s);
}

void CZELStatusBarCtrl::SetPaneColors(LPCTSTR strIndex, LPCTSTR lpszValue) {
  const CStringArgs f(lpszValue, g_chFM);
  auto apply = [&f](CZELStatusBarPane* p) {
    auto given = [&f](int i) { return i < f.GetCount() && !f.GetAt(i).IsEmpty(); };
    if (given(0)) p->m_textColor.Parse(f.GetAt(0));
    if (given(1)) {
      if (f.GetAt(1).CompareNoCase(L"XP") == 0) {
        p->m_bThemedBackground = 1;
      } else {
        p->m_background.ParseText(f.GetAt(1));
        p->m_bThemedBackground = 0;
      }
    }
    if (given(2)) p->m_progressTextColor.Parse(f.GetAt(2));
    if (given(3)) {
      if (f.GetAt(3).CompareNoCase(L"XP") == 0) {
        p->m_bThemedProgress = 1;
      } else {
        p->m_progressFill.ParseText(f.GetAt(3));
        p->m_bThemedProgress = 0;
      }
    }
    if (given(4)) p->m_bWholeBarGradient = _wtoi(f.GetAt(4)) != 0 ? 1 : 0;
    if (given(5)) p->m_bWholeBarBorder = _wtoi(f.GetAt(5)) != 0 ? 1 : 0;
    p->m_nGlowPosition = kGlowRestart;
  };
  const int n = FindPane(strIndex);
  for (int i = 0; i < GetPaneCountValue(); ++i)
    if (n == kAllPanes || n == i) apply(GetPane(i));
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

int CZELStatusBarCtrl::ParseEffect(LPCTSTR lpszText) {
  return EnumNameToValue(lpszText, kEffectNames, 5, 0);
}
CString CZELStatusBarCtrl::FormatEffect(int nEffect) {
  return EnumValueToName(nEffect, kEffectNames, 5, 0);
}

BSTR CZELStatusBarCtrl::GetPaneEffect(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return ToBstr(p ? FormatEffect(p->m_nEffect) : CString());
}
void CZELStatusBarCtrl::SetPaneEffect(LPCTSTR strIndex, LPCTSTR lpszValue) {
  const int n = ParseEffect(lpszValue);
  SetPanes(strIndex, [n](CZELStatusBarPane* p) { p->SetEffect(n); });
}

BSTR CZELStatusBarCtrl::GetPaneFont(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return ToBstr(p ? p->m_font.ToString(g_chSVM) : CString());
}
void CZELStatusBarCtrl::SetPaneFont(LPCTSTR strIndex, LPCTSTR lpszValue) {
  const int n = FindPane(strIndex);
  for (int i = 0; i < GetPaneCountValue(); ++i)
    if (n == kAllPanes || n == i) {
      GetPane(i)->m_font.FromString(lpszValue, g_chSVM);
      GetPane(i)->MeasureText();
    }
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

long CZELStatusBarCtrl::GetPaneFrame(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return p ? p->m_nFrame + 1 : 0;
}
void CZELStatusBarCtrl::SetPaneFrame(LPCTSTR strIndex, long nValue) {
  SetPanes(strIndex, [nValue](CZELStatusBarPane* p) {
    p->SetFrame(nValue >= 1 ? static_cast<int>(nValue - 1) : -1);
  });
}

long CZELStatusBarCtrl::GetPaneFrameCount(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return p ? p->m_image.GetFrameCount() : 0;
}
void CZELStatusBarCtrl::SetPaneFrameCount(LPCTSTR strIndex, long nValue) {
  SetPanesAndLayout(strIndex,
                    [nValue](CZELStatusBarPane* p) { p->SetFrameCount(static_cast<int>(nValue)); });
}

BSTR CZELStatusBarCtrl::GetPaneImage(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return ToBstr(p ? p->m_image.GetSource() : CString());
}
void CZELStatusBarCtrl::SetPaneImage(LPCTSTR strIndex, LPCTSTR lpszValue) {
  SetPanesAndLayout(strIndex, [lpszValue](CZELStatusBarPane* p) {
    p->m_image.Load(lpszValue);
    p->SetFrame(p->m_nFrame);
  });
}

long CZELStatusBarCtrl::GetPaneImageLeft(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return p ? p->m_bImageLeft : 0;
}
void CZELStatusBarCtrl::SetPaneImageLeft(LPCTSTR strIndex, long nValue) {
  SetPanes(strIndex, [nValue](CZELStatusBarPane* p) { p->m_bImageLeft = nValue != 0 ? 1 : 0; });
}

long CZELStatusBarCtrl::GetPaneMarqueeDelay(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return p ? p->m_nMarqueeDelay : 0;
}
void CZELStatusBarCtrl::SetPaneMarqueeDelay(LPCTSTR strIndex, long nValue) {
  const int n = FindPane(strIndex);
  for (int i = 0; i < GetPaneCountValue(); ++i)
    if (n == kAllPanes || n == i) GetPane(i)->SetMarqueeDelay(nValue);
  SetModifiedFlag(TRUE);
}

long CZELStatusBarCtrl::GetPanePercent(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return p ? p->m_nPercent : 0;
}
void CZELStatusBarCtrl::SetPanePercent(LPCTSTR strIndex, long nValue) {
  const int nClamped = static_cast<int>(std::clamp<long>(nValue, 0, 100));
  const int n = FindPane(strIndex);
  if (n == kAllPanes) {
    for (int i = 0; i < GetPaneCountValue(); ++i) GetPane(i)->m_nPercent = nClamped;
    if (GetSafeHwnd() != nullptr)
      RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  } else if (CZELStatusBarPane* p = GetPane(n)) {
    // The value as given: 150 after a clamped 150 repaints, 100 after 100 does not.
    if (nValue != p->m_nPercent) {
      p->m_nPercent = nClamped;
      InvalidatePane(p, TRUE);
    }
  }
  SetModifiedFlag(TRUE);
}

long CZELStatusBarCtrl::GetPaneScrollDelay(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return p ? p->m_nScrollDelay : 0;
}
void CZELStatusBarCtrl::SetPaneScrollDelay(LPCTSTR strIndex, long nValue) {
  const int n = FindPane(strIndex);
  for (int i = 0; i < GetPaneCountValue(); ++i)
    if (n == kAllPanes || n == i) GetPane(i)->SetScrollDelay(nValue);
  SetModifiedFlag(TRUE);
}

long CZELStatusBarCtrl::GetPaneScrollIncrement(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return p ? p->m_nScrollIncrement : 0;
}
void CZELStatusBarCtrl::SetPaneScrollIncrement(LPCTSTR strIndex, long nValue) {
  const int n = FindPane(strIndex);
  for (int i = 0; i < GetPaneCountValue(); ++i)
    if (n == kAllPanes || n == i) GetPane(i)->m_nScrollIncrement = nValue < 0 ? 1 : nValue;
  SetModifiedFlag(TRUE);
}

BSTR CZELStatusBarCtrl::GetPaneToolTip(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return ToBstr(p ? p->m_strToolTip : CString());
}
void CZELStatusBarCtrl::SetPaneToolTip(LPCTSTR strIndex, LPCTSTR lpszValue) {
  const int n = FindPane(strIndex);
  for (int i = 0; i < GetPaneCountValue(); ++i)
    if (n == kAllPanes || n == i) GetPane(i)->SetToolTip(lpszValue);
  SetModifiedFlag(TRUE);
}

BSTR CZELStatusBarCtrl::GetPaneTransparentColor(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return ToBstr(p ? p->m_image.GetTransparentColor() : CString());
}
void CZELStatusBarCtrl::SetPaneTransparentColor(LPCTSTR strIndex, LPCTSTR lpszValue) {
  SetPanesAndLayout(
      strIndex, [lpszValue](CZELStatusBarPane* p) { p->m_image.SetTransparentColor(lpszValue); });
}

BSTR CZELStatusBarCtrl::GetPaneType(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  if (p == nullptr) return ToBstr(CString());
  CString s;
  if (p->m_nType == kTypeNormal && p->m_nLockKind != kLockNone) {
    s = kLockNames[p->m_nLockKind];
    s += g_chFM;
    s += FormatEffect(p->m_nLockOffEffect);
  } else if (p->m_nType >= 0 && p->m_nType <= kTypeProgressMarquee) {
    s = kTypeNames[p->m_nType];
    if (p->m_nType >= kTypeProgressBlocks) s.AppendFormat(L"%c%d", g_chFM, p->m_nBlockSize);
  }
  return ToBstr(s);
}

void CZELStatusBarCtrl::SetPaneType(LPCTSTR strIndex, LPCTSTR lpszValue) {
  const int n = FindPane(strIndex);
  if (n == -1) {
    SetModifiedFlag(TRUE);
    return;
  }
  CStringArgs f(lpszValue, g_chFM);
  f.Trim();
  const CString strType = f.GetAt(0), strField2 = f.GetAt(1);
  int nType = kTypeNormal, nLock = kLockNone;
  MatchType(strType, nType, nLock);
  if (nType == kTypeZelStatus) m_registryKey.Register(m_hWndForm, GetSafeHwnd());

  auto apply = [&](CZELStatusBarPane* p) {
    if (!strType.IsEmpty()) {
      p->SetType(nType);
      p->m_nLockKind = nLock;
    }
    if (p->m_nType == kTypeProgressBlocks || p->m_nType == kTypeProgressMarquee) {
      if (!strField2.IsEmpty()) p->m_nBlockSize = BlockSizeOf(strField2);
    } else if (CZELTheme::IsVistaOrGreater() && p->m_nType >= kTypeProgressNormal &&
               p->m_nType <= kTypeProgressCaption) {
      p->m_nGlowPosition = kGlowRestart;
      if (GetSafeHwnd() != nullptr)
        SetTimer(PaneTimerId(p->m_nIndex, kTimerGlow), kGlowInterval, nullptr);
    } else if (p->m_nLockKind != kLockNone && !strField2.IsEmpty()) {
      p->m_nLockOffEffect = std::max<int>(kEffectDimmed, ParseEffect(strField2));
    }
    p->RefreshLockState();
  };
  if (n == kAllPanes) {
    for (int i = 0; i < GetPaneCountValue(); ++i) apply(GetPane(i));
    InvalidateControl(nullptr, TRUE);
  } else {
    CZELStatusBarPane* p = GetPane(n);
    apply(p);
    InvalidatePane(p, FALSE);
  }
  SetModifiedFlag(TRUE);
}

long CZELStatusBarCtrl::GetPaneVisible(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return p ? p->m_bVisible : 0;
}
void CZELStatusBarCtrl::SetPaneVisible(LPCTSTR strIndex, long nValue) {
  SetPanesAndLayout(strIndex, [nValue](CZELStatusBarPane* p) { p->m_bVisible = nValue != 0; });
}

long CZELStatusBarCtrl::GetPaneWidth(LPCTSTR strIndex) {
  CZELStatusBarPane* p = PaneOf(strIndex);
  return p ? p->m_nWidth : 0;
}
void CZELStatusBarCtrl::SetPaneWidth(LPCTSTR strIndex, long nValue) {
  SetPanesAndLayout(strIndex, [nValue](CZELStatusBarPane* p) {
    if (nValue >= 0) p->SetWidth(static_cast<int>(nValue), TRUE);
  });
}

// --- Methods ---

void CZELStatusBarCtrl::StepMarquee(CZELStatusBarPane* pPane, BOOL bImmediate) {
  if (pPane->m_nType != kTypeProgressMarquee) return;
  ++pPane->m_nMarqueePosition;
  InvalidatePane(pPane, bImmediate);
}

void CZELStatusBarCtrl::StartMarqueeThread(LPCTSTR strIndex) {
  if (CZELStatusBarPane* p = PaneOf(strIndex)) StepMarquee(p, FALSE);
}

void CZELStatusBarCtrl::StopMarqueeThread(LPCTSTR strIndex) { StartMarqueeThread(strIndex); }

void CZELStatusBarCtrl::UpdateMarquee(LPCTSTR strIndex) {
  const int n = FindPane(strIndex);
  for (int i = 0; i < GetPaneCountValue(); ++i)
    if (n == kAllPanes || n == i) StepMarquee(GetPane(i), TRUE);
}

void CZELStatusBarCtrl::UpdateAutoPanes() { RefreshLockPanes(); }

// --- Persistence ---

void CZELStatusBarCtrl::DoPropExchange(CPropExchange* pPX) {
  long nVerMajor = 1;
  long nVerMinor = 2;
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
  const BOOL bLoading = pPX->IsLoading();
  if (bLoading && nVerMajor < 1) return;

  // Without a window there are no panes: the stored count stands.
  if (!bLoading && !m_panes.IsEmpty()) m_nStoredPaneCount = GetPaneCountValue();
  long nSpacing = m_nPaneSpacing;
  long nResizable = m_bResizable;
  long nCount = m_nStoredPaneCount;
  long nTheme = m_bVisualStyle;
  CString strBackground = m_background.GetText();
  CString strResizeColor = m_resizeColor.GetText();
  PX_Long(pPX, L"PaneSpacing", nSpacing, 2);
  PX_Long(pPX, L"Resizable", nResizable, 1);
  PX_Long(pPX, L"PaneCount", nCount, 1);
  PX_Long(pPX, L"AllowXPTheme", nTheme, 0);
  PX_String(pPX, L"Background", strBackground, CString(L"Auto"));
  PX_String(pPX, L"ResizeColor", strResizeColor, CString(L"None"));
  if (!bLoading) return;

  m_nPaneSpacing = nSpacing < 0 ? 0 : nSpacing;
  m_nStoredPaneCount = nCount < 1 ? 1 : static_cast<int>(std::min<long>(nCount, kMaxPanes));
  m_bResizable = nResizable != 0 ? 1 : 0;
  m_bVisualStyle = nTheme != 0 ? 1 : 0;
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
  if (nVerMinor >= 1) m_background.ParseText(strBackground);
  if (nVerMinor >= 2) m_resizeColor.Parse(strResizeColor);
}
