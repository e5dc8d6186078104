#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/ensure-packages.sh [extra packages...]
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libfmt-dev libgtest-dev libgmock-dev
          libbenchmark-dev libzip-dev zip
          qt6-base-dev qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev
          qt6-speech-flite-plugin fonts-liberation2 xvfb xauth libxtst6 lld "$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
