#!/usr/bin/env bash
# Draws app_icon.ico: a Z whose stroke is a lightning bolt, on the windows' navy.
# 256 pixels is left out because ImageMagick stores that size as a PNG, which this build of wxWidgets cannot read.
set -euo pipefail
cd "$(dirname "$0")"

convert -size 1024x1024 xc:none \
    -fill '#3b82f6' -draw 'roundrectangle 0,0 1023,1023 208,208' \
    -fill '#01143B' -draw 'roundrectangle 40,40 983,983 172,172' \
    -fill white -draw 'polygon 256,192 660,192 532,320 216,320' -draw 'polygon 492,704 808,704 768,832 364,832' \
    -fill '#22c55e' -draw 'polygon 690,192 880,150 596,448 780,448 334,832 144,874 428,576 244,576' \
    -define icon:auto-resize=128,64,48,40,32,24,20,16 app_icon.ico
