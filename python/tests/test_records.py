"""Who each row is: titles as the file gives them, sources and record numbers, rows kept
for records that fail (so that a positional join with RDKit's reading holds), RDKit
molecules as input, the table's dtypes and index, the module's public names and its
progress bar."""

import math
import os
import subprocess
import sys

import numpy
import pandas
import pytest

import grafida
from conftest import SAMPLES

Chem = pytest.importorskip("rdkit.Chem")


def mol_block(title, atoms, bonds):
    lines = [title, "  test", "", f"{len(atoms):3d}{len(bonds):3d}  0  0  0  0  0  0  0  0999 V2000"]
    lines += [f"{1.5 * k:10.4f}{0.0:10.4f}{0.0:10.4f} {symbol:<3} 0  0  0  0  0  0  0  0  0  0  0  0"
              for k, symbol in enumerate(atoms)]
    lines += [f"{a:3d}{b:3d}  1  0" for a, b in bonds]
    return "\n".join(lines + ["M  END", "$$$$"]) + "\n"


# Titles that are no fit names (an underscore, a dot, a blank), a record RDKit cannot
# read in the middle, and one title twice.
RECORDS = [
    ("ZINC_000123", ["C", "C", "O"], [(1, 2), (2, 3)]),
    ("cpd 1.5", ["C", "N"], [(1, 2)]),
    ("broken one", ["C", "Xx"], [(1, 2)]),
    ("aspirin", ["C", "C", "C", "O"], [(1, 2), (2, 3), (3, 4)]),
    ("aspirin", ["C", "Cl"], [(1, 2)]),
]


@pytest.fixture
def sdf(tmp_path):
    path = tmp_path / "titles.sdf"
    path.write_text("".join(mol_block(*record) for record in RECORDS))
    return path


def test_rows_keep_titles_sources_numbers_and_failed_records(sdf):
    with pytest.warns(grafida.GrafidaWarning, match="1 of 5 molecules failed"):
        frame = grafida.indices(sdf)
    assert list(frame.columns[:4]) == ["molecule", "title", "source", "record"] and frame.columns[-1] == "error"
    assert list(frame["title"]) == [title for title, _, _ in RECORDS]
    assert list(frame["molecule"]) == ["ZINC-000123", "cpd-1-5", "broken-one", "aspirin", "aspirin-2"]
    assert set(frame["source"]) == {str(sdf)} and list(frame["record"]) == [1, 2, 3, 4, 5]
    assert frame["error"].notna().tolist() == [False, False, True, False, False]
    assert "Xx" in frame["error"][2] and frame.loc[2, ["vertices", "wiener"]].isna().all()
    # A positional join with RDKit's reading of the same file stays aligned.
    for (i, row), mol in zip(frame.iterrows(), Chem.SDMolSupplier(str(sdf))):
        assert (mol is None) == pandas.notna(row["error"])
        if mol is not None:
            assert row["vertices"] == mol.GetNumHeavyAtoms() and row["title"] == mol.GetProp("_Name")
    with pytest.warns(grafida.GrafidaWarning, match="record 3"):
        molecules = grafida.read(sdf)
    assert [(m.title, m.record) for m in molecules] == [(t, k + 1) for k, (t, _, _) in enumerate(RECORDS) if k != 2]
    assert {m.source for m in molecules} == {str(sdf)}


def test_rdkit_molecules_give_the_rows_of_their_file(sdf):
    mols = [mol for mol in Chem.SDMolSupplier(str(sdf)) if mol is not None]
    with pytest.warns(grafida.GrafidaWarning, match="record 3"):
        from_file = grafida.indices(sdf, errors="skip").reset_index(drop=True)
    from_rdkit = grafida.indices(mols)
    assert list(from_rdkit["title"]) == list(from_file["title"])
    assert list(from_rdkit["molecule"]) == ["ZINC-000123", "cpd-1-5", "aspirin", "aspirin-2"]
    assert set(from_rdkit["source"]) == {"rdkit"} and from_rdkit["record"].isna().all()
    index_columns = list(from_file.columns[4:-1])
    pandas.testing.assert_frame_equal(from_rdkit[index_columns], from_file[index_columns])


def test_inputs_mix_and_the_index_counts_every_record(sdf):
    inputs = [SAMPLES[0], grafida.from_smiles("CCO ethanol"), Chem.MolFromSmiles("c1ccccc1"), sdf]
    with pytest.warns(grafida.GrafidaWarning):
        frame = grafida.indices(inputs)
    assert list(frame.index) == list(range(3 + len(RECORDS)))
    assert list(frame["source"][:3]) == [str(SAMPLES[0]), "smiles", "rdkit"]
    assert list(frame["record"][:3].astype(object).where(frame["record"][:3].notna(), None)) == [1, None, None]


def test_an_rdkit_molecule_keeps_its_atom_order_hydrogens_and_coordinates():
    mol = Chem.MolFromSmiles("OCC(N)C")
    mol.SetProp("_Name", "alaninol")
    molecule = grafida.from_rdkit(Chem.AddHs(mol))
    assert (molecule.name, molecule.title, molecule.source) == ("alaninol", "alaninol", "rdkit")
    assert molecule.elements == ["O", "C", "C", "N", "C"]
    assert molecule.hydrogens.tolist() == [1, 2, 1, 2, 3]
    # Without a conformer there are no coordinates (RDKit's MOL block would make up 2D ones).
    assert numpy.isnan(molecule.coordinates).all()
    assert numpy.isfinite(grafida.from_rdkit(mol, embed_3d=True).coordinates).all()
    assert grafida.from_rdkit(mol, name="other").name == "other"


@pytest.mark.parametrize("text", ["CCO", "c1ccccc1 benzene", "no/such/file.sdf"])
def test_a_text_that_names_no_file_points_to_from_smiles(text):
    with pytest.raises(FileNotFoundError, match="grafida.from_smiles") as raised:
        grafida.indices([text])
    assert raised.value.filename == text


def test_dtypes_are_fixed_per_column():
    frame = grafida.indices(SAMPLES, columns=["comb_distance", "fragments", "MPC2", "TMPC10", "wiener", "MWC02",
                                              "MDEC_11", "ad_poly_c2"])
    dtypes = frame.dtypes.astype(str).to_dict()
    assert {name: dtypes[name] for name in ("molecule", "title", "source", "error")} == dict.fromkeys(
        ("molecule", "title", "source", "error"), "object")
    assert [name for name, dtype in dtypes.items() if dtype == "Int64"] == [
        "record", "vertices", "edges", "comb_distance", "fragments", "MPC2", "TMPC10"]
    assert [name for name, dtype in dtypes.items() if dtype == "float64"] == [
        "wiener", "MWC02", "MDEC_11", "ad_poly_c2"]
    catalogue = grafida.index_columns().set_index("name")["dtype"]
    assert all(catalogue[name] == dtype for name, dtype in dtypes.items() if name in catalogue.index)
    # The columns whose definition says they count things, or sum such counts.
    assert list(catalogue[catalogue == "Int64"].index) == [
        "vertices", "edges", "fragments", "cyclomatic", "WPol", "comb_distance", *[f"MPC{k}" for k in range(1, 11)],
        "TMPC10", "MWC01", "comb_detour"]
    # A count left empty (a disconnected graph) is <NA>, not a float NaN.
    disconnected = frame[frame["molecule"] == "ethene-water"].index[0]
    assert frame["comb_distance"][disconnected] is pandas.NA
    empty = grafida.indices([], columns=["MPC2"])
    assert len(empty) == 0 and empty.dtypes.astype(str)["MPC2"] == "Int64"


def test_the_module_shows_its_api_only_and_imports_rdkit_only_when_given_a_mol():
    assert dir(grafida) == sorted(["Error", "GrafidaWarning", "Molecule", "dask", "from_rdkit", "from_smiles",
                                   "index_columns", "indices", "read"])
    script = ("import sys, grafida\n"
              "grafida.indices([sys.argv[1], grafida.from_smiles('CCO')], progress=False)\n"
              "print('rdkit' in sys.modules)\n")
    done = subprocess.run([sys.executable, "-W", "ignore", "-c", script, str(SAMPLES[0])], capture_output=True,
                          text=True, env=os.environ, timeout=120)
    assert done.stdout.strip() == "False", done.stderr


@pytest.mark.parametrize("progress, shown", [(None, False), (False, False), (True, True)])
def test_the_progress_bar_shows_when_asked(capsys, progress, shown):
    frame = grafida.indices(SAMPLES[:3], columns=["wiener"], progress=progress)
    assert len(frame) == 3
    err = capsys.readouterr().err
    assert ("grafida:" in err) == shown, err


def test_a_failing_progress_bar_stops_the_batch():
    import grafida as module

    class Broken(module._Progress):
        def __call__(self, done, total):
            raise RuntimeError("bar broke")

    with pytest.raises(RuntimeError, match="bar broke"):
        module._grafida._index_rows(list(map(str, SAMPLES[:2])), None, 1, None, False, Broken(True))


def test_embedding_keywords():
    assert math.isnan(grafida.indices(grafida.from_smiles("CCO"), columns=["distance3d"])["distance3d"][0])
    for keywords in ({"embed_3d": True}, {"with_3d": True}):
        assert numpy.isfinite(grafida.from_smiles("CCO", **keywords).coordinates).all()
        frame = grafida.indices(grafida.from_smiles("CCO"), columns=["distance3d"], **keywords)
        assert math.isnan(frame["distance3d"][0])  # a molecule already read keeps what it has
