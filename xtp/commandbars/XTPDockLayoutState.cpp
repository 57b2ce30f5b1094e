// The placement records of a saved layout in the profile, and the screen
// size they were saved at.
#include <algorithm>

#include "mfc/win/App.h"
#include "xtp/commandbars/XTPCommandBarsLayout.h"
#include "xtp/common/XTPMonitorHelper.h"

namespace {

// SaveInfo leaves out a width equal to this value and LoadInfo puts it back for a missing entry,
// so both must keep using the same constant.
constexpr int kDefaultMRUWidth = 32767;

// Without an application object every read yields its default, so loading then fills a record with
// defaults instead of failing.
int ReadInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
  CWinApp* pApp = AfxGetApp();
  return pApp ? static_cast<int>(pApp->GetProfileInt(lpszSection, lpszEntry, nDefault)) : nDefault;
}

void WriteInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
  if (CWinApp* pApp = AfxGetApp()) pApp->WriteProfileInt(lpszSection, lpszEntry, nValue);
}

}  // namespace

// An empty result means that no usable name exists, because an argument was null or the name came
// out too long; the callers then stop without touching the profile. The index is passed even when
// the format has no place for it. Profile "Main" with index 2 gives "Main-Bar2" for a bar record.
CString XTPProfileSectionName(LPCTSTR lpszFormat, LPCTSTR lpszProfileName, int nIndex) {
  if (!lpszProfileName || !lpszFormat) return CString();
  CString strSection;
  strSection.Format(lpszFormat, lpszProfileName, nIndex);
  if (strSection.GetLength() > XTP_PROFILE_SECTION_MAX) return CString();
  return strSection;
}

CXTPToolBar::CToolBarInfo::CToolBarInfo() = default;

BOOL CXTPToolBar::CToolBarInfo::SaveInfo(LPCTSTR lpszProfileName, int nIndex) {
  const CString strSection = XTPProfileSectionName(L"%s-Bar%d", lpszProfileName, nIndex);
  CWinApp* pApp = AfxGetApp();
  if (strSection.IsEmpty() || !pApp) return FALSE;
  // A null entry name deletes the whole section. This has to come first, because values equal to
  // their default are not written below: a "Visible" of 0 left from an earlier save would
  // otherwise hide a bar that is visible now.
  pApp->WriteProfileString(strSection, nullptr, nullptr);
  WriteInt(strSection, L"BarID", static_cast<int>(m_nBarID));
  if (!m_bVisible) WriteInt(strSection, L"Visible", 0);
  if (m_bFloating) WriteInt(strSection, L"Floating", TRUE);
  // -1 is the default that LoadInfo uses for a missing coordinate, so x and y can each be left out
  // on their own.
  if (m_pointPos.x != -1) WriteInt(strSection, L"XPos", m_pointPos.x);
  if (m_pointPos.y != -1) WriteInt(strSection, L"YPos", m_pointPos.y);
  if (m_nMRUWidth != kDefaultMRUWidth) WriteInt(strSection, L"MRUWidth", m_nMRUWidth);
  WriteInt(strSection, L"MRUDockID", m_uMRUDockPosition);
  WriteInt(strSection, L"MRUDockLeftPos", m_rectMRUDockPos.left);
  WriteInt(strSection, L"MRUDockTopPos", m_rectMRUDockPos.top);
  WriteInt(strSection, L"MRUDockRightPos", m_rectMRUDockPos.right);
  WriteInt(strSection, L"MRUDockBottomPos", m_rectMRUDockPos.bottom);
  WriteInt(strSection, L"MRUFloatXPos", m_ptMRUFloatPos.x);
  WriteInt(strSection, L"MRUFloatYPos", m_ptMRUFloatPos.y);
  WriteInt(strSection, L"DialogBar", m_bDialogBar);
  if (m_bDialogBar) {
    WriteInt(strSection, L"DialogBarDockingClientCx", m_szDialogBarDockingClient.cx);
    WriteInt(strSection, L"DialogBarDockingClientCy", m_szDialogBarDockingClient.cy);
    WriteInt(strSection, L"DialogBarFloatingClientCx", m_szDialogBarFloatingClient.cx);
    WriteInt(strSection, L"DialogBarFloatingClientCy", m_szDialogBarFloatingClient.cy);
  }
  return TRUE;
}

// The state must already hold its saved screen size and scaling flag, since positions are scaled
// while they are read. FALSE comes only from a null state or an unusable section name; a section
// that does not exist gives a record of defaults and TRUE.
BOOL CXTPToolBar::CToolBarInfo::LoadInfo(LPCTSTR lpszProfileName, int nIndex,
                                         CXTPDockLayoutState* pDockState) {
  if (!pDockState) return FALSE;
  const CString strSection = XTPProfileSectionName(L"%s-Bar%d", lpszProfileName, nIndex);
  if (strSection.IsEmpty()) return FALSE;
  m_nBarID = static_cast<DWORD>(ReadInt(strSection, L"BarID", 0));
  m_bVisible = ReadInt(strSection, L"Visible", TRUE);
  m_bFloating = ReadInt(strSection, L"Floating", FALSE);
  m_pointPos.x = ReadInt(strSection, L"XPos", -1);
  m_pointPos.y = ReadInt(strSection, L"YPos", -1);
  // Scaled only once both coordinates are read, because the whole point selects the monitor whose
  // work area limits it.
  pDockState->ScalePoint(m_pointPos);
  m_nMRUWidth = ReadInt(strSection, L"MRUWidth", kDefaultMRUWidth);
  m_uMRUDockPosition = ReadInt(strSection, L"MRUDockID", 0);
  m_rectMRUDockPos.left = ReadInt(strSection, L"MRUDockLeftPos", 0);
  m_rectMRUDockPos.top = ReadInt(strSection, L"MRUDockTopPos", 0);
  m_rectMRUDockPos.right = ReadInt(strSection, L"MRUDockRightPos", 0);
  m_rectMRUDockPos.bottom = ReadInt(strSection, L"MRUDockBottomPos", 0);
  pDockState->ScaleRectPos(m_rectMRUDockPos);
  m_ptMRUFloatPos.x = ReadInt(strSection, L"MRUFloatXPos", 0);
  m_ptMRUFloatPos.y = ReadInt(strSection, L"MRUFloatYPos", 0);
  pDockState->ScalePoint(m_ptMRUFloatPos);
  m_bDialogBar = ReadInt(strSection, L"DialogBar", FALSE);
  if (m_bDialogBar) {
    // The current member values serve as defaults, so a missing entry leaves that size as it was.
    m_szDialogBarDockingClient.cx =
        ReadInt(strSection, L"DialogBarDockingClientCx", m_szDialogBarDockingClient.cx);
    m_szDialogBarDockingClient.cy =
        ReadInt(strSection, L"DialogBarDockingClientCy", m_szDialogBarDockingClient.cy);
    m_szDialogBarFloatingClient.cx =
        ReadInt(strSection, L"DialogBarFloatingClientCx", m_szDialogBarFloatingClient.cx);
    m_szDialogBarFloatingClient.cy =
        ReadInt(strSection, L"DialogBarFloatingClientCy", m_szDialogBarFloatingClient.cy);
  }
  return TRUE;
}

// The device size is the primary screen's at construction. SaveState stores it as the saved screen
// size, and LoadState scales towards it.
CXTPDockLayoutState::CXTPDockLayoutState()
    : m_sizeDevice(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)) {}

CXTPDockLayoutState::~CXTPDockLayoutState() { Clear(); }

// The array owns its records, so they are deleted before the pointers are dropped.
void CXTPDockLayoutState::Clear() {
  for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); ++i) delete m_arrBarInfo[i];
  m_arrBarInfo.RemoveAll();
}

// Array positions become the section numbers. Sections left from an earlier, longer save are not
// removed; the count in the summary keeps LoadState from reading them.
void CXTPDockLayoutState::SaveState(LPCTSTR lpszProfileName) {
  for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); ++i)
    m_arrBarInfo[i]->SaveInfo(lpszProfileName, static_cast<int>(i));
  const CString strSection = XTPProfileSectionName(L"%s-Summary", lpszProfileName);
  if (strSection.IsEmpty()) return;
  WriteInt(strSection, L"Bars", static_cast<int>(m_arrBarInfo.GetSize()));
  WriteInt(strSection, L"ScreenCX", m_sizeDevice.cx);
  WriteInt(strSection, L"ScreenCY", m_sizeDevice.cy);
}

// Loaded records are appended to whatever the array already holds.
void CXTPDockLayoutState::LoadState(LPCTSTR lpszProfileName) {
  const CString strSection = XTPProfileSectionName(L"%s-Summary", lpszProfileName);
  if (strSection.IsEmpty()) return;
  // The stored count is capped, and a negative one makes the loop below run zero times.
  const int nBars = std::min(ReadInt(strSection, L"Bars", 0), XTP_MAX_PLACEMENT_RECORDS);
  // The saved screen size and the flag must be set before the loop, because LoadInfo calls back
  // into ScalePoint and ScaleRectPos.
  m_sizeLogical.cx = ReadInt(strSection, L"ScreenCX", 0);
  m_sizeLogical.cy = ReadInt(strSection, L"ScreenCY", 0);
  // Missing entries read as 0 and turn scaling off, which also keeps zero out of the divisors
  // given to MulDiv.
  m_bScaling = m_sizeLogical != m_sizeDevice && m_sizeLogical.cx != 0 && m_sizeLogical.cy != 0;
  for (int i = 0; i < nBars; ++i) {
    auto* pInfo = new CXTPToolBar::CToolBarInfo;
    m_arrBarInfo.Add(pInfo);
    // A record whose section name would be too long ends the list.
    if (!pInfo->LoadInfo(lpszProfileName, i, this)) {
      // Taken out of the array before the delete, so that Clear does not delete the record a
      // second time.
      m_arrBarInfo.RemoveAt(m_arrBarInfo.GetSize() - 1);
      delete pInfo;
      break;
    }
  }
}

// Saved on a screen 1000 wide and loaded on one 2000 wide, x = 300 becomes 600. The limit to the
// work area applies even without scaling, and it acts on the right and bottom sides only.
void CXTPDockLayoutState::ScalePoint(CPoint& pt) const {
  if (m_bScaling) {
    pt.x = ::MulDiv(pt.x, m_sizeDevice.cx, m_sizeLogical.cx);
    pt.y = ::MulDiv(pt.y, m_sizeDevice.cy, m_sizeLogical.cy);
  }
  CXTPMonitorHelper monitors;
  const CRect rcWork = monitors.GetWorkArea(pt);
  // Leaves room for one icon's width: with a work area ending at 1920 and icons 32 wide, x is at
  // most 1888.
  pt.x = std::min<LONG>(pt.x, rcWork.right - ::GetSystemMetrics(SM_CXICON));
  pt.y = std::min<LONG>(pt.y, rcWork.bottom - ::GetSystemMetrics(SM_CYICON));
}

// Only the top left corner is scaled and the rectangle keeps its size: going from a width of 1000
// to 2000, left 100 and right 300 become 200 and 400.
void CXTPDockLayoutState::ScaleRectPos(CRect& rc) const {
  if (m_bScaling) {
    CPoint pt(::MulDiv(rc.left, m_sizeDevice.cx, m_sizeLogical.cx),
              ::MulDiv(rc.top, m_sizeDevice.cy, m_sizeLogical.cy));
    rc.OffsetRect(pt - rc.TopLeft());
  }
  CXTPMonitorHelper monitors;
  const CRect rcWork = monitors.GetWorkArea(&rc);
  // A rectangle starting beyond the right edge is shifted until its left side lies on that edge;
  // one that starts inside but reaches past it stays put.
  if (rc.left > rcWork.right) rc.OffsetRect(rcWork.right - rc.left, 0);
  if (rc.top > rcWork.bottom) rc.OffsetRect(0, rcWork.bottom - rc.top);
}
