// The Ribbon control's backstage members: the BackstageItems list, the
// backstage view shown or not, and host windows embedded in its pages.
#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "controls/ribbon/backstage/ZELBackstagePage.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"

BSTR CZELRibbonCtrl::GetBackstageItems(LPCTSTR) { return ::SysAllocString(L""); }

void CZELRibbonCtrl::SetBackstageItems(LPCTSTR, LPCTSTR lpszItems) {
  if (!m_pRibbonBar) return;
  m_pRibbonBar->SetBackstageItems(lpszItems, g_chFM, g_chVM);
  SetModifiedFlag();
}

long CZELRibbonCtrl::GetBackstageVisible() {
  return m_pRibbonBar && m_pRibbonBar->IsBackstageVisible() ? 1 : 0;
}

void CZELRibbonCtrl::SetBackstageVisible(long nVisible) {
  if (!m_pRibbonBar) return;
  // The system button opens the view, or closes it while it is open.
  if (m_pSystemButton && !m_pRibbonBar->IsBackstageVisible() != !nVisible)
    m_pSystemButton->OnClick(FALSE, CPoint(0, 0));
  SetModifiedFlag();
}

void CZELRibbonCtrl::EmbedWindow(LPCTSTR lpszPageKey, long hWnd) {
  if (!m_pRibbonBar || !m_pParentWnd) return;
  CZELBackstagePage* pPage = m_pRibbonBar->m_mapPages.GetValue(lpszPageKey);
  const HWND hEmbed = reinterpret_cast<HWND>(static_cast<LONG_PTR>(hWnd));
  if (!pPage || !pPage->GetSafeHwnd() || !::IsWindow(hEmbed)) return;
  // Another thread's window would tie the two input queues together, and
  // the page or one of its ancestors would make the page its own parent.
  if (::GetWindowThreadProcessId(hEmbed, nullptr) != ::GetCurrentThreadId()) return;
  for (HWND h = pPage->GetSafeHwnd(); h; h = ::GetAncestor(h, GA_PARENT))
    if (h == hEmbed) return;
  pPage->EmbedWindow(hEmbed);
}
