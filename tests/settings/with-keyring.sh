#!/usr/bin/env bash
# Runs one command against a real, unlocked keyring of its own:
#   with-keyring.sh <command> [args...]
# A private session bus (dbus-run-session) and a gnome-keyring daemon in a
# temporary HOME, unlocked with a throw-away password; the daemon is stopped
# and the folder removed afterwards, whatever the command's outcome.
# Needs: dbus-daemon (dbus-run-session), dbus-bin (dbus-send), gnome-keyring,
# libsecret-1-0.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  shift
  # Inside the private bus: start the daemon in the foreground (so its pid
  # is ours), feed the unlock password on stdin, wait until it owns the
  # secrets name, run the command, stop the daemon.
  printf '%s' "throw-away-unlock" | gnome-keyring-daemon --foreground --unlock --components=secrets \
    >"$HOME/keyring.out" 2>&1 &
  daemon=$!
  stop() { kill "$daemon" 2>/dev/null || true; wait "$daemon" 2>/dev/null || true; }
  trap stop EXIT
  owned=no
  for _ in $(seq 1 600); do # up to a minute on a loaded machine
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
         org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; then
      owned=yes
      break
    fi
    sleep 0.1
  done
  if [ "$owned" != yes ]; then
    echo "with-keyring: the keyring daemon did not come up" >&2
    cat "$HOME/keyring.out" >&2 || true
    exit 1
  fi
  set +e
  "$@"
  rc=$?
  set -e
  exit $rc
fi

for tool in dbus-run-session dbus-send gnome-keyring-daemon; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "with-keyring: $tool is missing (install dbus-daemon, dbus-bin and gnome-keyring)" >&2
    exit 1
  fi
done

home=$(mktemp -d "${TMPDIR:-/tmp}/qx-keyring.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share/keyrings" "$home/.cache"
# XDG_RUNTIME_DIR of the caller (if any) must not lead to the caller's own bus.
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u DISPLAY HOME="$home" \
  XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
  timeout --kill-after=5 120 dbus-run-session -- "$0" --inside "$@"
