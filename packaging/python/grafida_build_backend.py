"""The build backend behind `pip install .` and `pip wheel .` (pyproject.toml).

It runs the project's own CMake build of the Python module only (target
grafida_python: the module and the Qt-free core it links, for the interpreter that
runs pip) and packs the package folder that build assembles (the compiled module,
the .py files, the element data) into a wheel. It needs nothing from outside:
CMake, Ninja and the compilers of scripts/setup, and the standard library.

The build folder is <source>/build/wheel, kept between runs so that a second
install compiles only what changed. GRAFIDA_BUILD_DIR, or the config setting
build-dir (pip's --config-settings build-dir=DIR), names another one; a folder
that CMake has already configured (such as build/release) is built as it is, not
configured again.
"""

from __future__ import annotations

import base64
import hashlib
import importlib.machinery
import io
import os
import re
import shutil
import subprocess
import sys
import sysconfig
import tarfile
import tomllib
import zipfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
PACKAGE = "grafida"
# Wheel and sdist members carry one fixed time, so that the same build gives the same bytes.
FIXED_TIME = (1980, 1, 1, 0, 0, 0)


def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    build_dir = _build_dir(config_settings)
    _cmake_build(build_dir)
    package_dir = build_dir / "python" / PACKAGE
    _check_module_fits_interpreter(package_dir)
    version = _version(package_dir)
    name = f"{PACKAGE}-{version}-{_wheel_tag()}.whl"
    _write_wheel(Path(wheel_directory) / name, package_dir, version)
    return name


def build_sdist(sdist_directory, config_settings=None):
    version = _project_version()
    base = f"{PACKAGE}-{version}"
    name = f"{base}.tar.gz"
    with tarfile.open(Path(sdist_directory) / name, "w:gz", format=tarfile.PAX_FORMAT) as archive:
        for relative in _source_files():
            archive.add(SOURCE / relative, arcname=f"{base}/{relative}", recursive=False, filter=_sdist_entry)
        _add_bytes(archive, f"{base}/PKG-INFO", _metadata(version).encode())
    return name


def _build_dir(config_settings) -> Path:
    chosen = (config_settings or {}).get("build-dir") or os.environ.get("GRAFIDA_BUILD_DIR")
    return Path(chosen).resolve() if chosen else SOURCE / "build" / "wheel"


def _run(command: list[str]) -> None:
    print("+", " ".join(command), file=sys.stderr, flush=True)
    subprocess.run(command, check=True, stdout=sys.stderr)


def _cmake_build(build_dir: Path) -> None:
    cmake = shutil.which("cmake")
    if cmake is None:
        raise RuntimeError("building grafida needs CMake (scripts/setup installs it)")
    configured = (build_dir / "CMakeCache.txt").is_file()
    if not configured or build_dir == SOURCE / "build" / "wheel":
        generator = ["-G", "Ninja"] if shutil.which("ninja") and not configured else []
        _run([cmake, "-S", str(SOURCE), "-B", str(build_dir), *generator,
              "-DCMAKE_BUILD_TYPE=Release", "-DGRAFIDA_QT=OFF", "-DGRAFIDA_TESTS=OFF",
              "-DGRAFIDA_BENCH=OFF", "-DGRAFIDA_PYTHON=ON", f"-DPython3_EXECUTABLE={sys.executable}"])
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
    _run([cmake, "--build", str(build_dir), "--target", "grafida_python", "-j", jobs])


def _check_module_fits_interpreter(package_dir: Path) -> None:
    modules = sorted(package_dir.glob("_grafida*.so"))
    if not modules:
        raise RuntimeError(f"the build left no compiled module in {package_dir}")
    if not any(module.name.endswith(suffix) for module in modules for suffix in importlib.machinery.EXTENSION_SUFFIXES):
        raise RuntimeError(
            f"{modules[0].name} in {package_dir} was built for another Python than {sys.executable}; "
            "name a build folder configured for it, or none")


def _version(package_dir: Path) -> str:
    text = (package_dir / "_version.py").read_text(encoding="utf-8")
    return re.search(r'__version__ = "([^"]+)"', text).group(1)


def _project_version() -> str:
    text = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(GRAFIDA VERSION ([0-9.]+)", text).group(1)


def _project() -> dict:
    with open(SOURCE / "pyproject.toml", "rb") as file:
        return tomllib.load(file)["project"]


def _metadata(version: str) -> str:
    project = _project()
    lines = [
        "Metadata-Version: 2.1",
        f"Name: {project['name']}",
        f"Version: {version}",
        f"Summary: {project['description']}",
        f"License: {project['license']['text']}",
        f"Requires-Python: {project['requires-python']}",
    ]
    lines += [f"Requires-Dist: {requirement}" for requirement in project.get("dependencies", [])]
    for extra, requirements in project.get("optional-dependencies", {}).items():
        lines.append(f"Provides-Extra: {extra}")
        lines += [f'Requires-Dist: {requirement}; extra == "{extra}"' for requirement in requirements]
    return "\n".join(lines) + "\n"


def _wheel_tag() -> str:
    # The compiled module fits this interpreter's version and ABI on this platform only.
    interpreter = f"cp{sys.version_info.major}{sys.version_info.minor}"
    platform = re.sub(r"[-.]", "_", sysconfig.get_platform())
    return f"{interpreter}-{interpreter}-{platform}"


def _record_line(path: str, data: bytes) -> str:
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"{path},sha256={digest},{len(data)}"


def _write_wheel(target: Path, package_dir: Path, version: str) -> None:
    dist_info = f"{PACKAGE}-{version}.dist-info"
    members: list[tuple[str, bytes, int]] = []
    for path in sorted(package_dir.rglob("*")):
        if path.is_file() and "__pycache__" not in path.parts and path.suffix != ".pyc":
            mode = 0o755 if path.suffix == ".so" else 0o644
            members.append((f"{PACKAGE}/{path.relative_to(package_dir).as_posix()}", path.read_bytes(), mode))
    wheel = f"Wheel-Version: 1.0\nGenerator: grafida_build_backend\nRoot-Is-Purelib: false\nTag: {_wheel_tag()}\n"
    members.append((f"{dist_info}/METADATA", _metadata(version).encode(), 0o644))
    members.append((f"{dist_info}/WHEEL", wheel.encode(), 0o644))
    members.append((f"{dist_info}/LICENSE", (SOURCE / "LICENSE").read_bytes(), 0o644))
    members.append((f"{dist_info}/top_level.txt", f"{PACKAGE}\n".encode(), 0o644))
    record = [_record_line(name, data) for name, data, _ in members] + [f"{dist_info}/RECORD,,"]
    members.append((f"{dist_info}/RECORD", ("\n".join(record) + "\n").encode(), 0o644))

    partial = target.with_name(target.name + ".part")
    with zipfile.ZipFile(partial, "w", compression=zipfile.ZIP_DEFLATED) as archive:
        for name, data, mode in members:
            info = zipfile.ZipInfo(name, date_time=FIXED_TIME)
            info.external_attr = (0o100000 | mode) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data)
    partial.replace(target)


def _source_files() -> list[str]:
    if (SOURCE / ".git").exists() and shutil.which("git"):
        listed = subprocess.run(["git", "-C", str(SOURCE), "ls-files", "-z"], check=True, capture_output=True)
        return sorted(name for name in listed.stdout.decode().split("\0") if name and (SOURCE / name).is_file())
    skipped = {".git", "dist"}
    return sorted(
        path.relative_to(SOURCE).as_posix()
        for path in SOURCE.rglob("*")
        if path.is_file() and not (set(path.relative_to(SOURCE).parts[:1]) & skipped)
        and not path.relative_to(SOURCE).parts[0].startswith("build"))


def _sdist_entry(info: tarfile.TarInfo) -> tarfile.TarInfo:
    info.uid = info.gid = 0
    info.uname = info.gname = ""
    info.mtime = 315532800  # FIXED_TIME
    return info


def _add_bytes(archive: tarfile.TarFile, name: str, data: bytes) -> None:
    info = _sdist_entry(tarfile.TarInfo(name))
    info.size = len(data)
    info.mode = 0o644
    archive.addfile(info, io.BytesIO(data))
