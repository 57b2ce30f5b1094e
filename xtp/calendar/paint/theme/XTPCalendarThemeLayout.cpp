#include "xtp/calendar/paint/theme/XTPCalendarThemeLayout.h"

namespace {

// Value-initialized: every field zero.
template <class T>
const T& ZeroRecord() {
  static const T s_record{};
  return s_record;
}

}  // namespace

const XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& GetThemeLayoutDayView(
    const CXTPCalendarDayView* pDayView) {
  return pDayView ? pDayView->GetLayout() : ZeroRecord<XTP_CALENDAR_THEME_DAYVIEW_LAYOUT>();
}

const XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& GetThemeLayoutViewDay(
    const CXTPCalendarViewDay* pViewDay) {
  return pViewDay ? pViewDay->GetThemeLayout() : ZeroRecord<XTP_CALENDAR_THEME_VIEWDAY_LAYOUT>();
}

const XTP_CALENDAR_THEME_TIMESCALE_LAYOUT& GetThemeLayoutTimeScale(
    const CXTPCalendarDayViewTimeScale* pTimeScale) {
  return pTimeScale ? pTimeScale->m_Layout : ZeroRecord<XTP_CALENDAR_THEME_TIMESCALE_LAYOUT>();
}

const XTP_CALENDAR_THEME_GROUP_LAYOUT& GetThemeLayoutGroup(
    const CXTPCalendarViewGroup* pViewGroup) {
  return pViewGroup ? pViewGroup->GetLayout() : ZeroRecord<XTP_CALENDAR_THEME_GROUP_LAYOUT>();
}

const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& GetThemeLayoutGroupEx(
    const CXTPCalendarDayViewGroup* pViewGroup) {
  return pViewGroup ? pViewGroup->GetLayoutX() : ZeroRecord<XTP_CALENDAR_THEME_GROUPEX_LAYOUT>();
}
