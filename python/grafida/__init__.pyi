import os
from typing import Iterable, Literal, Optional, Sequence, Union, overload

import numpy
import numpy.typing
import pandas

PathLike = Union[str, os.PathLike[str]]

__version__: str

class Error(RuntimeError):
    """A failure of the core; str(error) is the program's own message."""

class GrafidaWarning(UserWarning): ...

class Molecule:
    """A molecule as the program holds it: its hydrogen-depleted graph.

    Atom i (0-based) is row and column i of every matrix.
    """

    @property
    def name(self) -> str:
        """The molecule's name, unique within its file's records."""
    @property
    def title(self) -> str:
        """The record's title as its file gives it (duplicates and all)."""
    @property
    def source(self) -> str:
        """Where it came from: its file, "smiles" or "rdkit"."""
    @property
    def record(self) -> Optional[int]:
        """The record's 1-based number in its file; None for a molecule from no file."""
    @property
    def elements(self) -> list[str]:
        """The element symbol of each heavy atom ("C", "Cl")."""
    @property
    def hydrogens(self) -> numpy.typing.NDArray[numpy.int64]:
        """The number of hydrogens on each heavy atom."""
    @property
    def bonds(self) -> list[tuple[int, int, str]]:
        """(atom, atom, type) per bond, atoms 0-based, type "s", "d", "t" or "a"."""
    @property
    def coordinates(self) -> numpy.typing.NDArray[numpy.float64]:
        """An (atoms, 3) array; NaN when the molecule has no coordinates."""
    @property
    def properties(self) -> dict[str, numpy.typing.NDArray[numpy.float64]]:
        """The vertex properties by name: "atomic mass" and those of the Properties
        command ("SGI", "atomic charge", "Group mass"); one that cannot be computed
        for the molecule is left out."""
    def matrix(
        self,
        code: str,
        *,
        of: Optional[str] = None,
        steps: int = 1,
        property: Optional[str] = None,
        m2: Optional[str] = None,
        m3: Optional[str] = None,
    ) -> numpy.typing.NDArray[numpy.float64]:
        """A matrix of the molecule as a float64 array.

        Basic codes: "AD", "CON", "DI", "D3D", "DE", "CjDi", "CjDe", "CFDi", "CFDe".
        Derived, from the basic matrix `of`:
          "W"    W matrix of `of` (default "AD") after `steps` walk steps, weighted
                 by the vertex property `property` (any name of `properties`, in
                 any letter case; default: ones);
          "WO"   walk operator of M1 = `of` (default "AD"), M2 = `m2`, M3 = `m3`
                 (default "DI");
          "LM"   layer matrix over the distance matrix of the property `property`:
                 a vertex property, "Row sum", "Col sum" or "Diagonal entries"
                 of `of` (default "DI"), or ones when None;
          "Sh"   shell matrix of `of` (default "DI");
          "Comb" combinatorial matrix of `of` (default "DI").
        The W and layer matrices sum in single precision, as the program's do;
        every other value keeps its double precision. Raises ValueError for an
        unknown code, option or property name, grafida.Error when the matrix
        cannot be built (a property that cannot be computed for the molecule).
        """

    def depict(self) -> str:
        """The molecule's drawing as SVG text.

        Every atom is numbered as the rows of its matrices are printed (1-based;
        heteroatoms with their symbol, "O3"), each number a text element of its
        own; grafida-cli depict writes the same drawing.
        """
    def _repr_svg_(self) -> str:
        """The drawing, shown by Jupyter."""

@overload
def index_columns() -> "pandas.DataFrame":
    """The catalogue of index columns: name, family, title, definition, unit,
    reference, aliases, available, reason, dtype ("Int64" for a count, else "float64")."""
@overload
def index_columns(columns: Optional[Sequence[str]]) -> list[str]:
    """The columns of grafida.indices for columns (None: the default ones):
    "molecule", "title", "source", "record", the indices, "error"."""

def read(
    path: PathLike, *, embed_3d: bool = False, jobs: Optional[int] = None, with_3d: Optional[bool] = None
) -> list[Molecule]:
    """The molecules of a .hin, .sdf, .mol, .mol2, .smi or .smiles file.

    SMILES are embedded in 3D only with embed_3d=True (with_3d: its older name).
    Records that cannot be read are skipped with a GrafidaWarning; a file that
    yields no molecule raises grafida.Error, a missing one FileNotFoundError.
    """
def from_smiles(
    smiles: str, name: Optional[str] = None, *, embed_3d: bool = False, with_3d: Optional[bool] = None
) -> Molecule:
    """The molecule of one SMILES, named name, else by a title after a blank, else by the SMILES."""
def from_rdkit(mol: "rdkit.Chem.Mol", name: Optional[str] = None, *, embed_3d: bool = False) -> Molecule:
    """The molecule of an RDKit Mol (through its MOL block); title from "_Name", source "rdkit"."""
def indices(
    molecules_or_paths: Union[Molecule, PathLike, "rdkit.Chem.Mol", Iterable[Union[Molecule, PathLike, "rdkit.Chem.Mol"]]],
    columns: Optional[Sequence[str]] = None,
    jobs: Optional[int] = None,
    timeout: Optional[float] = None,
    *,
    errors: Literal["keep", "skip", "raise"] = "keep",
    embed_3d: bool = False,
    progress: Optional[bool] = None,
    with_3d: Optional[bool] = None,
) -> pandas.DataFrame:
    """The topological indices, one row per molecule in input order, as grafida-cli
    indices gives them, between "molecule", "title", "source", "record" and
    "error". Counts are Int64, other numbers float64; the index is the input
    position. errors: "keep" a failed molecule's empty row, "skip" it (with a
    GrafidaWarning), or "raise" grafida.Error. progress: a tqdm bar (None: for
    more than 20 molecules in a terminal or notebook). A text that names no
    file raises FileNotFoundError.
    """
