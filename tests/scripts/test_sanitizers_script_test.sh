#!/usr/bin/env bash
# scripts/test-sanitizers.sh with stand-ins for the tools it runs (cmake,
# ctest, dpkg-query, apt-get), which only write down how they were called:
# PARALLEL limits the build and the tests alike, and the installer runs
# only when a package is missing.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for tool in cmake ctest apt-get; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$work" >"$work/bin/$tool"
done
# ctest also writes down the leak checker's options it runs under.
printf 'echo "leaks $ASAN_OPTIONS $LSAN_OPTIONS" >>"%s/calls"\n' "$work" >>"$work/bin/ctest"
# Every package installed, except the one named in $MISSING.
cat >"$work/bin/dpkg-query" <<'TOOL'
#!/bin/sh
for last; do :; done
[ "$last" = "${MISSING:-}" ] && echo "unknown ok not-installed" || echo "install ok installed"
TOOL
chmod +x "$work/bin/"*

run() {
  : >"$work/calls"
  env PATH="$work/bin:$PATH" PARALLEL=2 "$@" bash "$source_dir/scripts/test-sanitizers.sh" >/dev/null
}
fail() {
  echo "$1"
  cat "$work/calls"
  exit 1
}

run
grep -q '^cmake --build build-asan --parallel 2$' "$work/calls" || fail "the build does not run 2 jobs at once"
grep -q '^ctest .*--parallel 2 ' "$work/calls" || fail "the tests do not run 2 at once"
! grep -q '^apt-get' "$work/calls" || fail "the installer ran with nothing missing"
grep -q '^leaks .*detect_leaks=1' "$work/calls" || fail "leaks are not reported"
suppressions="$(sed -n 's/^leaks .* suppressions=\([^:]*\).*/\1/p' "$work/calls")"
[ -f "$suppressions" ] || fail "the leak suppressions file '$suppressions' does not exist"

run MISSING=ffmpeg
grep -q '^apt-get install .*ffmpeg' "$work/calls" || fail "the installer did not install what is missing"
echo "passed"
