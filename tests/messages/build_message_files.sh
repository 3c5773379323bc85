#!/bin/sh
# Builds real message-table files with the mingw-w64 tools, independently of
# the reader under test:
#   kvMsg0409.dll  PE32+ (x86-64), UTF-16 texts, two blocks
#   kvMsg000a.dll  PE32 (i686), 8-bit texts in code page 437
#   kvMsg0407.dll  PE32+, UTF-16, one block
# usage: build_message_files.sh OUTPUT_FOLDER
set -eu
out=$1
work=$out/work
rm -rf "$work"
mkdir -p "$work"

# file stem, tool prefix, windmc option for the texts (-U UTF-16, -A 8-bit)
build() {
  stem=$1 prefix=$2 texts=$3 mc=$work/$1.mc
  "$prefix-windmc" -a $texts -C 1252 -h "$work" -r "$work" "$mc"
  (cd "$work" && "$prefix-windres" --preprocessor=cpp --preprocessor-arg=-xc \
      --preprocessor-arg=-DRC_INVOKED "$stem.rc" -o "$stem.o")
  "$prefix-ld" --dll -e 0 -o "$out/$stem.dll" "$work/$stem.o"
}

printf '%s\n' 'LanguageNames=(English=0x409:MSG00409)' \
  'MessageId=2018' 'Language=English' 'Library says: %1!s!' '.' \
  'MessageId=2019' 'Language=English' 'Second in the first block' '.' \
  'MessageId=5000' 'Language=English' 'Alone in the second block' '.' > "$work/kvMsg0409.mc"
build kvMsg0409 x86_64-w64-mingw32 -U

# 0xA4 is n with a tilde in code page 437.
printf 'LanguageNames=(Spanish=0xC0A:MSG00C0A)\nMessageId=2018\nLanguage=Spanish\nA\244o: %%1!s!\n.\n' \
  > "$work/kvMsg000a.mc"
build kvMsg000a i686-w64-mingw32 -A

printf '%s\n' 'LanguageNames=(German=0x407:MSG00407)' \
  'MessageId=2019' 'Language=German' 'Nur auf Deutsch' '.' > "$work/kvMsg0407.mc"
build kvMsg0407 x86_64-w64-mingw32 -U
