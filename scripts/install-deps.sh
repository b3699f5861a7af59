#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Quiet and quick when all are there.
set -euo pipefail
packages=(
  g++ make cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  fonts-quicksand fonts-noto-color-emoji fonts-noto-core fonts-noto-cjk
  nlohmann-json3-dev libcurl4-openssl-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  mono-mcs mono-runtime
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev
  libpng-dev libjpeg62-turbo-dev
  appstream desktop-file-utils dpkg-dev file
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
