#!/bin/sh
# A library's objects need only what the library itself and the libraries
# it links below it define; whatever no project library defines comes from
# the system. A function of a library above, declared by hand and called
# from below, links in a program that links both, so the archives are read
# instead: each needed symbol that a project library defines must be
# defined by the library or by one it links, and no symbol is defined by
# two libraries (a source or the objects of one library built into another).
#   list LIST LIBRARY ARCHIVE   writes "LIBRARY KIND SYMBOL" for the
#                               ARCHIVE's symbols: U needed, D defined,
#                               W defined weakly (inline, templates)
#   check STAMP LINKS LIST...   LINKS holds lines "LIBRARY LINKED..."; stops
#                               at a need or a definition out of place,
#                               else touches STAMP
set -eu
mode=$1 out=$2
shift 2
if [ "$mode" = list ]; then
  library=$1 archive=$2
  mkdir -p "$(dirname "$out")"
  nm -P -g "$archive" | awk -v library="$library" '
    NF < 2 || $1 ~ /\]:$/ { next }
    $2 == "U" { print library, "U", $1; next }
    $2 ~ /^[VWu]$/ { print library, "W", $1; next }
    $2 ~ /^[TDBRCGSi]$/ { print library, "D", $1 }
  ' | sort -u >"$out.tmp"
  mv "$out.tmp" "$out"
  exit 0
fi
links=$1
shift
found=$(awk '
  FILENAME == links { for (i = 2; i <= NF; ++i) below[$1, $i]; next }
  $2 == "U" { needs[$1, $3]; next }
  !(($1, $3) in defines) { defines[$1, $3]; definers[$3] = definers[$3] " " $1 }
  $2 == "D" { if ($3 in strong && strong[$3] != $1) print "error: " $3 " is defined in both " strong[$3] " and " $1; strong[$3] = $1 }
  END {
    for (key in needs) {
      split(key, part, SUBSEP); library = part[1]; symbol = part[2]
      if ((library, symbol) in defines || !(symbol in definers)) continue
      n = split(definers[symbol], list, " "); good = 0
      for (i = 1; i <= n; ++i) if ((library, list[i]) in below) good = 1
      if (!good)
        print "error: " library " needs " symbol ", defined in" definers[symbol] ", which " library " does not link below it"
    }
  }' links="$links" "$links" "$@" | sort)
if [ -n "$found" ]; then
  printf '%s\n' "$found" | c++filt >&2
  exit 1
fi
touch "$out"
