#!/bin/sh
# Runs one compile of a library, then reads the compiler's list of the files
# it opened (its dependency file): a file of src/ outside the folders of the
# library and of the libraries it reaches is a header from above, however
# the include was spelled (a macro, "..", a symlink, a folder given some
# other way). That stops the build, and the object is removed so that the
# next build compiles it again.
#   LIBRARY SOURCE_DIR FOLDER... -- COMPILER ARG...
#   SOURCE_DIR is the project's real path (symlinks resolved), FOLDER a
#   folder of the sources the library may include ("src/jobs").
set -eu
library=$1 root=$2
shift 2
allowed=
while [ "$1" != -- ]; do
  allowed="$allowed $1"
  shift
done
shift
depfile= object= source= previous=
for arg in "$@"; do
  case $previous in
    -MF) depfile=$arg ;;
    -o) object=$arg ;;
    -c) source=$arg ;;
  esac
  previous=$arg
done
own=
if [ -z "$depfile" ]; then
  depfile=$object.headers.d own=1
  set -- "$@" -MD -MF "$depfile"
fi
"$@"
# The files of the dependency list, without the rule's target, the line
# continuations and the system's headers, then where each really is.
set -f
files=$(awk '{
    for (i = 1; i <= NF; ++i)
      if ($i != "\\" && $i !~ /:$/ && $i !~ /^\/usr\// && !($i in seen)) { seen[$i]; print $i }
  }' "$depfile")
found=
[ -z "$files" ] || found=$(realpath -m -- $files | awk -v sources="$root/src/" -v allowed="$allowed" '
    BEGIN { n = split(allowed, list, " "); for (i = 1; i <= n; ++i) ok[list[i]] }
    index($0, sources) == 1 {
      file = "src/" substr($0, length(sources) + 1)
      folder = file; sub(/\/[^\/]*$/, "", folder)
      if (!(folder in ok) && !(file in told)) { told[file]; print file }
    }')
[ -z "$own" ] || rm -f "$depfile"
if [ -n "$found" ]; then
  printf '%s\n' "$found" | sed "s|^|${source:-$object}: error: it includes |; s|\$|, which is not in $library nor in a library it links|" >&2
  rm -f "$object"
  exit 1
fi
