"""What the tests that drive real programs (an X server, a print scheduler) share."""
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
