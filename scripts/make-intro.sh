#!/usr/bin/env bash
# Makes the intro clip assets/title.avi: draws its frames, encodes them as VP8 and
# wraps them in an AVI file with GStreamer, 12.2 seconds long. Needs the build tools
# and gstreamer1.0-tools with gstreamer1.0-plugins-good (see scripts/packages.txt).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TESSARO_BUILD_DIR:-$root/build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target make_intro_frames

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/png"
read -r fps width height < <(QT_QPA_PLATFORM=offscreen "$build/scripts/make_intro_frames" "$work/png")

# Constant quality, a key frame every five seconds.
gst-launch-1.0 -q \
  multifilesrc location="$work/png/frame_%04d.png" index=0 caps="image/png,framerate=$fps/1" \
  ! pngdec ! videoconvert ! "video/x-raw,format=I420,width=$width,height=$height" \
  ! vp8enc end-usage=cq cq-level=16 target-bitrate=2000000 keyframe-max-dist=$((fps * 5)) deadline=0 cpu-used=0 \
  ! avimux ! filesink location="$root/assets/title.avi"
