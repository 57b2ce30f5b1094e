# The test run's printer (sourced by tools/run-tests and tools/flake-hunt):
# a CUPS daemon of its own under the build folder, reached through a local
# socket only, with one PDF queue made the default. Wine asks CUPS_SERVER
# for its printers as each program starts, so every test prefix sees the
# queue as its default printer.
#
# Each job becomes <output>/job-<id>-<title>.pdf (its title reduced to
# letters, digits, '.', '_' and '-'), with job-<id>-<title>-page<n>.pgm and
# job-<id>-<title>.txt beside it, the PDF renamed into place last; the
# tests find theirs through ZEL_PRINT_OUTPUT and name ZEL_PRINT_LOG when it
# does not come.

ZEL_PRINT_QUEUE=ZelPDF
ZEL_CUPSD_PID=

# zel_lp_reaches DIR: every folder from DIR up is open to others.
zel_lp_reaches() {
  local p=$1
  while [ -n "$p" ] && [ "$p" != / ]; do
    [ -d "$p" ] && [ $((0$(stat -c %a "$p") & 1)) = 0 ] && return 1
    p=$(dirname "$p")
  done
  return 0
}

# zel_start_printer DIR: starts the daemon with DIR as its root (the filters
# run as the user lp, who must reach DIR) and exports
# CUPS_SERVER, ZEL_PRINT_OUTPUT and ZEL_PRINT_LOG. A daemon of an earlier
# run that was killed is stopped first.
zel_start_printer() {
  local dir=$1 d
  # zel_lp_reaches walks up to /: a relative folder would never get there.
  case $dir in /*) ;; *) dir=$PWD/$dir ;; esac
  local old
  # A folder the user lp cannot pass through (a clone in a private temporary
  # folder, mode 700) keeps only a link to the daemon's root under /tmp.
  if [ -L "$dir" ]; then
    old=$(readlink "$dir")
    rm -f "$dir"
    case $old in "${TMPDIR:-/tmp}"/zel-printer.*) rm -rf "$old" ;; esac
  fi
  if ! zel_lp_reaches "$(dirname "$dir")"; then
    mkdir -p "$(dirname "$dir")"
    rm -rf "$dir"
    ln -s "$(mktemp -d "${TMPDIR:-/tmp}/zel-printer.XXXXXX")" "$dir"
    dir=$(readlink "$dir")
    chmod 755 "$dir"
  fi
  old=$(cat "$dir/run/cupsd.pid" 2>/dev/null || true)
  # Only a daemon on this folder's configuration, not a reused process id.
  if [ -n "$old" ] && [ -r "/proc/$old/cmdline" ] &&
     tr '\0' ' ' <"/proc/$old/cmdline" | grep -F -- "$dir/etc/cupsd.conf" >/dev/null; then
    kill "$old" 2>/dev/null || true
  fi
  rm -rf "$dir"
  mkdir -p "$dir"/{etc/ppd,spool/tmp,cache,state,log,run,output,bin/backend}
  # The system's filters with a backend of our own: the PDF printer's own
  # backend reads its output folder from a fixed file under /etc.
  for d in cgi-bin daemon driver filter monitor notifier; do
    [ -e "/usr/lib/cups/$d" ] && ln -s "/usr/lib/cups/$d" "$dir/bin/$d"
  done
  cat >"$dir/bin/backend/zelpdf" <<'EOF'
#!/bin/sh
# CUPS backend: job-id user title copies options [file], the job's
# PostScript on stdin without a file; writes the job as a PDF into the
# folder of its device URI (zelpdf:/folder), beside it each page as a grey
# picture at 96 dots per inch (one pixel a screen pixel) and the text.
# The PDF is renamed into place last: once it is there, all of it is.
[ $# -eq 0 ] && { echo 'file zelpdf "PDF file" "PDF file"'; exit 0; }
out=${DEVICE_URI#zelpdf:}
title=$(printf '%s' "$3" | tr -c 'A-Za-z0-9._-' '_' | cut -c1-80)
base="job-$1-$title"
part="$out/.$base"
# CUPS logs a line of the backend's that starts "ERROR:" as an error.
fail() { echo "ERROR: zelpdf: job $1 ($3): $step failed" >&2; rm -f "$part".*; exit 1; }
# A job cancelled midway leaves none of its parts.
step=cancelled
trap 'fail "$@"' HUP INT TERM
# A filter that failed leaves nothing: no empty PDF passed off as a job.
step="reading the job"
cat "${6:--}" >"$part.ps" || fail "$@"
step="reading the job (it is empty)"
[ -s "$part.ps" ] || fail "$@"
step=gs
if ! gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=pdfwrite -sOutputFile="$part.pdf" "$part.ps" \
    >"$part.err" 2>&1 || [ ! -s "$part.pdf" ]; then
  sed 's/^/ERROR: gs: /' "$part.err" >&2
  fail "$@"
fi
rm -f "$part.ps" "$part.err"
step=pdftoppm
pdftoppm -r 96 -gray "$part.pdf" "$part.page" || fail "$@"
# The text in the order it was drawn (a layout would merge columns).
step=pdftotext
pdftotext -raw "$part.pdf" "$part.txt" || fail "$@"
for f in "$part".page-*.pgm; do
  [ -e "$f" ] || continue
  # pdftoppm pads the page numbers to the page count's digits.
  n=${f##*.page-}; n=${n%.pgm}; n=$(expr "$n" + 0)
  mv -f "$f" "$out/$base-page$n.pgm" || fail "$@"
done
chmod 644 "$out/$base"-page*.pgm "$part.txt" "$part.pdf" 2>/dev/null
step="moving the files into place"
mv -f "$part.txt" "$out/$base.txt" && mv -f "$part.pdf" "$out/$base.pdf" || fail "$@"
EOF
  # Run as root (mode 0700): the output folder belongs to whoever runs the tests.
  chmod 700 "$dir/bin/backend/zelpdf"
  cat >"$dir/etc/cupsd.conf" <<EOF
# A local socket only: no Port, no network listener, no browsing.
Listen $dir/run/cups.sock
LogLevel info
MaxLogSize 0
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
ServerBin $dir/bin
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/run/printcap
FileDevice No
EOF
  cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" </dev/null >>"$dir/log/cupsd.out" 2>&1 &
  ZEL_CUPSD_PID=$!
  echo "$ZEL_CUPSD_PID" >"$dir/run/cupsd.pid"
  export CUPS_SERVER="$dir/run/cups.sock"
  local i
  for i in $(seq 100); do
    [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
    if ! kill -0 "$ZEL_CUPSD_PID" 2>/dev/null; then
      echo "printer: cupsd did not start; see $dir/log/error_log and $dir/log/cupsd.out" >&2
      return 1
    fi
    sleep 0.1
  done
  # The PDF printer's description: A4 by default, PostScript in.
  if ! lpadmin -p "$ZEL_PRINT_QUEUE" -E -v "zelpdf:$dir/output" \
      -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o printer-error-policy=abort-job \
      2>"$dir/log/lpadmin.out" ||
     ! lpadmin -d "$ZEL_PRINT_QUEUE" 2>>"$dir/log/lpadmin.out"; then
    cat "$dir/log/lpadmin.out" >&2
    echo "printer: the queue $ZEL_PRINT_QUEUE could not be added; see $dir/log/error_log" >&2
    return 1
  fi
  export ZEL_PRINT_OUTPUT="$dir/output" ZEL_PRINT_LOG="$dir/log/error_log"
  echo "printer: queue $ZEL_PRINT_QUEUE (default) on $CUPS_SERVER, pages in $ZEL_PRINT_OUTPUT" >&2
}

# zel_stop_printer: stops the daemon started by zel_start_printer, and the
# jobs it still runs; safe to call when none was started.
zel_stop_printer() {
  [ -n "$ZEL_CUPSD_PID" ] || return 0
  kill "$ZEL_CUPSD_PID" 2>/dev/null || true
  local i
  for i in $(seq 50); do
    kill -0 "$ZEL_CUPSD_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$ZEL_CUPSD_PID" 2>/dev/null || true
  wait "$ZEL_CUPSD_PID" 2>/dev/null || true
  ZEL_CUPSD_PID=
  return 0
}
