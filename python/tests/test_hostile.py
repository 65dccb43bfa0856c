"""The module under input and use a careless or hostile world hands it: files of
every kind that give nothing, bytes that are not UTF-8, things that are not files,
long reads interrupted, limits and step counts at their extremes."""

import math
import os
import signal
import subprocess
import sys
import threading
import time

import numpy
import pytest

import grafida
from conftest import SAMPLES


# A missing file is a mistake of the caller, in a batch as in read(); a file that
# exists but gives no record is named and the batch goes on, whatever its format; a
# .HIN file is one record, which keeps its row with the reason.
@pytest.mark.parametrize("name", ["missing.smi", "missing.sdf", "missing.hin", "folder.sdf"])
def test_a_missing_file_or_a_folder_is_file_not_found(tmp_path, name):
    path = tmp_path / name
    if name.startswith("folder"):
        path.mkdir()
    for call in (lambda: grafida.indices([SAMPLES[0], path]), lambda: grafida.read(path)):
        with pytest.raises(FileNotFoundError, match="grafida.from_smiles") as raised:
            call()
        assert raised.value.filename == str(path)


@pytest.mark.parametrize("name, content, message, row", [
    ("empty.smi", "", "Can not read molecule file .*empty.smi: it holds no molecule", False),
    ("empty.sdf", "", "Can not read molecule file .*empty.sdf: it holds no molecule", False),
    ("empty.hin", "", "Can not read molecule from HIN file .*empty.hin", True),
])
def test_a_file_without_molecules_warns_and_the_batch_goes_on(tmp_path, name, content, message, row):
    path = tmp_path / name
    path.write_text(content)
    with pytest.warns(grafida.GrafidaWarning, match=message):
        frame = grafida.indices([SAMPLES[0], path, SAMPLES[1]])
    expected = [SAMPLES[0].stem, "empty", SAMPLES[1].stem] if row else [SAMPLES[0].stem, SAMPLES[1].stem]
    assert list(frame["molecule"]) == expected
    assert list(frame.index) == list(range(len(expected)))
    assert frame["error"].notna().sum() == int(row)
    with pytest.raises(grafida.Error, match=message):
        grafida.read(path)


# A title in Latin-1 raised UnicodeDecodeError out of read() and indices() and lost
# the good records of its file.
def test_titles_that_are_not_utf8_keep_their_escape(tmp_path):
    path = tmp_path / "latin1.smi"
    path.write_bytes(b"CCO caf\xe9\nCC ethane\n")
    molecules = grafida.read(path)
    assert [m.name for m in molecules] == ["caf\\xe9", "ethane"]
    assert "caf\\xe9" in repr(molecules[0])
    frame = grafida.indices(path)
    assert list(frame["molecule"]) == ["caf\\xe9", "ethane"]
    import pickle

    assert pickle.loads(pickle.dumps(molecules[0])).name == "caf\\xe9"
    bad = tmp_path / "bad.smi"
    bad.write_bytes(b"C1CC caf\xe9\n")
    with pytest.raises(grafida.Error, match=r"Can not read record 1"):
        grafida.read(bad)


# inf is no limit; a limit past what a clock holds is none either, not one already
# past; a negative or NaN limit is a mistake.
@pytest.mark.parametrize("timeout", [math.inf, 1e10, 1e300])
def test_an_unbounded_time_limit_skips_nothing(timeout):
    with warnings_as_errors():
        frame = grafida.indices(SAMPLES[:2], timeout=timeout)
    assert len(frame) == 2


@pytest.mark.parametrize("timeout", [-1.0, 0.0, math.nan, -math.inf])
def test_a_time_limit_that_is_no_duration_is_a_value_error(timeout):
    with pytest.raises(ValueError):
        grafida.indices(SAMPLES[:1], timeout=timeout)


class warnings_as_errors:
    def __enter__(self):
        import warnings

        self._catch = warnings.catch_warnings()
        self._catch.__enter__()
        warnings.simplefilter("error", grafida.GrafidaWarning)

    def __exit__(self, *exc):
        return self._catch.__exit__(*exc)


# A FIFO blocked read() for ever; /dev/zero and /dev/urandom fed it without end.
# Each runs in a process of its own, so that a hang shows as a timeout.
@pytest.mark.parametrize("name, target", [
    ("pipe.sdf", None),
    ("pipe.hin", None),
    ("zero.sdf", "/dev/zero"),
    ("random.smi", "/dev/urandom"),
    ("zero.hin", "/dev/zero"),
])
def test_what_is_not_a_regular_file_is_refused_at_once(tmp_path, name, target):
    path = tmp_path / name
    if target is None:
        os.mkfifo(path)
    else:
        path.symlink_to(target)
    script = ("import grafida, sys\n"
              "try:\n    grafida.read(sys.argv[1])\nexcept grafida.Error as error:\n    print(error)\n")
    done = subprocess.run([sys.executable, "-c", script, str(path)], capture_output=True, text=True, timeout=60,
                          env=os.environ)
    assert "it is not a regular file" in done.stdout, done.stderr


# One SMILES per call: the second line of a text was dropped, a NUL ended the SMILES.
@pytest.mark.parametrize("text, message", [
    ("CCO\nCCN", "line 2: a second SMILES"),
    ("CCO\r\nCCN", "line 2: a second SMILES"),
    ("CC\0O", "line 1: a NUL byte"),
])
def test_from_smiles_refuses_what_would_read_as_another_molecule(text, message):
    with pytest.raises(grafida.Error, match=message):
        grafida.from_smiles(text)
    assert grafida.from_smiles("CCO\n").elements == ["C", "C", "O"]


def test_ctrl_c_stops_reading_during_the_embedding(tmp_path):
    path = tmp_path / "chain.smi"
    path.write_text("C" * 150 + " chain\n")
    main = threading.get_ident()
    timer = threading.Timer(0.3, lambda: signal.pthread_kill(main, signal.SIGINT))
    started = time.monotonic()
    timer.start()
    with pytest.raises(KeyboardInterrupt):
        grafida.read(path, embed_3d=True)
    assert time.monotonic() - started < 3
    assert grafida.from_smiles("CCO").name == "CCO"


def test_a_time_limit_stops_the_embedding(tmp_path):
    path = tmp_path / "chain.smi"
    path.write_text("C" * 150 + " chain\nCCO ethanol\n")
    started = time.monotonic()
    with pytest.warns(grafida.GrafidaWarning, match="chain took longer than 0.5 s"):
        frame = grafida.indices(path, timeout=0.5, jobs=1, embed_3d=True)
    assert time.monotonic() - started < 5
    assert list(frame["molecule"]) == ["chain", "ethanol"]
    assert "chain took longer than 0.5 s" in frame["error"][0] and frame["vertices"].isna()[0]


def test_a_long_chain_reads_without_stereo_perception():
    started = time.monotonic()
    molecule = grafida.from_smiles("C" * 5000)
    assert time.monotonic() - started < 15
    assert len(molecule.elements) == 5000


# W of huge steps gave inf and NaN without a word; a matrix whose values stop being
# finite is an error naming where.
def test_a_w_matrix_that_overflows_names_the_step():
    (benzene,) = grafida.read(next(path for path in SAMPLES if path.stem == "benzene"))
    assert numpy.isfinite(benzene.matrix("W", steps=100)).all()
    # Walk counts double each step around the ring; single precision holds 2**128.
    with pytest.raises(grafida.Error, match=r"Matrix benzene_W\d+_AD can not be computed: the walk counts "
                                            r"overflow a floating-point number at step 128"):
        benzene.matrix("W", steps=60000)
