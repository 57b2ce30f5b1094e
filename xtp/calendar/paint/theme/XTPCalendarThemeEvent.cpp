#include "xtp/calendar/paint/theme/XTPCalendarThemeEvent.h"

#include "xtp/common/XTPResourceManager.h"

CXTPCalendarTheme::CTOEvent::CTOEvent() : m_mapBusyStatusBrushes(10) {
  m_mapBusyStatusBrushes.InitHashTable(17, FALSE);
}

CXTPCalendarTheme::CTOEvent::~CTOEvent() {
  // The values point at the pattern brush; they go first.
  m_mapBusyStatusBrushes.RemoveAll(TRUE);
  m_brushTentative.DeleteObject();
  m_bmpTentativePattern.DeleteObject();
}

CXTPCalendarViewPartBrushValue* CXTPCalendarTheme::CTOEvent::GetBusyStatusBrushValue(int nBusyStatus,
                                                                                     BOOL bCreate) {
  CXTPCalendarViewPartBrushValue* pValue = nullptr;
  if (m_mapBusyStatusBrushes.Lookup(nBusyStatus, pValue) && pValue) return pValue;
  if (!bCreate) return nullptr;
  pValue = new CXTPCalendarViewPartBrushValue();
  m_mapBusyStatusBrushes.SetAt(nBusyStatus, pValue);
  return pValue;
}

CBrush* CXTPCalendarTheme::CTOEvent::GetBusyStatusBrush(int nBusyStatus) {
  CXTPCalendarViewPartBrushValue* pValue = GetBusyStatusBrushValue(nBusyStatus, FALSE);
  return pValue ? pValue->GetValue() : nullptr;
}

void CXTPCalendarTheme::CTOEvent::SetBusyStatusBrush(int nBusyStatus, CBrush* pBrush, BOOL bAutoDelete) {
  if (nBusyStatus < 0) return;
  if (!pBrush) {
    m_mapBusyStatusBrushes.RemoveKey(nBusyStatus, TRUE);
    return;
  }
  GetBusyStatusBrushValue(nBusyStatus, TRUE)->SetCustomValue(pBrush, bAutoDelete);
}

void CXTPCalendarTheme::CTOEvent::RefreshBusyStatusBrushes() {
  m_brushTentative.DeleteObject();
  m_bmpTentativePattern.DeleteObject();
  // A missing picture leaves the tentative brush empty.
  if (XTPResourceManager()->LoadBitmap(&m_bmpTentativePattern, kTentativePatternBitmapID))
    m_brushTentative.CreatePatternBrush(&m_bmpTentativePattern);

  struct Standard {
    int nBusyStatus;
    COLORREF clr;  // -1: the pattern
  };
  static const Standard s_arStandard[] = {
      {0, RGB(255, 255, 255)}, {1, COLORREF(-1)}, {2, RGB(0, 0, 255)}, {3, RGB(132, 0, 132)}};
  for (const Standard& standard : s_arStandard) {
    CXTPCalendarViewPartBrushValue* pValue = GetBusyStatusBrushValue(standard.nBusyStatus, TRUE);
    if (standard.clr == COLORREF(-1)) {
      pValue->SetStandardValue(&m_brushTentative, FALSE);
      continue;
    }
    auto* pBrush = new CBrush();
    pBrush->CreateSolidBrush(standard.clr);
    pValue->SetStandardValue(pBrush, TRUE);
  }
}
