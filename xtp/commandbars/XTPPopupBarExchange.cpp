// The popup bar's own part of the saved layout record.
#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPPropExchange.h"

namespace {

// Saves and loads the popup's own properties after those of the base bar, with one sequence of
// calls for both directions; the schema number decides which keys take part.
const CRect kDefaultBorders(2, 4, 2, 4);

}  // namespace

void CXTPPopupBar::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPCommandBar::DoPropExchange(pPX);
  const int nSchema = pPX->GetSchema();
  BOOL bFalse = FALSE, bTrue = TRUE;
  int nZero = 0;
  LPCTSTR pszEmpty = L"";
  pPX->ExchangeProp(L"TearOffPopup", VT_BOOL, &m_bTearOffPopup, &bFalse);
  pPX->ExchangeProp(L"TearOffCaption", VT_LPSTR, &m_strTearOffCaption, pszEmpty);
  // The exchange works on a signed integer, so the id passes through a local and is written back.
  int nTearOffID = static_cast<int>(m_nTearOffID);
  pPX->ExchangeProp(L"TearOffId", VT_I4, &nTearOffID, &nZero);
  m_nTearOffID = static_cast<UINT>(nTearOffID);
  pPX->ExchangeProp(L"TearOffWidth", VT_I4, &m_nTearOffWidth, &nZero);
  // A key newer than the record is skipped and its member keeps its value: schema 5 has the
  // borders and the shadow, but no double gripper.
  if (nSchema > 3) {
    RECT rcBorders = m_rcBorders, rcDefault = kDefaultBorders;
    pPX->ExchangeProp(L"Borders", VT_PX_RECT, &rcBorders, &rcDefault);
    m_rcBorders = rcBorders;
    pPX->ExchangeProp(L"ShowShadow", VT_BOOL, &m_bShowShadow, &bTrue);
  }
  if (nSchema > 8) pPX->ExchangeProp(L"DoubleGripper", VT_BOOL, &m_bDoubleGripper, &bFalse);
  // Layouts before schema 20 drew every popup with a gripper.
  if (pPX->IsLoading() && nSchema < 20) m_dwStyle |= CBRS_GRIPPER;
  if (nSchema > 18) pPX->ExchangeProp(L"ContextMenu", VT_BOOL, &m_bContextMenu, &bFalse);
}
