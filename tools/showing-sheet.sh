#!/bin/bash
# The contact sheet of the showings (演出鑑賞): the window at a telling moment of
# each, at half size, named as the menu names it. Writes docs/showings.png. Builds
# nothing; needs ImageMagick (montage, convert) and a Japanese font for the names.
#
#   tools/showing-sheet.sh [build-dir (build/release)] [out-file]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
out=${2:-$here/../docs/showings.png}
shots=$build/bin/sorayu-showing-shots
[ -x "$shots" ] || { echo "showing-sheet: $shots not built" >&2; exit 1; }
command -v montage >/dev/null || { echo "showing-sheet: montage missing (Debian imagemagick)" >&2; exit 1; }
font=$(fc-match -f '%{file}' ':lang=ja:style=Regular')
[ -n "$font" ] || { echo "showing-sheet: no Japanese font (Debian fonts-noto-cjk)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$shots" "$work"
args=()
while IFS=$'\t' read -r file name; do
    args+=(-label "$name" "$work/$file")
done <"$work/names.txt"
montage -font "$font" -pointsize 18 "${args[@]}" -tile 4x -geometry 355x333+6+6 \
    -background '#f0f0f0' "$work/sheet.png"
# Photographic scenes: 256 colours keep the sheet readable at a fraction of the size.
convert "$work/sheet.png" -strip +dither -colors 256 -define png:compression-level=9 "$out"
echo "$(basename "$out"): $(identify -format '%wx%h' "$out"), $(($(stat -c %s "$out") / 1024)) KiB"
