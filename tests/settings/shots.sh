#!/usr/bin/env bash
# Pictures of the settings dialog at 1280x1024, 1366x768 and 1920x1080, in
# Chinese, English and Portuguese, each on a virtual display of that size (xvfb-run):
#   tests/settings/shots.sh <build dir> <out dir>
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
tool="$build/tests/qx_settings_shots"
for size in 1280x1024 1366x768 1920x1080; do
  for lang in zh en pt; do
    env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb \
      timeout 120 xvfb-run -a -s "-screen 0 ${size}x24" "$tool" "$out" "$lang" "$build/run"
  done
done
ls "$out"
