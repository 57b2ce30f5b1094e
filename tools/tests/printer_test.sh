#!/usr/bin/env bash
# tools/lib/printer.sh: the run's CUPS daemon listens on its socket only,
# prints a job of the default queue into a PDF, and is gone after the
# runner's exit trap, also when the run fails.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# The filters run as the user lp.
chmod 755 "$work"
cat >"$work/runner.sh" <<SCRIPT
set -euo pipefail
source "$repo/tools/lib/printer.sh"
trap zel_stop_printer EXIT
zel_start_printer "$work/printer"
echo "\$ZEL_CUPSD_PID" >"$work/pid"
lpstat -d
printf '%%!PS\n/Helvetica findfont 20 scalefont setfont 72 720 moveto (one page) show showpage\n' |
  lp -t "probe page" >/dev/null
for i in \$(seq 300); do
  ls "\$ZEL_PRINT_OUTPUT"/*.pdf >/dev/null 2>&1 && break
  sleep 0.1
done
ls "\$ZEL_PRINT_OUTPUT" >"$work/files"
# No listener but the socket: cupsd holds no inet socket.
ls -l /proc/\$ZEL_CUPSD_PID/fd 2>/dev/null | grep -o 'socket:\[[0-9]*\]' | tr -dc '0-9\n' |
  while read -r inode; do grep -h " \$inode " /proc/net/tcp /proc/net/tcp6 /proc/net/udp /proc/net/udp6; done >"$work/inet" || true
exit \$1
SCRIPT
bash "$work/runner.sh" 0 >"$work/out" 2>&1
check "a passed run passes" 0 $?
check "the queue is the default" "system default destination: ZelPDF" "$(grep "^system default" "$work/out")"
check "the job became a PDF, its page and its text, named by its title" \
  "job-1-probe_page-page1.pgm job-1-probe_page.pdf job-1-probe_page.txt" "$(echo $(cat "$work/files"))"
pdf=$work/printer/output/job-1-probe_page.pdf
check "the file is a PDF of one page" 1 "$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')"
check "the page is 96 dots per inch of A4" "P5 794 1123 255" \
  "$(head -c 15 "$work/printer/output/job-1-probe_page-page1.pgm" | tr '\n' ' ' | sed 's/ $//')"
check "the text is read back" "one page" "$(tr -s ' \n\f' ' ' <"$work/printer/output/job-1-probe_page.txt" | sed 's/^ //; s/ $//')"
check "the daemon listens on no network socket" "" "$(cat "$work/inet")"
pid=$(cat "$work/pid")
check "the daemon is gone after the run" "" "$(ps -o pid= -p "$pid")"
bash "$work/runner.sh" 3 >"$work/out" 2>&1
check "a failed run keeps its status" 3 $?
pid=$(cat "$work/pid")
check "the daemon is gone after a failed run" "" "$(ps -o pid= -p "$pid")"
finish
