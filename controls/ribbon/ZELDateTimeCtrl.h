// The date field of a ribbon group: a date picker that starts blank, shows a
// date in its own display format once it has one, and exchanges its value
// with the host as the host's internal date (days since 31 December 1967,
// as text).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/DateTimeCtrl.h"

// A date field's "Format" in the picker's letters: empty gives "dd/MM/yy";
// "D" and "Y" become "d" and "y", "m" (minutes to the picker) "M".
CString RibbonDateFormat(CString strFormat);

class CZELDateTimeCtrl : public CDateTimeCtrl {
 public:
  CZELDateTimeCtrl() = default;
  ~CZELDateTimeCtrl() override = default;

  // The field becomes blank; lpszFormat (null: "dd/MM/yy") is the format
  // a date is shown in from now on. Always TRUE.
  BOOL SetFormat(LPCTSTR lpszFormat);
  // An internal date (blanks around it allowed; not a number reads as 0);
  // an empty text, or a day the picker cannot show, blanks the field.
  void SetValue(LPCTSTR lpszValue);
  // Empty while blank or when the picker holds no valid date.
  CString GetValue() const;
  // After the user picked a date: the field shows it in its format; the
  // internal date of the pick.
  CString ShowPickedDate();

  BYTE m_bEmpty = TRUE;
  CString m_strFormat;

 private:
  // The blank look: a format of one blank shows nothing.
  void ShowBlank();
};
