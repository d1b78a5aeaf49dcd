#!/bin/sh
# A library sees the headers of the libraries it links through their
# include trees. An include the compiler finds another way gets past that
# rule: a path with "..", an absolute path, or a quoted path found beside
# the including file (the compiler looks there first, in the source tree,
# where every folder is near). Each stops the build.
#   STAMP FILE...   checks each FILE's includes, then touches STAMP
set -eu
stamp=$1
shift
status=0
for file in "$@"; do
  dir=$(dirname "$file")
  found=$(awk -v dir="$dir" '
    match($0, /^[ \t]*#[ \t]*include[ \t]*["<][^">]+[">]/) {
      text = substr($0, RSTART, RLENGTH)
      quote = substr(text, length(text), 1)
      sub(/^[^"<]*["<]/, "", text); sub(/[">]$/, "", text)
      beside = quote == "\"" && (system("test -e \"" dir "/" text "\"") == 0)
      if (text ~ /^\// || text ~ /(^|\/)\.\.(\/|$)/ || beside)
        print FILENAME ":" FNR ": error: #include " (quote == "\"" ? "\"" text "\"" : "<" text ">") \
          " is found outside the include trees of the libraries linked; name it from src/ (\"folder/file.h\")"
    }' "$file")
  if [ -n "$found" ]; then
    printf '%s\n' "$found" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] || exit 1
mkdir -p "$(dirname "$stamp")"
touch "$stamp"
