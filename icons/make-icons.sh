#!/usr/bin/env bash
# Renders the application icons from icon-source.svg (needs librsvg2-bin, icnsutils, icoutils,
# imagemagick). The results are committed; run this again only when the mark changes.
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert -w 32 -h 32 icon-source.svg -o 32x32.png
rsvg-convert -w 128 -h 128 icon-source.svg -o 128x128.png
rsvg-convert -w 256 -h 256 icon-source.svg -o 128x128@2x.png
rsvg-convert -w 16 -h 16 icon-source.svg -o /tmp/ruvo-16.png
rsvg-convert -w 48 -h 48 icon-source.svg -o /tmp/ruvo-48.png
icotool -c -o icon.ico /tmp/ruvo-16.png 32x32.png /tmp/ruvo-48.png 128x128@2x.png
png2icns icon.icns 128x128.png 128x128@2x.png >/dev/null
# The window icon the shell compiles in: raw RGBA, 32 x 32, rows top to bottom.
convert 32x32.png -depth 8 rgba:32x32.rgba
