/*
 * Replaces a theme's painting with bookkeeping: the overridden drawing methods put nothing on the
 * device context, hand their operation name and object to Record, and answer a size that is fixed
 * or set by the test. Layout code therefore gets repeatable measurements, while the calls pile up
 * in m_calls until ClearCalls. RefreshFonts alone goes through to the base theme.
 */
#include "xtp/commandbars/tests/XTPTestPaintManager.h"

CXTPTestPaintManager::CXTPTestPaintManager() { m_nTextHeight = kTextHeight; }

CSize CXTPTestPaintManager::GetControlSize(const CXTPControl* pControl) const {
  auto it = m_mapSizes.find(pControl);
  return it == m_mapSizes.end() ? m_szDefaultControl : it->second;
}

std::vector<std::wstring> CXTPTestPaintManager::Operations() const {
  std::vector<std::wstring> names;
  for (const Call& call : m_calls) names.push_back(call.operation);
  return names;
}

void CXTPTestPaintManager::Record(const wchar_t* pszOperation, const void* pObject,
                                  const CRect& rc, BOOL bDraw) {
  // By default measuring passes leave no trace, so Operations lists drawing alone.
  if (!bDraw && !m_bRecordMeasuring) return;
  m_calls.push_back(Call{pszOperation, pObject, rc, bDraw});
}

// The fonts are real; the height layout reads is fixed.
void CXTPTestPaintManager::RefreshFonts() {
  CXTPCommandBarsOffice2000Theme::RefreshFonts();
  // Must follow the base call, so that any height it sets is replaced.
  m_nTextHeight = kTextHeight;
}

CSize CXTPTestPaintManager::DrawPopupBarControl(CDC*, CXTPControl* pControl, BOOL bDraw) {
  Record(L"DrawPopupBarControl", pControl, CRect(), bDraw);
  return GetControlSize(pControl);
}

CSize CXTPTestPaintManager::DrawToolBarControl(CDC*, CXTPControl* pControl, BOOL bDraw) {
  Record(L"DrawToolBarControl", pControl, CRect(), bDraw);
  return GetControlSize(pControl);
}

CSize CXTPTestPaintManager::DrawComboBoxControl(CDC*, CXTPControlComboBox* pComboBox, BOOL bDraw) {
  Record(L"DrawComboBoxControl", pComboBox, CRect(), bDraw);
  // The cast pointer serves as a map key and is not dereferenced.
  return GetControlSize(reinterpret_cast<const CXTPControl*>(pComboBox));
}

CSize CXTPTestPaintManager::DrawEditControl(CDC*, CXTPControlEdit* pEdit, BOOL bDraw) {
  Record(L"DrawEditControl", pEdit, CRect(), bDraw);
  return GetControlSize(reinterpret_cast<const CXTPControl*>(pEdit));
}

// There is no measuring variant, so this is recorded every time.
void CXTPTestPaintManager::FillBarBackground(CDC*, CXTPCommandBar* pBar) {
  Record(L"FillBarBackground", pBar, CRect(), TRUE);
}

CSize CXTPTestPaintManager::DrawBarSeparator(CDC*, CXTPCommandBar* pBar, CXTPControl*, BOOL bDraw) {
  Record(L"DrawBarSeparator", pBar, CRect(), bDraw);
  // Only a measuring call gets the separator's size; a drawing call gets zero.
  return bDraw ? CSize(0, 0) : m_szSeparator;
}

CSize CXTPTestPaintManager::DrawFloatingCaption(CDC*, CXTPCommandBar* pBar, BOOL bDraw) {
  Record(L"DrawFloatingCaption", pBar, CRect(), bDraw);
  return CSize(0, 0);
}

CSize CXTPTestPaintManager::DrawBarGripper(CDC*, CXTPCommandBar* pBar, BOOL bDraw) {
  Record(L"DrawBarGripper", pBar, CRect(), bDraw);
  return CSize(6, kTextHeight + 4);
}

// The state flags are dropped here; a test that needs them must override this method.
void CXTPTestPaintManager::DrawStateBackground(CDC*, CRect rc, BOOL, BOOL, BOOL, BOOL, BOOL, int,
                                               int) {
  Record(L"DrawStateBackground", nullptr, rc, TRUE);
}

void CXTPTestPaintManager::DrawControlImage(CDC*, CPoint pt, CSize sz, CXTPImageManagerIcon* pIcon,
                                            BOOL, BOOL, BOOL, BOOL, BOOL, BOOL) {
  // Position and size become one rectangle: (3, 4) with 16 x 16 gives (3, 4, 19, 20).
  Record(L"DrawControlImage", pIcon, CRect(pt, sz), TRUE);
}
