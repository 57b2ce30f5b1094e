#!/usr/bin/env bash
# tools/check-layers: the tree passes; in a copy of it, an include planted
# from the core into an XTP area, from the report into the command bars,
# from one control into another's folder, from the control base into the
# form site, from a nested area (the calendar's model) into an area it
# does not link, from the calendar's views into its painters (the
# further folder of their library) and from the theme painter's base into
# the painters listed after it each fails with its file and line,
# while an include the link graph allows does not (the calendar's shared
# resource ids from its model and the painters' include of the views
# included). A control's own tests include no other control's folder; the
# tests of several controls together (controls/tests/) may include any.
# An include on the list of waiting includes is reported and does not
# fail; an entry of the list that no longer occurs fails.
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
checker="$repo/tools/check-layers"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

"$checker" "$repo" >"$work/tree.out" 2>&1
check "the tree passes" "0" "$?"

for top in platform core xtp server controls launcher testing; do
  [ -d "$repo/$top" ] && cp -r "$repo/$top" "$work/$top"
done
mkdir -p "$work/tools" && cp "$repo/tools/layers-pending" "$work/tools/"
plant() {  # plant FILE INCLUDE: appends the include, prints its line number
  printf '#include "%s"\n' "$2" >>"$work/$1"
  wc -l <"$work/$1"
}
core_line=$(plant core/graphics/ColorString.cpp xtp/base/XTPColorManager.h)
report_line=$(plant xtp/report/XTPReportControl.cpp xtp/commandbars/XTPPaintManager.h)
control_line=$(plant controls/button/ZELButtonCtrl.cpp controls/tree/ZELTreeCtrl.h)
base_line=$(plant server/ZELOleBase.cpp server/formsite/ZELParentWnd.h)
model_line=$(plant xtp/calendar/model/XTPCalendarEvent.cpp xtp/datepicker/XTPDatePickerControl.h)
views_line=$(plant xtp/calendar/views/XTPCalendarView.cpp xtp/calendar/paint/XTPCalendarPaintManager.h)
theme_line=$(plant xtp/calendar/paint/theme/XTPCalendarThemePart.cpp xtp/calendar/paint/XTPCalendarPaintManager.h)
control_tests_line=$(plant controls/button/tests/button_test.cpp controls/tree/ZELTreeCtrl.h)
plant xtp/report/XTPReportRow.cpp xtp/common/XTPDrawHelpers.h >/dev/null
mkdir -p "$work/controls/tests"
plant controls/tests/planted_test.cpp controls/button/ZELButtonCtrl.h >/dev/null
plant controls/tests/planted_test.cpp controls/tree/ZELTreeCtrl.h >/dev/null
plant xtp/calendar/paint/XTPCalendarPaintManager.cpp xtp/calendar/views/XTPCalendarDayView.h >/dev/null
plant xtp/calendar/model/XTPCalendarData.cpp xtp/calendar/XTPCalendarResourceIds.h >/dev/null
# A waiting include, and an entry whose include went.
waiting_line=$(plant controls/picture/ZELPictureCtrl.cpp controls/signature/ZELSignatureCtrl.h)
waiting="controls/picture/ZELPictureCtrl.cpp -> controls/signature/ZELSignatureCtrl.h"
pending="controls/editor/ZELEditorCtrl.cpp -> controls/tree/ZELTreeCtrl.h"
printf '%s\n' "$waiting" "$pending" >>"$work/tools/layers-pending"

"$checker" "$work" >"$work/planted.out" 2>&1
check "the planted tree fails" "1" "$?"
check "eight faults" "8" "$(grep -v '^pending: ' "$work/planted.out" | grep -c ': includes ')"
check "the core's include is named by file and line" "1" \
  "$(grep -c "^core/graphics/ColorString.cpp:$core_line: includes xtp/base/XTPColorManager.h .*lower floor into a higher" "$work/planted.out")"
check "the report's include is named by file and line" "1" \
  "$(grep -c "^xtp/report/XTPReportControl.cpp:$report_line: includes xtp/commandbars/XTPPaintManager.h .*does not link xtp/commandbars" "$work/planted.out")"
check "the control's include is named by file and line" "1" \
  "$(grep -c "^controls/button/ZELButtonCtrl.cpp:$control_line: includes controls/tree/ZELTreeCtrl.h .*another control" "$work/planted.out")"
check "the control base's include of the form site is named by file and line" "1" \
  "$(grep -c "^server/ZELOleBase.cpp:$base_line: includes server/formsite/ZELParentWnd.h .*does not link server/formsite" "$work/planted.out")"
check "the nested area's include is named by file and line" "1" \
  "$(grep -c "^xtp/calendar/model/XTPCalendarEvent.cpp:$model_line: includes xtp/datepicker/XTPDatePickerControl.h .*xtp/calendar_model does not link xtp/datepicker" "$work/planted.out")"
check "the views' include of the painters is named by file and line" "1" \
  "$(grep -c "^xtp/calendar/views/XTPCalendarView.cpp:$views_line: includes xtp/calendar/paint/XTPCalendarPaintManager.h .*xtp/calendar_views does not link xtp/calendar_paint" "$work/planted.out")"
check "the theme base's include of the painters is named by file and line" "1" \
  "$(grep -c "^xtp/calendar/paint/theme/XTPCalendarThemePart.cpp:$theme_line: includes xtp/calendar/paint/XTPCalendarPaintManager.h .*xtp/calendar_theme does not link xtp/calendar_paint" "$work/planted.out")"
check "the control tests' include is named by file and line" "1" \
  "$(grep -c "^controls/button/tests/button_test.cpp:$control_tests_line: includes controls/tree/ZELTreeCtrl.h .*another control" "$work/planted.out")"
check "the tests of several controls include both" "0" \
  "$(grep -c "^controls/tests/planted_test.cpp:" "$work/planted.out")"
check "a waiting include is reported, not failed" "1" \
  "$(grep -c "^pending: controls/picture/ZELPictureCtrl.cpp:$waiting_line: includes controls/signature/ZELSignatureCtrl.h " "$work/planted.out")"
check "a stale waiting entry is named" "1" \
  "$(grep -c "^tools/layers-pending: $pending no longer occurs" "$work/planted.out")"
[ "$failures" = 0 ] || cat "$work/planted.out" "$work/tree.out"
finish
