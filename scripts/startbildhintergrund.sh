#!/usr/bin/env bash
# Writes data/startbild-hintergrund.ppm anew, the start and info screens'
# background as a screen at scale 1 shows it (after a change of the drawing in
# app/bilder.cpp or of the label's size).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j4 --target fluvan_startbildhintergrund
build/bin/fluvan_startbildhintergrund data/startbild-hintergrund.ppm
