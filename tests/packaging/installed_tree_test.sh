#!/usr/bin/env bash
# cmake --install into a fresh prefix: the programs and the Python package read the
# element data from share/grafida (none in bin/), grafida finds libdlgpack.so, and
# the manual pages, completion, desktop entry and icon are where desktops look.
#   installed_tree_test.sh BUILD_DIR SOURCE_DIR QT PYTHON PYTHON_EXECUTABLE
set -euo pipefail
build=$1 source=$2 qt=$3 python=$4 interpreter=${5:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(bin/grafida-cli share/grafida/MASS.DAT share/grafida/ELNEG.DAT share/man/man1/grafida-cli.1.gz
          share/bash-completion/completions/grafida-cli)
[[ $qt == ON ]] && expected+=(bin/grafida lib/libdlgpack.so share/applications/grafida.desktop
                              share/icons/hicolor/128x128/apps/grafida.png share/man/man1/grafida.1.gz)
for file in "${expected[@]}"; do
    [[ -f $prefix/$file ]] || fail "cmake --install left no $file"
done
[[ ! -e $prefix/bin/MASS.DAT && ! -e $prefix/bin/ELNEG.DAT ]] || fail "element data installed in bin/"
gzip -t "$prefix/share/man/man1/grafida-cli.1.gz"
if [[ $qt == ON ]]; then
    desktop-file-validate "$prefix/share/applications/grafida.desktop"
    grep -qx "Icon=grafida" "$prefix/share/applications/grafida.desktop" || fail "the desktop entry names another icon"
fi

# Run from another folder, so that nothing is found through the current one.
cd "$work"
out=$("$prefix/bin/grafida-cli" indices --quiet "$source/data/samples/benzene.hin") ||
    fail "installed grafida-cli exits $?"
[[ $(wc -l <<<"$out") -eq 2 && $(tail -1 <<<"$out") == benzene,6,6,* ]] || fail "installed grafida-cli wrote: $out"

if [[ $qt == ON ]]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/grafida" --version >/dev/null ||
        fail "installed grafida does not start"
    ! ldd "$prefix/bin/grafida" | grep -q "not found" || fail "installed grafida misses a library"
fi

if [[ $python == ON ]]; then
    site=$(find "$prefix/lib" -name __init__.py -path "*/grafida/*" -printf '%h\n' | head -1)
    [[ -n $site ]] || fail "no installed Python package"
    PYTHONPATH=$(dirname "$site") "$interpreter" - "$source/data/samples/benzene.hin" "$prefix" <<'PYTHON'
import sys
import grafida
assert grafida.__file__.startswith(sys.argv[2]), grafida.__file__
table = grafida.indices([sys.argv[1]])
assert list(table["molecule"]) == ["benzene"] and table["wiener"][0] == 27, table
PYTHON
fi
echo "ok: $prefix"
