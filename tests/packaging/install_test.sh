#!/usr/bin/env bash
# Installs a built tree (stripped, as the README's commands do) into a temporary DESTDIR under an
# unusual prefix and checks that the program, stripped, the menu entry, every icon size and the
# copyright file land there, nothing lands outside the prefix, and the entry passes
# desktop-file-validate.
#   bash tests/packaging/install_test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}

# png_size FILE: a PNG file's width and height, read from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=/opt/velmora-check
DESTDIR="$stage" cmake --install "$build" --strip --prefix "$prefix" >/dev/null
root="$stage$prefix"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[[ -x "$root/bin/velmora" ]] || fail "no program at bin/velmora"
# A stripped program keeps no symbol table and no debugging information. (Read whole before grep:
# under pipefail, grep -q stopping at its match would break readelf's pipe and hide the match.)
if [[ -x "$root/bin/velmora" ]] && grep -qE '\.(symtab|debug_info)\b' <<<"$(readelf -S "$root/bin/velmora")"; then
  fail "bin/velmora is not stripped"
fi
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$root/share/doc/velmora/copyright" 2>/dev/null || fail "no machine-readable copyright file at share/doc/velmora/copyright"
entry="$root/share/applications/velmora.desktop"
[[ -f "$entry" ]] || fail "no menu entry at share/applications/velmora.desktop"
for size in 16 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/velmora.png"
  if [[ ! -f "$icon" ]]; then
    fail "no ${size}x${size} icon"
  elif [[ $(png_size "$icon") != "$size $size" ]]; then
    fail "the ${size}x${size} icon is $(png_size "$icon") pixels"
  fi
done
outside=$(find "$stage" -type f -not -path "$root/*")
[[ -z "$outside" ]] || fail "installed outside the prefix: $outside"

if [[ -f "$entry" ]]; then
  # The entry must name the program and the icon that were installed.
  grep -qx 'Exec=velmora --desktop-settings %f' "$entry" || fail "the entry does not start the installed program"
  grep -qx 'Icon=velmora' "$entry" || fail "the entry does not name the installed icon"
  command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/setup.sh installs it)"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
fi

((failures == 0)) && echo "install into DESTDIR: all files in place"
exit $((failures > 0))
