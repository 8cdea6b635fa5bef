#!/usr/bin/env bash
# Builds Tank Waves for the browser into build/web/: tankwaves.html, .js, .wasm, the packaged
# fonts with their licences, the installed app's manifest, icons and service worker, and beside
# each file but the pictures its precompressed copies (.br and .gz, by web/app_files.mjs).
#
# Every library comes from Debian's archive in the version the desktop build uses: the source
# packages are fetched with a private apt configuration (the system's apt setup is left alone),
# built once with Debian's emscripten and kept in the cache, one folder per package and version:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/tankwaves/web/<package>-<version>-em<emscripten version>
# A later run rebuilds only the game. The folder names carry no build options: after a change
# of how a library is built here, remove its folder (or the whole cache) once.
#
# Several runs may share one cache at once (a developer's and a CI run): each library is built
# under a lock of its own (flock), in a private temporary folder, and renamed into the cache
# only when it is complete, so a half-built library is never taken as built; a run that finds
# the lock taken waits and then takes the finished library. Fetching sources takes one lock.
#
#   bash tools/web.sh [--deps-only [LIBRARY]]
# --deps-only builds the libraries and not the game; with a LIBRARY (zlib, libpng, freetype,
# harfbuzz, sdl2, sdl2-ttf, sdl2-image, sdl2-mixer, box2d, sqlite3) only those up to it in
# this order.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=${TANKWAVES_WEB_JOBS:-4}
DEPS_ONLY=0
LAST_LIBRARY=""
if [ "${1:-}" = "--deps-only" ]; then
  DEPS_ONLY=1
  LAST_LIBRARY=${2:-}
elif [ $# -gt 0 ]; then
  echo "usage: bash tools/web.sh [--deps-only [LIBRARY]]" >&2
  exit 2
fi
LIBRARIES=" zlib libpng freetype harfbuzz sdl2 sdl2-ttf sdl2-image sdl2-mixer box2d sqlite3 "
if [ -n "$LAST_LIBRARY" ] && [[ $LIBRARIES != *" $LAST_LIBRARY "* ]]; then
  echo "web: error: no library $LAST_LIBRARY; the libraries are:$LIBRARIES" >&2
  exit 2
fi

# shellcheck source=deps.sh
source tools/deps.sh
echo "web: checking the packages the web build needs (emscripten, dpkg-dev, tcl)"
tankwaves_install_deps emscripten dpkg-dev tcl

# Debian's emscripten runs its JavaScript tools with node and needs Debian's node modules
# (acorn), which a node from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/tankwaves/web
# sed reads the whole output (a `head` could close the pipe early and, with pipefail, fail).
EMVER=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
[ -n "$EMVER" ] || { echo "web: error: cannot read emcc's version" >&2; exit 1; }
mkdir -p "$CACHE/locks" "$CACHE/build" "$CACHE/src"

# lock NAME: waits for the cache's lock NAME and holds it on file descriptor LOCK_FD until
# unlock (or the end of the script: the kernel drops a dead holder's lock).
LOCK_FD=""
lock() {
  exec {LOCK_FD}>"$CACHE/locks/$1.lock"
  if ! flock -n "$LOCK_FD"; then
    echo "web: waiting for another run that holds the lock $1"
    flock "$LOCK_FD"
  fi
}
unlock() { exec {LOCK_FD}>&-; LOCK_FD=""; }

# A private temporary folder being filled; removed if the script stops before it is used.
TEMP_DIR=""
trap '[ -z "$TEMP_DIR" ] || rm -rf "$TEMP_DIR"' EXIT
trap 'exit 130' INT TERM

# ---- Debian sources, through apt configuration of our own ----------------------------------
# The deb-src entries are the system's own Debian entries (the ones signed with Debian's
# archive key) with the type changed; lists and downloads stay under $CACHE/apt.
APT_DIR=$CACHE/apt
APT_OPTS=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$APT_DIR/parts"
          -o "Dir::State::Lists=$APT_DIR/lists" -o "Dir::Cache=$APT_DIR")
apt_sources_ready=0
prepare_apt() {
  [ $apt_sources_ready = 1 ] && return 0
  mkdir -p "$APT_DIR/parts" "$APT_DIR/lists/partial" "$APT_DIR/archives/partial"
  local out=$APT_DIR/parts/debian-src.sources
  : > "$out"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /Signed-By:[^\n]*debian-archive-keyring/ && /Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >> "$out"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -E '^deb[[:space:]]' "$f" | grep -E 'debian-archive-keyring|/debian(-security)?/?[[:space:]]' \
      | sed 's/^deb /deb-src /' >> "$out" || true
  done
  if ! grep -q 'deb-src' "$out"; then
    echo "web: error: found no Debian entry in /etc/apt to take the sources from" >&2
    exit 1
  fi
  echo "web: updating the source lists under $APT_DIR"
  apt-get -q "${APT_OPTS[@]}" update >"$APT_DIR/update.log" 2>&1 || { cat "$APT_DIR/update.log" >&2; exit 1; }
  apt_sources_ready=1
}

# The source version of binary package $1, as the desktop build has it installed.
desktop_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true
}

# Unpacks source package $1 at version $2 under $CACHE/src into SRC, with the version used in
# VER (without the epoch, which has no place in a path). When the archive does not serve
# that exact version, the newest served Debian revision of the same upstream
# release takes its place if it is newer (a security update), and the script says so; an
# older one is never used.
# unpacked_source PKG WANT: sets SRC and VER when the source is unpacked in the cache already.
unpacked_source() {
  local pkg=$1 want=$2 dir=$CACHE/src/$1-${2#*:}
  local note=$CACHE/src/.$pkg-${want#*:}.substitute
  if [ -f "$note" ]; then
    dir=$CACHE/src/$pkg-$(cat "$note")
    echo "web: note: the archive lacks $pkg $want, the desktop's version; using $(cat "$note") (a newer Debian revision)" >&2
  fi
  [ -f "$dir/.unpacked" ] || return 1
  SRC=$dir; VER=$(cat "$dir/.version")
}

fetch_source() {
  local pkg=$1 want=$2 dir=""
  [ -n "$want" ] || { echo "web: error: the desktop package behind $pkg is not installed" >&2; exit 1; }
  unpacked_source "$pkg" "$want" && return 0
  # The apt lists and the unpacked sources are shared: one run at a time fetches.
  lock sources
  if unpacked_source "$pkg" "$want"; then unlock; return 0; fi
  local note=$CACHE/src/.$pkg-${want#*:}.substitute
  prepare_apt
  local versions candidates=() use="" v
  versions=$(apt-cache "${APT_OPTS[@]}" showsrc "$pkg" 2>/dev/null | sed -n 's/^Version: //p' | sort -u)
  grep -qxF "$want" <<<"$versions" && candidates+=("$want")
  # Newer revisions of the same upstream release, newest first.
  for v in $(for v in $versions; do
               [ "${v%-*}" = "${want%-*}" ] && dpkg --compare-versions "$v" gt "$want" && echo "$v"
             done | sort -r -V); do
    candidates+=("$v")
  done
  local work
  TEMP_DIR=$(mktemp -d "$CACHE/src/.fetch-$pkg.XXXXXX")
  work=$TEMP_DIR
  for v in "${candidates[@]}"; do
    rm -rf "${work:?}"/* && mkdir -p "$work"
    if (cd "$work" && apt-get -q "${APT_OPTS[@]}" source --download-only "$pkg=$v" >fetch.log 2>&1); then
      use=$v
      break
    fi
    echo "web: note: $pkg $v is listed but the archive does not serve it" >&2
  done
  if [ -z "$use" ]; then
    echo "web: error: the archive serves no source of $pkg $want (nor a newer revision of it); it lists: $(echo $versions)" >&2
    exit 1
  fi
  if [ "$use" != "$want" ]; then
    echo "web: note: the archive lacks $pkg $want, the desktop's version; using $use, a newer Debian revision of the same release" >&2
  fi
  (cd "$work" && dpkg-source -x ./*.dsc unpacked >unpack.log 2>&1) || { cat "$work/unpack.log" >&2; exit 1; }
  dir=$CACHE/src/$pkg-${use#*:}
  echo "${use#*:}" > "$work/unpacked/.version"
  touch "$work/unpacked/.unpacked"
  rm -rf "$dir" && mv "$work/unpacked" "$dir" && rm -rf "$work"
  TEMP_DIR=""
  [ "$use" = "$want" ] || echo "${use#*:}" > "$note"
  echo "web: $pkg: Debian source $use"
  SRC=$dir; VER=${use#*:}
  unlock
}

# ---- Building one library ------------------------------------------------------------------
EMFLAGS="-O2"
PREFIXES=()   # every library's install folder, for the ones built after it
find_roots() { local IFS=';'; echo "${PREFIXES[*]}"; }

# build_lib NAME VERSION STEPS [args...]: builds a library once into its cached install folder
# $CACHE/NAME-VERSION-em<emscripten version>. STEPS runs in a private build folder with that
# folder (the prefix the library's files name), a staging root and the args: it installs under
# STAGING/PREFIX. Its output goes to the build's log; a failure stops the script. The staged
# folder, complete with its .built mark and log, is then renamed to the prefix.
build_lib() {
  local name=$1 version=$2 steps=$3; shift 3
  local prefix=$CACHE/$name-$version-em$EMVER
  PREFIXES+=("$prefix")
  if [ -f "$prefix/.built" ]; then echo "web: $name $version (cached)"; reached_last_library "$name"; return 0; fi
  lock "$name-$version-em$EMVER"
  if [ -f "$prefix/.built" ]; then
    echo "web: $name $version (built by another run)"
    unlock
    reached_last_library "$name"
    return 0
  fi
  echo "web: building $name $version"
  # Holding the lock, what is left of an earlier run that stopped half-way goes.
  rm -rf "$prefix" "$CACHE/build/$name-$version" "$CACHE/build/tmp.$name-$version."*
  TEMP_DIR=$(mktemp -d "$CACHE/build/tmp.$name-$version.XXXXXX")
  local build=$TEMP_DIR/build stage=$TEMP_DIR/stage log=$TEMP_DIR/build.log
  mkdir -p "$build" "$stage$prefix/include" "$stage$prefix/lib"
  local start=$SECONDS
  if ! (cd "$build" && "$steps" "$prefix" "$stage" "$@") >"$log" 2>&1; then
    tail -40 "$log" >&2
    mv "$log" "$CACHE/build/$name-$version.log"
    echo "web: error: building $name failed; the whole log is $CACHE/build/$name-$version.log" >&2
    exit 1
  fi
  mv "$log" "$stage$prefix/.build.log"
  echo "$version" > "$stage$prefix/.built"
  mv -T "$stage$prefix" "$prefix"
  rm -rf "$TEMP_DIR"
  TEMP_DIR=""
  unlock
  echo "web: $name built in $((SECONDS - start)) s"
  reached_last_library "$name"
}

# With --deps-only LIBRARY the script ends once that library is in the cache.
reached_last_library() {
  if [ "$1" = "$LAST_LIBRARY" ]; then exit 0; fi
}

# The build steps of each kind of library: PREFIX STAGING SOURCE [more].
cmake_steps() {
  local prefix=$1 stage=$2 src=$3; shift 3
  emcmake cmake -S "$src" -B . -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_C_FLAGS="$EMFLAGS" -DCMAKE_CXX_FLAGS="$EMFLAGS" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_FIND_ROOT_PATH="$(find_roots)" -DCMAKE_PREFIX_PATH=/ "$@" &&
    cmake --build . -j"$JOBS" && DESTDIR=$stage cmake --install .
}

# zlib with its own configure: Debian's source has no win32/ folder, which its CMake file wants.
zlib_steps() {
  cp -a "$3/." . && CFLAGS="$EMFLAGS" emconfigure ./configure --static --prefix="$1" &&
    emmake make -j"$JOBS" libz.a && emmake make install DESTDIR="$2"
}

# HarfBuzz's single-file build, with FreeType (its install folder: the fourth argument).
harfbuzz_steps() {
  local out=$2$1
  mkdir -p "$out/include/harfbuzz" &&
    em++ $EMFLAGS -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_NO_MT \
      -I"$4/include/freetype2" -c "$3/src/harfbuzz.cc" -o harfbuzz.o &&
    emar rcs "$out/lib/libharfbuzz.a" harfbuzz.o && cp "$3"/src/hb.h "$3"/src/hb-*.h "$out/include/harfbuzz/"
}

# SQLite: the amalgamation is made from Debian's tree on this machine (tclsh), then compiled
# for the browser without threads and without loadable extensions.
sqlite_steps() {
  local out=$2$1
  "$3/configure" --disable-tcl && make sqlite3.c &&
    emcc $EMFLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o &&
    emar rcs "$out/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$out/include/"
}

# cmake_lib NAME VERSION SOURCE [cmake options...]
cmake_lib() {
  local name=$1 version=$2 src=$3; shift 3
  build_lib "$name" "$version" cmake_steps "$src" "$@"
}

build_deps() {
  local v src
  SRC= VER=

  fetch_source zlib "$(desktop_version zlib1g)"; v=$VER; src=$SRC
  build_lib zlib "$v" zlib_steps "$src"
  local zprefix=${PREFIXES[-1]}
  local zlib_opts=(-DZLIB_INCLUDE_DIR="$zprefix/include" -DZLIB_LIBRARY="$zprefix/lib/libz.a")

  fetch_source libpng1.6 "$(desktop_version libpng16-16)"; v=$VER; src=$SRC
  cmake_lib libpng "$v" "$src" "${zlib_opts[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF
  local png_prefix=${PREFIXES[-1]}
  local png_opts=(-DPNG_PNG_INCLUDE_DIR="$png_prefix/include" -DPNG_LIBRARY="$png_prefix/lib/libpng16.a")

  fetch_source freetype "$(desktop_version libfreetype6)"; v=$VER; src=$SRC
  cmake_lib freetype "$v" "$src" "${zlib_opts[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  local ft_prefix=${PREFIXES[-1]}

  # HarfBuzz shapes SDL_ttf's texts on the desktop (kerning included): the same here. Its
  # single-file build, with FreeType.
  fetch_source harfbuzz "$(desktop_version libharfbuzz0b)"; v=$VER; src=$SRC
  build_lib harfbuzz "$v" harfbuzz_steps "$src" "$ft_prefix"
  local hprefix=${PREFIXES[-1]}
  local hb_opts=(-Dharfbuzz_LIBRARY="$hprefix/lib/libharfbuzz.a" -Dharfbuzz_INCLUDE_PATH="$hprefix/include/harfbuzz")

  fetch_source libsdl2 "$(desktop_version libsdl2-2.0-0)"; v=$VER; src=$SRC
  cmake_lib sdl2 "$v" "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  local sdl_opts=(-DSDL2_DIR="${PREFIXES[-1]}/lib/cmake/SDL2")

  fetch_source libsdl2-ttf "$(desktop_version libsdl2-ttf-2.0-0)"; v=$VER; src=$SRC
  TTF_MODULES=$src/cmake  # its Findharfbuzz.cmake, which its installed package file asks for
  cmake_lib sdl2-ttf "$v" "$src" "${sdl_opts[@]}" "${zlib_opts[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=ON "${hb_opts[@]}" -DFREETYPE_INCLUDE_DIRS="$ft_prefix/include/freetype2" \
    -DFREETYPE_LIBRARY="$ft_prefix/lib/libfreetype.a"

  fetch_source libsdl2-image "$(desktop_version libsdl2-image-2.0-0)"; v=$VER; src=$SRC
  cmake_lib sdl2-image "$v" "$src" "${sdl_opts[@]}" "${zlib_opts[@]}" "${png_opts[@]}" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

  # The game's sounds are made in code and handed over as raw samples: no codec is needed.
  fetch_source libsdl2-mixer "$(desktop_version libsdl2-mixer-2.0-0)"; v=$VER; src=$SRC
  cmake_lib sdl2-mixer "$v" "$src" "${sdl_opts[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OGG=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON

  fetch_source box2d "$(desktop_version libbox2d-dev)"; v=$VER; src=$SRC
  cmake_lib box2d "$v" "$src" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

  fetch_source sqlite3 "$(desktop_version libsqlite3-0)"; v=$VER; src=$SRC
  build_lib sqlite3 "$v" sqlite_steps "$src"
}

build_deps
[ $DEPS_ONLY = 1 ] && exit 0

# ---- The game -------------------------------------------------------------------------------
OUT=$ROOT/build/web
BUILD=$ROOT/build/web-cmake
mkdir -p "$OUT/fonts"
# Two runs in one checkout take turns over its build folders.
exec {GAME_LOCK_FD}>"$ROOT/build/web.lock"
flock -n "$GAME_LOCK_FD" || { echo "web: waiting for another run that builds the game in $ROOT/build"; flock "$GAME_LOCK_FD"; }
# put FROM TO: copies a file of the page unless it is there already, unchanged (which keeps its
# precompressed copies).
put() { cmp -s "$1" "$2" || cp -L "$1" "$2"; }
# The two fonts the desktop finds on the system, with their Debian licence texts beside them.
put /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$OUT/fonts/DejaVuSans-Bold.ttf"
put /usr/share/doc/fonts-dejavu-core/copyright "$OUT/fonts/DejaVuSans-Bold.LICENSE.txt"
put /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf "$OUT/fonts/ipag.ttf"
put /usr/share/doc/fonts-ipafont-gothic/copyright "$OUT/fonts/ipag.LICENSE.txt"

dir_of() { local p; for p in "${PREFIXES[@]}"; do case $p in */$1-[0-9]*) echo "$p"; return;; esac; done; }
echo "web: building the game"
start=$SECONDS
emcmake cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DTANKWAVES_BUILD_TESTS=OFF -DTANKWAVES_BUILD_BENCH=OFF \
  -DCMAKE_FIND_ROOT_PATH="$(find_roots)" -DCMAKE_PREFIX_PATH=/ \
  -DSDL2_DIR="$(dir_of sdl2)/lib/cmake/SDL2" -DSDL2_mixer_DIR="$(dir_of sdl2-mixer)/lib/cmake/SDL2_mixer" \
  -DSDL2_ttf_DIR="$(dir_of sdl2-ttf)/lib/cmake/SDL2_ttf" -DSDL2_image_DIR="$(dir_of sdl2-image)/lib/cmake/SDL2_image" \
  -Dbox2d_DIR="$(dir_of box2d)/lib/cmake/box2d" \
  -DFREETYPE_INCLUDE_DIRS="$(dir_of freetype)/include/freetype2" -DFREETYPE_LIBRARY="$(dir_of freetype)/lib/libfreetype.a" \
  -DPNG_PNG_INCLUDE_DIR="$(dir_of libpng)/include" -DPNG_LIBRARY="$(dir_of libpng)/lib/libpng16.a" \
  -DZLIB_INCLUDE_DIR="$(dir_of zlib)/include" -DZLIB_LIBRARY="$(dir_of zlib)/lib/libz.a" \
  -Dharfbuzz_LIBRARY="$(dir_of harfbuzz)/lib/libharfbuzz.a" -Dharfbuzz_INCLUDE_PATH="$(dir_of harfbuzz)/include/harfbuzz" \
  -DCMAKE_MODULE_PATH="$TTF_MODULES" -DSQLite3_INCLUDE_DIR="$(dir_of sqlite3)/include" -DSQLite3_LIBRARY="$(dir_of sqlite3)/lib/libsqlite3.a" \
  -DTANKWAVES_WEB_FONT_DIR="$OUT/fonts" >"$BUILD.log" 2>&1 \
  || { tail -40 "$BUILD.log" >&2; echo "web: error: configuring the game failed ($BUILD.log)" >&2; exit 1; }
if ! cmake --build "$BUILD" -j"$JOBS" --target tankwaves tankwaves_web_app >>"$BUILD.log" 2>&1; then
  grep -E -A3 "error|Error" "$BUILD.log" | head -60 >&2
  echo "web: error: building the game failed ($BUILD.log)" >&2
  exit 1
fi
for f in tankwaves.html tankwaves.js tankwaves.wasm tankwaves.data; do
  put "$BUILD/$f" "$OUT/$f"
done
cp -R "$BUILD/app/." "$OUT/"  # the installed app's files (web/app.cmake)
echo "web: the game built in $((SECONDS - start)) s; the page is $OUT/tankwaves.html"

# Precompressed copies beside every file of the page (FILE.br with brotli, FILE.gz with gzip),
# for servers that send them as they are (nginx's gzip_static and brotli_static, Caddy's
# precompressed); made again only for a file that changed (web/app_files.mjs).
start=$SECONDS
node "$ROOT/web/app_files.mjs" precompress "$OUT" || { echo "web: error: compressing the page's files failed" >&2; exit 1; }
echo "web: the precompressed files are ready in $((SECONDS - start)) s"
for f in "$OUT"/tankwaves.*[a-z] ; do
  case $f in *.gz|*.br) continue;; esac
  printf 'web:   %-16s %9d bytes, %9d with gzip, %9d with brotli\n' "${f#$OUT/}" \
    "$(stat -c %s "$f")" "$(stat -c %s "$f.gz")" "$(stat -c %s "$f.br")"
done
