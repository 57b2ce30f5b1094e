#include "controls/tab/ZELTabCtrl.h"

#include "controls/tab/ZELTabForm.h"

#include <algorithm>

#include "core/graphics/ZELTheme.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/ZELFontProperties.h"
#include "mfc/ole/Members.h"

namespace {
constexpr wchar_t kConditionNames[] = L"Selected,Hot,Enabled";
// More tabs than any form shows: a count from a stored set or the host is
// held to it rather than allocating without bound.
constexpr long kMaxTabCount = 10000;

void CreateIconTitleFont(CZELFont& font) {
  const LOGFONT lf = zel::DefaultControlLogFont();
  font.CreateFontIndirect(&lf);
}
}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELTabCtrl, "ZEL.Tab.1", CLSID_ZELTab, IDS_ZELTAB, IDB_ZELTAB)

#define ZEL_CONTROL_CLASS CZELTabCtrl
#define ZEL_CONTROL_MEMBERS "controls/tab/ZELTabMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELTabCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_NCHITTEST()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEACTIVATE()
ON_WM_TIMER()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CZELTabCtrl::CZELTabCtrl()
    : m_clrClose{CColorString(RGB(128, 128, 128), FALSE), CColorString(RGB(255, 255, 255), FALSE),
                 CColorString(RGB(255, 255, 255), FALSE), CColorString(RGB(196, 196, 196), FALSE)},
      m_fillClose{CColorFill(), CColorFill(L"Vertical(Gradient(Red, Red), Border(Red L-=10), Rounded(2))"),
                  CColorFill(L"Vertical(Gradient(Red L-=10, Red L-=10), Border(Red L-=10), "
                             L"Rounded(2))"),
                  CColorFill()} {
  m_animLeft.m_nState = 12;
  m_animLeft.m_nPrevState = 1;
  m_animRight.m_nState = 16;
  m_animRight.m_nPrevState = 1;
  CreateIconTitleFont(m_font);
  CreateIconTitleFont(m_fontSelected);
  InitializeIIDs(&DIID__DZELTab, &DIID__DZELTabEvents);
  GetConditionEngine();
}

CZELTabCtrl::~CZELTabCtrl() = default;

CZELConditionEngine& CZELTabCtrl::GetConditionEngine() {
  static CZELConditionEngine engine(kConditionNames);
  return engine;
}

BOOL CZELTabCtrl::OnGetDisplayString(DISPID, CString& strValue) {
  strValue = L"TEST";
  return TRUE;
}

void CZELTabCtrl::Changed(BOOL bInvalidate) {
  if (bInvalidate) InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

// --- Window life ---

int CZELTabCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  m_bDblClkAsClick = 1;
  m_bBordersEnabled = 0;
  m_nBorderType = kBorderNone;
  m_nScrollX = 0;
  m_nScrollY = 0;
  JoinForm();
  // Tabs added before the window were never measured.
  RemeasureAll();
  SetHeight(m_pending.m_nHeight);
  SetTabCount(m_pending.m_nTabCount);
  SetSelectedTab(m_pending.m_nSelectedTab);
  SetCaptionList(m_pending.m_strCaptionList);
  m_imgClose.LoadFromResource(AfxGetResourceHandle(), IDR_ZELTAB_CLOSE);
  return 0;
}

void CZELTabCtrl::OnDestroy() {
  LeaveForm();
  ReleaseSiblings();
  m_pHotTab = m_pHotClose = m_pPressedClose = nullptr;
  m_tabs.RemoveAll();
  m_animScroll.Stop();
  CZELOleBase::OnDestroy();
}

// --- Small shared operations ---

int CZELTabCtrl::ParseTabIndex(LPCWSTR lpszIndex) {
  CString strIndex = lpszIndex != nullptr ? lpszIndex : L"";
  strIndex.MakeUpper();
  if (strIndex == L"ALL") return -99;
  if (strIndex.IsEmpty() || strIndex[0] < L'0' || strIndex[0] > L'9') return -1;
  // Leading digits only; a number too large for an index names no tab.
  long long n = 0;
  for (int i = 0; i < strIndex.GetLength() && strIndex[i] >= L'0' && strIndex[i] <= L'9'; ++i) {
    n = n * 10 + (strIndex[i] - L'0');
    if (n > 0x7FFFFFFF) return -1;
  }
  return static_cast<int>(n) - 1;
}

CString CZELTabCtrl::GetCaptionList() const {
  CString strList;
  for (int i = 0; i < m_tabs.GetCount(); ++i) {
    if (i > 0) strList += L",";
    strList += m_tabs.GetTab(i)->m_strCaption;
  }
  return strList;
}

DWORD CZELTabCtrl::IndexToHandle(int nIndex) const {
  const CTab* pTab = m_tabs.GetTab(nIndex);
  return pTab != nullptr ? pTab->m_dwHandle : 0;
}

int CZELTabCtrl::HandleToIndex(DWORD dwHandle) const { return m_tabs.HandleToIndex(dwHandle); }

CZELConditionValue CZELTabCtrl::GetConditionValue(int id, int context) {
  CTab* pTab = m_tabs.GetTab(context);
  const bool bSelectedNamesTab = m_tabs.GetTab(m_tabs.m_nSelected) != nullptr;
  switch (id) {
    case 0:
      return CZELConditionValue(bSelectedNamesTab && context == m_tabs.m_nSelected);
    case 1:
      return CZELConditionValue(pTab != nullptr ? pTab == m_pHotTab : m_pHotTab == nullptr);
    case 2:
      return CZELConditionValue(bSelectedNamesTab && pTab != nullptr && pTab->m_bEnabled != 0);
    default:
      return CZELConditionValue(false);
  }
}

void CZELTabCtrl::ForgetTab(CTab* pTab) {
  if (m_pHotTab == pTab) m_pHotTab = nullptr;
  if (m_pHotClose == pTab) m_pHotClose = nullptr;
  if (m_pPressedClose == pTab) m_pPressedClose = nullptr;
  if (pTab != nullptr && pTab->m_posAccel != nullptr) RemoveAccelerator(pTab->m_posAccel);
}

// --- Setters ---

void CZELTabCtrl::SetHeight(long nValue) {
  m_nHeight = nValue;
  if (nValue > 0 && GetSafeHwnd() != nullptr) {
    CRect rc;
    GetClientRect(&rc);
    m_nHeight = std::max<int>(m_nHeight, rc.Height());
  }
  if (m_hWndForm != nullptr)
    ::RedrawWindow(m_hWndForm, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  SetModifiedFlag(TRUE);
}

void CZELTabCtrl::SetTabCount(long nValue) {
  const int nWanted = static_cast<int>(std::clamp<long>(nValue, 0, kMaxTabCount));
  const int nCount = m_tabs.GetCount();
  if (nWanted == nCount) return;
  if (nWanted > nCount) {
    while (m_tabs.GetCount() < nWanted) m_tabs.AddTab();
    if (m_tabs.m_bSingleLine) RecalcScrollState();
    LayoutStrip();
  } else {
    while (m_tabs.GetCount() > nWanted) {
      ForgetTab(m_tabs.GetTab(m_tabs.GetCount() - 1));
      m_tabs.RemoveLast();
    }
    // A selection past the last tab moves to the last one: SelectedTab
    // would otherwise name a tab that no longer exists.
    m_nSelectedTab = std::clamp(m_nSelectedTab, 0, std::max(0, m_tabs.GetCount() - 1));
    LayoutStrip();
    if (m_tabs.m_bSingleLine) RecalcScrollState();
  }
  Changed();
}

void CZELTabCtrl::SetSelectedTab(long nValue) {
  const int nCount = m_tabs.GetCount();
  if (nCount < 1 || nValue < 1 || nValue > nCount) return;
  CColorFill fillOld, fillPageOld;
  if (CTab* pOld = m_tabs.GetSelectedTab(nullptr)) {
    fillOld = pOld->m_fill[0];
    fillPageOld = pOld->m_fill[4];
  }
  m_tabs.SelectTab(static_cast<int>(nValue) - 1);
  m_nSelectedTab = static_cast<int>(nValue) - 1;
  CTab* pTab = m_tabs.GetTab(m_nSelectedTab);
  if (m_tabs.m_bSingleLine) ScrollIntoView(pTab, TRUE);
  if (pTab->m_fill[0] != fillOld || pTab->m_fill[4] != fillPageOld)
    RepaintPages();
  else
    InvalidateControl(nullptr, TRUE);
}

void CZELTabCtrl::SetCaptionList(LPCTSTR lpszValue) {
  if (lpszValue == nullptr || *lpszValue == 0) return;
  CStringArray parts;
  CString strList = lpszValue;
  int nStart = 0;
  for (;;) {
    const int nComma = strList.Find(L',', nStart);
    if (nComma < 0) {
      parts.Add(strList.Mid(nStart));
      break;
    }
    parts.Add(strList.Mid(nStart, nComma - nStart));
    nStart = nComma + 1;
  }
  const int n = std::min(static_cast<int>(parts.GetSize()), m_tabs.GetCount());
  CDC* pDC = nullptr;
  if (GetSafeHwnd() != nullptr) pDC = CWnd::GetDC();
  CFont* pOldFont = pDC != nullptr ? pDC->SelectObject(GetMeasureFont(pDC)) : nullptr;
  // A caption changed by the list moves its mnemonic too, as every other
  // caption change does: the saved captions arrive this way after the
  // shortcuts were registered, and would otherwise have none.
  const BOOL bHoldsShortcuts = GetSafeHwnd() != nullptr && g_hWndActiveTab == GetSafeHwnd();
  for (int i = 0; i < n; ++i) {
    m_tabs.GetTab(i)->SetCaption(parts[i], pDC, m_tabs.m_bCloseButtons);
    if (bHoldsShortcuts) RegisterMnemonic(i);
  }
  if (pDC != nullptr) {
    pDC->SelectObject(pOldFont);
    ReleaseDC(pDC);
  }
  LayoutStrip();
}

void CZELTabCtrl::SetFillParentBackground(long nValue) {
  m_bFillParentBackground = nValue != 0 ? 1 : 0;
  RepaintPages();
  Changed();
}

void CZELTabCtrl::SetCloseButtons(long nValue) {
  const BYTE bNew = nValue != 0 ? 1 : 0;
  if (bNew != m_tabs.m_bCloseButtons) {
    m_tabs.m_bCloseButtons = bNew;
    m_tabs.RecalcLayout();
  }
  RemeasureAll();
  Changed();
}

BOOL CZELTabCtrl::IsThemedLook() const { return m_bAllowXPTheme && CZELTheme::IsThemed(); }
