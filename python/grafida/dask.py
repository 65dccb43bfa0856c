"""GRAFIDA's descriptors on a Dask cluster.

``grafida.dask.indices(paths)`` gives a Dask DataFrame with the columns of
``grafida.indices``; its partitions are computed on the workers, which need
grafida installed and the files at the same paths (a shared file system).
"""

from __future__ import annotations

import os
from typing import Iterable, Optional, Sequence, Union

from . import _grafida, _checked_errors, _embedding, _existing_file, _frame, _settled, _warn

# Molecules per partition when a list of files is split.
DEFAULT_PARTITION_SIZE = 100


def _meta(columns: Optional[list]):
    """An empty frame with the columns and dtypes of every partition."""
    names, kinds, _, _ = _grafida._index_rows([], columns, 1, None, False)
    return _frame(names, kinds, [])


def _partition(items: list, start: int, columns: Optional[list], embed_3d: bool, errors: str, meta):
    names, kinds, rows, notes = _grafida._index_rows(items, columns, 1, None, embed_3d)
    return _settled(names, kinds, rows, notes, errors, start).astype(meta.dtypes.to_dict())


def _smiles_partition(lines: Sequence[str], number: int, columns: Optional[list], embed_3d: bool, errors: str,
                      meta):
    molecules = []
    failed = []
    for k, line in enumerate(lines, start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = line.split(None, 1)
        name = fields[1] if len(fields) > 1 else f"smiles-{number}-{k}"
        try:
            molecules.append(_grafida._from_smiles(fields[0], name, embed_3d))
        except _grafida.Error as error:
            failed.append((len(molecules) + len(failed), name, str(error)))
    names, kinds, rows, notes = _grafida._index_rows(molecules, columns, 1, None, embed_3d)
    # A line RDKit cannot read keeps its place, as a bad record of a file does.
    for position, name, error in failed:
        rows.insert(position, (name, name, "smiles", None, name, None, error))
    return _settled(names, kinds, rows, notes, errors).astype(meta.dtypes.to_dict())


def indices(
    paths_or_bag: Union[str, os.PathLike, Iterable[Union[str, os.PathLike]], "dask.bag.Bag"],
    client=None,
    *,
    columns: Optional[Sequence[str]] = None,
    errors: str = "keep",
    embed_3d: bool = False,
    partition_size: int = DEFAULT_PARTITION_SIZE,
    with_3d: Optional[bool] = None,
):
    """The topological indices of many molecules as a Dask DataFrame.

    paths_or_bag: molecule files (every format grafida.read takes), expanded here
    into their molecules exactly as grafida-cli does (so names and rows equal
    grafida.indices over the same files) and cut into partitions of
    partition_size molecules; or a dask.bag.Bag of SMILES lines (an optional
    title after a blank names the molecule; untitled lines are named
    smiles-<partition>-<line>). client: a distributed.Client to compute on (None:
    Dask's current scheduler). columns, errors and embed_3d (with_3d: its older
    name) as grafida.indices takes them; every partition has the same columns
    and dtypes, and the index of a list of files is the position among all
    their records (a bag's partitions each count from 0). Call .compute() on
    the result, or keep working lazily.
    """
    import dask
    import dask.bag
    import dask.dataframe

    errors = _checked_errors(errors)
    embed = _embedding(embed_3d, with_3d)
    if int(partition_size) < 1:
        raise ValueError("partition_size must be at least 1")
    chosen = list(columns) if columns is not None else None
    meta = _meta(chosen)
    if isinstance(paths_or_bag, dask.bag.Bag):
        parts = [dask.delayed(_smiles_partition)(part, number, chosen, embed, errors, meta)
                 for number, part in enumerate(paths_or_bag.to_delayed(), start=1)]
    else:
        if isinstance(paths_or_bag, (str, os.PathLike)):
            paths_or_bag = [paths_or_bag]
        inputs, skipped = _grafida._expand([_existing_file(path) for path in paths_or_bag])
        _warn(skipped)
        size = int(partition_size)
        parts = [dask.delayed(_partition)(inputs[start:start + size], start, chosen, embed, errors, meta)
                 for start in range(0, len(inputs), size)]
    if not parts:
        return dask.dataframe.from_pandas(meta, npartitions=1)
    frame = dask.dataframe.from_delayed(parts, meta=meta)
    if client is not None:
        frame = client.persist(frame)
    return frame
