#!/bin/sh
# A class is defined in one file. Two classes of one name in two .cpp files
# (outside an anonymous namespace) link without a word: the linker keeps one
# of each inline member and vtable for both. The objects' debug information
# names the file that defines each class, so such a pair shows there.
#   places LIST ARCHIVE   writes each class that ARCHIVE defines with its file
#   check STAMP LIST...   stops when a class has two files, else STAMP
set -eu
mode=$1 out=$2
shift 2
if [ "$mode" = places ]; then
  # An object compiled without debug information shows no class, so a build
  # without it (Release, -g0) would pass unchecked: it stops instead.
  bare=$(readelf -S -W "$@" | awk -v whole="$*" '
    /^File: / { if (file != "" && !debug) print file; file = substr($0, 7); debug = 0; next }
    /\.debug_info/ { debug = 1 }
    END { if (file == "") file = whole; if (!debug) print file }')
  if [ -n "$bare" ]; then
    printf 'error: %s has no debug information, which the check that a class is defined in one file reads: build with -g (RelWithDebInfo or Debug)\n' $bare >&2
    exit 1
  fi
  mkdir -p "$(dirname "$out")"
  readelf --debug-dump=info,line "$@" 2>/dev/null | awk -F'\t' '
    function value(text) { sub(/^[^:]*: /, "", text); sub(/^\([a-z_0-9]+\) /, "", text); sub(/^\([^)]*\): /, "", text); return text }
    function scoped(t) { return t ~ /^(namespace|class_type|structure_type|union_type)$/ }
    # A class, structure or union defined (not only declared) at namespace
    # or class scope, outside any anonymous namespace or function.
    function flush(   i, q) {
      if (scoped(tag) && tag != "namespace" && name != "" && !declaration && file != "") {
        q = ""
        for (i = 1; i < depth; ++i) {
          if (!scoped(kind[i]) || scopeName[i] == "") { q = ""; break }
          q = q scopeName[i] "::"
        }
        if (i == depth) found[q name] = file
      }
      tag = ""; name = ""; file = ""; declaration = 0
    }
    function member(   c, f, d) {
      flush()
      for (c in found) {
        f = files[found[c]]; d = dirs[fileDir[found[c]]]
        if (f !~ /^\//) f = ((d ~ /^\//) ? d : dirs[0] "/" d) "/" f
        print c "\t" f
      }
      delete found; delete files; delete fileDir; delete dirs
      table = ""
    }
    /^File: / { member(); next }
    /^ *<[0-9]+><[0-9a-f]+>: Abbrev Number/ {
      flush()
      depth = $0; sub(/^ *</, "", depth); sub(/>.*$/, "", depth); depth += 0
      tag = ""
      if (match($0, /\(DW_TAG_[a-z_]+\)/)) tag = substr($0, RSTART + 8, RLENGTH - 9)
      kind[depth] = tag; scopeName[depth] = ""
      next
    }
    tag != "" && /DW_AT_name/ { name = value($0); scopeName[depth] = name; next }
    tag != "" && /DW_AT_decl_file/ { file = value($0) + 0; next }
    tag != "" && /DW_AT_declaration/ { declaration = 1; next }
    /The Directory Table/ { flush(); table = "dirs"; next }
    /The File Name Table/ { table = "files"; next }
    /^ *$/ { table = ""; next }
    table != "" && $1 ~ /^ *[0-9]+$/ {
      n = $1 + 0; text = $NF; sub(/^\([^)]*\): /, "", text)
      if (table == "dirs") dirs[n] = text
      else {
        files[n] = text
        for (i = 2; i < NF; ++i) if ($i ~ /^[0-9]+$/) fileDir[n] = $i + 0
      }
      next
    }
    END { member() }
  ' >"$out.raw"
  # Headers are named by their links in the libraries' include trees, so
  # files are compared by their real paths; system headers are not ours.
  cut -f2 "$out.raw" | sort -u >"$out.files"
  tr '\n' '\0' <"$out.files" | xargs -0 -r realpath -m | paste "$out.files" - >"$out.real"
  # An object another work tree compiled (a compiler cache) names that tree:
  # a file is known by its path from the last "src/" on, or, when that tree
  # is gone and its include links no longer resolve, from its library's
  # include tree on.
  awk -F'\t' 'NR == FNR { real[$1] = $2; next }
    real[$2] !~ /^\/usr\// && real[$2] !~ /<built-in>/ {
      f = real[$2]; n = 0
      while ((i = index(substr(f, n + 1), "/src/")) > 0) n += i
      if (n) f = substr(f, n + 1)
      else if (match(f, /\/include\/orbanu_[^\/]+\//)) f = "src/" substr(f, RSTART + RLENGTH)
      print $1 "\t" f }' \
    "$out.real" "$out.raw" | sort -u >"$out.tmp"
  rm -f "$out.raw" "$out.files" "$out.real"
  mv "$out.tmp" "$out"
  exit 0
fi
twice=$(sort -u "$@" | awk -F'\t' '
  { if ($1 in file && file[$1] != $2) print $1 " is defined in " file[$1] " and " $2; else file[$1] = $2 }')
if [ -n "$twice" ]; then
  printf '%s\n' "$twice" | sed 's/^/error: class /' >&2
  exit 1
fi
touch "$out"
