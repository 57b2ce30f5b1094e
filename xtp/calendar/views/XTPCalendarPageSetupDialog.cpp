// The calendar page setup dialog: the calendar's controls on the system's
// page setup dialog, filled from the print options and written back on OK.
#include "xtp/calendar/views/XTPCalendarPageSetupDialog.h"

#include <cstdlib>

#include "mfc/win/FontDialog.h"
#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/views/XTPCalendarControlViewPrintOptions.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPPrintPageHeaderFooter.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

// Half-hour steps stop at 23:30, so this entry offers the end of the day. It is fixed text that
// does not pass through the time picture.
constexpr LPCWSTR kLastTimeEntry = L"23:59:59";

// Minutes since midnight on the zero date; invalid for -1.
COleDateTime TimeOfMinutes(int nMinutes) {
  COleDateTime dt;
  if (nMinutes < 0) {
    dt.SetStatus(COleDateTime::invalid);
    return dt;
  }
  // 30 December 1899 is day zero of COleDateTime, so the value is a pure time of day: 810 minutes
  // gives 13:30:00.
  dt.SetDateTime(1899, 12, 30, nMinutes / 60, nMinutes % 60, 0);
  return dt;
}

// Adds 48 entries from 00:00 to 23:30, then the fixed last one. The picture must be the one
// ShowTime gets, or its exact search finds no entry.
void FillTimeList(CComboBox& wndList, const CString& strPicture) {
  for (int nMinutes = 0; nMinutes < 24 * 60; nMinutes += 30)
    wndList.AddString(CXTPCalendarUtils::FormatTime(nMinutes / 60, nMinutes % 60, strPicture));
  wndList.AddString(kLastTimeEntry);
}

// The time as typed text, its entry selected when the list has it.
void ShowTime(CComboBox& wndList, const COleDateTime& dt, const CString& strPicture) {
  const CString strTime = CXTPCalendarUtils::FormatTime(dt, strPicture);
  // The text is set first so that a time between the steps, such as 09:10, still shows although no
  // entry matches it.
  wndList.SetWindowText(strTime);
  // The search starts after entry 0 and wraps round, so midnight is found too.
  const int nIndex = wndList.FindStringExact(0, strTime);
  if (nIndex != CB_ERR) wndList.SetCurSel(nIndex);
}

// Reads the text and not the selection, so a typed time counts as much as a chosen one. "9"
// becomes "9:00" and then 540 minutes; a negative parse result becomes an invalid date.
COleDateTime ReadTime(CComboBox& wndList) {
  CString strTime;
  wndList.GetWindowText(strTime);
  // A bare hour reads as that hour.
  if (strTime.Find(L':') < 0) strTime += L":00";
  return TimeOfMinutes(CXTPCalendarUtils::ParseTimeString(strTime));
}

}  // namespace

IMPLEMENT_DYNAMIC(CXTPCalendarPageSetupDialog, CPageSetupDialog)

BEGIN_MESSAGE_MAP(CXTPCalendarPageSetupDialog, CPageSetupDialog)
ON_BN_CLICKED(kDateHeaderID, OnPrintDateHeaderClicked)
ON_BN_CLICKED(kChooseFontID, OnChooseFont)
ON_BN_CLICKED(kHeaderButtonID, OnHeaderFormatButton)
ON_BN_CLICKED(kFooterButtonID, OnFooterFormatButton)
ON_BN_CLICKED(kMonthRangeID, OnMonthPrintRangeClicked)
END_MESSAGE_MAP()

CXTPCalendarPageSetupDialog::CXTPCalendarPageSetupDialog(
    CXTPCalendarControlViewPrintOptions* pOptions, CWnd* pParentWnd)
    : CPageSetupDialog(PSD_MARGINS, pParentWnd), m_pOptions(pOptions), m_lfDateHeader{} {
  // The options are read from the next statement on, so null has to stop here.
  if (m_pOptions == nullptr) AfxThrowInvalidArgException();
  // Sets the unit of rtMargin for both directions: one inch is 1000 with the first flag and 2540
  // with the second.
  m_psd.Flags |= m_pOptions->IsMarginsMeasureInches() ? PSD_INTHOUSANDTHSOFINCHES
                                                      : PSD_INHUNDREDTHSOFMILLIMETERS;
  // In the resource language; the accessor raises the invalid-argument
  // exception when it has no manager.
  m_psd.Flags |= PSD_ENABLEPAGESETUPTEMPLATEHANDLE;
  // The flag set above makes the system dialog take its template from this memory handle.
  m_psd.hPageSetupTemplate =
      XTPResourceManager()->LoadDialogTemplate(MAKEINTRESOURCE(XTP_IDD_CALENDAR_PRINT_PAGE_SETUP));
  // PSD_MARGINS, passed to the base, makes the dialog start from these margins instead of its
  // defaults.
  m_psd.rtMargin = m_pOptions->m_rcMargins;
  m_lpszTemplateName = MAKEINTRESOURCE(XTP_IDD_CALENDAR_PRINT_PAGE_SETUP);
  m_nIDHelp = XTP_IDD_CALENDAR_PRINT_PAGE_SETUP;
}

CXTPCalendarPageSetupDialog::~CXTPCalendarPageSetupDialog() = default;

// Converts the font height from pixels to points and rounds to the nearest: a height of -16 at 96
// dpi gives 12, and -13 gives 9.75, shown as 10. Without a window it assumes 96 dpi.
CString CXTPCalendarPageSetupDialog::FormatFontDescription(const LOGFONT& lf) {
  int nDpi = 96;
  if (GetSafeHwnd()) {
    CClientDC dc(this);
    nDpi = dc.GetDeviceCaps(LOGPIXELSY);
  }
  if (nDpi <= 0) nDpi = 96;
  const int nPoints = static_cast<int>(std::abs(int(lf.lfHeight)) * 72.0 / nDpi + 0.5);
  CString strText;
  strText.Format(L" %d pt. %s", nPoints, lf.lfFaceName);
  CString strStyle;
  // FW_BOLD is 700, so a semibold weight of 600 gets no style word.
  if (lf.lfWeight >= FW_BOLD) strStyle = L" Bold";
  if (lf.lfItalic) {
    if (!strStyle.IsEmpty()) strStyle += L",";
    strStyle += L" Italic";
  }
  if (!strStyle.IsEmpty()) strText += L"\n" + strStyle;
  return strText;
}

BOOL CXTPCalendarPageSetupDialog::OnInitDialog() {
  // The base runs before the members attach to the controls. Afterwards a member's window handle
  // tells whether the template has that control, which the code below and OnOK test for the time
  // lists, the pickers and the adjacent-months box.
  CPageSetupDialog::OnInitDialog();
  m_wndDayFrom.SubclassDlgItem(kDayFromID, this);
  m_wndDayTo.SubclassDlgItem(kDayToID, this);
  m_wndDayRange.SubclassDlgItem(kDayRangeID, this);
  m_wndDateHeader.SubclassDlgItem(kDateHeaderID, this);
  m_wndFontLabel.SubclassDlgItem(kFontLabelID, this);
  m_wndFontSample.SubclassDlgItem(kFontSampleID, this);
  m_wndChooseFont.SubclassDlgItem(kChooseFontID, this);
  m_wndBlackWhite.SubclassDlgItem(kBlackWhiteID, this);
  if (GetDlgItem(kAdjacentMonthsID)) m_wndAdjacentMonths.SubclassDlgItem(kAdjacentMonthsID, this);
  m_wndMonthFrom.SubclassDlgItem(kMonthFromID, this);
  m_wndMonthTo.SubclassDlgItem(kMonthToID, this);
  m_wndMonthRange.SubclassDlgItem(kMonthRangeID, this);
  m_wndHeaderText.SubclassDlgItem(kHeaderTextID, this);
  m_wndFooterText.SubclassDlgItem(kFooterTextID, this);
  m_wndHeaderButton.SubclassDlgItem(kHeaderButtonID, this);
  m_wndFooterButton.SubclassDlgItem(kFooterButtonID, this);

  const CString strPicture = CXTPCalendarUtils::GetShortTimeFormat();
  if (m_wndDayFrom.GetSafeHwnd()) {
    FillTimeList(m_wndDayFrom, strPicture);
    ShowTime(m_wndDayFrom, m_pOptions->m_dtDayViewPrintFrom, strPicture);
  }
  if (m_wndDayTo.GetSafeHwnd()) {
    FillTimeList(m_wndDayTo, strPicture);
    ShowTime(m_wndDayTo, m_pOptions->m_dtDayViewPrintTo, strPicture);
  }

  CheckDlgButton(kDayRangeID, m_pOptions->m_bDayViewPrintRange ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kDateHeaderID, m_pOptions->m_bPrintDateHeader ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kBlackWhiteID, m_pOptions->m_bBlackWhitePrinting ? BST_CHECKED : BST_UNCHECKED);
  if (m_wndAdjacentMonths.GetSafeHwnd())
    CheckDlgButton(kAdjacentMonthsID,
                   m_pOptions->m_bDateHeaderAdjacentMonths ? BST_CHECKED : BST_UNCHECKED);

  // OnChooseFont changes only this copy, so cancelling leaves the font in the options as it was.
  m_lfDateHeader = m_pOptions->m_lfDateHeaderFont;
  SetDlgItemText(kFontSampleID, FormatFontDescription(m_lfDateHeader));

  if (CXTPPrintPageHeaderFooter* pHeader = m_pOptions->GetPageHeader())
    SetDlgItemText(kHeaderTextID, pHeader->m_strFormatString);
  if (CXTPPrintPageHeaderFooter* pFooter = m_pOptions->GetPageFooter())
    SetDlgItemText(kFooterTextID, pFooter->m_strFormatString);

  // Reads the date header check box, so it must follow the CheckDlgButton calls above.
  EnableDateHeaderFontControls();
  for (int nID : {1056, 1057})
    if (CWnd* pRadio = GetDlgItem(nID)) pRadio->EnableWindow(TRUE);

  const CString strMargins =
      XTPLoadResourceString(m_pOptions->IsMarginsMeasureInches() ? XTP_IDS_CALENDAR_MARGINS_INCH
                                                                 : XTP_IDS_CALENDAR_MARGINS_MM);
  // An empty resource string keeps the caption from the template.
  if (!strMargins.IsEmpty())
    if (CWnd* pGroup = GetDlgItem(kMarginsGroupID)) pGroup->SetWindowText(strMargins);

  // The options have no flag for the month range: it is on when both dates are valid. With only
  // one valid the box starts clear, and OK then marks both invalid.
  const BOOL bMonthRange = m_pOptions->m_dtMonthViewPrintFrom.GetStatus() == COleDateTime::valid &&
                           m_pOptions->m_dtMonthViewPrintTo.GetStatus() == COleDateTime::valid;
  CheckDlgButton(kMonthRangeID, bMonthRange ? BST_CHECKED : BST_UNCHECKED);
  UpdateMonthRangeControls();
  return FALSE;
}

// Goes by the check box and not by the option, which stays unchanged until OK.
void CXTPCalendarPageSetupDialog::EnableDateHeaderFontControls() {
  const BOOL bOn = IsDlgButtonChecked(kDateHeaderID) == BST_CHECKED;
  for (int nID : {kFontSampleID, kFontLabelID, kChooseFontID})
    if (CWnd* pWnd = GetDlgItem(nID)) pWnd->EnableWindow(bOn);
}

// Each picker follows the status of its own date in the options, not the check box. A caller must
// therefore update the dates first.
void CXTPCalendarPageSetupDialog::UpdateMonthRangeControls() {
  const struct {
    CDateTimeCtrl* pPicker;
    const COleDateTime* pDate;
  } pickers[] = {{&m_wndMonthFrom, &m_pOptions->m_dtMonthViewPrintFrom},
                 {&m_wndMonthTo, &m_pOptions->m_dtMonthViewPrintTo}};
  for (const auto& p : pickers) {
    if (!p.pPicker->GetSafeHwnd()) continue;
    const BOOL bValid = p.pDate->GetStatus() == COleDateTime::valid;
    p.pPicker->EnableWindow(bValid);
    // An invalid date is not passed on; the picker is disabled and keeps the date it had.
    if (bValid) p.pPicker->SetTime(*p.pDate);
  }
}

void CXTPCalendarPageSetupDialog::OnPrintDateHeaderClicked() { EnableDateHeaderFontControls(); }

// Starts from the working copy, so a second visit shows the font picked in the first. Cancel
// changes neither the copy nor the sample text.
void CXTPCalendarPageSetupDialog::OnChooseFont() {
  CFontDialog dlg(&m_lfDateHeader, CF_EFFECTS | CF_SCREENFONTS, nullptr, nullptr);
  if (dlg.DoModal() != IDOK) return;
  m_lfDateHeader = dlg.m_lf;
  SetDlgItemText(kFontSampleID, FormatFontDescription(m_lfDateHeader));
}

// Works on the edit box only; the header's format string is not touched until OnOK reads the box
// back.
void CXTPCalendarPageSetupDialog::OnHeaderFormatButton() {
  CXTPPrintPageHeaderFooter::InsertFormatSpecifier(this, &m_wndHeaderText, &m_wndHeaderButton);
}

void CXTPCalendarPageSetupDialog::OnFooterFormatButton() {
  CXTPPrintPageHeaderFooter::InsertFormatSpecifier(this, &m_wndFooterText, &m_wndFooterButton);
}

void CXTPCalendarPageSetupDialog::OnMonthPrintRangeClicked() {
  // Written at once: cancelling the dialog keeps it.
  if (IsDlgButtonChecked(kMonthRangeID) == BST_CHECKED) {
    // The machine's clock, not an installed time provider.
    m_pOptions->m_dtMonthViewPrintFrom = COleDateTime::GetCurrentTime();
    // Both ends start at the present day, and being valid they enable the pickers in the update
    // below.
    m_pOptions->m_dtMonthViewPrintTo = COleDateTime::GetCurrentTime();
  } else {
    // The invalid status is what records "no range" in the options; it also disables the pickers.
    m_pOptions->m_dtMonthViewPrintFrom.SetStatus(COleDateTime::invalid);
    m_pOptions->m_dtMonthViewPrintTo.SetStatus(COleDateTime::invalid);
  }
  UpdateMonthRangeControls();
}

// Copies the controls into the options. Where a time list, a picker or the adjacent-months box has
// no window, its option keeps the old value.
void CXTPCalendarPageSetupDialog::OnOK() {
  if (m_wndDayFrom.GetSafeHwnd()) m_pOptions->m_dtDayViewPrintFrom = ReadTime(m_wndDayFrom);
  if (m_wndDayTo.GetSafeHwnd()) m_pOptions->m_dtDayViewPrintTo = ReadTime(m_wndDayTo);

  // The times above are stored even when this box is clear, so they are still there when the range
  // is switched on again.
  m_pOptions->m_bDayViewPrintRange = IsDlgButtonChecked(kDayRangeID) == BST_CHECKED;
  m_pOptions->m_bBlackWhitePrinting = IsDlgButtonChecked(kBlackWhiteID) == BST_CHECKED;
  if (m_wndAdjacentMonths.GetSafeHwnd())
    m_pOptions->m_bDateHeaderAdjacentMonths = IsDlgButtonChecked(kAdjacentMonthsID) == BST_CHECKED;
  // Has to be assigned before the font line below, which tests the new value.
  m_pOptions->m_bPrintDateHeader = IsDlgButtonChecked(kDateHeaderID) == BST_CHECKED;
  // A font chosen while the header is switched off is dropped.
  if (m_pOptions->m_bPrintDateHeader) m_pOptions->m_lfDateHeaderFont = m_lfDateHeader;

  if (CXTPPrintPageHeaderFooter* pHeader = m_pOptions->GetPageHeader())
    GetDlgItemText(kHeaderTextID, pHeader->m_strFormatString);
  if (CXTPPrintPageHeaderFooter* pFooter = m_pOptions->GetPageFooter())
    GetDlgItemText(kFooterTextID, pFooter->m_strFormatString);

  // Repeats what clearing the box does, for a dialog that opened with only one valid date and
  // whose box was never clicked.
  if (IsDlgButtonChecked(kMonthRangeID) != BST_CHECKED) {
    m_pOptions->m_dtMonthViewPrintFrom.SetStatus(COleDateTime::invalid);
    m_pOptions->m_dtMonthViewPrintTo.SetStatus(COleDateTime::invalid);
  } else {
    if (m_wndMonthFrom.GetSafeHwnd()) m_wndMonthFrom.GetTime(m_pOptions->m_dtMonthViewPrintFrom);
    if (m_wndMonthTo.GetSafeHwnd()) m_wndMonthTo.GetTime(m_pOptions->m_dtMonthViewPrintTo);
  }

  // Comes after the reads from the controls and before the margins, which are taken from m_psd as
  // the base handler leaves it, in the unit the constructor chose.
  CPageSetupDialog::OnOK();
  m_pOptions->m_rcMargins = m_psd.rtMargin;
}
