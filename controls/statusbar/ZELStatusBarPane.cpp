/*
 * Holds the state of a single pane and keeps its window timers, measured width and tooltip tool in
 * step with it. The setters change a field and then whatever depends on it, so writing a member
 * directly skips the timer, width or tooltip work. Caption, border and image feed GetAutoWidth,
 * whose result a Minimum pane takes through SetWidth, which in turn moves the tooltip rectangle.
 * Timers run on the owner's window under ids made from the pane's index, and the same formula
 * reversed turns a timer id back into pane and kind. The owner pointer is borrowed: the owner has
 * to outlive its panes, since even the destructor asks it for its window.
 */
#include "controls/statusbar/ZELStatusBarPane.h"

#include "controls/statusbar/ZELStatusBarCtrl.h"
#include "core/graphics/ZELTheme.h"
#include "server/ZELFontProperties.h"

using namespace zel::statusbar;

namespace zel::statusbar {

// Pane 2 with kTimerGlow (3) gives 0x40000000 + 2 * 8 + 3 = 0x40000013. A kind has to stay below
// kTimersPerPane, or the id runs into the next pane's.
UINT_PTR PaneTimerId(int nIndex, int nKind) {
  return kTimerBase + static_cast<UINT_PTR>(nIndex) * kTimersPerPane + static_cast<UINT_PTR>(nKind);
}

// Reverses PaneTimerId: 0x40000013 leaves 19, so pane 2 and kind 3. The remainders 5 to 7 belong
// to no kind and answer false, but both outputs are already written then, so use them only after
// true.
bool DecodePaneTimerId(UINT_PTR nId, int& nIndex, int& nKind) {
  if (nId < kTimerBase) return false;
  const UINT_PTR n = nId - kTimerBase;
  const UINT_PTR nPane = n / kTimersPerPane;
  // In a 64-bit process the quotient can exceed an int, and the cast below would then yield some
  // other pane's index.
  if (nPane > static_cast<UINT_PTR>(INT_MAX)) return false;
  nIndex = static_cast<int>(nPane);
  nKind = static_cast<int>(n % kTimersPerPane);
  return nKind <= kTimerGlowPause;
}

}  // namespace zel::statusbar

IMPLEMENT_DYNAMIC(CZELStatusBarPane, CObject)

CZELStatusBarPane::CZELStatusBarPane(CZELStatusBarCtrl* pOwner, int nIndex)
    : m_pOwner(pOwner), m_nIndex(nIndex) {
  const LOGFONT lf = zel::DefaultControlLogFont();
  m_font.CreateFontIndirect(&lf);
  Reset();
}

CZELStatusBarPane::~CZELStatusBarPane() {
  m_strCaption.Empty();
  if (m_nType == kTypeScrolling) StopTimer(kTimerScroll);
  if (m_nEffect == kEffectAnimate) StopTimer(kTimerAnimate);
  if (m_nType == kTypeProgressMarquee) StopTimer(kTimerMarquee);
}

// Assigns the fields directly because the constructor ends here: SetType and SetEffect compare
// with old values that do not exist yet. The font and the index are left alone.
void CZELStatusBarPane::Reset() {
  m_bImageLeft = 1;
  m_bVisible = 1;
  m_bLockOn = 0;
  m_bWholeBarGradient = 0;
  m_bWholeBarBorder = 0;
  m_bThemedProgress = 0;
  m_bThemedBackground = 0;
  m_nBorder = kPaneBorderThinSunken;
  m_nLeft = 0;
  m_nBlockSize = 6;
  // The colours in the header's initialisers last only until these four lines. With both fills
  // None a new pane counts as plain in IsPlain.
  m_background.ParseText(L"None");
  m_textColor.Parse(L"None");
  m_progressFill.ParseText(L"None");
  m_progressTextColor.Parse(L"None");
  m_nJustification = kLeft;
  m_nLockKind = kLockNone;
  m_nLockOffEffect = kEffectDimmed;
  m_image.Clear();
  m_nEffect = kEffectNormal;
  m_nAnimationDelay = 50;
  m_nGlowPosition = 0;
  m_nTextWidth = 0;
  m_nFrame = 0;
  m_nPercent = 0;
  m_nScrollDelay = 50;
  m_nScrollPosition = 25;
  m_nScrollIncrement = 1;
  m_nWidth = 25;
  m_nBaseWidth = 25;
  m_nMarqueeDelay = 100;
  m_nMarqueePosition = 0;
  m_strCaption.Empty();
  m_strToolTip.Empty();
  m_nType = kTypeNormal;
  m_nBehavior = kMaximum;
}

HWND CZELStatusBarPane::OwnerWindow() const {
  return m_pOwner != nullptr ? m_pOwner->GetSafeHwnd() : nullptr;
}

// Without a window a timer would belong to the thread: nothing is started.
void CZELStatusBarPane::StartTimer(int nKind, UINT nDelay) {
  if (HWND hWnd = OwnerWindow()) ::SetTimer(hWnd, PaneTimerId(m_nIndex, nKind), nDelay, nullptr);
}

void CZELStatusBarPane::StopTimer(int nKind) {
  if (HWND hWnd = OwnerWindow()) ::KillTimer(hWnd, PaneTimerId(m_nIndex, nKind));
}

// Setting the same type again returns early, so a running scroll or marquee is not thrown back to
// its start.
void CZELStatusBarPane::SetType(int nType) {
  if (nType == m_nType) return;
  if (m_nType == kTypeScrolling) StopTimer(kTimerScroll);
  if (m_nType == kTypeProgressMarquee) StopTimer(kTimerMarquee);
  m_nType = nType;
  if (nType == kTypeScrolling) {
    StartTimer(kTimerScroll, static_cast<UINT>(m_nScrollDelay));
    // Scrolling text enters at the right edge: a pane 25 wide starts it at 23, and StepScroll
    // moves it left.
    m_nScrollPosition = m_nWidth - 2;
  } else if (nType == kTypeProgressMarquee) {
    StartTimer(kTimerMarquee, static_cast<UINT>(m_nMarqueeDelay));
    m_nMarqueePosition = 0;
  }
}

// Has no early return for an equal effect, so setting Animate again restarts its timer with the
// current delay.
void CZELStatusBarPane::SetEffect(int nEffect) {
  if (m_nEffect == kEffectAnimate) StopTimer(kTimerAnimate);
  m_nEffect = nEffect;
  if (nEffect == kEffectAnimate) StartTimer(kTimerAnimate, static_cast<UINT>(m_nAnimationDelay));
}

// A negative delay becomes 0. The timer still runs at 0, because SetTimer raises too short an
// interval to the system minimum.
void CZELStatusBarPane::SetScrollDelay(int nDelay) {
  m_nScrollDelay = nDelay < 0 ? 0 : nDelay;
  if (m_nType == kTypeScrolling) {
    StopTimer(kTimerScroll);
    StartTimer(kTimerScroll, static_cast<UINT>(m_nScrollDelay));
  }
}

void CZELStatusBarPane::SetAnimationDelay(int nDelay) {
  m_nAnimationDelay = nDelay < 0 ? 0 : nDelay;
  if (m_nEffect == kEffectAnimate) {
    StopTimer(kTimerAnimate);
    StartTimer(kTimerAnimate, static_cast<UINT>(m_nAnimationDelay));
  }
}

void CZELStatusBarPane::SetMarqueeDelay(int nDelay) {
  m_nMarqueeDelay = nDelay < 0 ? 0 : nDelay;
  if (m_nType == kTypeProgressMarquee) {
    StopTimer(kTimerMarquee);
    // Unlike the other two delays, 0 here leaves the marquee standing still.
    if (m_nMarqueeDelay > 0) StartTimer(kTimerMarquee, static_cast<UINT>(m_nMarqueeDelay));
  }
}

void CZELStatusBarPane::SetFrame(int nFrame) {
  m_nFrame = nFrame >= 0 && nFrame < m_image.GetFrameCount() ? nFrame : 0;
}

void CZELStatusBarPane::SetFrameCount(int nCount) {
  m_image.SetFrameCount(nCount);
  const int nFrames = m_image.GetFrameCount();
  // Keeps the nearest frame that remains: frame 5 with a new count of 3 becomes 2, whereas
  // SetFrame would go back to 0.
  if (m_nFrame >= nFrames) m_nFrame = nFrames < 1 ? 0 : nFrames - 1;
  if (m_nBehavior == kMinimum) {
    const int nAuto = GetAutoWidth();
    SetWidth(nAuto, TRUE);
  }
}

void CZELStatusBarPane::SetWidth(int nWidth, BOOL bAlsoBase) {
  m_nWidth = nWidth;
  if (bAlsoBase) m_nBaseWidth = nWidth;
  UpdateToolRect();
}

// DT_CALCRECT only measures, so a memory DC is enough and no window is needed. An empty caption
// gives 0; if the DC cannot be made, the earlier width stays.
void CZELStatusBarPane::MeasureTextWidth() {
  CDC dc;
  if (dc.CreateCompatibleDC(nullptr)) {
    CFont* pOld = dc.SelectObject(&m_font);
    CRect rc(0, 0, 0, 0);
    if (!m_strCaption.IsEmpty()) dc.DrawText(m_strCaption, &rc, DT_CALCRECT | DT_SINGLELINE);
    m_nTextWidth = rc.Width();
    dc.SelectObject(pOld);
  }
}

void CZELStatusBarPane::MeasureText() {
  MeasureTextWidth();
  if (m_nBehavior == kMinimum) SetWidth(GetAutoWidth(), TRUE);
}

void CZELStatusBarPane::SetCaption(LPCTSTR lpszCaption, BOOL bImmediate) {
  m_strCaption = lpszCaption != nullptr ? lpszCaption : L"";
  MeasureTextWidth();
  if (m_nType == kTypeScrolling) m_nScrollPosition = m_nWidth - 2;
  if (m_nBehavior == kMinimum) {
    SetWidth(GetAutoWidth(), TRUE);
    // A new width shifts the neighbouring panes, so the whole bar is laid out and repainted. For
    // the other behaviours repainting this pane is enough.
    if (bImmediate && m_pOwner != nullptr) {
      m_pOwner->RecalcLayout();
      m_pOwner->InvalidateControl(nullptr, TRUE);
    }
  } else if (bImmediate && m_bVisible && m_pOwner != nullptr) {
    m_pOwner->InvalidatePane(this, FALSE);
  }
}

int CZELStatusBarPane::GetImageWidth() const {
  if (m_image.IsEmpty()) return 0;
  return m_image.GetFrameWidth();
}

int CZELStatusBarPane::GetImageHeight() const {
  if (m_image.IsEmpty()) return 0;
  return m_image.GetHeight();
}

BOOL CZELStatusBarPane::IsPlain() const {
  // Relies on the progress types standing last in PaneType, as IsProgress does.
  return m_nType < kTypeProgressNormal && m_background.IsNone() && m_progressFill.IsNone();
}

// Text 40, an image 16 wide and a thin border give 40 + 4 + 16 + 3 + 2 = 65.
int CZELStatusBarPane::GetAutoWidth() {
  int n = m_nTextWidth + 4;
  if (HasImage()) n += GetImageWidth() + 3;
  if (m_nBorder == kPaneBorderBevelRaised || m_nBorder == kPaneBorderBevelSunken)
    n += 4;
  else if (m_nBorder != kPaneBorderNone)
    n += 2;
  if (m_nBorder != kPaneBorderDivider && m_pOwner != nullptr && m_pOwner->IsStyled() &&
      !IsPlain()) {
    CZELTheme theme(m_pOwner, L"STATUS");
    CClientDC dc(m_pOwner);
    // Measures what the style's frame takes from a 100 pixel strip. A content rectangle from 1 to
    // 99 adds 100 - (99 - 2 - 3) = 6 from Vista on, and 3 before it.
    const CRect r = theme.GetBackgroundContentRect(&dc, 1, 0, CRect(0, 0, 100, 100));
    const int nLeft = CZELTheme::IsVistaOrGreater() ? r.left + 2 : r.left - 1;
    n += 100 - (r.right - 2 - nLeft);
  }
  return n;
}

void CZELStatusBarPane::UpdateToolRect() {
  // Only a pane with a tooltip text has a tool to move.
  if (m_pOwner == nullptr || m_strToolTip.IsEmpty()) return;
  CToolTipCtrl& tip = m_pOwner->GetToolTip();
  HWND hWnd = OwnerWindow();
  if (hWnd == nullptr || tip.GetSafeHwnd() == nullptr) return;
  CRect rc;
  ::GetClientRect(hWnd, &rc);
  rc.left = m_nLeft;
  rc.right = m_nLeft + m_nWidth;
  tip.SetToolRect(m_pOwner, static_cast<UINT_PTR>(m_nIndex) + 1, &rc);
}

void CZELStatusBarPane::SetToolTip(LPCTSTR lpszText) {
  const CString strNew = lpszText != nullptr ? lpszText : L"";
  CToolTipCtrl* pTip = m_pOwner != nullptr ? &m_pOwner->GetToolTip() : nullptr;
  const BOOL bTip = pTip != nullptr && pTip->GetSafeHwnd() != nullptr;
  // The same id, index + 1, must be used here and in UpdateToolRect, or the tool is not found
  // again.
  const UINT_PTR nId = static_cast<UINT_PTR>(m_nIndex) + 1;
  if (strNew.IsEmpty()) {
    if (!m_strToolTip.IsEmpty() && bTip) pTip->DelTool(m_pOwner, nId);
    m_strToolTip.Empty();
  } else if (m_strToolTip.IsEmpty()) {
    m_strToolTip = strNew;
    if (bTip) {
      CRect rc;
      ::GetClientRect(OwnerWindow(), &rc);
      rc.left = m_nLeft;
      rc.right = m_nLeft + m_nWidth;
      pTip->AddTool(m_pOwner, m_strToolTip, &rc, nId);
    }
  } else {
    m_strToolTip = strNew;
    if (bTip) pTip->UpdateTipText(m_strToolTip, m_pOwner, nId);
  }
}

// Without a window the point stays in client coordinates with y 0.
CPoint CZELStatusBarPane::GetCenter() {
  CPoint pt(m_nLeft + m_nWidth / 2, 0);
  if (HWND hWnd = OwnerWindow()) {
    CRect rc;
    ::GetClientRect(hWnd, &rc);
    pt.y = rc.Height() / 2;
    ::ClientToScreen(hWnd, &pt);
  }
  return pt;
}

BOOL CZELStatusBarPane::RefreshLockState() {
  const BYTE bWas = m_bLockOn;
  if (m_nLockKind == kLockNone) {
    m_bLockOn = 0;
    return bWas != m_bLockOn;
  }
  const int vk = m_nLockKind == kLockNum    ? VK_NUMLOCK
                 : m_nLockKind == kLockCaps ? VK_CAPITAL
                                            : VK_SCROLL;
  m_bLockOn = (::GetKeyState(vk) & 0xFF) != 0 ? 1 : 0;
  // Runs on every refresh, even when the flag is unchanged, so a new off effect shows at once. It
  // replaces any effect set on a lock pane before.
  SetEffect(m_bLockOn ? kEffectNormal : m_nLockOffEffect);
  return bWas != m_bLockOn;
}

void CZELStatusBarPane::StepScroll() {
  m_nScrollPosition -= m_nScrollIncrement;
  int nExtent = m_strCaption.IsEmpty() ? 0 : m_nTextWidth;
  if (!m_strCaption.IsEmpty() && HasImage()) nExtent += GetImageWidth() + 3;
  // The text has left the strip: with a text 60 wide and no image, reaching -60 in a pane 25 wide
  // restarts it at 23.
  if (m_nScrollPosition <= -nExtent) m_nScrollPosition = m_nWidth - 2;
}

void CZELStatusBarPane::DrawImage(CDC* pDC, CPoint pt) {
  if (!HasImage()) return;
  const CRect rc(pt.x, pt.y, pt.x + GetImageWidth(), pt.y + GetImageHeight());
  if (m_nEffect == kEffectDimmed)
    m_image.DrawDisabled(m_nFrame, pDC, 1, 0, &rc);
  else if (m_nEffect == kEffectDisabled)
    m_image.DrawDisabled(m_nFrame, pDC, 0, 0, &rc);
  else
    m_image.Draw(m_nFrame, pDC, &rc);
}
