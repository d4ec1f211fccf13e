#!/usr/bin/env bash
# Installs what building, playing and testing Sorayu need on Debian 12, and only
# what is missing. Safe to run again. With --fuzz, also what the fuzz preset builds
# with (tools/fuzz.sh): clang and its libFuzzer and sanitizer runtimes.
set -euo pipefail

fuzz=false
case "${1:-}" in
  "") ;;
  --fuzz) fuzz=true ;;
  *) echo "usage: tools/setup.sh [--fuzz]" >&2; exit 2 ;;
esac

packages=(
  # build
  g++ cmake ninja-build pkg-config dpkg-dev file
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libfontconfig-dev
  # the sounds are played through Qt Multimedia
  qt6-multimedia-dev
  libgtest-dev libbenchmark-dev
  # the simulator's JSON reports, written and read back by a merge
  nlohmann-json3-dev
  # the faces the design names, and their substitutes
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk fonts-noto-cjk-extra
  fonts-motoya-l-maruberi
  # real-window tests, screenshots, measurements; dbus-run-session gives them the
  # session bus a desktop has
  xvfb xauth xdotool x11-utils imagemagick time python3 procps dbus-daemon
  # the program as a native Wayland client; a compositor (headless, or a window of
  # Xvfb that xdotool types into) and the accessibility bus to test it there
  qt6-wayland weston python3-pyatspi at-spi2-core
  # the picture generator (tools/gen-assets) renders its SVG with rsvg-convert
  librsvg2-bin
  # the simulator's study in shards (sim/scale-out.sh) and its test; a one-node
  # Slurm cluster for the Slurm study's tests, in namespaces of its own (iproute2
  # brings up its network)
  parallel slurmctld slurmd slurm-client munge iproute2
  # a private sound server with a null sink, recorded by the sound test; sox to
  # measure the generated sounds
  pulseaudio pulseaudio-utils sox
  # desktop integration checks; the package's checks (lintian, and hardening-check
  # from devscripts); a clean root for tools/check-deb.sh
  desktop-file-utils appstream lintian devscripts debootstrap
)

if $fuzz; then
  packages+=(clang libfuzzer-14-dev libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
echo "setup: installing ${missing[*]}" >&2
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
