#!/usr/bin/env bash
# Writes the files the browser module preloads: web/make-data.sh ROOT OUT
#   OUT/content/   the game's content, with the WAV sounds as OGG Vorbis (SDL_mixer plays them through
#                  stb_vorbis; the content loader takes either)
#   OUT/usr/share/fonts/truetype/dejavu/   the two DejaVu fonts at their Debian paths (the text code is
#                  the desktop's), cut to the characters the game can show: every character of the
#                  content's texts and printable ASCII (numbers, formatted amounts, names)
# OUT/stamp changes only when a file did, so the module is linked again only then.
set -euo pipefail
root="$1"
out="$2"
tmp="$out.new"
rm -rf "$tmp"
mkdir -p "$tmp"
cp -r "$root/content" "$tmp/content"
for wav in "$tmp"/content/sounds/*.wav; do
  [[ -e "$wav" ]] || continue
  # Quality 2 (about 96 kbit/s stereo): the effects are short and the theme plays under the game.
  oggenc -Q -q 2 -o "${wav%.wav}.ogg" "$wav"
  rm "$wav"
done

fonts="$tmp/usr/share/fonts/truetype/dejavu"
mkdir -p "$fonts"
chars="$tmp/chars.txt"
{
  printf '%s' ' !"#$%&'"'"'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~'
  # Every character in the content's text (labels, names, captions), whatever the script.
  find "$root/content" -name '*.json' -print0 | xargs -0 cat
  # Symbols the code writes: infinity, the multiplication sign, ellipsis, the dish panel's star.
  printf '\u221E\u00D7\u2026\u2212\u00B7\u2605'
} > "$chars"
for f in DejaVuSans-Bold.ttf DejaVuSans.ttf; do
  pyftsubset "/usr/share/fonts/truetype/dejavu/$f" --text-file="$chars" --output-file="$fonts/$f" \
    --layout-features='kern,liga' --no-hinting --desubroutinize --name-IDs='*' --notdef-outline
done
rm "$chars"

new_sum=$(cd "$tmp" && find . -type f ! -name stamp -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16)
old_sum=$(cat "$out/stamp" 2>/dev/null || true)
if [[ "$new_sum" != "$old_sum" ]]; then
  echo "$new_sum" > "$tmp/stamp"
  rm -rf "$out"
  mv "$tmp" "$out"
else
  rm -rf "$tmp"
fi
