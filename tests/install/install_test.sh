#!/usr/bin/env bash
# The game as a player gets it: installed into a fresh prefix, moved away from where it was
# installed, started with the build folder hidden, and its desktop entry, metainfo and
# packages checked by the distribution's own validators.
#
#   install_test.sh BUILD_DIR CMAKE CPACK
set -euo pipefail
build=$1 cmake=$2 cpack=$3
id=com.tolvo.dragonshaft

fail() {
  echo "install test: $*" >&2
  exit 1
}
for tool in unshare desktop-file-validate appstreamcli dpkg-deb lintian file; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/install-deps.sh installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/prefix"
p=$work/prefix

for f in bin/dragonshaft share/dragonshaft/scores.sqlite share/dragonshaft/fonts/DejaVuSans.ttf \
  share/dragonshaft/fonts/LICENSE-DejaVu.txt share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/man/man6/dragonshaft.6.gz share/doc/dragonshaft/copyright; do
  [ -s "$p/$f" ] || fail "$f was not installed"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$p/share/icons/hicolor/${size}x${size}/apps/$id.png
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon $icon: $(file -b "$icon")"
done
zcat "$p/share/man/man6/dragonshaft.6.gz" | grep -q '^\.TH DRAGONSHAFT 6' || fail "the manual page has no title line"

# The installed game with the build folder out of sight: its data and font come from the
# moved prefix alone, or the run fails.
cat >"$work/commands" <<COMMANDS
wait 1
screenshot $work/shot.png
state
COMMANDS
unshare --mount sh -c '
  set -e
  mount -t tmpfs none "$1"
  env -u DRAGONSHAFT_PACKAGED_DIR -u DRAGONSHAFT_FONT HOME="$2/home" XDG_DATA_HOME="$2/xdg" \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$3/bin/dragonshaft" headless --seed 1 --script "$2/commands" \
    >"$2/answers" 2>"$2/errors"
  "$3/bin/dragonshaft" validate-data >"$2/validated"
  "$3/bin/dragonshaft" --version >"$2/version"
' sh "$build" "$work" "$p" || fail "the installed game failed: $(cat "$work/errors" 2>/dev/null)"
[ "$(wc -l <"$work/answers")" -eq 3 ] || fail "expected three answers, got: $(cat "$work/answers")"
if grep -v '"ok":true' "$work/answers"; then fail "an answer was not ok"; fi
file "$work/shot.png" | grep -q "PNG image data" || fail "no screenshot"
[ -s "$work/xdg/dragonshaft/scores.sqlite" ] || fail "no save in XDG_DATA_HOME"
grep -qx "data in $p/share/dragonshaft is valid" "$work/validated" || fail "validate-data: $(cat "$work/validated")"
grep -q '^dragonshaft [0-9]' "$work/version" || fail "--version: $(cat "$work/version")"

desktop-file-validate "$p/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "$p/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

"$cpack" -G "DEB;TGZ" --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/packages/dragonshaft_*_*.deb)
dpkg-deb --contents "$deb" >"$work/contents"
for f in ./usr/games/dragonshaft ./usr/share/dragonshaft/scores.sqlite ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/$id.png \
  ./usr/share/man/man6/dragonshaft.6.gz ./usr/share/doc/dragonshaft/copyright ./usr/share/doc/dragonshaft/changelog.gz; do
  grep -q " $f\( ->.*\)\?\$" "$work/contents" || fail "$f is not in the .deb"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in fonts-dejavu-core libsdl2-2.0-0 libsqlite3-0; do
  [[ $depends == *"$d"* ]] || fail "the .deb does not depend on $d: $depends"
done
lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'root privileges' || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian"

# The tarball unpacks anywhere and finds its data from its bin folder.
mkdir "$work/unpacked"
tar -xzf "$work"/packages/dragonshaft-*.tar.gz -C "$work/unpacked" --strip-components=1
"$work/unpacked/bin/dragonshaft" validate-data | grep -qx "data in $work/unpacked/share/dragonshaft is valid" ||
  fail "the unpacked tarball does not find its data"
echo "install test: installed, moved, ran hidden from the build, validated and packaged"
