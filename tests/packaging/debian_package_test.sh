#!/usr/bin/env bash
# scripts/package builds the Debian package; apt accepts it; its files are where
# Debian keeps them; the unpacked tree runs as it is. Only with CI_PACKAGE=1
# (it builds everything once more for /usr); otherwise skipped (exit 77).
#   debian_package_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
[[ ${CI_PACKAGE:-} == 1 ]] || { echo "skipped: set CI_PACKAGE=1 to build and check the Debian package"; exit 77; }
build=$1 source=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$source/scripts/package" "$build"
deb=$source/dist/grafida_${version}_amd64.deb
[[ -f $deb ]] || fail "no $deb"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/grafida ./usr/bin/grafida-cli ./usr/lib/x86_64-linux-gnu/libdlgpack.so \
    ./usr/lib/python3/dist-packages/grafida/__init__.py ./usr/lib/python3/dist-packages/grafida/_version.py \
    ./usr/share/grafida/MASS.DAT ./usr/share/grafida/ELNEG.DAT ./usr/share/applications/grafida.desktop \
    ./usr/share/icons/hicolor/128x128/apps/grafida.png ./usr/share/man/man1/grafida.1.gz \
    ./usr/share/man/man1/grafida-cli.1.gz ./usr/share/bash-completion/completions/grafida-cli \
    ./usr/share/doc/grafida/copyright; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
grep -q '^\./usr/lib/python3/dist-packages/grafida/_grafida\..*\.so$' <<<"$contents" || fail "no compiled module"
! grep -q '^\./usr/bin/.*\.DAT$' <<<"$contents" || fail "element data in /usr/bin"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 python3-numpy python3-pandas; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
grep -q python3-rdkit <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends lacks python3-rdkit"
apt-get install --simulate "$deb" >"$work/apt.log" || { cat "$work/apt.log"; fail "apt-get refuses the package"; }

# The unpacked tree works where it lies: RPATH, data beside bin/, the module's data.
dpkg-deb -x "$deb" "$work/tree"
cd "$work"
sample=$source/data/samples/benzene.hin
out=$("$work/tree/usr/bin/grafida-cli" indices --quiet "$sample") || fail "unpacked grafida-cli exits $?"
[[ $(tail -1 <<<"$out") == benzene,6,6,* ]] || fail "unpacked grafida-cli wrote: $out"
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/tree/usr/bin/grafida" --version) == "grafida $version" ]] ||
    fail "unpacked grafida --version"
PYTHONPATH=$work/tree/usr/lib/python3/dist-packages /usr/bin/python3 - "$sample" "$version" <<'PYTHON'
import sys
import grafida
assert grafida.__version__ == sys.argv[2]
assert grafida.indices([sys.argv[1]])["wiener"][0] == 27
PYTHON
echo "ok: $deb"
