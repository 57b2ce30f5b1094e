/*
 * Shows tool tips for a window by feeding its mouse messages to a tip window of the chosen style.
 * FilterToolTipMessage is the way in: it sorts the message, has EnsureToolTipWindow create and set
 * up the window, asks OnToolHitTest for the tool under the point, registers it and relays the
 * message. SetToolInfo and SetToolInfoExtended fill a hit-test result with texts from
 * AllocToolText, which are freed before that pass ends. m_lastTool carries the last result from
 * one message to the next, so a pointer resting on one tool causes no new registration.
 */
#include "xtp/common/XTPToolTipContext.h"

#include <cwchar>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPToolTipContextToolTip.h"
#include "xtp/common/XTPToolTipHTML.h"
#include "xtp/common/XTPToolTipStyles.h"
#include "xtp/common/XTPWindowActivation.h"

namespace {

// Shared by every context. A change affects tip objects created later, not one that exists
// already.
CXTPToolTipContext::PFNCREATEMARKUPTOOLTIP s_pfnCreateMarkupToolTip = nullptr;

BOOL TipContextTopLevelActive(HWND hWnd) { return XTPIsTopLevelActive(hWnd); }

BOOL TipContextIsTextAllocated(LPCWSTR lpszText) {
  // Callback texts and string-resource ids were not allocated by a hit test.
  return lpszText != nullptr && lpszText != LPSTR_TEXTCALLBACKW && !IS_INTRESOURCE(lpszText);
}

// Only WS_CHILD windows are climbed from: for a popup GetParent would give its owner, and the
// search would go past the popup.
HWND TipContextTopLevel(HWND hWnd) {
  while (hWnd && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)) {
    HWND hParent = ::GetParent(hWnd);
    if (!hParent) break;
    hWnd = hParent;
  }
  return hWnd;
}

BOOL TipContextIsShowingMessage(UINT message) {
  return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE || message == WM_MOUSELEAVE ||
         message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

BOOL TipContextIsHidingMessage(UINT message) {
  if (message >= WM_KEYFIRST && message <= 0x109) return TRUE;
  switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_NCLBUTTONDOWN: case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN: case WM_NCRBUTTONDBLCLK: case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

CXTPToolTipContext::CXTPToolTipContext() : m_rcMargin(0, 0, 0, 0) {
  m_pfnIsTopLevelActive = TipContextTopLevelActive;
  m_nComCtlVersion = CXTPOSVersion::GetComCtlVersion();
  // The fallback lies below the 0x50050 tested in FilterToolTipMessage, so the standard style then
  // goes without titles.
  if (m_nComCtlVersion == 0) m_nComCtlVersion = 0x40000;
  m_nMaxTipWidth = ::GetSystemMetrics(SM_CXSCREEN) / 2;
  ZeroMemory(&m_lastTool, sizeof(m_lastTool));

  NONCLIENTMETRICSW ncm;
  ZeroMemory(&ncm, sizeof(ncm));
  ncm.cbSize = sizeof(ncm);
  LOGFONTW lf;
  if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0)) {
    lf = ncm.lfStatusFont;
  } else {
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  }
  lf.lfCharSet = XTPResourceManager()->GetFontCharSet();
  lf.lfWeight = FW_NORMAL;
  m_fnt.CreateFontIndirect(&lf);
  lf.lfWeight = FW_BOLD;
  m_fntTitle.CreateFontIndirect(&lf);
}

CXTPToolTipContext::~CXTPToolTipContext() {
  // The window goes first because it was handed m_fnt through WM_SETFONT.
  DestroyToolTip();
  m_fnt.DeleteObject();
  m_fntTitle.DeleteObject();
}

void CXTPToolTipContext::DestroyToolTip() {
  if (!m_pToolTip) return;
  if (m_pToolTip->GetSafeHwnd()) m_pToolTip->DestroyWindow();
  delete m_pToolTip;
  m_pToolTip = nullptr;
}

void CXTPToolTipContext::SetMarkupToolTipCreator(PFNCREATEMARKUPTOOLTIP pfnCreate) {
  s_pfnCreateMarkupToolTip = pfnCreate;
}

CXTPToolTipContext::PFNCREATEMARKUPTOOLTIP CXTPToolTipContext::GetMarkupToolTipCreator() {
  return s_pfnCreateMarkupToolTip;
}

// Returns an object without a window; EnsureToolTipWindow makes the window. Standard and balloon
// tips share the default case and differ by TTS_BALLOON.
CWnd* CXTPToolTipContext::CreateToolTip(CWnd* /*pOwner*/) {
  switch (m_toolStyle) {
    case xtpToolTipFlat: return new CXTPToolTipContextToolTip(this);
    case xtpToolTipRichEdit: return new CRichEditToolTip(this);
    case xtpToolTipLuna: return new CLunaToolTip(this);
    case xtpToolTipOffice: return new COfficeToolTip(this);
    case xtpToolTipHTML: return new CHTMLToolTip(this);
    // The Office window, whose background the markup window shares,
    // stands in while no markup library installed its creator.
    case xtpToolTipMarkup:
      return s_pfnCreateMarkupToolTip ? s_pfnCreateMarkupToolTip(this) : new COfficeToolTip(this);
    case xtpToolTipOffice2013: return new COffice2013ToolTip(this);
    default: return new CStandardToolTip();
  }
}

INT_PTR CXTPToolTipContext::OnToolHitTest(CWnd* pWnd, CPoint point, TOOLINFO* pToolInfo) {
  return pWnd ? pWnd->OnToolHitTest(point, pToolInfo) : -1;
}

// The tip class depends on the style, so the present window is dropped. The three look bits are
// reset to suit the new style, which discards those set earlier through SetToolTipStyle; call that
// second if both are used.
void CXTPToolTipContext::SetStyle(TipStyle toolStyle) {
  if (toolStyle == m_toolStyle) return;
  m_toolStyle = toolStyle;
  DestroyToolTip();
  m_dwToolTipStyle &= ~(tipStyleLightFrame | tipStyleNoShadow | tipStyleRounded);
  if (toolStyle == xtpToolTipFlat) m_dwToolTipStyle |= tipStyleLightFrame | tipStyleNoShadow;
  if (toolStyle == xtpToolTipOffice) m_dwToolTipStyle |= tipStyleRounded;
}

void CXTPToolTipContext::SetToolTipStyle(DWORD dwStyle) {
  if (dwStyle == m_dwToolTipStyle) return;
  m_dwToolTipStyle = dwStyle;
  DestroyToolTip();
}

// A set colour wins over the rounded look's grey, and that over the system colour; -1 means not
// set.
COLORREF CXTPToolTipContext::GetTipTextColor() const {
  if (m_clrText != static_cast<COLORREF>(-1)) return m_clrText;
  if (m_dwToolTipStyle & tipStyleRounded) return RGB(76, 76, 76);
  return CXTPColorManager::GetColor(COLOR_INFOTEXT);
}

COLORREF CXTPToolTipContext::GetTipBackColor() const {
  if (m_clrBack != static_cast<COLORREF>(-1)) return m_clrBack;
  return CXTPColorManager::GetColor(COLOR_INFOBK);
}

void CXTPToolTipContext::DrawBackground(CDC* pDC, CRect rc) {
  if (!pDC) return;
  pDC->FillSolidRect(rc, GetTipBackColor());
  COLORREF clrTopLeft =
      (m_dwToolTipStyle & tipStyleLightFrame) ? ::GetSysColor(COLOR_BTNFACE) : RGB(0, 0, 0);
  pDC->Draw3dRect(rc, clrTopLeft, RGB(0, 0, 0));
  pDC->SetTextColor(GetTipTextColor());
}

// Null gives an allocated empty string, not a null pointer. The value-initialised array supplies
// the terminator, and the result must go back through FreeToolText.
LPWSTR CXTPToolTipContext::AllocToolText(LPCWSTR lpszText) {
  size_t nLength = lpszText ? wcslen(lpszText) : 0;
  LPWSTR lpsz = new WCHAR[nLength + 1]();
  if (nLength) wmemcpy(lpsz, lpszText, nLength);
  return lpsz;
}

void CXTPToolTipContext::FreeToolText(LPWSTR lpszText) { delete[] lpszText; }

void CXTPToolTipContext::StripEllipsis(LPWSTR lpszText) {
  if (!TipContextIsTextAllocated(lpszText)) return;
  size_t nLength = wcslen(lpszText);
  // Open... becomes Open, while a text that is only the three dots is kept, as cutting it would
  // leave nothing.
  if (nLength >= 4 && wcscmp(lpszText + nLength - 3, L"...") == 0) lpszText[nLength - 3] = 0;
}

void CXTPToolTipContext::SetToolInfo(TOOLINFO* pToolInfo, HWND hWnd, CRect rc, INT_PTR nID,
                                     LPCTSTR lpszText) {
  if (!pToolInfo || pToolInfo->cbSize < XTP_TOOLINFO_SIZE) return;
  pToolInfo->hwnd = hWnd;
  pToolInfo->uId = static_cast<UINT_PTR>(nID);
  pToolInfo->rect = rc;
  pToolInfo->lpszText = AllocToolText(lpszText);
}

void CXTPToolTipContext::SetToolInfoExtended(TOOLINFO* pToolInfo, LPCTSTR lpszTitle,
                                             LPCTSTR lpszDescription,
                                             CXTPImageManager* pImageManager) {
  // FilterToolTipMessage sets the extended size only while titles or images are on; with the plain
  // size this call does nothing.
  if (!pToolInfo || pToolInfo->cbSize != XTP_TOOLINFO_EXTENDED_SIZE || !pToolInfo->lParam)
    return;
  auto* pExtra = reinterpret_cast<TOOLINFO_EXTRA*>(pToolInfo->lParam);
  // Texts are replaced only as a pair: with either one empty the old ones stay and just the image
  // manager is stored. The arguments must not point into the old texts, which are freed before the
  // copies are made.
  if (lpszTitle && *lpszTitle && lpszDescription && *lpszDescription) {
    FreeToolText(pExtra->lpszDescription);
    FreeToolText(pExtra->lpszTitle);
    pExtra->lpszDescription = AllocToolText(lpszDescription);
    pExtra->lpszTitle = AllocToolText(lpszTitle);
  }
  pExtra->pImageManager = pImageManager;
}

// Deactivates the window but keeps it and m_lastTool. While the pointer stays on the same tool
// FilterToolTipMessage merely relays, so the tip does not return until another tool or rectangle
// is reported.
void CXTPToolTipContext::CancelToolTips() {
  if (m_pToolTip && m_pToolTip->GetSafeHwnd()) m_pToolTip->SendMessage(TTM_ACTIVATE, FALSE, 0);
}

BOOL CXTPToolTipContext::EnsureToolTipWindow(CWnd* pOwner) {
  if (!m_pToolTip) {
    m_pToolTip = CreateToolTip(pOwner);
    if (!m_pToolTip) return FALSE;
  }
  if (m_pToolTip->GetSafeHwnd()) return TRUE;

  // TTS_NOPREFIX leaves ampersands in the text as they are; FilterToolTipMessage strips mnemonics
  // itself when the context's own style lacks the bit.
  DWORD dwStyle = m_dwToolTipStyle | TTS_ALWAYSTIP | TTS_NOPREFIX;
  if (auto* pOwnerDrawn = dynamic_cast<CXTPToolTipContextToolTip*>(m_pToolTip)) {
    pOwnerDrawn->Create(pOwner, dwStyle);
  } else if (auto* pSystem = dynamic_cast<CToolTipCtrl*>(m_pToolTip)) {
    if (m_toolStyle == xtpToolTipBalloon) dwStyle |= TTS_BALLOON;
    pSystem->Create(pOwner, dwStyle);
  } else {
    return FALSE;
  }
  if (!m_pToolTip->GetSafeHwnd()) return FALSE;

  m_pToolTip->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_fnt.GetSafeHandle()), TRUE);
  m_pToolTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, m_nMaxTipWidth);
  RECT rcMargin = m_rcMargin;
  m_pToolTip->SendMessage(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&rcMargin));
  if (m_clrBack != static_cast<COLORREF>(-1)) m_pToolTip->SendMessage(TTM_SETTIPBKCOLOR, m_clrBack, 0);
  if (m_clrText != static_cast<COLORREF>(-1))
    m_pToolTip->SendMessage(TTM_SETTIPTEXTCOLOR, m_clrText, 0);
  const struct {
    WPARAM code;
    int nDelay;
  } delays[] = {{TTDT_RESHOW, m_nDelayReshow}, {TTDT_INITIAL, m_nDelayInitial},
                {TTDT_AUTOPOP, m_nDelayAutoPop}};
  for (const auto& d : delays) {
    if (d.nDelay != -1) m_pToolTip->SendMessage(TTM_SETDELAYTIME, d.code, LOWORD(d.nDelay));
  }
  // Starts inactive, so nothing appears before FilterToolTipMessage has registered a tool and
  // activated the window.
  m_pToolTip->SendMessage(TTM_ACTIVATE, FALSE, 0);
  return TRUE;
}

// The tip matches a message to a tool by window and client point. The copy therefore names the
// window under the cursor and, for mouse messages, holds the point in its coordinates; pMsg itself
// is unchanged.
void CXTPToolTipContext::RelayToolTipMessage(CWnd* pToolTip, MSG* pMsg) {
  MSG msg = *pMsg;
  POINT pt = msg.pt;
  msg.hwnd = reinterpret_cast<HWND>(pToolTip->SendMessage(TTM_WINDOWFROMPOINT, 0,
                                                          reinterpret_cast<LPARAM>(&pt)));
  if (msg.message >= WM_MOUSEFIRST && msg.message <= 0x20E && msg.hwnd) {
    POINT ptClient = msg.pt;
    ::ScreenToClient(msg.hwnd, &ptClient);
    msg.lParam = MAKELPARAM(ptClient.x, ptClient.y);
  }
  pToolTip->SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

void CXTPToolTipContext::FreeToolInfoTexts(TOOLINFOW& ti, TOOLINFO_EXTRA& extra) {
  // A non-null hinst marks the text as a string resource, which was not allocated here. The
  // pointers are cleared so that a second call frees nothing.
  if (ti.hinst == nullptr && TipContextIsTextAllocated(ti.lpszText)) FreeToolText(ti.lpszText);
  ti.lpszText = nullptr;
  FreeToolText(extra.lpszDescription);
  FreeToolText(extra.lpszTitle);
  extra.lpszDescription = extra.lpszTitle = nullptr;
}

void CXTPToolTipContext::FilterToolTipMessage(CWnd* pWnd, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  POINT pt{};
  ::GetCursorPos(&pt);
  FilterToolTipMessage(pWnd, message, wParam, lParam, pt);
}

void CXTPToolTipContext::FilterToolTipMessage(CWnd* pWnd, UINT message, WPARAM wParam,
                                              LPARAM lParam, POINT ptCursor) {
  MSG msg{};
  msg.hwnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = ::GetMessageTime();
  msg.pt = ptCursor;
  FilterToolTipMessage(pWnd, &msg);
}

void CXTPToolTipContext::FilterToolTipMessage(CWnd* pWnd, MSG* pMsg) {
  if (!pWnd || !pWnd->GetSafeHwnd() || !pMsg) return;
  const UINT message = pMsg->message;

  if (!TipContextIsShowingMessage(message)) {
    if (TipContextIsHidingMessage(message)) CancelToolTips();
    return;
  }
  // No tip during a drag. Button-up messages pass, since by then the button no longer counts as
  // down.
  if (m_pfnGetKeyState(VK_LBUTTON) < 0 || m_pfnGetKeyState(VK_RBUTTON) < 0 ||
      m_pfnGetKeyState(VK_MBUTTON) < 0)
    return;

  const BOOL bActive = m_pfnIsTopLevelActive(pWnd->GetSafeHwnd());
  if (m_pToolTip && m_pToolTip->GetSafeHwnd() && m_pToolTip->IsWindowVisible() && !bActive) {
    m_pToolTip->SendMessage(TTM_ACTIVATE, FALSE, 0);
    return;
  }

  HWND hOwner = TipContextTopLevel(pWnd->GetSafeHwnd());
  // The tip must be owned by the top-level window now under the mouse. Only its window is
  // destroyed; EnsureToolTipWindow gives the same object a new one.
  if (m_pToolTip && m_pToolTip->GetSafeHwnd() &&
      ::GetWindow(m_pToolTip->GetSafeHwnd(), GW_OWNER) != hOwner)
    m_pToolTip->DestroyWindow();
  if (!EnsureToolTipWindow(CWnd::FromHandle(hOwner))) return;
  CWnd* pToolTip = m_pToolTip;

  CPoint pt = pMsg->pt;
  pWnd->ScreenToClient(&pt);
  TOOLINFOW ti;
  ZeroMemory(&ti, sizeof(ti));
  ti.cbSize = (m_bShowTitleAndDescription || m_bShowImage) ? XTP_TOOLINFO_EXTENDED_SIZE
                                                            : XTP_TOOLINFO_SIZE;
  TOOLINFO_EXTRA extra;
  ZeroMemory(&extra, sizeof(extra));
  ti.lParam = reinterpret_cast<LPARAM>(&extra);
  INT_PTR nHit = OnToolHitTest(pWnd, pt, &ti);

  // A description equal to the title would show the text twice. Without it the titled form is
  // skipped below and the plain text is shown.
  if (m_bShowTitleAndDescription && extra.lpszDescription && extra.lpszTitle &&
      wcscmp(extra.lpszDescription, extra.lpszTitle) == 0) {
    FreeToolText(extra.lpszDescription);
    extra.lpszDescription = nullptr;
  }
  if (!(m_dwToolTipStyle & TTS_NOPREFIX)) {
    if (TipContextIsTextAllocated(ti.lpszText)) CXTPDrawHelpers::StripMnemonics(ti.lpszText);
    if (TipContextIsTextAllocated(extra.lpszTitle)) CXTPDrawHelpers::StripMnemonics(extra.lpszTitle);
  }
  if (m_bStripEllipsis) {
    // Texts of string resources are not ours to change.
    if (ti.hinst == nullptr) StripEllipsis(ti.lpszText);
    StripEllipsis(extra.lpszTitle);
  }

  const BOOL bSameTool = m_lastTool.hwnd == ti.hwnd && m_lastTool.uId == ti.uId;
  // The hit test may allocate texts for each message, so they are freed on this short path too.
  if (bSameTool && ::EqualRect(&m_lastTool.rect, &ti.rect)) {
    if (nHit != -1) RelayToolTipMessage(pToolTip, pMsg);
    FreeToolInfoTexts(ti, extra);
    return;
  }
  // The same tool with a new rectangle must be deleted before the new entry is added: both have
  // the same hwnd and uId, so a later deletion would hit the new one.
  if (bSameTool && m_lastTool.cbSize >= XTP_TOOLINFO_SIZE)
    pToolTip->SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&m_lastTool));

  if (nHit != -1) {
    TOOLINFOW tiAdd = ti;
    // Cleared only in the copy for the window; ti keeps its flags for the ttfShowInactive test
    // below.
    tiAdd.uFlags &= ~(0x40000000u | 0x80000000u);
    pToolTip->SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tiAdd));

    const BOOL bNoTitles = m_toolStyle == xtpToolTipRichEdit || m_toolStyle == xtpToolTipHTML ||
                           m_toolStyle == xtpToolTipMarkup;
    if (!bNoTitles && (m_nComCtlVersion >= 0x50050 || m_toolStyle != xtpToolTipStandard)) {
      if (m_bShowTitleAndDescription && extra.lpszDescription && extra.lpszTitle) {
        pToolTip->SendMessage(TTM_SETTITLEW, m_nTitleIcon,
                              reinterpret_cast<LPARAM>(extra.lpszTitle));
        TOOLINFOW tiText = tiAdd;
        tiText.lpszText = extra.lpszDescription;
        pToolTip->SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tiText));
      } else {
        pToolTip->SendMessage(TTM_SETTITLEW, 0, 0);
      }
    }
    if (m_bShowImage) {
      // The image id is the base plus the hit code: base 100 and hit 5 ask for 105. A null icon is
      // sent too, rather than nothing.
      CXTPImageManagerIcon* pIcon = nullptr;
      if (extra.pImageManager)
        pIcon = extra.pImageManager->GetImage(static_cast<UINT>(m_nImageBase + nHit), m_nImageWidth);
      pToolTip->SendMessage(WM_XTP_SETTOOLIMAGE, 0, reinterpret_cast<LPARAM>(pIcon));
    }
    if ((ti.uFlags & ttfShowInactive) || bActive) {
      pToolTip->SendMessage(TTM_ACTIVATE, TRUE, 0);
      pToolTip->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0,
                             SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
  } else {
    pToolTip->SendMessage(TTM_ACTIVATE, FALSE, 0);
  }
  RelayToolTipMessage(pToolTip, pMsg);

  // The identities differ here, so the old tool can go after the new one is registered. cbSize is
  // 0 until a first result was stored.
  if (!bSameTool && m_lastTool.cbSize >= XTP_TOOLINFO_SIZE)
    pToolTip->SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&m_lastTool));
  // The texts are about to be freed and lParam points to the local extra, so neither pointer may
  // outlive the call; identity, size and rectangle do.
  m_lastTool = ti;
  m_lastTool.lpszText = nullptr;
  m_lastTool.lParam = 0;
  FreeToolInfoTexts(ti, extra);
}
