"""Times of reading aloud, through the speech test's own private service.

  tempi.py TARSOLA_PROVA_LETTURA RUNS
"""
import os
import shutil
import signal
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "speech"))
from lettura_reale import Servizio, prova, prova_udendo  # noqa: E402


def mediana(nome, tempi):
    print("%-44s median %6.0f ms   (all: %s)" % (nome, statistics.median(tempi),
                                                  " ".join("%.0f" % t for t in tempi)))


def main():
    programma, volte = sys.argv[1], int(sys.argv[2])
    cartella = tempfile.mkdtemp(prefix="tarsola-bench-voce-")
    s = Servizio(cartella)
    try:
        ambiente = {"SPEECHD_ADDRESS": "unix_socket:" + s.presa}
        udito, fine = [], []
        for _ in range(volte):
            # The statement is solved as soon as the window is up; the signal's file is made
            # when the sink first plays speech.
            prova_udendo(programma, ["COMitaliano", "solve", "until", "SEGNALE"], ambiente, s,
                         udito=lambda secondi: udito.append(secondi * 1000))
        os.kill(s.speechd.pid, signal.SIGSTOP)
        try:
            for _ in range(volte):
                inizio = time.monotonic()
                prova(programma, ["COMitaliano", "nowait", "solve", "close"], ambiente, secondi=60)
                fine.append((time.monotonic() - inizio) * 1000)
        finally:
            os.kill(s.speechd.pid, signal.SIGCONT)
        mediana("start to the statement heard in the sink", udito)
        mediana("a whole run, the service hung", fine)
    finally:
        s.chiudi()
        shutil.rmtree(cartella, ignore_errors=True)


if __name__ == "__main__":
    main()
