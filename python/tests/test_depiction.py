"""Molecule.depict and the drawing Jupyter shows: numbered SVG, the same as grafida-cli writes."""

import xml.etree.ElementTree as ElementTree

import grafida
from conftest import SAMPLES

SVG = "{http://www.w3.org/2000/svg}"


def labels(svg):
    root = ElementTree.fromstring(svg)
    return [text.text for text in root.iter(SVG + "text") if text.get("class") == "atom-label"]


def test_labels_are_the_matrix_rows_with_heteroatom_symbols():
    molecule = grafida.from_smiles("OCC(N)C ethanolamine")
    assert labels(molecule.depict()) == ["O1", "2", "3", "N4", "5"]
    assert molecule._repr_svg_() == molecule.depict()


def test_every_sample_is_drawn_as_grafida_cli_draws_it(tmp_path, cli):
    cli("depict", "--quiet", "--out", str(tmp_path), *map(str, SAMPLES))
    for path in SAMPLES:
        molecule = grafida.read(path)[0]
        svg = molecule.depict()
        assert len(labels(svg)) == len(molecule.elements)
        assert (tmp_path / (molecule.name + ".svg")).read_text() == svg
