import io
import math
import signal
import threading
import time
from concurrent.futures import ThreadPoolExecutor

import pandas
import pytest

import grafida
from conftest import REFERENCE_SDF, SAMPLES, SLOW_MOLECULE


@pytest.fixture(scope="module")
def inputs(quick_smiles):
    return [*SAMPLES, quick_smiles, *REFERENCE_SDF[:5]]


def assert_frames_equal(got, expected, skip=()):
    """Equal cells in the columns of expected (a CLI table has no title, source,
    record or error); numbers to the 10 digits the CLI writes."""
    assert [c for c in got.columns if c in expected.columns] == list(expected.columns)
    assert len(got) == len(expected)
    for column in expected.columns:
        if column in skip:
            continue
        for a, b in zip(got[column], expected[column]):
            if isinstance(b, str) or isinstance(a, str):
                assert a == b, column
            elif pandas.isna(b):
                assert pandas.isna(a), column
            else:
                assert math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-12), (column, a, b)


def test_indices_equal_the_cli_csv(cli, inputs):
    # Files with coordinates: the 3D distances are the file's, embedding or not.
    files = [path for path in inputs if path.suffix in (".hin", ".sdf")]
    expected = pandas.read_csv(io.StringIO(cli("indices", "--jobs", "2", "--quiet", *files)))
    got = grafida.indices(files, jobs=2)
    assert_frames_equal(got, expected)
    assert list(got.columns) == grafida.index_columns(None)
    # SMILES too: every other column is the same with or without 3D.
    expected = pandas.read_csv(io.StringIO(cli("indices", "--jobs", "2", "--quiet", "--no-3d", *inputs)))
    with pytest.warns(grafida.GrafidaWarning, match=r"distance3d left empty.*and \d+ more molecules without"):
        got = grafida.indices(inputs, jobs=2)
    assert_frames_equal(got, expected, skip=("distance3d",))
    smiles = got[got["source"] == str(inputs[len(SAMPLES)])]
    assert len(smiles) > 1 and smiles["distance3d"].isna().all() and got["distance3d"].notna().any()
    embedded = grafida.indices(inputs[len(SAMPLES)], embed_3d=True, columns=["distance3d"])
    assert embedded["distance3d"].notna().all()


def test_the_catalogue_and_its_names_are_those_of_the_cli(cli, inputs):
    catalogue = grafida.index_columns()
    listed = pandas.read_csv(io.StringIO(cli("indices", "--list")), sep="\t", keep_default_na=False)
    assert list(catalogue["name"]) == list(listed["name"])
    eigen_family = catalogue[catalogue["family"] == "spectral"]
    assert len(eigen_family) == 255 and eigen_family["available"].all()
    assert catalogue.set_index("name").loc["LOVI", "reason"].startswith("Not available")
    # Families, aliases, wildcards and any case, as --indices takes them.
    chosen = ["chi", "hyper-Wiener", "SpMax_*", "ZAGREB1"]
    expected = pandas.read_csv(io.StringIO(cli("indices", "--quiet", "--indices", ",".join(chosen), *inputs)))
    with pytest.warns(grafida.GrafidaWarning):
        got = grafida.indices(inputs, columns=chosen)
    assert_frames_equal(got, expected)
    assert "comb_distance" in got.columns and "Chi3c" in got.columns and "SpMax_Om" in got.columns


def test_molecules_and_paths_give_the_same_rows():
    molecules = [m for path in SAMPLES for m in grafida.read(path)]
    assert_frames_equal(grafida.indices(molecules, jobs=1), grafida.indices(SAMPLES, jobs=3))


def test_a_thread_pool_gives_identical_results(inputs):
    expected = grafida.indices(inputs, jobs=1)
    with ThreadPoolExecutor(4) as pool:
        frames = list(pool.map(lambda _: grafida.indices(inputs, jobs=2), range(4)))
        matrices = list(pool.map(lambda path: grafida.read(path)[0].matrix("CFDe").tolist(), SAMPLES * 3))
    for frame in frames:
        pandas.testing.assert_frame_equal(frame, expected)
    singles = [grafida.read(path)[0].matrix("CFDe").tolist() for path in SAMPLES] * 3
    assert matrices == singles


def test_a_molecule_out_of_time_keeps_an_empty_row_with_a_warning():
    started = time.monotonic()
    with pytest.warns(grafida.GrafidaWarning, match="random-cubic-64 took longer than 0.3 s and was skipped"):
        frame = grafida.indices([SLOW_MOLECULE, SAMPLES[0]], jobs=2, timeout=0.3)
    assert time.monotonic() - started < 3
    assert list(frame["molecule"]) == ["random-cubic-64", SAMPLES[0].stem]
    assert frame["wiener"].isna().tolist() == [True, False]
    assert "random-cubic-64 took longer than 0.3 s" in frame["error"][0]


def test_ctrl_c_stops_a_computation():
    main = threading.get_ident()
    timer = threading.Timer(0.3, lambda: signal.pthread_kill(main, signal.SIGINT))
    started = time.monotonic()
    timer.start()
    with pytest.raises(KeyboardInterrupt):
        grafida.indices([SLOW_MOLECULE], jobs=1)
    assert time.monotonic() - started < 3
    # The module stays usable.
    assert len(grafida.indices(SAMPLES[:1])) == 1


@pytest.mark.parametrize("errors, names, warning", [
    ("keep", ["mixed-1", "mixed-2", "mixed-3"], "1 of 3 molecules failed .*mixed.smi record 2: Can not read record 2"),
    ("skip", ["mixed-1", "mixed-3"], "^.*mixed.smi record 2: Can not read record 2"),
])
def test_bad_records_keep_or_leave_their_row(tmp_path, errors, names, warning):
    mixed = tmp_path / "mixed.smi"
    mixed.write_text("CCO\nC1CC\nCCN\n")
    with pytest.warns(grafida.GrafidaWarning, match=warning):
        frame = grafida.indices(mixed, errors=errors)
    assert list(frame["molecule"]) == names
    assert list(frame["record"]) == [int(name[-1]) for name in names]
    assert frame["error"].notna().sum() == (errors == "keep")
    with pytest.raises(grafida.Error, match="mixed.smi record 2: Can not read record 2"):
        grafida.indices(mixed, errors="raise")


@pytest.mark.parametrize("call, error", [
    (lambda: grafida.indices([42]), TypeError),
    (lambda: grafida.indices(SAMPLES[:1], columns="wiener"), TypeError),
    (lambda: grafida.indices(SAMPLES[:1], timeout=0), ValueError),
    (lambda: grafida.indices(SAMPLES[:1], jobs=0), ValueError),
    (lambda: grafida.indices(SAMPLES[:1], errors="ignore"), ValueError),
    (lambda: grafida.indices(SAMPLES[:1], columns=["wiener", "bogus"]), ValueError),
    (lambda: grafida.indices(SAMPLES[:1], columns=["DSI"]), ValueError),
    (lambda: grafida.indices(SAMPLES[:1], embed_3d=True, with_3d=False), ValueError),
    (lambda: grafida.index_columns(["bogus"]), ValueError),
    (lambda: grafida.read(SAMPLES[0], jobs=-1), ValueError),
    (lambda: grafida.from_smiles(42), TypeError),
    (lambda: grafida.from_rdkit("CCO"), TypeError),
])
def test_wrong_arguments(call, error):
    with pytest.raises(error):
        call()


def test_a_german_locale_changes_nothing(inputs):
    import locale

    expected = grafida.indices(inputs[:3])
    previous = locale.setlocale(locale.LC_ALL)
    try:
        locale.setlocale(locale.LC_ALL, "de_DE.UTF-8")
    except locale.Error:
        pytest.skip("no de_DE.UTF-8 locale")
    try:
        got = grafida.indices(inputs[:3])
    finally:
        locale.setlocale(locale.LC_ALL, previous)
    pandas.testing.assert_frame_equal(got, expected)


def test_chosen_columns_equal_the_cli_with_indices(cli, inputs):
    chosen = ["wiener", "ad_poly", "randic"]
    expected = pandas.read_csv(io.StringIO(cli("indices", "--quiet", "--indices", ",".join(chosen), *inputs)))
    with pytest.warns(grafida.GrafidaWarning, match="ethene-water: wiener left empty"):
        got = grafida.indices(inputs, columns=chosen)
    assert_frames_equal(got, expected)
    assert list(got.columns) == grafida.index_columns(chosen)
    with pytest.raises(ValueError, match="Unknown index bogus"):
        grafida.indices(inputs, columns=["wiener", "bogus"])
