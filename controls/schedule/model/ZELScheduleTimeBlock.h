// CZELScheduleTimeBlock: a time-of-day period of one entity on one date (a
// null date: every day), with its own fill, text colour and text. The
// entity owns its time blocks; they have no identifier and are no items.
#pragma once

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataTime.h"

class CZELStringBuffer;

class CZELScheduleTimeBlock {
 public:
  CZELScheduleTimeBlock();
  CZELScheduleTimeBlock(const CZELScheduleTimeBlock&) = delete;
  CZELScheduleTimeBlock& operator=(const CZELScheduleTimeBlock&) = delete;
  virtual ~CZELScheduleTimeBlock();

  // Six fields split at the delimiter (start, end, fill, colour, date,
  // text); an empty or missing field keeps its value.
  void SetDefinition(LPCWSTR text, WCHAR delimiter);
  // The six fields with the delimiter between them, a null value empty.
  void GetDefinition(CZELStringBuffer& buffer, WCHAR delimiter) const;

  CColorString GetTextColor() const { return m_clrText; }
  CColorFill GetFill() const { return m_fillBack; }
  CString GetText() const { return m_strText; }

  CColorString m_clrText{COLOR_BTNFACE, TRUE, TRUE};
  CColorFill m_fillBack{L"Window"};
  CZELDataTime m_tmStart;
  CZELDataTime m_tmEnd;
  CZELDataDate m_date;
  CString m_strText;
};
