#!/usr/bin/env bash
# Writes the static site of the browser build: web/make-site.sh ROOT BUILD_DIR SITE
#   SITE/index.html, sw.js, manifest.webmanifest, icons/   the page and its offline worker
#   SITE/b/<hash>/   this build's module (.js, .wasm, preloaded .data) and the page's script
# The hash covers every file of the build, so a changed file is a new folder and a new worker cache.
set -euo pipefail
root="$1"
build="$2"
site="$3"
src="$root/web/site"
files=("$build/snacktown.js" "$build/snacktown.wasm" "$build/snacktown.data" "$src/shell.js")
hash=$(cat "${files[@]}" "$src/index.html" "$src/sw.js" "$src/manifest.webmanifest" "$src"/icons/* | sha256sum | cut -c1-16)
rm -rf "$site.new"
mkdir -p "$site.new/b/$hash" "$site.new/icons"
cp "${files[@]}" "$site.new/b/$hash/"
cp "$src"/icons/* "$site.new/icons/"
cp "$src/manifest.webmanifest" "$site.new/"
sed "s/{{BUILD}}/$hash/g" "$src/index.html" > "$site.new/index.html"
list="[\"b/$hash/shell.js\", \"b/$hash/snacktown.js\", \"b/$hash/snacktown.wasm\", \"b/$hash/snacktown.data\", \"manifest.webmanifest\""
for icon in "$src"/icons/*; do list+=", \"icons/$(basename "$icon")\""; done
list+="]"
sed -e "s/{{BUILD}}/$hash/g" -e "s|{{FILES}}|$list|" "$src/sw.js" > "$site.new/sw.js"
rm -rf "$site"
mv "$site.new" "$site"

# What a first visit downloads, and what it costs compressed (gzip -9, as a server would send it).
total=0
total_gz=0
while IFS= read -r -d '' f; do
  size=$(stat -c %s "$f")
  gz=$(gzip -9 -c "$f" | wc -c)
  total=$((total + size))
  total_gz=$((total_gz + gz))
done < <(find "$site" -type f -print0)
printf 'web site: build %s, first visit %.2f MB (%.2f MB compressed; limit 3 MB)\n' "$hash" \
  "$(echo "$total / 1048576" | bc -l)" "$(echo "$total_gz / 1048576" | bc -l)"
echo "$total_gz" > "$site.compressed-bytes.txt"
