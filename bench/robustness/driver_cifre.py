#!/usr/bin/env python3
"""Digits typed one by one into the total box through the driver: 10,000 and 100,000 of
them, whole runs timed (best of three) less a run that types none. Reading the number again
after each key costs what the key changed, so ten times the digits take about ten times as
long (at most 15 times)."""
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PROGRAMMA = sys.argv[1] if len(sys.argv) > 1 else "build/tarsola-script"
INIZIO = ["click COMitaliano", "click Option4", "draws 0.45 0.9 0.36", "click avanzamento", "type 3", "type 5"]


def corsa(cartella: Path, cifre: int) -> float:
    comandi = cartella / "comandi.script"
    comandi.write_text("\n".join(INIZIO + (["type " + "9" * cifre] if cifre else [])) + "\n")
    inizio = time.perf_counter()
    subprocess.run([PROGRAMMA, str(comandi)], stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - inizio


with tempfile.TemporaryDirectory() as cartella:
    vuota = min(corsa(Path(cartella), 0) for _ in range(3))
    tempi = {n: min(corsa(Path(cartella), n) for _ in range(3)) - vuota for n in (10_000, 100_000)}
print("driver: digits typed into the total box: 10,000 in %.3f s, 100,000 in %.3f s: %.1f times"
      % (tempi[10_000], tempi[100_000], tempi[100_000] / tempi[10_000]))
