#include "xtp/markup/XTPMarkupToggleButton.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupEventArgs.h"
#include "xtp/markup/XTPMarkupRoutedEvent.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupToggleButton, CXTPMarkupButtonBase)

CXTPMarkupRoutedEvent* CXTPMarkupToggleButton::m_pCheckedEvent = nullptr;
CXTPMarkupRoutedEvent* CXTPMarkupToggleButton::m_pUncheckedEvent = nullptr;
CXTPMarkupRoutedEvent* CXTPMarkupToggleButton::m_pIndeterminateEvent = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupToggleButton::m_pIsCheckedProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupToggleButton::m_pIsThreeStateProperty = nullptr;

void CXTPMarkupToggleButton::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  typedef CXTPMarkupRoutedEvent E;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupToggleButton);
  m_pCheckedEvent = E::RegisterRoutedEvent(L"Checked", E::routingBubble, pOwner);
  m_pUncheckedEvent = E::RegisterRoutedEvent(L"Unchecked", E::routingBubble, pOwner);
  m_pIndeterminateEvent = E::RegisterRoutedEvent(L"Indeterminate", E::routingBubble, pOwner);
  m_pIsCheckedProperty = CXTPMarkupDependencyProperty::Register(
      L"IsChecked", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(CXTPMarkupEnum::CreateValue(checkedFalse), &ConvertIsChecked, &OnIsCheckedChanged,
            M::MetadataAffectsRender));
  m_pIsThreeStateProperty = CXTPMarkupDependencyProperty::Register(
      L"IsThreeState", MARKUP_TYPE(CXTPMarkupBool), pOwner,
      new M(CXTPMarkupBool::CreateValue(FALSE), M::MetadataAffectsRender));
}

CXTPMarkupObject* CXTPMarkupToggleButton::ConvertIsChecked(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  LPCWSTR lpszText = *pText;
  if (!*lpszText) return CXTPMarkupEnum::CreateValue(checkedIndeterminate);
  if (lstrcmpiW(lpszText, L"True") == 0) return CXTPMarkupEnum::CreateValue(checkedTrue);
  if (lstrcmpiW(lpszText, L"False") == 0) return CXTPMarkupEnum::CreateValue(checkedFalse);
  return nullptr;
}

void CXTPMarkupToggleButton::OnIsCheckedChanged(CXTPMarkupObject* pObject, CXTPMarkupPropertyChangeRecord* pRecord) {
  CXTPMarkupToggleButton* pButton = MarkupDynamicCast<CXTPMarkupToggleButton>(pObject);
  CXTPMarkupEnum* pNew = MarkupDynamicCast<CXTPMarkupEnum>(pRecord->m_pNewValue);
  if (!pButton) return;
  int nChecked = pNew ? static_cast<int>(*pNew) : checkedFalse;
  CXTPMarkupRoutedEvent* pEvent = nChecked == checkedTrue ? m_pCheckedEvent
                                  : nChecked == checkedIndeterminate ? m_pIndeterminateEvent
                                                                     : m_pUncheckedEvent;
  CXTPMarkupRoutedEventArgs* pArgs = new CXTPMarkupRoutedEventArgs(pEvent, pButton);
  if (nChecked == checkedTrue)
    pButton->OnChecked(pArgs);
  else if (nChecked == checkedIndeterminate)
    pButton->OnIndeterminate(pArgs);
  else
    pButton->OnUnchecked(pArgs);
  pArgs->Release();
}

int CXTPMarkupToggleButton::GetChecked() const {
  CXTPMarkupEnum* pValue = MarkupDynamicCast<CXTPMarkupEnum>(GetValue(m_pIsCheckedProperty));
  return pValue ? static_cast<int>(*pValue) : checkedFalse;
}

void CXTPMarkupToggleButton::SetChecked(int nChecked) {
  SetValue(m_pIsCheckedProperty, CXTPMarkupEnum::CreateValue(nChecked));
}

BOOL CXTPMarkupToggleButton::IsThreeState() const {
  CXTPMarkupBool* pValue = MarkupDynamicCast<CXTPMarkupBool>(GetValue(m_pIsThreeStateProperty));
  return pValue && static_cast<BOOL>(*pValue);
}

void CXTPMarkupToggleButton::OnClick() {
  OnToggle();
  CXTPMarkupButtonBase::OnClick();
}

void CXTPMarkupToggleButton::OnToggle() {
  int nChecked = GetChecked();
  if (nChecked == checkedFalse)
    SetChecked(checkedTrue);
  else if (nChecked == checkedTrue)
    SetChecked(IsThreeState() ? checkedIndeterminate : checkedFalse);
  else
    SetChecked(checkedFalse);
}

void CXTPMarkupToggleButton::OnChecked(CXTPMarkupRoutedEventArgs* pArgs) { RaiseEvent(pArgs); }
void CXTPMarkupToggleButton::OnUnchecked(CXTPMarkupRoutedEventArgs* pArgs) { RaiseEvent(pArgs); }
void CXTPMarkupToggleButton::OnIndeterminate(CXTPMarkupRoutedEventArgs* pArgs) { RaiseEvent(pArgs); }

CSize CXTPMarkupToggleButton::MeasureBesideGlyph(CXTPMarkupDrawingContext* pDC, CSize szAvailable,
                                                 int nMinEmptyHeight) {
  m_themeButton.OpenThemeData(nullptr, L"BUTTON");
  CXTPMarkupThickness* p = GetPadding();
  // In 64 bits and pinned: padding texts can be as large as any integer.
  auto pin = [](long long n) { return static_cast<int>(std::min<long long>(std::max<long long>(n, 0), LayoutInfinity)); };
  long long ex = 0LL + p->GetLeft() + p->GetRight() + 16, ey = 0LL + p->GetTop() + p->GetBottom();
  CXTPMarkupUIElement* pContent = GetContent();
  if (!pContent) return CSize(pin(ex), std::max(pin(ey), nMinEmptyHeight));
  pContent->Measure(pDC, CSize(pin(szAvailable.cx - ex), pin(szAvailable.cy - ey)));
  CSize sz = pContent->GetDesiredSize();
  return CSize(pin(sz.cx + ex), std::max(pin(sz.cy + ey), 13));
}

void CXTPMarkupToggleButton::ArrangeBesideGlyph(CSize szFinal) {
  CXTPMarkupUIElement* pContent = GetContent();
  if (!pContent) return;
  CRect rc = CXTPMarkupThickness::HelperDeflateRect(CRect(0, 0, szFinal.cx, szFinal.cy), GetPadding());
  rc.left = rc.right - rc.left > 16 ? rc.left + 16 : rc.right;
  pContent->Arrange(rc);
}

void CXTPMarkupToggleButton::RenderGlyphFocus(CXTPMarkupDrawingContext* pDC) {
  if (!GetContent()) return;
  CRect rc(15, 0, m_szRenderSize.cx, m_szRenderSize.cy);
  CXTPMarkupDeviceContext* pDevice = pDC->GetDeviceContext();
  HDC hDC = pDevice->GetHDC();
  ::SetTextColor(hDC, RGB(255, 255, 255));
  ::SetBkColor(hDC, RGB(0, 0, 0));
  ::DrawFocusRect(hDC, &rc);
  pDevice->ReleaseHDC(hDC);
}
