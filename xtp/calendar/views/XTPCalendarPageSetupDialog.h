// The "Calendar Page Setup" dialog: the system's page setup dialog on the
// calendar's template, which adds the day-view time range, the month-view
// date range, the date header and its font, grey printing and the page
// header and footer texts, and writes what the user accepts into the
// print options.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/DateTimeCtrl.h"
#include "mfc/win/PageSetupDialog.h"

class CXTPCalendarControlViewPrintOptions;

class CXTPCalendarPageSetupDialog : public CPageSetupDialog {
  DECLARE_DYNAMIC(CXTPCalendarPageSetupDialog)
 public:
  // pOptions must not be null. Margins in the options' measure; raises the
  // invalid-argument exception without a resource manager.
  CXTPCalendarPageSetupDialog(CXTPCalendarControlViewPrintOptions* pOptions,
                              CWnd* pParentWnd = nullptr);
  ~CXTPCalendarPageSetupDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;

  // " 12 pt. Tahoma", with "\n Bold, Italic" (or either) for the style.
  CString FormatFontDescription(const LOGFONT& lf);

  enum {
    kDayFromID = 101,
    kDayToID = 102,
    kDayRangeID = 103,
    kDateHeaderID = 105,
    kFontLabelID = 106,
    kFontSampleID = 107,
    kChooseFontID = 108,
    kBlackWhiteID = 110,
    kHeaderTextID = 111,
    kFooterTextID = 112,
    kHeaderButtonID = 113,
    kFooterButtonID = 114,
    kAdjacentMonthsID = 115,
    kMonthRangeID = 116,
    kMonthFromID = 117,
    kMonthToID = 118,
    kMarginsGroupID = 1075,
  };

  CXTPCalendarControlViewPrintOptions* m_pOptions;  // not owned
  CComboBox m_wndDayFrom;
  CComboBox m_wndDayTo;
  CButton m_wndDayRange;
  CButton m_wndDateHeader;
  CStatic m_wndFontLabel;
  CWnd m_wndFontSample;
  CButton m_wndChooseFont;
  CButton m_wndBlackWhite;
  CButton m_wndAdjacentMonths;  // only when the template has it
  LOGFONT m_lfDateHeader;       // working copy until OK
  CDateTimeCtrl m_wndMonthFrom;
  CDateTimeCtrl m_wndMonthTo;
  CButton m_wndMonthRange;
  CEdit m_wndHeaderText;
  CEdit m_wndFooterText;
  CButton m_wndHeaderButton;
  CButton m_wndFooterButton;

 protected:
  afx_msg void OnPrintDateHeaderClicked();
  afx_msg void OnChooseFont();
  afx_msg void OnHeaderFormatButton();
  afx_msg void OnFooterFormatButton();
  afx_msg void OnMonthPrintRangeClicked();
  void UpdateMonthRangeControls();
  void EnableDateHeaderFontControls();
  DECLARE_MESSAGE_MAP()
};
