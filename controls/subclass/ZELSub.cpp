#include "controls/subclass/ZELSub.h"

IMPLEMENT_DYNAMIC(CZELSub, CWnd)

BEGIN_MESSAGE_MAP(CZELSub, CWnd)
ON_MESSAGE(ZEL_WM_SUB_QUERY, OnQuerySubclassed)
ON_MESSAGE(ZEL_WM_SUB_GETOBJECT, OnGetSubclassObject)
ON_MESSAGE(ZEL_WM_CALLOUT_CLICKED, OnCallOutClicked)
ON_MESSAGE(ZEL_WM_SUB_PARENTMOVED, OnParentChanged)
ON_WM_TIMER()
ON_WM_MOVE()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {
// Records deleted while their window was being destroyed: the framework
// still touches the object after WM_NCDESTROY, so they go at the next
// registry call instead.
CZELSubList g_listDoomed;
}  // namespace

namespace zel::sub {
void DeleteDoomedRecords() {
  while (!g_listDoomed.IsEmpty()) delete g_listDoomed.RemoveHead();
}
}  // namespace zel::sub

// --- Colour sets and notifications ---

CZELSubColorSet::CZELSubColorSet()
    : m_fillBorder(L"3DS", TRUE),
      m_fillInnerBorder(L"Window", TRUE),
      m_fillButton(L"Window", TRUE),
      m_clrGlyph(L"Auto") {}

CZELSubNotify::CZELSubNotify(CZELSub* pSub, int nCode) : m_nCode(nCode), m_pSub(pSub) {}

void CZELSubNotify::Send() {
  if (!m_pSub) return;
  const HWND hWndOwner = m_pSub->GetOwnerHandle();
  if (!hWndOwner) return;
  // The host's handler may release this very record: it stays until the
  // send is back.
  CZELSub* pSub = m_pSub;
  pSub->Enter();
  ::SendMessageW(hWndOwner, ZEL_WM_SUB_NOTIFY, reinterpret_cast<WPARAM>(this), 0);
  if (!pSub->Leave(0)) m_pSub = nullptr;
}

CString CZELSubNotify::GetCtrlId() const { return m_pSub ? m_pSub->m_strName : CString(); }

// --- The record ---

CZELSub::CZELSub() : m_clrPrompt(COLOR_GRAYTEXT, TRUE) {
  m_clrPrompt.Parse(L"Auto");
  LOGFONT lf{};
  lf.lfHeight = -11;
  lf.lfWeight = FW_NORMAL;
  lf.lfItalic = TRUE;
  lf.lfCharSet = DEFAULT_CHARSET;
  wcscpy_s(lf.lfFaceName, L"Tahoma");
  m_fontPrompt.CreateFontIndirect(&lf);
}

CZELSub::~CZELSub() {
  zel::sub::RemoveFromBalloonLists(this);
  if (m_hWnd) {
    // Never left subclassed on a dying object.
    if (::IsWindow(m_hWnd) && FromWindow(m_hWnd) == this) {
      ForgetWindow();
      UnsubclassWindow();
    } else {
      ForgetWindow();
      Detach();
    }
  }
}

BOOL CZELSub::HasLiveWindow() const {
  return m_hWnd && ::IsWindow(m_hWnd) && FromWindow(m_hWnd) == this;
}

void CZELSub::ForgetWindow() {
  if (m_hWnd) zel::sub::UnmapWindow(m_hWnd, const_cast<CZELSub*>(this));
}

BOOL CZELSub::Attach(CWnd* pOwner, HWND hWnd, LPCWSTR lpszName) {
  if (!pOwner || !hWnd || !::IsWindow(pOwner->GetSafeHwnd()) || !::IsWindow(hWnd)) return FALSE;
  if (!HasLiveWindow()) {
    if (m_hWnd) DetachHandle();
    // A window of another record is never taken over.
    if (FromWindow(hWnd) == nullptr && SubclassWindow(hWnd)) {
      zel::sub::MapWindow(hWnd, this);
      OnAttached();
    }
  }
  if (!HasLiveWindow()) return FALSE;
  if (!m_hWndOwner) m_hWndOwner = pOwner->GetSafeHwnd();
  m_strName = lpszName ? lpszName : L"";
  return TRUE;
}

void CZELSub::Release(CWnd* pOwner) {
  HideBalloon();
  if (!HasLiveWindow()) return;
  if (pOwner && m_hWndOwner != pOwner->GetSafeHwnd()) return;
  ForgetWindow();
  UnsubclassWindow();
  OnReleased();
  m_hWndOwner = nullptr;
}

BOOL CZELSub::IsValid() { return m_hWnd && ::IsWindow(m_hWnd); }

HWND CZELSub::DetachHandle() {
  ForgetWindow();
  return Detach();
}

BOOL CZELSub::IsHandle(HWND hWnd) { return hWnd && hWnd == m_hWnd; }
HWND CZELSub::GetHandle() { return m_hWnd; }
HWND CZELSub::GetOwnerHandle() { return m_hWndOwner; }

BOOL CZELSub::IsSubclassed(HWND hWnd) { return FromWindow(hWnd) != nullptr; }

void CZELSub::DeleteWhenIdle() {
  if (m_nBusy > 0) {
    m_bDeletePending = 1;
    return;
  }
  delete this;
}

BOOL CZELSub::Leave(UINT message) {
  if (--m_nBusy > 0 || !m_bDeletePending) return TRUE;
  // A row picked in the drop-down list: the list's own handler is still
  // on the stack and goes with the record.
  if (message == WM_NCDESTROY || message == ZEL_WM_SUB_LISTCHOSEN)
    g_listDoomed.AddTail(this);
  else
    delete this;
  return FALSE;
}

LRESULT CZELSub::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = m_hWnd;
  if (message == WM_NCDESTROY) {
    // The framework gives the window back and detaches the record; the
    // record stays registered without a window and keeps its owner.
    HideBalloon();
    ForgetWindow();
    ::KillTimer(hWnd, ZEL_SUB_BALLOON_TIMER);
  }
  Enter();
  LRESULT lResult = 0;
  try {
    lResult = CWnd::WindowProc(message, wParam, lParam);
  } catch (...) {
    lResult = 0;
  }
  Leave(message);
  return lResult;
}

LRESULT CZELSub::OnQuerySubclassed(WPARAM, LPARAM) { return 1; }

LRESULT CZELSub::OnGetSubclassObject(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(this); }

LRESULT CZELSub::OnCallOutClicked(WPARAM wParam, LPARAM lParam) {
  LeaveBalloonList();
  CZELSubNotify notify(this, CZELSubNotify::kBalloon);
  notify.m_nMessage = HIWORD(lParam);
  notify.m_bClose = wParam != 0;
  notify.m_bShift = (lParam & MK_SHIFT) != 0;
  notify.m_bCtrl = (lParam & MK_CONTROL) != 0;
  notify.Send();
  return 0;
}

LRESULT CZELSub::OnParentChanged(WPARAM, LPARAM) { return 0; }

void CZELSub::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != ZEL_SUB_BALLOON_TIMER) {
    Default();
    return;
  }
  HideBalloon();
  KillTimer(ZEL_SUB_BALLOON_TIMER);
}

void CZELSub::OnMove(int, int) {
  Default();
  UpdateBalloonPosition();
}

void CZELSub::OnSize(UINT, int, int) {
  Default();
  UpdateBalloonPosition();
}
