"""GRAFIDA's molecules, matrices and topological descriptors for Python.

Three lines give NumPy matrices and a DataFrame of descriptors::

    import grafida
    molecules = grafida.read("molecules.sdf")
    table = grafida.indices(molecules)

indices() takes files, grafida.Molecule objects and RDKit molecules, mixed. The
computations run in the compiled core with the GIL released; Ctrl+C stops them
(KeyboardInterrupt). Wrong arguments raise ValueError or TypeError, a missing file
FileNotFoundError, and failures of the computation grafida.Error with the
program's own message; molecules skipped inside a batch are named in a
GrafidaWarning.
"""

from __future__ import annotations

import errno as _errno
import os as _os
import sys as _sys
import warnings as _warnings
from typing import Iterable, Optional, Sequence, Union

from ._grafida import Error, Molecule
from . import _grafida
from ._element_data import element_data_dir as _element_data_dir
from ._version import __version__

__all__ = ["Error", "GrafidaWarning", "Molecule", "read", "from_smiles", "from_rdkit", "indices",
           "index_columns"]

Error.__module__ = Molecule.__module__ = __name__

_grafida._set_data_dir(_element_data_dir())


class GrafidaWarning(UserWarning):
    """A molecule of a batch was skipped or failed, or some of its descriptors were left empty."""


PathLike = Union[str, "_os.PathLike[str]"]

# The columns before the indices, and the one after them.
_IDENTITY = ["molecule", "title", "source", "record"]
_ERROR = "error"
_ERRORS = ("keep", "skip", "raise")
# A batch of more molecules than this shows a progress bar (where one can be seen).
_PROGRESS_FROM = 20


def __dir__():
    return sorted(__all__ + ["dask"])


def _warn(messages: Sequence[str], stacklevel: int = 3) -> None:
    for message in messages:
        _warnings.warn(message, GrafidaWarning, stacklevel=stacklevel)


def _embedding(embed_3d: bool, with_3d: Optional[bool]) -> bool:
    """embed_3d, or the older spelling with_3d when that is the one given."""
    if with_3d is None:
        return bool(embed_3d)
    if embed_3d and not with_3d:
        raise ValueError("embed_3d=True and with_3d=False disagree; with_3d is the older name of embed_3d")
    return bool(with_3d)


def _existing_file(path) -> str:
    """The path as text; FileNotFoundError when it names nothing or a folder (a
    FIFO or device is the reader's to refuse)."""
    text = _os.fspath(path)
    if not isinstance(text, str):
        text = _os.fsdecode(text)
    if not _os.path.exists(text) or _os.path.isdir(text):
        what = "is a folder, not a molecule file" if _os.path.isdir(text) else "no such molecule file"
        raise FileNotFoundError(_errno.ENOENT,
                                f"{what} (a SMILES text is read with grafida.from_smiles)", text)
    return text


def read(path: PathLike, *, embed_3d: bool = False, jobs: Optional[int] = None,
         with_3d: Optional[bool] = None) -> list[Molecule]:
    """The molecules of a file: .hin, .sdf, .mol, .mol2, .smi or .smiles.

    Records are named as grafida-cli names them; each molecule keeps its record's
    title, its file (source) and its record number. SMILES get a 3D embedding
    (fixed seed) only when embed_3d is True (with_3d is its older name); without
    it they have no coordinates. jobs threads read the records (None: one per
    core). Records that cannot be read are skipped with a GrafidaWarning; a file
    that yields no molecule raises grafida.Error, a missing one FileNotFoundError.
    Ctrl+C stops the reading, the 3D embedding included (KeyboardInterrupt).
    """
    molecules, skipped = _grafida._read(_existing_file(path), _embedding(embed_3d, with_3d), jobs)
    _warn(skipped)
    return molecules


def from_smiles(smiles: str, name: Optional[str] = None, *, embed_3d: bool = False,
                with_3d: Optional[bool] = None) -> Molecule:
    """The molecule of one SMILES, named name, else by a title after a blank, else by the SMILES.

    Its title is name, else the text's title; its source is "smiles". A 3D
    embedding (fixed seed) only when embed_3d is True. Raises grafida.Error with
    RDKit's reason when it cannot be read, and when the text holds a second line
    (one SMILES per call; read() takes a file of them).
    """
    if not isinstance(smiles, str):
        raise TypeError(f"from_smiles takes a SMILES text, not {type(smiles).__name__}")
    return _grafida._from_smiles(smiles, name, _embedding(embed_3d, with_3d))


def _is_rdkit_mol(item) -> bool:
    # RDKit is imported only by whoever made the object: look at its class, not at rdkit.
    return any(cls.__module__.startswith("rdkit.") and cls.__name__ in ("Mol", "RWMol", "EditableMol")
               for cls in type(item).__mro__)


def from_rdkit(mol, name: Optional[str] = None, *, embed_3d: bool = False) -> Molecule:
    """The molecule of an RDKit Mol, read from its MOL block as a .mol record would be.

    Atom i of the Mol's heavy atoms is row i of every matrix; explicit hydrogens
    count on their atoms. Its title is the Mol's "_Name" (its name too, unless
    name is given); its source is "rdkit". The coordinates are the Mol's first
    conformer; a Mol without one has none (NaN), unless embed_3d is True, which
    embeds a copy with RDKit (fixed seed) first.
    """
    if not _is_rdkit_mol(mol):
        raise TypeError(f"from_rdkit takes an RDKit Mol, not {type(mol).__name__}")
    from rdkit import Chem

    title = mol.GetProp("_Name") if mol.HasProp("_Name") else ""
    coordinates = mol.GetNumConformers() > 0
    if not coordinates and embed_3d:
        from rdkit.Chem import AllChem

        embedded = Chem.AddHs(mol)
        if AllChem.EmbedMolecule(embedded, randomSeed=0xF00D) == 0:
            mol, coordinates = embedded, True
    block = Chem.MolToMolBlock(mol)
    return _grafida._from_mol_block(block, name, title, coordinates)


def _items(molecules_or_paths, embed_3d: bool) -> list:
    if isinstance(molecules_or_paths, (str, bytes, _os.PathLike, Molecule)) or _is_rdkit_mol(molecules_or_paths):
        molecules_or_paths = [molecules_or_paths]
    items = []
    for item in molecules_or_paths:
        if isinstance(item, (Molecule, _grafida._Input)):
            items.append(item)
        elif isinstance(item, (str, bytes, _os.PathLike)):
            items.append(_existing_file(item))
        elif _is_rdkit_mol(item):
            items.append(from_rdkit(item, embed_3d=embed_3d))
        else:
            raise TypeError(f"indices takes molecules, RDKit molecules and file paths, not {type(item).__name__}")
    return items


_CATALOGUE = object()
# The catalogue's entries, asked of the core once (each entry's dtype takes a lookup).
_catalogue_entries = None


def index_columns(columns=_CATALOGUE):
    """Without an argument, the catalogue of index columns as a DataFrame: one row per
    column (name, family, title, definition, unit, reference, aliases, available,
    reason, and the dtype of its column in grafida.indices: "Int64" for a count,
    else "float64"), the names grafida.indices and ``grafida-cli indices`` take. With
    columns (None: the default ones), the columns of the DataFrame grafida.indices
    gives for them: "molecule", "title", "source", "record", the indices, "error".
    An unknown name is a ValueError."""
    if columns is not _CATALOGUE:
        if isinstance(columns, str):
            raise TypeError("columns is a list of index names, not one text")
        return _IDENTITY + _grafida._request_columns(list(columns) if columns is not None else None)[1:] + [_ERROR]
    import pandas

    names = ["name", "family", "title", "definition", "unit", "reference", "aliases", "available", "reason",
             "dtype"]
    global _catalogue_entries
    if _catalogue_entries is None:
        _catalogue_entries = [list(entry) for entry in _grafida._catalogue()]
    # Fresh alias lists, so that a frame changed by its user leaves the next one as it was.
    return pandas.DataFrame.from_records([e[:6] + [list(e[6])] + e[7:] for e in _catalogue_entries], columns=names)


def _frame(names: list[str], kinds: list[str], rows: list, start: int = 0):
    """The table as a DataFrame with the same dtypes whatever its rows: text as object,
    "record" and count columns as nullable Int64, other numbers float64; the index
    is the input position from start."""
    import pandas

    def text(k):
        return pandas.array([row[k] for row in rows], dtype=object)

    columns = {"molecule": text(0), "title": text(1), "source": text(2),
               "record": pandas.array([row[3] for row in rows], dtype="Int64")}
    for c, (name, kind) in enumerate(zip(names[1:], kinds)):
        values = [None if row[5] is None else row[5][c] for row in rows]
        if kind == "count":
            try:
                columns[name] = pandas.array(values, dtype="Int64")
                continue
            except (TypeError, ValueError):
                pass  # a value no int64 holds: the column stays float
        columns[name] = pandas.array([float("nan") if v is None else float(v) for v in values], dtype="float64")
    columns[_ERROR] = text(6)
    frame = pandas.DataFrame(columns, index=pandas.RangeIndex(start, start + len(rows)))
    return frame


def _in_notebook() -> bool:
    shell = _sys.modules.get("IPython")
    try:
        return shell is not None and type(shell.get_ipython()).__name__ == "ZMQInteractiveShell"
    except Exception:  # an IPython without a running shell
        return False


def _stderr_is_terminal() -> bool:
    try:
        return _sys.stderr is not None and _sys.stderr.isatty()
    except (AttributeError, ValueError):
        return False


class _Progress:
    """A tqdm bar fed by the core's count of finished molecules, on the calling thread."""

    def __init__(self, wanted: Optional[bool]):
        self._wanted = wanted
        self._bar = None
        self._shown = 0

    def __call__(self, done: int, total: int) -> None:
        if self._bar is None:
            if self._wanted is False or (self._wanted is None and not (
                    total > _PROGRESS_FROM and (_stderr_is_terminal() or _in_notebook()))):
                self._wanted = False
                return
            try:
                from tqdm.auto import tqdm
            except ImportError:
                self._wanted = False
                return
            self._bar = tqdm(total=total, unit="molecule", desc="grafida", leave=False)
        self._bar.update(done - self._shown)
        self._shown = done

    def close(self) -> None:
        if self._bar is not None:
            self._bar.close()


def _settled(names, kinds, rows, notes, errors: str, start: int = 0):
    """The frame of a batch after the errors policy, with its warnings given."""
    failed = [row for row in rows if row[6] is not None]
    if failed and errors == "raise":
        more = f" (and {len(failed) - 1} more)" if len(failed) > 1 else ""
        raise Error(f"{failed[0][4]}: {failed[0][6]}{more}")
    _warn(notes, 4)
    frame = _frame(names, kinds, rows, start)
    if failed and errors == "skip":
        _warn([f"{row[4]}: {row[6]}" for row in failed], 4)
        frame = frame[frame[_ERROR].isna()]
    elif failed:
        first = f"{failed[0][4]}: {failed[0][6]}"
        _warnings.warn(f"{len(failed)} of {len(rows)} molecules failed and kept empty rows (the error column "
                       f"says why); first: {first}", GrafidaWarning, stacklevel=4)
    return frame


def _one_warning_for_coordinates(notes: list[str]) -> list[str]:
    """The notes with those of molecules without coordinates told once, not per molecule."""
    marker = "no 3D coordinates"
    missing = [note for note in notes if marker in note]
    if len(missing) <= 1:
        return notes
    kept = [note for note in notes if marker not in note]
    return kept + [f"{missing[0]} (and {len(missing) - 1} more molecules without coordinates; "
                   "embed_3d=True embeds SMILES)"]


def _checked_errors(errors: str) -> str:
    if errors not in _ERRORS:
        raise ValueError(f"errors must be one of {', '.join(map(repr, _ERRORS))}, not {errors!r}")
    return errors


def indices(
    molecules_or_paths,
    columns: Optional[Sequence[str]] = None,
    jobs: Optional[int] = None,
    timeout: Optional[float] = None,
    *,
    errors: str = "keep",
    embed_3d: bool = False,
    progress: Optional[bool] = None,
    with_3d: Optional[bool] = None,
):
    """The topological indices as a pandas.DataFrame, one row per molecule, in input order.

    molecules_or_paths: a file, grafida.Molecule or RDKit Mol, or an iterable of
    them, mixed; files are expanded into their records as grafida-cli reads them.
    A text that names no file (or a folder) raises FileNotFoundError; SMILES
    texts go through grafida.from_smiles.

    Columns: "molecule" (the unique name), "title" (the record's title as its
    file gives it), "source" (the file, "smiles" or "rdkit"), "record" (its
    1-based number in the file), the indices of columns (None: the CLI's
    default columns; same names and values as ``grafida-cli indices``), and
    "error" (None, or why the molecule has no values). Counts are nullable
    Int64, other numbers float64; the index is the position among all records
    of all inputs (0..n-1).

    errors: "keep" (a molecule that cannot be read or runs out of time keeps its
    row with empty cells and the reason under "error", so that the rows stay
    aligned with another reading of the same files; one GrafidaWarning counts
    them), "skip" (its row is dropped, with a GrafidaWarning per molecule) or
    "raise" (grafida.Error). A file that gives no record at all (empty,
    unreadable) has no row and is named in a GrafidaWarning; an index that
    cannot be computed is left empty with a warning.

    jobs threads compute (None: one per core); timeout limits each molecule in
    seconds (None or math.inf: no limit). SMILES this call reads (files,
    conformer-less RDKit Mols) are embedded in 3D only with embed_3d=True
    (with_3d is its older name); a Molecule keeps the coordinates it has.
    Without coordinates the 3D indices are empty, with one warning per call. progress: a progress bar
    (tqdm) while the molecules are computed; None shows one for more than 20
    molecules when standard error is a terminal or in a notebook.
    """
    errors = _checked_errors(errors)
    embed = _embedding(embed_3d, with_3d)
    if isinstance(columns, str):
        raise TypeError("columns is a list of index names, not one text")
    bar = _Progress(progress)
    try:
        names, kinds, rows, notes = _grafida._index_rows(
            _items(molecules_or_paths, embed), list(columns) if columns is not None else None, jobs, timeout,
            embed, bar)
    finally:
        bar.close()
    return _settled(names, kinds, rows, _one_warning_for_coordinates(notes), errors)
