#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt that are missing.
# As root it runs apt-get itself; otherwise it prints the one command to run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wanted=()
while read -r pkg; do
  case "$pkg" in ''|'#'*) continue ;; esac
  wanted+=("$pkg")
done < "$here/packages.txt"
# One dpkg-query and one awk for the whole list: every build runs this.
missing=()
while read -r pkg; do
  missing+=("$pkg")
done < <( { dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true; \
            echo "--"; printf '%s\n' "${wanted[@]}"; } \
          | awk '$0 == "--" { listed = 1; next }
                 !listed { if ($NF == "installed") ok[$1] = 1; next }
                 !($1 in ok) { print $1 }')

[ "${#missing[@]}" -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Run this once, then try again:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
