#!/usr/bin/env bash
# --version and --help of both programs print and exit 0 with no display at all.
#   information_options_test.sh BIN_DIR VERSION QT(ON|OFF)
set -euo pipefail
bin=$1 version=$2 qt=$3
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
fail() { echo "FAIL: $*" >&2; exit 1; }

programs=(grafida-cli)
[[ $qt == ON ]] && programs+=(grafida)
for program in "${programs[@]}"; do
    out=$("${no_display[@]}" "$bin/$program" --version) || fail "$program --version exits $?"
    [[ $out == "$program $version" ]] || fail "$program --version says '$out'"
    out=$("${no_display[@]}" "$bin/$program" --help) || fail "$program --help exits $?"
    [[ $out == "Usage: $program "* ]] || fail "$program --help says '${out:0:80}'"
done
if [[ $qt == ON ]]; then
    # Among files, as anywhere on the line.
    out=$("${no_display[@]}" "$bin/grafida" some.hin --version) || fail "grafida FILE --version exits $?"
    [[ $out == "grafida $version" ]] || fail "grafida FILE --version says '$out'"
fi
echo "ok: ${programs[*]}"
