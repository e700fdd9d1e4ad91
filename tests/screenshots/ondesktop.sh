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

# Waits are given their seconds at the pace of a calm machine, so the seconds
# are the pace times that (QX_TEST_PACE, set by the launcher of the tests,
# cmake/QxHelpers.cmake).
seconds() {
  awk -v pace="${QX_TEST_PACE:-1}" -v calm="$1" "BEGIN { print int(calm * (pace > 1 ? pace : 1)) + 1 }"
}

here=$(mktemp -d) || exit 1
xvfb=
wm=
finish() {
  # A test may have held the window manager still (and ended before it let
  # it go): it is let go first, or it would not end.
  if [ -n "$wm" ]; then
    kill -CONT $wm 2>/dev/null
    kill $wm 2>/dev/null
    wait $wm 2>/dev/null
  fi
  if [ -n "$xvfb" ]; then
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null
  fi
  rm -rf "$here"
}
trap finish EXIT
trap 'exit 143' TERM INT HUP

# The server picks a display no other server holds and says which (many
# desktops start side by side in the suite: a number chosen beforehand may be
# taken by another one meanwhile).
Xvfb -displayfd 3 -screen 0 "${screen}x24" -dpi "$dpi" -nolisten tcp 3>"$here/display" >"$here/xvfb.log" 2>&1 &
xvfb=$!
limit=$(seconds 30)
started=$(date +%s)
until [ -s "$here/display" ] && grep -q '^[0-9][0-9]*$' "$here/display"; do
  if ! kill -0 $xvfb 2>/dev/null || [ $(($(date +%s) - started)) -gt "$limit" ]; then
    echo "ondesktop.sh: the X server did not start:" >&2
    cat "$here/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
DISPLAY=:$(cat "$here/display")
export DISPLAY

# The window manager is up once it has announced itself on the root window.
# One that ends as it starts is started again, twice at most, and what it
# said is shown when it never stays.
tries=0
while :; do
  tries=$((tries + 1))
  openbox --sm-disable >"$here/wm.log" 2>&1 &
  wm=$!
  started=$(date +%s)
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    if ! kill -0 $wm 2>/dev/null; then
      wait $wm 2>/dev/null
      wm=
      break
    fi
    if [ $(($(date +%s) - started)) -gt "$limit" ]; then
      echo "ondesktop.sh: the window manager did not start within $limit s" >&2
      cat "$here/wm.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  [ -n "$wm" ] && break
  if [ $tries -ge 3 ]; then
    echo "ondesktop.sh: the window manager ended as it started, $tries times:" >&2
    cat "$here/wm.log" >&2
    exit 1
  fi
done

QT_QPA_PLATFORM=xcb "$@"
status=$?
exit $status
