#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that are missing,
# so a second run is quick and needs no network.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config python3
  qtbase5-dev qtdeclarative5-dev qml-module-qtquick2 qml-module-qtquick-window2
  qtquickcontrols2-5-dev qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtquick-layouts
  qml-module-qtquick-dialogs libgl1-mesa-dri
  qml-module-qttest
  xvfb xauth x11-apps xdotool
  fonts-liberation2 fonts-liberation fonts-dseg fonts-dkg-handwriting
  libqt5svg5-dev
  libqt5svg5 qml-module-qttest
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev lld
  libzmq3-dev
  iproute2 util-linux
  libarchive-dev libarchive-tools zlib1g-dev tar chrony tzdata
  python3-numpy python3-scipy
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
