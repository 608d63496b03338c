"""What the tests that drive real programs (an X server, a print scheduler) share."""
import os
import subprocess
import time


class Errore(Exception):
    """A check of the test failed; the message says which."""


def attendi(condizione, cosa, secondi=20.0):
    """Polls condizione until it gives a true value, and returns it; Errore after secondi."""
    fine = time.time() + secondi
    while time.time() < fine:
        valore = condizione()
        if valore:
            return valore
        time.sleep(0.05)
    raise Errore("timed out waiting for " + cosa)


def avvia_xvfb(schermo="1920x1080x24"):
    """Starts Xvfb on a display it picks itself; returns the process and the display."""
    lettura, scrittura = os.pipe()
    processo = subprocess.Popen(["Xvfb", "-displayfd", str(scrittura), "-screen", "0", schermo, "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(scrittura,))
    os.close(scrittura)
    with os.fdopen(lettura) as numero:
        display = ":" + numero.readline().strip()
    if display == ":":
        processo.terminate()
        raise Errore("Xvfb did not start")
    return processo, display


def termina(processo):
    """Asks a process to end, and kills it if it has not within five seconds."""
    processo.terminate()
    try:
        processo.wait(5)
    except subprocess.TimeoutExpired:
        processo.kill()
