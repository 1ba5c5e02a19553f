#!/usr/bin/env bash
# Renders the dashboard's shipped media from the text tables beside this script:
#   voice clips   dashboard/public/audio/ruvo-studio/*.mp3   (espeak-ng -> ffmpeg/LAME)
#   explainers    dashboard/public/video/how-ruvo-works-<trade>-16x9.mp4
#   guides        dashboard/public/guides/review-widget/<tab>.{mp4,vtt} and <tab>-poster.png
#   raster icons  dashboard/public/icon-192.png, icon-512.png   (rsvg-convert from dashboard/app/icon.svg)
# Needs the Debian packages espeak-ng, ffmpeg, librsvg2-bin and fonts-dejavu-core.
# The results are committed; run this again only when a table or the mark changes.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
public="$root/dashboard/public"
mark="$root/dashboard/app/icon.svg"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
font_bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

for tool in espeak-ng ffmpeg rsvg-convert; do
  command -v "$tool" >/dev/null || { echo "make-media: $tool is missing (apt-get install espeak-ng ffmpeg librsvg2-bin fonts-dejavu-core)" >&2; exit 1; }
done
[ -r "$font" ] || { echo "make-media: $font is missing (apt-get install fonts-dejavu-core)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Output without encoder tags or timestamps, so a rerun on the same tools gives the same bytes.
quiet=(-nostdin -hide_banner -loglevel error -y)
bitexact=(-fflags +bitexact -flags:v +bitexact -flags:a +bitexact -map_metadata -1)

# ---- voice clips ----
audio="$public/audio/ruvo-studio"
mkdir -p "$audio"
while IFS=$'\t' read -r name voice wpm text; do
  case "$name" in ''|'#'*) continue ;; esac
  espeak-ng -v "$voice" -s "$wpm" -w "$work/$name.wav" -- "$text"
  ffmpeg "${quiet[@]}" -i "$work/$name.wav" -ac 1 -ar 22050 -codec:a libmp3lame -b:a 32k \
    "${bitexact[@]}" -write_xing 0 -id3v2_version 0 "$audio/$name.mp3"
done < "$here/voice-lines.tsv"

# ---- slide videos ----
# slides_video OUT SECONDS_PER_SLIDE TEXT... : a 640x360 H.264 clip, one centred slide per text.
slides_video() {
  local out=$1 step=$2; shift 2
  local n=$# i=0 filter="$work/filter.txt" total
  total=$((n * step))
  : > "$filter"
  printf "drawtext=fontfile=%s:text='Ruvo':fontcolor=0xD6B15A:fontsize=20:x=32:y=24" "$font_bold" >> "$filter"
  for text in "$@"; do
    printf '%s' "$text" | fold -s -w 34 | sed 's/ *$//' > "$work/slide$i.txt"
    printf ",drawtext=fontfile=%s:textfile=%s:fontcolor=0xF3EFE5:fontsize=26:line_spacing=10:x=(w-text_w)/2:y=(h-text_h)/2:enable='gte(t,%d)*lt(t,%d)'" \
      "$font" "$work/slide$i.txt" $((i * step)) $(((i + 1) * step)) >> "$filter"
    i=$((i + 1))
  done
  ffmpeg "${quiet[@]}" -f lavfi -i "color=c=0x0A0F1E:s=640x360:r=10:d=$total" -filter_script:v "$filter" \
    -c:v libx264 -preset veryslow -crf 34 -pix_fmt yuv420p -tune stillimage -movflags +faststart \
    "${bitexact[@]}" "$out"
}

# rows_of TABLE KEY: the text column of every row whose first column is KEY, one per line.
rows_of() { awk -F'\t' -v k="$2" '$1 == k { print $2 }' "$1"; }

video="$public/video"
mkdir -p "$video"
for trade in hvac plumbing cleaning; do
  mapfile -t slides < <(rows_of "$here/explainer-slides.tsv" "$trade")
  slides_video "$video/how-ruvo-works-$trade-16x9.mp4" 4 "${slides[@]}"
done

# ---- install guides: video, captions with the same cues, poster ----
guides="$public/guides/review-widget"
mkdir -p "$guides"
stamp() { printf '00:00:%02d.000' "$1"; }
for tab in wordpress wix squarespace other; do
  mapfile -t cues < <(rows_of "$here/guide-cues.tsv" "$tab")
  slides_video "$guides/$tab.mp4" 4 "${cues[@]}"
  {
    printf 'WEBVTT\n'
    i=0
    for cue in "${cues[@]}"; do
      printf '\n%s --> %s\n%s\n' "$(stamp $((i * 4)))" "$(stamp $(((i + 1) * 4)))" "$cue"
      i=$((i + 1))
    done
  } > "$guides/$tab.vtt"
  ffmpeg "${quiet[@]}" -ss 1 -i "$guides/$tab.mp4" -frames:v 1 -update 1 "${bitexact[@]}" "$guides/$tab-poster.png"
done

# ---- raster icons from the mark ----
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$mark" -o "$public/icon-$size.png"
done

du -ch "$audio" "$video" "$guides" "$public"/icon-*.png | tail -1
