#!/bin/sh
# Times writing 1,000 slides (title, 20 x 10 native table, clustered-column
# chart of 5 series x 10 categories with its embedded workbook) with our
# presentation writer and with the npm package pptxgenjs, in the same run;
# prints both times and the ratio and exits 1 when ours takes more than a
# third of pptxgenjs's time. pptxgenjs is installed with npm into
# BUILD/pptxgenjs-bench for this benchmark only.
# Usage: bench/office/compare_with_pptxgenjs.sh --build BUILD [--slides N]
set -e
build=build
slides=1000
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --slides) slides=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
modules=$(cd "$build" && pwd)/pptxgenjs-bench
if [ ! -d "$modules/node_modules/pptxgenjs" ]; then
  mkdir -p "$modules"
  npm install --prefix "$modules" --no-audit --no-fund pptxgenjs > /dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ours=$("$build/bin/tabulo_pptx_bench" "$work/ours.pptx" "$slides")
theirs=$(node "$here/pptxgenjs_slides.js" "$modules" "$work/pptxgenjs.pptx" "$slides")
echo "tabulo: ${ours} s ($(du -k "$work/ours.pptx" | cut -f1) KB), pptxgenjs: ${theirs} s ($(du -k "$work/pptxgenjs.pptx" | cut -f1) KB)"
awk -v ours="$ours" -v theirs="$theirs" 'BEGIN { ratio = ours / theirs; printf "ratio %.3f (target at most 0.333)\n", ratio; exit ratio > 1 / 3 }'
