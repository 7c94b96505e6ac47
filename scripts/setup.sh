#!/usr/bin/env bash
# Installs every Debian package that building, testing, benchmarking and running
# Snapwright needs. Idempotent and non-interactive: only missing packages are fetched.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkgconf ccache make
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins
  libpugixml-dev libcurl4-openssl-dev libssl-dev openssl ca-certificates
  libgif-dev libpng-dev libtiff-dev libjpeg-dev zlib1g-dev
  libx11-dev libxext-dev libxfixes-dev libxi-dev libxtst-dev libxrandr-dev libx11-xcb-dev
  libcanberra-dev libasound2-dev libxkbcommon-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils x11-xserver-utils trayer openbox
  poppler-utils scrot maim pngcheck file libtiff-tools desktop-file-utils dbus-daemon
  fonts-liberation2
  # the program at run time
  xdg-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
