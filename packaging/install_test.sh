#!/usr/bin/env bash
# The game as a player installs it, checked from the outside.
#   install_test.sh prefix SOURCE BUILD VERSION ID   cmake --install into a temporary prefix, start it there
#   install_test.sh deb SOURCE BUILD VERSION ID      cpack the .deb, check its fields and files, start it
# Either way the installed program is started from elsewhere, with nothing telling it where its files
# are, and with a data folder of its own, so it must find its content beside itself and keep its save
# in the XDG data folder.
set -uo pipefail
mode=$1 source=$2 build=$3 version=$4 id=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The files every installed tree holds, under its prefix $1.
check_tree() {
  local p=$1
  for f in bin/sizzle bin/sizzle-save; do [ -x "$p/$f" ] || fail "$f is not installed as a program"; done
  for f in levels.json rooms.json MultiLanguageData.tsv ServerBaseData.json; do
    [ -s "$p/share/sizzle-street/content/$f" ] || fail "content/$f is missing"
  done
  # Byte for byte the checkout's content, no file left out or added: a recorded session checks a hash
  # of the whole folder.
  diff -r "$source/content" "$p/share/sizzle-street/content" > "$tmp/content.diff" ||
    fail "installed content differs from the checkout's: $(head -3 "$tmp/content.diff")"
  ls "$p/share/sizzle-street/sounds/"*.wav > /dev/null 2>&1 || fail "no sounds installed"
  [ -e "$p/share/sizzle-street/sounds/.stamp" ] && fail "the build's stamp file is installed"
  [ -f "$p/share/applications/$id.desktop" ] || fail "desktop entry missing"
  for n in 16 24 32 48 64 128 256 512; do
    local icon="$p/share/icons/hicolor/${n}x${n}/apps/$id.png"
    if [ ! -s "$icon" ]; then fail "icon ${n}x${n} missing"; continue; fi
    # PNG signature, then IHDR: width and height (big-endian), bit depth 8, colour type 6 (RGBA).
    local head; head=$(od -An -tu1 -N26 "$icon" | tr -s ' \n' ' ')
    local want=" 137 80 78 71 13 10 26 10 0 0 0 13 73 72 68 82 0 0 $((n >> 8)) $((n & 255)) 0 0 $((n >> 8)) $((n & 255)) 8 6 "
    [ "$head" = "$want" ] || fail "icon ${n}x${n} is not an ${n}x${n} RGBA PNG:$head"
  done
  local meta="$p/share/metainfo/$id.metainfo.xml"
  if [ ! -f "$meta" ]; then
    fail "metainfo missing"
  else
    grep -q "<release version=\"$version\"" "$meta" || fail "metainfo does not carry version $version"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || fail "metainfo does not launch $id.desktop"
    if command -v appstreamcli > /dev/null; then
      appstreamcli validate --no-net "$meta" > "$tmp/validate.txt" 2>&1 || fail "appstreamcli rejects the metainfo: $(cat "$tmp/validate.txt")"
    else
      echo "note: appstreamcli not installed, metainfo not validated"
    fi
  fi
  if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$p/share/applications/$id.desktop" || fail "desktop-file-validate rejects the desktop entry"
  fi
}

# Starts the program of prefix $1 from another folder and checks that it plays and saves.
check_runs() {
  local p=$1 home="$tmp/home-$RANDOM"
  mkdir -p "$home" "$tmp/elsewhere"
  local got; got=$(cd "$tmp/elsewhere" && "$p/bin/sizzle" --version 2>&1)
  [ "$got" = "Sizzle Street $version" ] || fail "--version printed '$got', not 'Sizzle Street $version'"
  (cd "$tmp/elsewhere" && HOME="$home" XDG_DATA_HOME="$home/data" \
     "$p/bin/sizzle" --headless --at 3 --screenshot "$tmp/shot.png" > "$tmp/run.log" 2>&1)
  local rc=$?
  [ $rc -eq 0 ] || fail "the installed game exited $rc: $(tail -5 "$tmp/run.log")"
  grep -qi "error" "$tmp/run.log" && fail "the installed game logged an error: $(grep -i error "$tmp/run.log" | head -3)"
  [ -s "$tmp/shot.png" ] || fail "the installed game wrote no screenshot"
  # Its own files, not the checkout's or the build's the program was made from.
  grep -q "loaded from $p/share/sizzle-street/content\$" "$tmp/run.log" ||
    fail "the installed game did not load its installed content: $(grep -i 'loaded from' "$tmp/run.log")"
  grep -q "sounds from $p/share/sizzle-street/sounds\$" "$tmp/run.log" ||
    fail "the installed game did not take its installed sounds: $(grep -i 'sound' "$tmp/run.log")"
  [ -s "$home/data/sizzle-street/SaveData.sd" ] || fail "no save in the XDG data folder"
  "$p/bin/sizzle-save" dump "$home/data/sizzle-street/SaveData.sd" > /dev/null 2>&1 || fail "the installed sizzle-save cannot read the save"
  rm -f "$tmp/shot.png"
}

case $mode in
prefix)
  cmake --install "$build" --prefix "$tmp/prefix" > "$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install failed"; exit 1; }
  check_tree "$tmp/prefix"
  check_runs "$tmp/prefix"
  # A prefix moved as a whole still finds its files: nothing of the prefix is built into the program.
  mv "$tmp/prefix" "$tmp/moved"
  check_runs "$tmp/moved"
  # It reads its own copy, not the checkout the build came from: broken there, the start must fail,
  # naming the installed file.
  echo '{ broken' > "$tmp/moved/share/sizzle-street/content/levels.json"
  (cd "$tmp" && HOME="$tmp/home-broken" XDG_DATA_HOME="$tmp/home-broken/data" \
     "$tmp/moved/bin/sizzle" --headless --frames 2 > "$tmp/broken.log" 2>&1)
  rc=$?
  [ $rc -ne 0 ] || fail "the game started on a broken installed levels.json"
  grep -q "$tmp/moved/share/sizzle-street/content/levels.json" "$tmp/broken.log" ||
    fail "the error does not name the installed levels.json: $(head -3 "$tmp/broken.log")"
  ;;
deb)
  (cd "$build" && cpack -G DEB -B "$tmp/out" > "$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; fail "cpack failed"; exit 1; }
  deb=$(ls "$tmp"/out/sizzle-street_"$version"_*.deb 2>/dev/null | head -1)
  [ -n "$deb" ] || { ls -R "$tmp/out"; fail "no sizzle-street_${version}_*.deb"; exit 1; }
  [ "$(dpkg-deb -f "$deb" Package)" = sizzle-street ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
  depends=$(dpkg-deb -f "$deb" Depends)
  dpkg-deb -x "$deb" "$tmp/root"
  # Every library the programs link, by the package that holds it here, and what they open by path or
  # at run time, which no tool sees in the programs: the fonts and FFmpeg (any version of it).
  needs=(fonts-quicksand fonts-noto-color-emoji fonts-noto-core fonts-noto-cjk)
  for bin in "$tmp/root/usr/bin/sizzle" "$tmp/root/usr/bin/sizzle-save"; do
    for lib in $(objdump -p "$bin" | awk '$1 == "NEEDED" { print $2 }'); do
      path=$(ldd "$bin" | awk -v l="$lib" '$1 == l && $2 == "=>" { print $3 }')
      owner=""
      for c in "$path" "$(realpath "$path" 2>/dev/null)" "/usr$path" "${path#/usr}"; do
        owner=$(dpkg -S "$c" 2>/dev/null | head -1) && [ -n "$owner" ] && break
      done
      [ -n "$owner" ] || { fail "no package holds $lib ($path), which ${bin##*/} links"; continue; }
      needs+=("${owner%%:*}")
    done
  done
  for pkg in $(printf '%s\n' "${needs[@]}" | sort -u); do
    [[ "$depends" =~ (^|, )"$pkg"( |,|$) ]] || fail "Depends lacks $pkg: $depends"
  done
  for pkg in libavformat libavcodec libavutil libswscale libswresample; do
    [[ "$depends" =~ (^|, )"$pkg"[0-9]+(,|$) ]] || fail "Depends lacks $pkg: $depends"
  done
  # Every package named must exist here (checked against the machine it was built on).
  for pkg in $(echo "$depends" | tr ',' '\n' | sed 's/(.*//; s/|.*//' | tr -d ' '); do
    dpkg-query -W "$pkg" > /dev/null 2>&1 || fail "Depends names $pkg, which is not installed here"
  done
  check_tree "$tmp/root/usr"
  [ -z "$(find "$tmp/root" -path '*/usr/local*' -print -quit)" ] || fail "the package installs under /usr/local"
  check_runs "$tmp/root/usr"
  ;;
*)
  echo "usage: $0 prefix|deb SOURCE BUILD VERSION ID" >&2
  exit 2
  ;;
esac
[ $failures -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "ok"
