#!/usr/bin/env bash
# Checks the checker: art-check.sh must pass a good sprite folder and fail each broken fixture below
# with a message naming the file and the field. Run after changing tools/svgsheet or art-check.sh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export SVGSHEET="${SVGSHEET:-$("$root/scripts/art-tool.sh")}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

good='<svg xmlns="http://www.w3.org/2000/svg" width="10px" height="10px" viewBox="0 0 10 10" data-pivot="0.5 0.05"><rect width="5" height="5" fill="#f00"/></svg>'
failures=0

# expect <name> <pass|fail> <message fragment> : runs the check on $work/<name>
expect() {
  local name="$1" want="$2" fragment="$3" out rc=0
  out="$("$root/scripts/art-check.sh" "$work/$name" 2>&1)" || rc=$?
  if [[ "$want" == pass && $rc -ne 0 ]] || [[ "$want" == fail && $rc -eq 0 ]] ||
     [[ -n "$fragment" && "$out" != *"$fragment"* ]]; then
    echo "art-selftest: $name: expected $want with \"$fragment\", got rc=$rc:"; echo "$out" | sed 's/^/  /'
    failures=$((failures + 1))
  fi
}

# case <name> <file> <svg text> : a folder holding one sprite
case_svg() { mkdir -p "$work/$1/$(dirname "$2")"; printf '%s' "$3" > "$work/$1/$2"; }

case_svg good ui/ok_sprite.svg "$good"
expect good pass "1 sprites loaded, 0 problems"

case_svg text ui/label.svg '<svg xmlns="http://www.w3.org/2000/svg" width="10px" height="10px" viewBox="0 0 10 10"><text x="1" y="5">A</text></svg>'
expect text fail "forbidden SVG"
case_svg link ui/linked.svg '<svg xmlns="http://www.w3.org/2000/svg" width="10px" height="10px" viewBox="0 0 10 10"><rect width="5" height="5" fill="url(other.svg#g)"/></svg>'
expect link fail "forbidden SVG"
case_svg clip ui/clipped.svg '<svg xmlns="http://www.w3.org/2000/svg" width="10px" height="10px" viewBox="0 0 10 10"><clipPath id="c"/><rect width="5" height="5" fill="#f00"/></svg>'
expect clip fail "forbidden SVG"
case_svg viewbox ui/sized.svg '<svg xmlns="http://www.w3.org/2000/svg" width="10px" height="10px" viewBox="0 0 20 20"><rect width="5" height="5" fill="#f00"/></svg>'
expect viewbox fail "sized.svg: viewBox"
case_svg pivot ui/pivoted.svg '<svg xmlns="http://www.w3.org/2000/svg" width="10px" height="10px" viewBox="0 0 10 10" data-pivot="0.5"><rect width="5" height="5" fill="#f00"/></svg>'
expect pivot fail "pivoted.svg: data-pivot"
case_svg empty ui/blank.svg '<svg xmlns="http://www.w3.org/2000/svg" width="10px" height="10px" viewBox="0 0 10 10"><g/></svg>'
expect empty fail "blank.svg: content"
case_svg name ui/BadName.svg "$good"
expect name fail "BadName.svg: file name"
case_svg twice ui/same.svg "$good"
case_svg twice fx/same.svg "$good"
expect twice fail "not used elsewhere"

case_svg skin characters/char_a_head_front.svg "$good"
printf '%s' '{"front":[{"part":"head","x":0,"y":70}],"back":[{"part":"head","x":0,"y":70}],"skins":["a"]}' \
  > "$work/skin/characters/assembly.json"
expect skin fail "expected sprite char_a_head_back.svg"
case_svg assembly characters/char_a_head_front.svg "$good"
printf '%s' '{"front":[{"part":"head","x":0,"y":"70"}],"back":[],"skins":["a"]}' > "$work/assembly/characters/assembly.json"
expect assembly fail "front[0].y"

if [[ $failures -ne 0 ]]; then
  echo "art-selftest: $failures case(s) failed"
  exit 1
fi
echo "art-selftest: all cases behave"
