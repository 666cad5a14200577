#!/usr/bin/env bash
# Renders the icon and the logo from their SVG drawings into the PNG and ICO files the build embeds: 1x and 2x
# for sharp pictures at every screen scale, the multi-size ICO of the Windows executable, and the icon theme
# sizes of the Linux package. A developer's tool: the rendered files are committed, so building needs neither
# of the tools it uses.
set -euo pipefail
cd "$(dirname "$0")/../ui/resources"
command -v rsvg-convert >/dev/null && command -v convert >/dev/null ||
    { echo "needs rsvg-convert (librsvg2-bin) and convert (imagemagick)" >&2; exit 1; }
rsvg-convert -w 93 -h 47 logo.svg -o logo.png
rsvg-convert -w 186 -h 94 logo.svg -o logo@2x.png
rsvg-convert -w 32 -h 32 icon.svg -o icon.png
rsvg-convert -w 64 -h 64 icon.svg -o icon@2x.png
rsvg-convert -w 256 -h 256 icon.svg -o icon-256.png
sizes=(16 24 32 48 64 256)
for s in "${sizes[@]}"; do rsvg-convert -w "$s" -h "$s" icon.svg -o "/tmp/velmora-icon-$s.png"; done
convert $(for s in "${sizes[@]}"; do echo "/tmp/velmora-icon-$s.png"; done) icon.ico
rm -f /tmp/velmora-icon-*.png
# Velmora Station's own icon, the same way.
rsvg-convert -w 32 -h 32 station.svg -o station.png
rsvg-convert -w 64 -h 64 station.svg -o station@2x.png
for s in "${sizes[@]}"; do rsvg-convert -w "$s" -h "$s" station.svg -o "/tmp/velmora-station-$s.png"; done
convert $(for s in "${sizes[@]}"; do echo "/tmp/velmora-station-$s.png"; done) station.ico
rm -f /tmp/velmora-station-*.png
# The Linux desktop's icon theme picks the size nearest to what it shows; the SVG itself is installed as the
# scalable one.
for s in 16 24 32 48 64 128 256; do
    mkdir -p "../../packaging/linux/icons/hicolor/${s}x${s}/apps"
    rsvg-convert -w "$s" -h "$s" icon.svg -o "../../packaging/linux/icons/hicolor/${s}x${s}/apps/velmora.png"
    rsvg-convert -w "$s" -h "$s" station.svg -o "../../packaging/linux/icons/hicolor/${s}x${s}/apps/velmora-station.png"
done
