import numpy
import pytest

import grafida
from conftest import SAMPLES, parse_matrix_text

BASIC_CODES = ["AD", "CON", "DI", "D3D", "DE", "CjDi", "CjDe", "CFDi", "CFDe"]


@pytest.mark.parametrize("sample", SAMPLES, ids=lambda path: path.stem)
def test_basic_matrices_equal_the_cli_output(cli, sample):
    expected = parse_matrix_text(cli("matrices", "--width", "0", "--decimals", "10", "--quiet", sample))
    (molecule,) = grafida.read(sample)
    for code in BASIC_CODES:
        matrix = molecule.matrix(code)
        assert matrix.dtype == numpy.float64 and matrix.flags.c_contiguous
        numpy.testing.assert_allclose(matrix, expected[f"{molecule.name}_{code}"], rtol=0, atol=1e-9,
                                      err_msg=code)


def test_matrices_of_a_smiles_equal_the_cli_output_of_its_file(cli, tmp_path):
    smiles = tmp_path / "two.smi"
    smiles.write_text("CC(=O)Oc1ccccc1C(=O)O aspirin\nC1CCC2CCCCC2C1\n")
    expected = parse_matrix_text(cli("matrices", "--width", "0", "--decimals", "10", "--quiet", "--embed-3d", smiles))
    molecules = grafida.read(smiles, embed_3d=True)
    assert [m.name for m in molecules] == ["aspirin", "two-2"]
    for molecule in molecules:
        for code in BASIC_CODES:
            numpy.testing.assert_allclose(molecule.matrix(code), expected[f"{molecule.name}_{code}"], atol=1e-9)


def test_graph_of_a_molecule():
    (molecule,) = grafida.read(next(path for path in SAMPLES if path.stem == "ethanol"))
    assert molecule.elements == ["C", "C", "O"]
    assert molecule.hydrogens.tolist() == [3, 2, 1]
    assert sorted((a, b) for a, b, _ in molecule.bonds) == [(0, 1), (1, 2)]
    assert molecule.coordinates.shape == (3, 3)
    assert "atomic mass" in molecule.properties
    unembedded = grafida.from_smiles("CCO")
    assert numpy.isnan(unembedded.coordinates).all()


def benzene():
    (molecule,) = grafida.read(next(path for path in SAMPLES if path.stem == "benzene"))
    return molecule


# Benzene's distance matrix: every atom has 2 neighbours at 1, 2 at 2 and one at 3.
@pytest.mark.parametrize("code, options, expected_row", [
    ("Comb", {}, [0, 1, 3, 6, 3, 1]),                      # d(d + 1)/2 of the distances
    ("LM", {}, [1, 2, 2, 1]),                              # unit weights per distance shell
    ("LM", {"of": "AD", "property": "Row sum"}, [2, 4, 4, 2]),
    ("Sh", {}, [1, 2, 4, 3]),                              # distance sums per shell
    ("W", {"steps": 1}, [2, 1, 0, 0, 0, 1]),               # degree on the diagonal
    ("W", {"steps": 2, "property": "atomic mass"}, [4 * 12.011, 1, 0, 0, 0, 1]),
])
def test_derived_matrices(code, options, expected_row):
    matrix = benzene().matrix(code, **options)
    numpy.testing.assert_allclose(matrix[0], expected_row, rtol=1e-4)
    # Every atom of the ring sees the same: square matrices turn with the ring, the
    # others have equal rows.
    turned = numpy.roll(numpy.roll(matrix, 1, 0), 1, 1) if code in ("Comb", "W") else matrix[[1, 2, 3, 4, 5, 0]]
    numpy.testing.assert_allclose(matrix, turned, atol=1e-9)


def test_walk_operator_has_an_empty_diagonal_and_the_molecules_size():
    matrix = benzene().matrix("WO", of="AD", m2="DI", m3="AD")
    assert matrix.shape == (6, 6) and not matrix.diagonal().any()


@pytest.mark.parametrize("call, error, text", [
    (lambda m: m.matrix("XYZ"), ValueError, "Unknown matrix code XYZ"),
    (lambda m: m.matrix("W", property="charge"), ValueError, "W matrix need charge"),
    (lambda m: m.matrix("LM", property="charge"), ValueError, "Layer matrix need charge"),
    (lambda m: m.matrix("W", of="LM"), ValueError, "of takes a basic matrix code .* not LM"),
    (lambda m: m.matrix("WO", m3="Comb"), ValueError, "m3 takes a basic matrix code"),
    (lambda m: m.matrix("W", steps=-1), ValueError, "steps"),
    (lambda m: m.matrix(3), TypeError, ""),
])
def test_matrix_errors_carry_the_programs_message(call, error, text):
    with pytest.raises(error, match=text):
        call(benzene())


def test_molecules_pickle():
    import pickle

    molecule = benzene()
    copy = pickle.loads(pickle.dumps(molecule))
    assert copy.name == molecule.name
    numpy.testing.assert_array_equal(copy.matrix("DE"), molecule.matrix("DE"))


def element_values(name):
    """Symbol -> value of a data file, as the core reads them for these symbols."""
    path = SAMPLES[0].parents[1] / name
    return {line.split()[0]: float(line.split()[1]) for line in path.read_text().splitlines() if line.strip()}


def test_every_vertex_property_of_the_properties_command_is_offered():
    (ethanol,) = grafida.read(next(path for path in SAMPLES if path.stem == "ethanol"))
    chi, mass = element_values("ELNEG.DAT"), element_values("MASS.DAT")
    h = ethanol.hydrogens
    properties = ethanol.properties
    assert list(properties) == ["atomic mass", "SGI", "atomic charge", "Group mass"]
    sgi = [(chi[e] * 2.592 ** k) ** (1 / (k + 1)) for e, k in zip(ethanol.elements, h)]
    numpy.testing.assert_allclose(properties["SGI"], sgi, rtol=1e-12)
    numpy.testing.assert_allclose(properties["Group mass"], [mass[e] + k for e, k in zip(ethanol.elements, h)])
    # Charges: log10 of SGI ratios over squared distances, antisymmetric in total.
    distances = ethanol.matrix("DI")
    charges = [sum(numpy.log10(sgi[j] / sgi[i]) / distances[i, j] ** 2 for j in range(3) if j != i) for i in range(3)]
    numpy.testing.assert_allclose(properties["atomic charge"], charges, rtol=1e-12)
    assert abs(sum(charges)) < 1e-12 and charges[2] < 0
    # W and layer matrices take each by name, in any letter case.
    for name in ("atomic mass", "SGI", "atomic charge", "Group mass", "group mass", "sgi"):
        stored = next(key for key in properties if key.lower() == name.lower())
        numpy.testing.assert_array_equal(ethanol.matrix("LM", property=name)[:, 0], properties[stored])
        w = ethanol.matrix("W", property=name, steps=1)
        assert w.shape == (3, 3) and numpy.isfinite(w).all()


def test_a_property_that_cannot_be_computed_is_left_out(tmp_path):
    path = tmp_path / "unknown.smi"
    path.write_text("C[PtH]C platinum\n")  # no electronegativity for Pt in ELNEG.DAT
    (molecule,) = grafida.read(path)
    assert "SGI" not in molecule.properties and "atomic charge" not in molecule.properties
    with pytest.raises(grafida.Error, match="Sanderson group electronegativities"):
        molecule.matrix("W", property="SGI")


def test_matrices_keep_the_properties_digits():
    # The weights and the first column are exact; the layer sums are single precision,
    # as the program's layer matrices are.
    layers = benzene().matrix("LM", property="atomic mass")
    assert layers[0, 0] == 12.011
    assert layers[0, 3] == float(numpy.float32(12.011))


def test_pickled_molecules_keep_who_they_are(tmp_path):
    import pickle

    path = tmp_path / "two.smi"
    path.write_text("CCO first\nCCN second_one\n")
    molecule = grafida.read(path)[1]
    copy = pickle.loads(pickle.dumps(molecule))
    assert (copy.name, copy.title, copy.source, copy.record) == ("second-one", "second_one", str(path), 2)
    assert list(copy.properties) == list(molecule.properties)
