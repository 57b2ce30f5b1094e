/*
 * Holds the rules the list controls share: they drop only on popup bars, find the MDI client
 * through the bar's site and number their captions.
 */
#include "xtp/commandbars/XTPControlListExpansion.h"

#include "mfc/win/Frame.h"
#include "xtp/commandbars/XTPCommandBar.h"

BOOL CanDropOnPopupBarOnly(CXTPCommandBar* pBar, int& dropEffect) {
  if (pBar && pBar->GetType() == xtpBarTypePopup) return TRUE;
  dropEffect = 0;
  return FALSE;
}

HWND GetListSiteMDIClient(CXTPCommandBar* pBar) {
  auto* pFrame = dynamic_cast<CMDIFrameWnd*>(pBar ? pBar->GetSite() : nullptr);
  return pFrame ? pFrame->m_hWndMDIClient : nullptr;
}

CString FormatListCaption(LPCTSTR lpszTitle, int nNumber) {
  CString strTitle(lpszTitle ? lpszTitle : L"");
  // Doubled before the number is added, so the number's own mnemonic stays single: "R&D" as 3
  // gives "&3 R&&D", as 11 "11 R&&D".
  strTitle.Replace(L"&", L"&&");
  CString strCaption;
  if (nNumber == 0)
    strCaption = strTitle;
  else if (nNumber >= 1 && nNumber <= 9)
    strCaption.Format(L"&%i %s", nNumber, static_cast<LPCWSTR>(strTitle));
  else if (nNumber == 10)
    strCaption.Format(L"1&0 %s", static_cast<LPCWSTR>(strTitle));
  else
    strCaption.Format(L"%i %s", nNumber, static_cast<LPCWSTR>(strTitle));
  return strCaption;
}
