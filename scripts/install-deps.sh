#!/usr/bin/env bash
# Installs the Debian packages the project needs; does nothing when all are present.
set -euo pipefail
packages=(
  cmake g++ make ninja-build pkg-config
  qt6-base-dev libgl-dev libxcb1-dev
  libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  # a client file opened by a double click or xdg-open: the desktop tools, and "mimetype",
  # with which xdg-mime finds the file type on a bare window manager
  xdg-utils shared-mime-info desktop-file-utils libfile-mimeinfo-perl
  poppler-utils
  # the outside reader the page tests compare the preview's pages with
  libreoffice-writer-nogui
  clang libclang-rt-14-dev
  xvfb xauth
  # the end-to-end journeys: window manager, X input, window queries and dumps, the driver
  openbox xdotool x11-utils x11-apps python3
  # the calculation benchmark's instruction count (callgrind)
  valgrind
  # the Form 1 benchmark's peer: a running LibreOffice, driven through its UNO bridge
  python3-uno
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
