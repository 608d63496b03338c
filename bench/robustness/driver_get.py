#!/usr/bin/env python3
"""The driver's `get` of one field while a box holds 10 MB: whole runs with and without
2000 gets are timed, and the difference is shared among the gets."""
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PROGRAMMA = sys.argv[1] if len(sys.argv) > 1 else "build/tarsola-script"
GET = 2000
INIZIO = ["click COMitaliano", "click Option3", "draws 0.5 0.5", "click avanzamento", "type 33",
          "paste " + "7" * (10 * 1024 * 1024)]


def corsa(cartella: Path, quanti: int) -> float:
    comandi = cartella / "comandi.script"
    comandi.write_text("\n".join(INIZIO + ["get numero1"] * quanti) + "\n")
    inizio = time.perf_counter()
    subprocess.run([PROGRAMMA, str(comandi)], stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - inizio


with tempfile.TemporaryDirectory() as cartella:
    senza = min(corsa(Path(cartella), 0) for _ in range(5))
    con = min(corsa(Path(cartella), GET) for _ in range(5))
print(f"driver: get of one field with 10 MB in a box: {(con - senza) / GET * 1e3:.3f} ms a get")
