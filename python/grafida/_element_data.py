"""Where the element data files MASS.DAT and ELNEG.DAT are.

A build folder and a wheel keep them beside the module; cmake --install and the
Debian package put them in <prefix>/share/grafida, where the programs read them.
"""

from __future__ import annotations

import os
import sys

_FILES = ("MASS.DAT", "ELNEG.DAT")


def _holds_data(folder: str) -> bool:
    return any(os.path.isfile(os.path.join(folder, name)) for name in _FILES)


def element_data_dir() -> str:
    """The package's own folder, else share/grafida under the prefix it is installed in.

    The prefix is the nearest folder above the package that has share/grafida
    (/usr for /usr/lib/python3/dist-packages, /usr/local for
    /usr/local/lib/python3.11/dist-packages), else the interpreter's. When none
    holds the files, the package's folder is returned, so that the core's message
    about the missing file names the usual place.
    """
    package = os.path.dirname(os.path.abspath(__file__))
    if _holds_data(package):
        return package
    folder = package
    while os.path.dirname(folder) != folder:
        folder = os.path.dirname(folder)
        if _holds_data(os.path.join(folder, "share", "grafida")):
            return os.path.join(folder, "share", "grafida")
    for prefix in (sys.prefix, sys.base_prefix):
        if _holds_data(os.path.join(prefix, "share", "grafida")):
            return os.path.join(prefix, "share", "grafida")
    return package
