/*
 * Reads the machine's local clock and converts it to a COleDateTime value.
 */
#include "xtp/common/XTPCalendarTimeProvider.h"

COleDateTime DefaultTimeProvider::GetCurrentTime() {
  SYSTEMTIME st = {};
  ::GetLocalTime(&st);
  COleDateTime dt(st);
  if (dt.GetStatus() != COleDateTime::valid) dt.SetStatus(COleDateTime::invalid);
  return dt;
}
