#!/usr/bin/env bash
# The game installs like a Linux program and runs from wherever it is
# started: "cmake --install" into a scratch prefix lays out the binary, its
# working folder and data, the desktop entry, icons and AppStream data; the
# installed game started from another folder reaches the main menu within a
# fixed number of frames and exits 0; without its data it says where it
# looked and exits non-zero; "cpack -G DEB" packs the same files.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.bash"
ensure_display "$@"
game="$(realpath "$1")"
build="$(dirname "$game")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "$*"; failed=1; }

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" > "$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log"; echo "cmake --install failed"; exit 1; }
installed=(
  bin/pellmire
  share/pellmire/Game/SimpleVertexShader.glsl
  share/pellmire/Game/particle.ps.glsl
  share/pellmire/Assets/TexturePath.xml
  share/pellmire/Assets/MenuPath.txt
  share/applications/pellmire.desktop
  share/metainfo/org.pellmire.Pellmire.metainfo.xml
  share/icons/hicolor/64x64/apps/pellmire.png
  share/icons/hicolor/128x128/apps/pellmire.png
  share/icons/hicolor/256x256/apps/pellmire.png
)
for file in "${installed[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.pellmire.Pellmire.metainfo.xml" > "$scratch/as.log" 2>&1 ||
    { cat "$scratch/as.log"; fail "the AppStream metainfo does not validate"; }
fi
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/pellmire.desktop" || fail "the desktop entry does not validate"
fi

# Started from an unrelated folder, with a data home of its own.
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere"
log="$scratch/run.log"
(cd "$elsewhere" && XDG_DATA_HOME="$scratch/data-home" SDL_AUDIODRIVER=dummy timeout 120 \
  "$prefix/bin/pellmire" --frames 300 > "$log" 2>&1)
code=$?
[ "$code" = 0 ] || { cat "$log"; fail "the installed game exited with $code after --frames 300"; }
# Level 3 is the main menu; the logo hands over to it after 2 s of game time.
grep -q "stopped after 300 frames in level 3$" "$log" || { tail -5 "$log"; fail "the installed game did not reach the main menu"; }
if grep -qiE "cannot (read|open|find)|not found" "$log"; then
  grep -iE "cannot (read|open|find)|not found" "$log" | head -5
  fail "the installed game could not read some of its files"
fi

# Without its data: the binary alone, and a data folder named that does not exist.
mkdir -p "$scratch/lonely/bin"
cp "$game" "$scratch/lonely/bin/pellmire"
(cd "$scratch/lonely" && timeout 30 ./bin/pellmire > "$scratch/lonely.log" 2>&1)
code=$?
[ "$code" != 0 ] && [ "$code" != 124 ] || fail "a game without its data exited with $code"
grep -q "cannot find the game's data (looked in " "$scratch/lonely.log" || { cat "$scratch/lonely.log"; fail "no line says where the game looked for its data"; }
(cd "$elsewhere" && PELLMIRE_DATA="$scratch/nowhere" timeout 30 "$prefix/bin/pellmire" > "$scratch/nowhere.log" 2>&1)
code=$?
[ "$code" != 0 ] && [ "$code" != 124 ] || fail "a game pointed at a missing data folder exited with $code"
grep -q "$scratch/nowhere" "$scratch/nowhere.log" || { cat "$scratch/nowhere.log"; fail "the line does not name PELLMIRE_DATA's folder"; }

# The Debian package holds the same files and names its runtime libraries.
if command -v dpkg-deb > /dev/null; then
  (cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" > "$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log"; fail "cpack -G DEB failed"; }
  deb="$(ls "$scratch"/deb/pellmire_*.deb 2>/dev/null | head -n 1)"
  if [ -z "$deb" ]; then
    fail "cpack made no pellmire_*.deb"
  else
    dpkg-deb -c "$deb" > "$scratch/deb.list"
    for file in "${installed[@]}"; do
      grep -q "\./usr/$file\$" "$scratch/deb.list" || fail "the .deb lacks /usr/$file"
    done
    depends="$(dpkg-deb -f "$deb" Depends)"
    for lib in libsdl2 libsdl2-mixer libtinyxml2 libepoxy fonts-dejavu-core; do
      grep -q "$lib" <<< "$depends" || fail "the .deb does not depend on $lib (Depends: $depends)"
    done
  fi
fi
exit $failed
