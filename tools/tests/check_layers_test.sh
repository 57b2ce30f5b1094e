#!/usr/bin/env bash
# tools/check-layers reads the build: the tree passes (for now, the floors
# below the server); in a copy of it each hole of the table below is
# planted (an include, a link, a file) and fails with its file and line,
# while what the links allow does not fail: a control's programs made by
# zel_control_test reach what the control links and its resource scripts
# (made without the control too), the tests of several
# controls reach each, the painters reach the calendar's views, the
# calendar's model its shared resource ids. An include on the list of
# waiting includes is reported and does not fail; an entry of the list that
# no longer occurs fails.
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
checker="$repo/tools/check-layers"
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

"$checker" "$repo" >"$work/tree.out" 2>&1
check "the tree passes" "0" "$?"

tree="$work/tree"
mkdir "$tree"
(cd "$repo" && tar --exclude='./build*' --exclude=./.git -cf - .) | (cd "$tree" && tar -xf -)
faults() {  # faults FILE: the fault lines of a run's output
  grep -vE '^pending: |^check-layers: ' "$1" | sort
}
"$checker" "$tree" >"$work/before.out" 2>&1
plant() {  # plant FILE TEXT: appends the line to FILE, prints its number
  local file="$tree/$1"
  mkdir -p "$(dirname "$file")"
  if [ -s "$file" ] && [ -n "$(tail -c1 "$file")" ]; then echo >>"$file"; fi
  printf '%s\n' "$2" >>"$file"
  wc -l <"$file"
}
cases=()
fault() {  # fault WHAT FILE TEXT FRAGMENT: the check names FILE:line of TEXT with FRAGMENT
  local line
  line=$(plant "$2" "$3")
  cases+=("$1" "$2:$line" "$4")
}
allowed() {  # allowed FILE TEXT: the links allow it
  plant "$1" "$2" >/dev/null
}

# Includes without a link, down, sideways and up, quoted and angle-bracket.
fault "an angle-bracket include of the command bars from the report" \
  xtp/report/XTPReportControl.cpp '#include <xtp/commandbars/XTPPaintManager.h>' \
  'includes xtp/commandbars/XTPPaintManager.h: zelxtp_report does not link zelxtp_commandbars'
fault "the report including the server connections" \
  xtp/report/XTPReportRow.cpp '#include "core/net/NetTimeouts.h"' \
  'includes core/net/NetTimeouts.h: zelxtp_report does not link zelcore_net'
fault "an include from the core into an XTP area" \
  core/graphics/ColorString.cpp '#include "xtp/base/XTPColorManager.h"' \
  'zelcore_graphics does not link zelxtp_base'
fault "a control including the form site" \
  controls/button/ZELButtonCtrl.cpp '#include "server/formsite/ZELParentWnd.h"' \
  'zel_control_button does not link zel_formsite'
fault "a control including the calendar's views" \
  controls/button/ZELButtonCtrl.cpp '#include <xtp/calendar/views/XTPCalendarView.h>' \
  'zel_control_button does not link zelxtp_calendar_views'
fault "a control including another control" \
  controls/button/ZELButtonCtrl.cpp '#include "controls/tree/ZELTreeCtrl.h"' \
  'zel_control_button does not link zel_control_tree'
fault "a control's tests including another control" \
  controls/button/tests/button_test.cpp '#include "controls/tree/ZELTreeCtrl.h"' \
  'control_button_tests does not link zel_control_tree'
fault "the control base including the form site" \
  server/ZELOleBase.cpp '#include "server/formsite/ZELParentWnd.h"' \
  'zel_server_base does not link zel_formsite'
fault "a static library below the control base including it" \
  controls/tree/outlook/OutlookMsgTags.cpp '#include "server/ZELOleBase.h"' \
  'zel_tree_outlook does not link zel_server_base'
fault "the server's drop-down list including the control base" \
  server/combo/ComboData.cpp '#include "server/ZELOleBase.h"' \
  'zel_combo_popup does not link zel_server_base'
fault "a nested area including an area it does not link" \
  xtp/calendar/model/XTPCalendarEvent.cpp '#include "xtp/datepicker/XTPDatePickerControl.h"' \
  'zelxtp_calendar_model does not link zelxtp_datepicker'
fault "a header of the calendar's own folder including the report" \
  xtp/calendar/XTPCalendarResourceIds.h '#include "xtp/report/XTPReportControl.h"' \
  'includes xtp/report/XTPReportControl.h: zelxtp_calendar_model'
fault "product code including the shared test support" \
  xtp/taskpanel/XTPTaskPanel.cpp '#include "zel/testing/MessagePump.h"' \
  'product code includes test code'
# The folders of one library stand in the order FOLDERS lists them.
fault "the calendar's views including its painters" \
  xtp/calendar/views/XTPCalendarView.cpp '#include "xtp/calendar/paint/XTPCalendarPaintManager.h"' \
  'xtp/calendar/views stands below xtp/calendar/paint in zelxtp_calendar_views'
fault "the theme painter's base including the painters" \
  xtp/calendar/paint/theme/XTPCalendarThemePart.cpp \
  '#include "xtp/calendar/paint/XTPCalendarPaintManager.h"' \
  'xtp/calendar/paint/theme stands below xtp/calendar/paint in zelxtp_calendar_views'
# Links, PRIVATE ones, so that what they add reaches no other case.
fault "a cycle declared between two areas" \
  xtp/markup/CMakeLists.txt 'target_link_libraries(zelxtp_markup PRIVATE zelxtp_report)' \
  'the links make a cycle: zelxtp_markup -> zelxtp_report'
fault "a link from the core up to an XTP area" \
  core/net/CMakeLists.txt 'target_link_libraries(zelcore_net PRIVATE zelxtp_report)' \
  'zelcore_net links zelxtp_report: a link from a lower floor to a higher one'
fault "a library linking the shared test support" \
  xtp/taskpanel/CMakeLists.txt 'target_link_libraries(zelxtp_taskpanel PRIVATE zel_testing)' \
  'zelxtp_taskpanel links zel_testing: product code links test code'
fault "a control linking another control's library" \
  controls/button/CMakeLists.txt 'target_link_libraries(zel_control_button PRIVATE zel_tree)' \
  "zel_control_button links zel_tree: a control's target links another control's"
# A PRIVATE link reaches the library that declares it, and passes nothing
# on.
plant xtp/datepicker/CMakeLists.txt 'target_link_libraries(zelxtp_datepicker PRIVATE zelxtp_taskpanel)' \
  >/dev/null
allowed xtp/datepicker/XTPDatePickerControl.cpp '#include "xtp/taskpanel/XTPTaskPanel.h"'
fault "an include through another library's PRIVATE link" \
  xtp/calendar/views/XTPCalendarControl.cpp '#include "xtp/taskpanel/XTPTaskPanel.h"' \
  'zelxtp_calendar_views does not link zelxtp_taskpanel'
# Files of no target.
fault "a header in a folder of no target" \
  xtp/orphan/Orphan.h '#pragma once' 'belongs to no target'
fault "a source no target lists" \
  server/combo/Stray.cpp '// stray' 'belongs to no target'

# A control made by the control function: its programs link it, its test
# links and their own, and carry its resource scripts; its links are held
# as any.
cat >"$tree/controls/hyperlink/CMakeLists.txt" <<'EOF'
# The HyperLink control.
zel_control(hyperlink SOURCES ZELHyperLinkCtrl.cpp RESOURCES ZELHyperLink.rc
            LINKS shell32 zel_tree
            RESOURCE_LINKS zel_server_base
            TEST_LINKS zelhostform)
add_subdirectory(tests)
zel_control_bench(hyperlink_bench SOURCES bench/hyperlink_bench.cpp)
EOF
cases+=("a control linking another control's library by the control function"
        controls/hyperlink/CMakeLists.txt:3
        "zel_control_hyperlink links zel_tree: a control's target links another control's")
cat >"$tree/controls/hyperlink/tests/CMakeLists.txt" <<'EOF'
zel_control_test(control_hyperlink_tests SOURCES hyperlink_test.cpp LIBS ole32 oleaut32 SERIAL)
zel_control_test(control_hyperlink_bare_tests SOURCES bare_test.cpp WITHOUT_CONTROL)
EOF
allowed controls/hyperlink/bench/hyperlink_bench.cpp '#include "controls/hyperlink/ZELHyperLinkCtrl.h"'
allowed controls/hyperlink/bench/hyperlink_bench.cpp '#include "zel/testing/Bench.h"'
allowed controls/hyperlink/tests/hyperlink_test.cpp '#include "server/ZELOleBase.h"'
fault "a control's test program including what its control does not link" \
  controls/hyperlink/tests/hyperlink_test.cpp '#include "xtp/report/XTPReportControl.h"' \
  'control_hyperlink_tests does not link zelxtp_report'
fault "a control's test program made without the control including it" \
  controls/hyperlink/tests/bare_test.cpp '#include "controls/hyperlink/ZELHyperLinkCtrl.h"' \
  'control_hyperlink_bare_tests does not link zel_control_hyperlink'
# The control's scripts and ids headers are a library of their own, which
# every program of the control links, made without the control too.
fault "the control's resource script including what its library does not link" \
  controls/hyperlink/ZELHyperLink.rc '#include "xtp/report/XTPReportIds.h"' \
  'zel_control_hyperlink_resources, control_hyperlink_bare_tests, control_hyperlink_tests and 1 more do not link zelxtp_report'
fault "an area's resource script including what its library does not link" \
  xtp/datepicker/XTPDatePicker.rc '#include "xtp/report/XTPReportIds.h"' \
  'do not link zelxtp_report_resources'
fault "a control's ids header including what its resources do not link" \
  controls/tree/ZELTreeIds.h '#include "server/ZELOleBase.h"' \
  'zel_control_tree_resources'
fault "a library below a control including the control's ids header" \
  controls/reporttable/ZELReportFormula.cpp '#include "controls/reporttable/ZELReportTableIds.h"' \
  'zel_reporttable does not link zel_control_reporttable_resources'

# What the links allow.
allowed xtp/report/XTPReportRow.cpp '#include "xtp/common/XTPDrawHelpers.h"'
allowed controls/tests/button_statusbar_test.cpp '#include "controls/button/ZELButtonCtrl.h"'
allowed controls/tests/button_statusbar_test.cpp '#include <controls/statusbar/ZELStatusBarCtrl.h>'
allowed xtp/calendar/paint/XTPCalendarPaintManager.cpp '#include "xtp/calendar/views/XTPCalendarDayView.h"'
allowed xtp/calendar/model/XTPCalendarData.cpp '#include "xtp/calendar/XTPCalendarResourceIds.h"'

# A waiting include, and an entry whose include went.
waiting_line=$(plant controls/picture/ZELPictureCtrl.cpp '#include "controls/signature/ZELSignatureCtrl.h"')
waiting="controls/picture/ZELPictureCtrl.cpp -> controls/signature/ZELSignatureCtrl.h"
pending="controls/editor/ZELEditorCtrl.cpp -> controls/tree/ZELTreeCtrl.h"
printf '%s\n' "$waiting" "$pending" >>"$tree/tools/layers-pending"

"$checker" "$tree" >"$work/planted.out" 2>&1
check "the planted tree fails" "1" "$?"
comm -13 <(faults "$work/before.out") <(faults "$work/planted.out") >"$work/new.out"
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  where=${cases[i + 1]}
  check "${cases[i]} is named by file and line" "1" \
    "$(grep -F -e "$where: " -e "($where)" "$work/new.out" | grep -cF -- "${cases[i + 2]}")"
done
check "no other fault" "$((${#cases[@]} / 3 + 1))" "$(wc -l <"$work/new.out")"
check "a waiting include is reported, not failed" "1" \
  "$(grep -c "^pending: controls/picture/ZELPictureCtrl.cpp:$waiting_line: includes controls/signature/ZELSignatureCtrl.h: " "$work/planted.out")"
check "a stale waiting entry is named" "1" \
  "$(grep -c "^tools/layers-pending: $pending no longer occurs" "$work/new.out")"
[ "$failures" = 0 ] || cat "$work/new.out" "$work/tree.out"
finish
