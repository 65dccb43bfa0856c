#!/usr/bin/env bash
# pip install . into a virtual environment that sees Debian's numpy and pandas, with
# this build folder's module (GRAFIDA_BUILD_DIR), then grafida used from elsewhere.
#   pip_install_test.sh BUILD_DIR SOURCE_DIR PYTHON_EXECUTABLE VERSION
set -euo pipefail
build=$1 source=$2 interpreter=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset PYTHONPATH

"$interpreter" -m venv --system-site-packages "$work/venv"
(cd "$source" && GRAFIDA_BUILD_DIR=$build PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1 \
    "$work/venv/bin/pip" install --quiet --no-build-isolation .)

cd "$work"
"$work/venv/bin/python" - "$version" "$work/venv" "$source"/data/samples/octanes/*.hin <<'PYTHON'
import os
import sys
import grafida
version, venv, paths = sys.argv[1], sys.argv[2], sys.argv[3:]
assert grafida.__version__ == version, grafida.__version__
assert grafida.__file__.startswith(venv), grafida.__file__
table = grafida.indices(paths)
names = [os.path.basename(path).split(".")[0] for path in paths]
assert list(table["molecule"]) == names, list(table["molecule"])
assert (table["vertices"] == 8).all() and table["wiener"].notna().all(), table
print(f"ok: grafida {grafida.__version__}, {len(table)} rows")
PYTHON
