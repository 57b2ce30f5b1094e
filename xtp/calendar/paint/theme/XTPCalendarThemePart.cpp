#include "xtp/calendar/paint/theme/XTPCalendarThemePart.h"

#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/File.h"
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCursor.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

IMPLEMENT_DYNAMIC(CXTPCalendarThemePart, CCmdTarget)

CXTPCalendarThemePart::CXTPCalendarThemePart()
    : m_bSendBeforeDrawThemeObject(TRUE), m_pTheme(nullptr), m_pParentPart(nullptr) {}

CXTPCalendarThemePart::~CXTPCalendarThemePart() {
  ClearStates();
  m_arChildParts.RemoveAll();
}

void CXTPCalendarThemePart::Serialize(CArchive& ar) {
  const int nCount = GetChildCount();
  for (int i = 0; i < nCount; ++i)
    if (CXTPCalendarThemePart* pChild = GetChildAt(i)) pChild->Serialize(ar);
}

void CXTPCalendarThemePart::RefreshMetrics(BOOL bRefreshChildren) {
  if (!bRefreshChildren) return;
  const int nCount = GetChildCount();
  for (int i = 0; i < nCount; ++i)
    if (CXTPCalendarThemePart* pChild = GetChildAt(i)) pChild->RefreshMetrics(TRUE);
}

void CXTPCalendarThemePart::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  const int nCount = GetChildCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarThemePart* pChild = GetChildAt(i);
    if (!pChild) continue;
    CXTPPropExchangeSection px(pPX->GetSection(pChild->GetInstanceName()));
    if (!px) continue;
    if (px->IsStoring()) px->EmptySection();
    pChild->DoPropExchange(px);
  }
}

UINT CXTPCalendarThemePart::SetTimer(UINT uTimeOut) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  return pControl ? pControl->StartTimer(uTimeOut) : 0;
}

void CXTPCalendarThemePart::KillTimer(UINT uTimerID) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (pControl && pControl->GetSafeHwnd()) ::KillTimer(pControl->GetSafeHwnd(), uTimerID);
}

BOOL CXTPCalendarThemePart::OnTimer(UINT uTimerID) {
  const int nCount = GetChildCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarThemePart* pChild = GetChildAt(i);
    if (pChild && pChild->OnTimer(uTimerID)) return TRUE;
  }
  return FALSE;
}

void CXTPCalendarThemePart::OnDetachCalendar() {
  const int nCount = GetChildCount();
  for (int i = 0; i < nCount; ++i)
    if (CXTPCalendarThemePart* pChild = GetChildAt(i)) pChild->OnDetachCalendar();
}

void CXTPCalendarThemePart::SetTheme(CXTPCalendarTheme* pTheme, CXTPCalendarThemePart* pParent) {
  m_pTheme = pTheme;
  m_pParentPart = pParent == this ? nullptr : pParent;
  CreateChildParts();
  const int nCount = GetChildCount();
  for (int i = 0; i < nCount; ++i)
    if (CXTPCalendarThemePart* pChild = GetChildAt(i)) pChild->SetTheme(pTheme, this);
}

void CXTPCalendarThemePart::CreateChildParts() {
  m_arChildParts.RemoveAll();
  m_arChildParts.SetSize(kChildCount);
  using Hook = CXTPCalendarThemePart* (CXTPCalendarThemePart::*)();
  static const Hook s_arHooks[kChildCount] = {
      &CXTPCalendarThemePart::CreateChild0, &CXTPCalendarThemePart::CreateChild1,
      &CXTPCalendarThemePart::CreateChild2, &CXTPCalendarThemePart::CreateChild3,
      &CXTPCalendarThemePart::CreateChild4, &CXTPCalendarThemePart::CreateChild5,
      &CXTPCalendarThemePart::CreateChild6, &CXTPCalendarThemePart::CreateChild7,
      &CXTPCalendarThemePart::CreateChild8, &CXTPCalendarThemePart::CreateChild9};
  for (int i = 0; i < kChildCount; ++i) m_arChildParts.SetAt(i, (this->*s_arHooks[i])());
}

void CXTPCalendarThemePart::SendNotification(UINT nCode, WPARAM wParam, LPARAM lParam) {
  if (CXTPCalendarControl* pControl = GetCalendarControl()) pControl->SendNotification(nCode, wParam, lParam);
}

CXTPCalendarControl* CXTPCalendarThemePart::GetCalendarControl() const {
  CXTPCalendarTheme* pTheme = GetTheme();
  return pTheme ? pTheme->GetCalendarControl() : nullptr;
}

CPoint CXTPCalendarThemePart::GetCursorClientPos() const {
  CXTPCalendarControl* pControl = GetCalendarControl();
  const HWND hWnd = pControl ? pControl->GetSafeHwnd() : nullptr;
  // Inside a paint scope on the window, the point read once for the paint.
  CPoint pt(0, 0);
  if (!CXTPCalendarThemeCursor::GetClientPoint(hWnd, &pt)) pt = CPoint(0, 0);
  return pt;
}

void CXTPCalendarThemePart::SaveState() {
  CMemFile* pFile = nullptr;
  try {
    pFile = new CMemFile(1024);
    {
      CArchive ar(pFile, CArchive::store, 4096);
      Serialize(ar);
      ar.Close();
    }
    m_PropsState.m_arSavedStates.Add(pFile);
    pFile = nullptr;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  delete pFile;
}

void CXTPCalendarThemePart::RestoreState(BOOL bRemove) {
  auto& arStates = m_PropsState.m_arSavedStates;
  const INT_PTR nTop = arStates.GetSize() - 1;
  if (nTop < 0 || !arStates.GetAt(nTop)) return;
  CMemFile* pFile = arStates.GetAt(nTop);
  try {
    pFile->SeekToBegin();
    CArchive ar(pFile, CArchive::load, 4096);
    Serialize(ar);
    ar.Close();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  if (bRemove) {
    arStates.RemoveAt(nTop);
    delete pFile;
  }
}

CXTPCalendarThemePart::CXTPPropsStateContext::CXTPPropsStateContext(CXTPCalendarThemePart* pPart,
                                                                     DWORD dwBeforeDrawFlag)
    : m_pPart(nullptr), m_dwBeforeDrawFlag(dwBeforeDrawFlag) {
  if (!pPart) return;
  pPart->ClearStates();
  CXTPCalendarTheme* pTheme = pPart->GetTheme();
  if (pTheme && pTheme->IsBeforeDrawFlag(dwBeforeDrawFlag)) {
    m_pPart = pPart;
    pPart->SaveState();
  }
}

CXTPCalendarThemePart::CXTPPropsStateContext::~CXTPPropsStateContext() {
  if (m_pPart) m_pPart->RestoreState(TRUE);
}

void CXTPCalendarThemePart::CXTPPropsStateContext::SendBeforeDrawThemeObject(LPARAM lParam, DWORD dwFlag) {
  if (!m_pPart || !m_pPart->m_bSendBeforeDrawThemeObject) return;
  CXTPCalendarTheme* pTheme = m_pPart->GetTheme();
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  if (!pControl) return;
  const DWORD dwKind = dwFlag ? dwFlag : m_dwBeforeDrawFlag;
  if (pTheme->IsBeforeDrawFlag(dwKind))
    pControl->SendNotification(XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT, dwKind, lParam);
}

void CXTPCalendarThemePart::CXTPPropsStateContext::RestoreState() {
  if (m_pPart) m_pPart->RestoreState(FALSE);
}

void CXTPCalendarThemePart::CXTPPropsStateContext::Clear() {
  if (!m_pPart) return;
  auto& arStates = m_pPart->m_PropsState.m_arSavedStates;
  const INT_PTR nTop = arStates.GetSize() - 1;
  if (nTop >= 0) {
    CMemFile* pFile = arStates.GetAt(nTop);
    arStates.RemoveAt(nTop);
    delete pFile;
  }
  m_pPart = nullptr;
}
