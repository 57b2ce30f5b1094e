#include "xtp/calendar/views/XTPCalendarOccurSeriesChooseDlg.h"

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

// The text before the first line feed, taken off the front of rstrText;
// the whole rest when there is none.
CString TakePart(CString& rstrText) {
  const int nBreak = rstrText.Find(L'\n');
  if (nBreak < 0) {
    CString strPart = rstrText;
    rstrText.Empty();
    return strPart;
  }
  CString strPart = rstrText.Left(nBreak);
  rstrText = rstrText.Mid(nBreak + 1);
  return strPart;
}

void MoveDown(CWnd* pDlg, int nID, int nBy) {
  CWnd* pItem = pDlg->GetDlgItem(nID);
  if (!pItem) return;
  CRect rc;
  pItem->GetWindowRect(&rc);
  pDlg->ScreenToClient(&rc);
  rc.OffsetRect(0, nBy);
  pItem->MoveWindow(&rc, FALSE);
}

}  // namespace

CXTPCalendarOccurSeriesChooseDlg::CXTPCalendarOccurSeriesChooseDlg(CWnd* pParent,
                                                                   UINT nIDResourceLabels)
    : m_bOccur(TRUE), m_nIDResourceLabels(nIDResourceLabels), m_hIcon(nullptr) {
  m_pParentWnd = pParent;
  InitModalIndirect(XTPResourceManager()->LoadDialogTemplate(static_cast<UINT>(IDD)), pParent);
  m_hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(32515));
  if (!m_hIcon) m_hIcon = ::LoadIconW(nullptr, IDI_EXCLAMATION);
  SetEvent(nullptr);
}

void CXTPCalendarOccurSeriesChooseDlg::SetEvent(CXTPCalendarEvent* pEvent) {
  CString strText = XTPResourceManager()->LoadString(m_nIDResourceLabels);
  // A resource of fewer parts leaves the missing texts empty.
  m_strCaption = TakePart(strText);
  m_strOccur = TakePart(strText);
  m_strSeries = TakePart(strText);
  m_strMessage = strText;
  m_strMessage.Replace(L"%s", pEvent ? static_cast<LPCWSTR>(pEvent->GetSubject()) : L"");
}

BOOL CXTPCalendarOccurSeriesChooseDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CheckRadioButton(kOccurrenceID, kSeriesID, m_bOccur ? kOccurrenceID : kSeriesID);
  if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption);
  if (!m_strMessage.IsEmpty()) SetDlgItemText(kMessageID, m_strMessage);
  if (!m_strOccur.IsEmpty()) SetDlgItemText(kOccurrenceID, m_strOccur);
  if (!m_strSeries.IsEmpty()) SetDlgItemText(kSeriesID, m_strSeries);
  if (CWnd* pIcon = GetDlgItem(kIconID))
    pIcon->SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(m_hIcon), 0);

  // A long subject: the message grows, everything below it moves down.
  CWnd* pMessage = GetDlgItem(kMessageID);
  if (!pMessage) return TRUE;
  CRect rcMessage;
  pMessage->GetWindowRect(&rcMessage);
  ScreenToClient(&rcMessage);
  CString strShown;
  pMessage->GetWindowText(strShown);
  RECT rcNeed = {0, 0, rcMessage.Width(), 0};
  {
    CClientDC dc(pMessage);
    CXTPFontDC fnt(&dc,
                   CFont::FromHandle(reinterpret_cast<HFONT>(pMessage->SendMessage(WM_GETFONT))));
    ::DrawTextW(dc.GetSafeHdc(), strShown, strShown.GetLength(), &rcNeed,
                DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
  }
  const int nGrow = (rcNeed.bottom - rcNeed.top) - rcMessage.Height();
  if (nGrow <= 0) return TRUE;
  CRect rcDlg;
  GetWindowRect(&rcDlg);
  SetWindowPos(nullptr, 0, 0, rcDlg.Width(), rcDlg.Height() + nGrow,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  rcMessage.bottom += nGrow;
  pMessage->MoveWindow(&rcMessage, FALSE);
  for (int nID : {kOccurrenceID, kSeriesID, IDOK, IDCANCEL}) MoveDown(this, nID, nGrow);
  Invalidate();
  return TRUE;
}

void CXTPCalendarOccurSeriesChooseDlg::OnOK() {
  m_bOccur = IsDlgButtonChecked(kOccurrenceID) == BST_CHECKED;
  EndDialog(IDOK);
}
