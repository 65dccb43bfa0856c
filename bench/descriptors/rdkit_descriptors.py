#!/usr/bin/python3
"""The RDKit side of the descriptor benchmark: rdkit_descriptors.py FILE.smi

For every SMILES, the columns RDKit shares with GRAFIDA's descriptor catalogue:
the chi indices (Chi0, Chi1, Chi0n-Chi4n, Chi0v-Chi4v), the kappa indices and
Hall-Kier alpha, Balaban J, Bertz CT and Ipc, one CSV row per molecule. The time of
the loop alone (after Python and RDKit have started) goes to standard error as
"loop: S s cpu, M ms per molecule". Needs python3-rdkit (Debian 12).
"""
import sys
import time

import numpy
from rdkit import Chem, RDLogger
from rdkit.Chem import GraphDescriptors, rdMolDescriptors

RDLogger.DisableLog("rdApp.*")
# RDKit 2022.09's Ipc still names numpy.float, gone from NumPy 1.24 on.
if not hasattr(numpy, "float"):
    numpy.float = float

COLUMNS = [
    ("Chi0", GraphDescriptors.Chi0),
    ("Chi1", GraphDescriptors.Chi1),
    *[(f"Chi{k}n", getattr(rdMolDescriptors, f"CalcChi{k}n")) for k in range(5)],
    *[(f"Chi{k}v", getattr(rdMolDescriptors, f"CalcChi{k}v")) for k in range(5)],
    ("Kappa1", rdMolDescriptors.CalcKappa1),
    ("Kappa2", rdMolDescriptors.CalcKappa2),
    ("Kappa3", rdMolDescriptors.CalcKappa3),
    ("HallKierAlpha", rdMolDescriptors.CalcHallKierAlpha),
    ("BalabanJ", GraphDescriptors.BalabanJ),
    ("BertzCT", GraphDescriptors.BertzCT),
    ("Ipc", GraphDescriptors.Ipc),
]


def main():
    with open(sys.argv[1]) as smi:
        rows = [line.split() for line in smi if line.strip()]
    out = ["molecule," + ",".join(name for name, _ in COLUMNS)]
    start = time.process_time()
    for smiles, name in rows:
        mol = Chem.MolFromSmiles(smiles)
        out.append(name + "," + ",".join(f"{function(mol):.10g}" for _, function in COLUMNS))
    spent = time.process_time() - start
    sys.stdout.write("\n".join(out) + "\n")
    sys.stderr.write(f"loop: {spent:.3f} s cpu, {1000 * spent / max(1, len(rows)):.4f} ms per molecule\n")


if __name__ == "__main__":
    main()
