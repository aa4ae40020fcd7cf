#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks that it holds the program (stripped),
# the menu entry, every icon size and the copyright file, that it names a real maintainer, and
# that it depends on the Qt 6 runtime it needs. Skips (77) on a
# machine without the Debian packaging tools.
#   bash tests/packaging/deb_test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: deb_test.sh BUILD_DIR}
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" || { cat "$out/cpack.log"; exit 1; }
debs=("$out"/velmora_*.deb)
[[ -f "${debs[0]}" ]] || { echo "FAIL: no velmora_*.deb made"; exit 1; }
deb=${debs[0]}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(./usr/bin/velmora ./usr/share/applications/velmora.desktop ./usr/share/doc/velmora/copyright)
for size in 16 32 48 64 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/velmora.png"); done
for path in "${expected[@]}"; do
  grep -qx -- "$path" <<<"$contents" || fail "$(basename "$deb") does not hold $path"
done

maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer == "Velmora developers <velmora@users.noreply.github.com>" ]] || fail "the maintainer is \"$maintainer\""
# Read whole before grep: grep -q stops at its match, and under pipefail the writer's broken pipe
# would count as a failure.
info=$(dpkg-deb -I "$deb")
grep -q "^ Maintainer: $maintainer\$" <<<"$info" || fail "dpkg-deb -I does not show the maintainer"

dpkg-deb -x "$deb" "$out/root"
copyright=$out/root/usr/share/doc/velmora/copyright
if [[ -f $copyright ]]; then
  for field in "Format: https://www\\.debian\\.org/doc/packaging-manuals/copyright-format/1\\.0/" "Upstream-Name: Velmora" \
    "Files: \*" "Copyright: .*Velmora developers" "License: .+"; do
    grep -Eqx -- "$field" "$copyright" || fail "the copyright file has no line \"$field\""
  done
fi
sections=$(readelf -S "$out/root/usr/bin/velmora")
if grep -qE '\.(symtab|debug_info)\b' <<<"$sections"; then fail "the packaged program is not stripped"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins; do
  grep -q "\b$package\b" <<<"$depends" || fail "no dependency on $package (Depends: $depends)"
done

((failures == 0)) && echo "$(basename "$deb"): program, entry, icons and copyright in place; Maintainer: $maintainer; Depends: $depends"
exit $((failures > 0))
