#!/bin/sh
# Runs one compile of a library, then checks what the generated build gave
# it and what it opened, however a link or an include was written:
# - the include folders of its command line: an include tree of a library
#   it does not link below it is a link upwards; a folder that shows src/ or
#   every include tree at once shows headers past the trees;
# - the files it opened (the compiler's dependency list): a file of src/
#   outside the folders of the library and of the libraries it links is a
#   header from above (a macro, "..", a symlink); a file of the project or
#   of the build folder that is neither in src/ nor generated for the
#   library (a header copied from above) stops it too.
# Either stops the build, and the object is removed so that the next build
# compiles it again.
#   LIBRARY SOURCE_DIR BUILD_DIR GENERATED FOLDER... -- LINKED... -- COMPILER ARG...
#   SOURCE_DIR and BUILD_DIR are real paths (symlinks resolved); GENERATED
#   the library's folder of generated files; FOLDER a folder of the sources
#   the library may include ("src/jobs"); LINKED the library and those it
#   links below it, whose include trees (BUILD_DIR/include/LINKED) it may see.
set -eu
library=$1 root=$2 build=$3 generated=$4
shift 4
allowed=
while [ "$1" != -- ]; do
  allowed="$allowed $1"
  shift
done
shift
linked=
while [ "$1" != -- ]; do
  linked="$linked $1"
  shift
done
shift
depfile= object= source= previous= folders= count=0
for arg in "$@"; do
  folder=
  case $previous in
    -MF) depfile=$arg ;;
    -o) object=$arg ;;
    -c) source=$arg ;;
    -I | -isystem | -iquote | -idirafter) folder=$arg ;;
  esac
  case $arg in
    -I?*) folder=${arg#-I} ;;
    -iquote?*) folder=${arg#-iquote} ;;
    -isystem?*) folder=${arg#-isystem} ;;
    -idirafter?*) folder=${arg#-idirafter} ;;
  esac
  [ -z "$folder" ] || { folders="$folders $folder" count=$((count + 1)); }
  previous=$arg
done
own=
if [ -z "$depfile" ]; then
  depfile=$object.headers.d own=1
  set -- "$@" -MD -MF "$depfile"
fi
"$@"
# The files of the dependency list, without the rule's target, the line
# continuations and the system's headers; then where the compiled source,
# each include folder and each file really are, in that order.
set -f
files=$(awk '{
    for (i = 1; i <= NF; ++i)
      if ($i != "\\" && $i !~ /:$/ && $i !~ /^\/usr\// && !($i in seen)) { seen[$i]; print $i }
  }' "$depfile")
[ -z "$own" ] || rm -f "$depfile"
found=$(realpath -m -- "${source:-/}" $folders $files | awk -v folders="$count" -v root="$root/" \
    -v sources="$root/src/" -v build="$build/" -v trees="$build/include/" -v generated="$generated/" \
    -v allowed="$allowed" -v linked="$linked" -v library="$library" '
  function within(path, folder) { return index(path "/", folder) == 1 }
  BEGIN {
    n = split(allowed, list, " "); for (i = 1; i <= n; ++i) ok[list[i]]
    n = split(linked, list, " "); for (i = 1; i <= n; ++i) tree[list[i]]
  }
  NR == 1 { compiled = $0; next }
  NR <= folders + 1 {
    if (within($0, sources) || within(sources, $0 "/") || within(trees, $0 "/"))
      print library " sees headers past the include trees: " $0
    else if (within($0, trees)) {
      name = substr($0, length(trees) + 1); sub(/\/.*/, "", name)
      if (!(name in tree) && !(name in told)) { told[name]; print library " links " name ", which is not declared below it" }
    }
    next
  }
  index($0, sources) == 1 {
    file = "src/" substr($0, length(sources) + 1)
    folder = file; sub(/\/[^\/]*$/, "", folder)
    if (!(folder in ok))
      print "it " ($0 == compiled ? "compiles " : "includes ") file ", which is not in " library " nor in a library it links"
    next
  }
  $0 != compiled && index($0, generated) != 1 && (index($0, root) == 1 || index($0, build) == 1) {
    print "it includes " $0 ", which is no header of src/ nor generated for " library
  }')
if [ -n "$found" ]; then
  printf '%s\n' "$found" | sed "s|^|${source:-$object}: error: |" >&2
  rm -f "$object"
  exit 1
fi
