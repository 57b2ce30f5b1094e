// The control's layout state through the property exchange: columns,
// header settings and view options, with the schema gates of older stores.
#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"

namespace {

// The first schemas that hold the scrolling values and the view flags.
constexpr UINT kSchemaScrolling = 23;
constexpr UINT kSchemaViewFlags = 36;
// Combines xtpReportColumnsLoaded (0x40) and xtpReportColumnsChanged (0x01).
constexpr int kReasonStateLoaded = 0x41;

// Runs one group of the exchange; a store's exception ends the group only.
template <class F>
void ExchangeGroup(F&& f) {
  // Values exchanged before an exception keep their new state, and the caller is not told that the
  // group ended early.
  try {
    f();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
}

}  // namespace

BOOL CXTPReportControl::IsFullColumnScrolling() const {
  // Automatic sizing hides the stored mode without changing it, so a state saved meanwhile records
  // FALSE.
  if (m_pReportHeader && m_pReportHeader->IsAutoColumnSizing()) return FALSE;
  return m_scrollModeH == 1;
}

void CXTPReportControl::SetFullColumnScrolling(BOOL bSet) {
  m_scrollModeH = bSet ? 1 : 2;
  if (GetSafeHwnd() == nullptr) return;
  // Scrolls back to the left edge before the control is redrawn in the new mode. Without a window
  // just the mode is stored.
  OnHScroll(SB_LEFT, 0, nullptr);
  RedrawControl();
  UpdateWindow();
  AdjustScrollBars();
}

// Turns a count of visible columns into an index among all columns. With the second of three
// columns hidden, a count of 2 gives index 2. If fewer are visible than counted, the last visible
// one is returned, or -1 when there is none.
int CXTPReportControl::GetFreezeColumnsIndex() const {
  int nLeft = GetFreezeColumnsCount();
  if (m_pColumns->GetCount() == 0 || nLeft == 0) return -1;
  int nIndex = -1;
  for (int i = 0; i < m_pColumns->GetCount() && nLeft >= 1; i++) {
    if (!m_pColumns->GetAt(i)->IsVisible()) continue;
    nIndex = i;
    nLeft--;
  }
  return nIndex;
}

void CXTPReportControl::SerializeState(CArchive& ar) {
  CXTPPropExchangeArchive px(ar);
  DoPropExchange(&px);
}

void CXTPReportControl::DoPropExchange(CXTPPropExchange* pPX) {
  BeginUpdate();
  const BOOL bWasIconView = m_bIconView;
  // The icon view is switched off for the exchange, so its former state is kept in bWasIconView
  // for the code below.
  if (bWasIconView) ShowIconView(FALSE);

  ExchangeGroup([&] {
    pPX->ExchangeSchema();
    {
      CXTPPropExchangeSection secColumns(pPX->GetSection(L"Columns"));
      m_pColumns->DoPropExchange(secColumns);
    }
    const BOOL bFalse = FALSE, bTrue = TRUE;
    const int nStep = 7, nZero = 0;
    pPX->ExchangeProp(L"ShowGroupBox", VT_BOOL, &m_bShowGroupBox, &bFalse);
    // Read after ExchangeSchema, as it decides which of the following values the store is expected
    // to hold.
    const UINT nSchema = static_cast<UINT>(pPX->GetSchema());
    if (nSchema >= kSchemaScrolling) {
      BOOL bFullColumn = IsFullColumnScrolling();
      pPX->ExchangeProp(L"FullColumnScrolling", VT_BOOL, &bFullColumn, &bFalse);
      pPX->ExchangeProp(L"HScrollStep", VT_I4, &m_nHScrollStep, &nStep);
      // Goes through the setter when loading, because the setter also scrolls and redraws; storing
      // must not move the view.
      if (pPX->IsLoading()) SetFullColumnScrolling(bFullColumn);
    }
    if (nSchema >= kSchemaViewFlags) {
      int nFreeze = GetFreezeColumnsCount();
      BOOL bFreezeAbs = FALSE;  // written FALSE, never applied
      pPX->ExchangeProp(L"FreezeColumnsCount", VT_I4, &nFreeze, &nZero);
      pPX->ExchangeProp(L"FreezeColumnsAbs", VT_BOOL, &bFreezeAbs, &bFalse);
      pPX->ExchangeProp(L"MovePivot", VT_BOOL, &m_bMovePivot, &bFalse);
      pPX->ExchangeProp(L"ForcePagination", VT_BOOL, &m_bForcePagination, &bFalse);
      pPX->ExchangeProp(L"StrictBestFit", VT_BOOL, &m_bStrictBestFit, &bFalse);
      pPX->ExchangeProp(L"SelectionExcludeGroupRows", VT_BOOL, &m_bSelectionExcludeGroupRows, &bTrue);
      pPX->ExchangeProp(L"DesktopTrackerMode", VT_BOOL, &m_bDesktopTrackerMode, &bFalse);
      if (pPX->IsLoading()) SetFreezeColumnsCount(nFreeze);
    }
    CXTPPropExchangeSection secHeader(pPX->GetSection(L"Header"));
    m_pReportHeader->DoPropExchange(secHeader);
    if (pPX->IsLoading()) {
      // Columns and header settings are both loaded by now, so the header is told of the change
      // before Populate rebuilds the rows.
      m_pReportHeader->OnColumnsChanged(kReasonStateLoaded, nullptr);
      Populate();
    }
  });

  BOOL bIconView = bWasIconView;
  // A separate group, so it is attempted even when the first one stopped early. It writes the
  // remembered state, as the view itself is off at this point.
  ExchangeGroup([&] {
    pPX->ExchangeSchema();
    pPX->ExchangeProp(L"ShowIconView", VT_BOOL, &bIconView);
    if (pPX->IsLoading() && bIconView) ShowIconView(TRUE);
  });

  // Storing must leave the control as it was, so the view switched off above is turned on again.
  if (pPX->IsStoring() && bWasIconView) ShowIconView(TRUE);
  EndUpdate();
}
