#include "xtp/report/XTPReportControl.h"

#include <cstdlib>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportRow.h"

namespace {
constexpr wchar_t kReportClassName[] = L"XTPReport";
// One item record of a notification and the trailing pointer of -74.
constexpr size_t kToolTipInfoRecordSize = 64 + sizeof(void*);
}  // namespace

BEGIN_MESSAGE_MAP(CXTPReportControl, CWnd)
  ON_WM_CREATE()
  ON_WM_ERASEBKGND()
  ON_MESSAGE(XTP_REPORT_WM_REDRAW, OnRedraw)
END_MESSAGE_MAP()

CXTPReportControl::CXTPReportControl() {
  static const BOOL bRegistered = RegisterWindowClass();
  (void)bRegistered;
  UINT nLines = 3;
  if (::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0)) m_nWheelLines = nLines;
  m_pColumns = new CXTPReportColumns(this);
  m_uiDelayEditMaxTime = ::GetDoubleClickTime() + 50;
  m_pImageManager = new CXTPImageManager();
  m_pToolTipContext = new CXTPToolTipContext();
  m_pCachedToolTipInfo = static_cast<BYTE*>(std::calloc(1, kToolTipInfoRecordSize));
  if (m_pCachedToolTipInfo == nullptr) {
    // No destructor runs for a constructor that throws.
    m_pToolTipContext->InternalRelease();
    m_pImageManager->InternalRelease();
    m_pColumns->InternalRelease();
    AfxThrowMemoryException();
  }
}

CXTPReportControl::~CXTPReportControl() {
  if (m_pColumns) m_pColumns->InternalRelease();
  if (m_pImageManager) m_pImageManager->InternalRelease();
  if (m_pToolTipContext) m_pToolTipContext->InternalRelease();
  std::free(m_pCachedToolTipInfo);
  if (m_hbmpWatermark) ::DeleteObject(m_hbmpWatermark);
}

BOOL CXTPReportControl::RegisterWindowClass() {
  return CXTPDrawHelpers::RegisterWndClass(nullptr, kReportClassName, CS_DBLCLKS, nullptr);
}

BOOL CXTPReportControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                               CCreateContext* pContext) {
  m_bCreated = TRUE;
  return CWnd::Create(kReportClassName, nullptr, dwStyle, rect, pParentWnd, nID, pContext);
}

void CXTPReportControl::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  // A window made by Create is laid out by its first WM_SIZE.
  if (!m_bCreated) {
    AdjustLayout();
    AdjustScrollBars();
  }
}

void CXTPReportControl::AdjustLayout() {}
void CXTPReportControl::AdjustScrollBars() {}

int CXTPReportControl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  return CWnd::OnCreate(lpCreateStruct) != 0 ? -1 : 0;
}

BOOL CXTPReportControl::OnEraseBkgnd(CDC*) { return TRUE; }

LRESULT CXTPReportControl::OnRedraw(WPARAM, LPARAM) {
  RedrawControl();
  return 0;
}

void CXTPReportControl::EndUpdate() {
  // An unmatched end must not leave the count below zero, which would stop
  // every later redraw.
  if (m_nLockUpdateCount > 0) m_nLockUpdateCount--;
  m_bChanged = TRUE;
  if (m_nLockUpdateCount == 0 && GetSafeHwnd()) Invalidate(FALSE);
}

void CXTPReportControl::RedrawControl() {
  m_bChanged = TRUE;
  if (m_nLockUpdateCount == 0 && GetSafeHwnd()) Invalidate(FALSE);
}

CXTPReportRow* CXTPReportControl::CreateRow() { return new CXTPReportRow_Batch(); }

CXTPReportRow* CXTPReportControl::CreateHeaderFooterRow() { return new CXTPReportHeaderFooterRow(); }
