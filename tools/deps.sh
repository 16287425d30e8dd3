#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need; does nothing when they are all there.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config clang libsdl2-dev libsdl2-mixer-dev libfreetype-dev libpng-dev
          nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-ipafont-gothic xvfb xauth)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "${missing[@]}"
