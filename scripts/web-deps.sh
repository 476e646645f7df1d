#!/usr/bin/env bash
# Installs what the browser build needs from Debian and builds the libraries the game links
# (SDL2, FreeType, SDL2_ttf, SDL2_image, SDL2_mixer, SQLite) for WebAssembly from Debian's
# source packages, once, into a cache folder (DRAGONSHAFT_WEB_CACHE, default
# ~/.cache/dragonshaft-web). Prints the cache folder's prefix on its last line.
set -euo pipefail

cache="${DRAGONSHAFT_WEB_CACHE:-$HOME/.cache/dragonshaft-web}"
prefix="$cache/prefix"
jobs="${JOBS:-$(nproc)}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
prefix="$cache/prefix"

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive

packages=(emscripten chromium chromium-driver python3-selenium tcl dpkg-dev cmake ninja-build)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Debian's Emscripten finds its JavaScript modules (acorn) only there.
export NODE_PATH=/usr/share/nodejs

# The source packages come from the machine's own Debian archive: its deb entries, made
# deb-src, in an apt list folder of our own, so the system's lists stay as they are.
apt_dir="$cache/apt"
apt_opts=(-o "APT::Sandbox::User=root" -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Get::Only-Source=true")

write_source_list() {
  local codename
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local out="$apt_dir/sources.list.d/debian-src.sources"
  : >"$out"
  # deb822 files: every stanza of type deb on one of this release's suites, as deb-src.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v codename="$codename" '
      function flush() {
        if (stanza != "" && deb && suite) { print stanza; print "" }
        stanza = ""; deb = 0; suite = 0
      }
      /^[[:space:]]*$/ { flush(); next }
      /^#/ { next }
      /^Types:/ { if ($0 ~ /[[:space:]]deb([[:space:]]|$)/) deb = 1; stanza = stanza "Types: deb-src\n"; next }
      /^Suites:/ { if (index($0, codename) > 0) suite = 1 }
      { stanza = stanza $0 "\n" }
      END { flush() }' "$f" >>"$out"
  done
  # One-line lists.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -E "^deb[[:space:]].*[[:space:]]$codename([-/][a-z]+)?[[:space:]]" "$f" | sed 's/^deb[[:space:]]/deb-src /' \
      >"$apt_dir/sources.list.d/$(basename "$f" .list)-src.list" || true
  done
}

fetch_source() {  # package -> unpacks its Debian source into $cache/src/<package>
  local package="$1"
  [ -d "$cache/src/$package" ] && return
  mkdir -p "$cache/src/fetch-$package"
  (cd "$cache/src/fetch-$package" && apt-get "${apt_opts[@]}" source --download-only "$package" >/dev/null &&
    dpkg-source -x ./*.dsc unpacked >/dev/null 2>&1)
  mv "$cache/src/fetch-$package/unpacked" "$cache/src/$package"
  rm -rf "$cache/src/fetch-$package"
}

cmake_build() {  # name source-dir cmake-args...
  local name="$1" source="$2"
  shift 2
  [ -f "$cache/built/$name" ] && return
  local start=$SECONDS
  emcmake cmake -S "$source" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name.log" 2>&1 ||
    { tail -30 "$cache/build/$name.log"; exit 1; }
  cmake --build "$cache/build/$name" -j"$jobs" >>"$cache/build/$name.log" 2>&1 &&
    cmake --install "$cache/build/$name" >>"$cache/build/$name.log" 2>&1 ||
    { tail -30 "$cache/build/$name.log"; exit 1; }
  mkdir -p "$cache/built"
  echo "$((SECONDS - start))" >"$cache/built/$name"
  echo "web-deps: built $name for WebAssembly in $((SECONDS - start)) s" >&2
}

sources=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3)
need_fetch=0
for s in "${sources[@]}"; do [ -d "$cache/src/$s" ] || need_fetch=1; done
if [ "$need_fetch" -eq 1 ]; then
  write_source_list
  apt-get "${apt_opts[@]}" update -q >/dev/null
  for s in "${sources[@]}"; do fetch_source "$s"; done
fi
mkdir -p "$cache/build"

cmake_build sdl2 "$cache/src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF
cmake_build freetype "$cache/src/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build sdl2_ttf "$cache/src/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_build sdl2_image "$cache/src/libsdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON
cmake_build sdl2_mixer "$cache/src/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON

# SQLite: the amalgamation made from the source tree (needs tcl), compiled on its own.
if [ ! -f "$cache/built/sqlite3" ]; then
  start=$SECONDS
  mkdir -p "$cache/build/sqlite3"
  (cd "$cache/build/sqlite3" && "$cache/src/sqlite3/configure" >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
    { tail -30 "$cache/build/sqlite3/make.log" "$cache/build/sqlite3/configure.log"; exit 1; }
  mkdir -p "$prefix/include" "$prefix/lib"
  # Exclusive locking: the write-ahead log then keeps its index in memory, with no
  # shared-memory file, which the browser's file system cannot map.
  emcc -O2 -c "$cache/build/sqlite3/sqlite3.c" -o "$cache/build/sqlite3/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1
  emar rcs "$prefix/lib/libsqlite3.a" "$cache/build/sqlite3/sqlite3.o"
  cp "$cache/build/sqlite3/sqlite3.h" "$prefix/include/"
  mkdir -p "$cache/built"
  echo "$((SECONDS - start))" >"$cache/built/sqlite3"
  echo "web-deps: built sqlite3 for WebAssembly in $((SECONDS - start)) s" >&2
fi
echo "$prefix"
