#!/bin/sh
# Regenerates docs/properties.md from the settings reference of the built
# command (build/bin/tabulo, or the one given).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
exec /usr/bin/python3 "$root/tests/cli/properties_doc.py" --tabulo "${1:-$root/build/bin/tabulo}" \
  --doc "$root/docs/properties.md" --write
