// Asks whether an action on a recurring event applies to the chosen
// occurrence or to the whole series. Its texts come from one string
// resource of four parts separated by line feeds: caption, occurrence
// label, series label and a message with "%s" for the subject.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCalendarEvent;

class CXTPCalendarOccurSeriesChooseDlg : public CDialog {
 public:
  enum { IDD = 9080 };
  static constexpr int kMessageID = 100;
  static constexpr int kOccurrenceID = 101;
  static constexpr int kSeriesID = 102;
  static constexpr int kIconID = 103;

  CXTPCalendarOccurSeriesChooseDlg(CWnd* pParent, UINT nIDResourceLabels);
  ~CXTPCalendarOccurSeriesChooseDlg() override = default;

  // Builds the texts for the event's subject (none for null).
  void SetEvent(CXTPCalendarEvent* pEvent);

  BOOL OnInitDialog() override;
  void OnOK() override;

  BOOL m_bOccur;
  CString m_strCaption;
  CString m_strOccur;
  CString m_strSeries;
  CString m_strMessage;

 protected:
  UINT m_nIDResourceLabels;
  HICON m_hIcon;
};
