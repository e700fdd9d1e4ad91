#!/bin/sh
# Runs a program on a virtual desktop at the given dpi, 1366x768 unless
# another screen size is given, with a window manager (openbox) framing and
# placing its windows, as an operator's screen does:
#   ondesktop.sh <dpi> [<width>x<height>] <program> [arguments]
set -u
# The dpi is the screen's own, as on an operator's desktop.
unset QT_FONT_DPI
dpi=$1
shift
screen=1366x768
case "${1:-}" in
  [0-9]*x[0-9]*) screen=$1; shift ;;
esac
exec xvfb-run -a -s "-screen 0 ${screen}x24 -dpi $dpi -nolisten tcp" sh -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # The window manager is up once it has announced itself on the root window:
  # given 30 s at the pace of a calm machine, so the seconds are the pace times
  # that (QX_TEST_PACE, set by the launcher of the tests, cmake/QxHelpers.cmake).
  limit=$(awk -v pace="${QX_TEST_PACE:-1}" "BEGIN { print int(30 * (pace > 1 ? pace : 1)) + 1 }")
  started=$(date +%s)
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    if [ $(($(date +%s) - started)) -gt "$limit" ]; then
      echo "ondesktop.sh: the window manager did not start within $limit s" >&2
      kill $wm 2>/dev/null
      exit 1
    fi
    if ! kill -0 $wm 2>/dev/null; then
      echo "ondesktop.sh: the window manager ended as it started" >&2
      exit 1
    fi
    sleep 0.1
  done
  QT_QPA_PLATFORM=xcb "$@"
  status=$?
  # A test may have held the window manager still (and ended before it let
  # it go): it is let go first, or it would not end.
  kill -CONT $wm 2>/dev/null
  kill $wm 2>/dev/null
  wait $wm 2>/dev/null
  exit $status
' ondesktop "$@"
