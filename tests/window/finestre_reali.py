#!/usr/bin/env python3
"""The copy exercise in the real window, under a real X server and window manager.

For each language the real program (with the worked example's draws queued) is driven
with real X events from xdotool: a whole problem, then the statement copied key by key on
that language's keyboard layout (dead keys for the accented letters), with a slip that
opens the error window. Checks the stacking and activation of the two windows at each
step through the window manager, and the model's state when the program ends.

Then, on a 3840x2160 screen with two busy loops beside it, the whole statement is typed
ten times at 40 ms a key and ten times at 1 ms a key: each copy must equal the statement
with no error. On both screens the window, frame and all, lies within the screen.

Usage: finestre_reali.py TARSOLA_PROVA [SCREENSHOT_FOLDER]
Exits 77 (skipped) when Xvfb, openbox, xdotool, wmctrl or setxkbmap is missing.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from attesa import Errore, attendi, avvia_xvfb, termina  # noqa: E402

SALTATO = 77
STRUMENTI = ["Xvfb", "openbox", "xdotool", "wmctrl", "setxkbmap", "xprop", "xwininfo"]
TITOLO = "Progetto Zelmora ** Tarsola addizione"
TITOLO_ERRORE = " Attenzione"

# Each language: its big button, its keyboard layout, the statement of the worked example
# (level 10, 3 + 5 = 8), where the slip goes, the slip itself as keys, and what it types.
LINGUE = [
    ("COMitaliano", "it",
     "Nella tarsola ci sono: TORTE GRANDI 3, TORTE PICCOLE 5. In tutto ci sono 8 TORTE.",
     14, ["egrave"], "è", "enter"),
    ("COMFRANCESE", "fr",
     "Dans la vitrine il y a: TARTES GRANDES 3, TARTES PETITES 5. En tout il y a 8 TARTES.",
     10, ["eacute"], "é", "click"),
    ("ComINGLESE", "us",
     "I saw in a shop window: CAKES LARGE 3, CAKES SMALL 5. In all there are 8 CAKES.",
     5, ["W"], "W", "space"),
    ("ComSPAGNOLO", "es",
     "En la ventana de visualizaciòn yo tengo: TORTAS GRANDES 3, TORTAS CHICAS 5. En todo yo tengo 8 TORTAS.",
     30, ["dead_acute", "a"], "á", "click"),
]

# Places in the design (twips, from the client area's corner): the centre of each control.
CENTRI = {
    "COMitaliano": (2040 + 1500, 1920 + 480), "COMFRANCESE": (2040 + 1500, 2880 + 480),
    "ComINGLESE": (2040 + 1500, 3840 + 480), "ComSPAGNOLO": (2040 + 1500, 4800 + 420),
    "Option4": (1200 + 2640 + 300, 4560 + 420 + 240), "avanzamento": (8520 + 1440, 3360 + 300),
    "controlla": (8520 + 1620, 3960 + 300), "scrivotesto": (8400 + 120 + 1140, 5520 + 840 + 240),
    "vuoto": (10500, 7800),
}



def esegui(*comando, **kw):
    return subprocess.run(list(comando), check=True, capture_output=True, text=True, **kw).stdout


class Sessione:
    def __init__(self, programma, cartella_foto):
        self.programma = programma
        self.cartella_foto = cartella_foto
        self.processi = []
        self.display = None
        self.env = dict(os.environ)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self.runtime = tempfile.mkdtemp(prefix="tarsola-runtime-")
        os.chmod(self.runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = self.runtime

    def avvia_server(self, schermo="1920x1080x24"):
        # Another test's X server may come and go beside ours: try again on a new display.
        for tentativo in range(3):
            try:
                self.avvia_server_una_volta(schermo)
                return
            except Errore:
                self.chiudi()
                self.processi = []
                if tentativo == 2:
                    raise

    def avvia_server_una_volta(self, schermo):
        xvfb, self.display = avvia_xvfb(schermo)
        self.processi.append(xvfb)
        self.env["DISPLAY"] = self.display
        attendi(lambda: subprocess.run(["xprop", "-root"], env=self.env, capture_output=True).returncode == 0,
                "the X server", 30)
        self.log_wm = tempfile.TemporaryFile(mode="w+")
        self.processi.append(subprocess.Popen(["openbox"], env=self.env, stdout=self.log_wm, stderr=self.log_wm))
        try:
            attendi(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.x("xprop", "-root"), "the window manager", 15)
        except Errore:
            raise Errore("the window manager did not start on %s: %s (exit %r)"
                         % (self.display, scritto(self.log_wm)[-2000:], self.processi[-1].poll()))

    def chiudi(self):
        for p in reversed(self.processi):
            termina(p)

    def x(self, *comando):
        return esegui(*comando, env=self.env)

    def finestre(self):
        """The program's windows, from the bottom of the stack to the top."""
        ordine = self.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#")[-1]
        ids = [int(i.strip(), 16) for i in ordine.split(",") if i.strip()]
        nomi = []
        for i in ids:
            nome = self.x("xdotool", "getwindowname", str(i)).rstrip("\n")
            nomi.append(nome)
        return nomi

    def attiva(self):
        try:
            return self.x("xdotool", "getactivewindow", "getwindowname").rstrip("\n")
        except subprocess.CalledProcessError:
            return None

    def foto(self, nome):
        if self.cartella_foto and shutil.which("import"):
            self.x("import", "-window", "root", os.path.join(self.cartella_foto, nome + ".png"))


def scritto(file):
    """What a child process has written to file so far. Read at an offset of its own: the
    child shares the file's position, and moving it would make the child write over itself."""
    return os.pread(file.fileno(), 1 << 20, 0).decode("utf-8", "replace")


def avvia_esempio(s, pausa):
    """The program with the worked example's draws queued, its window up and active. Returns
    the process and a click on a place of the design (pausa: the wait after each click)."""
    errori = tempfile.TemporaryFile(mode="w+")
    prog = subprocess.Popen([s.programma, "0.45", "0.9", "0.36"], env=s.env, stdout=subprocess.PIPE,
                            stderr=errori, text=True)
    try:
        def origine():
            trovata = re.search(r"origine=(\d+),(\d+) info=\S+ scala=([0-9.e-]+)", scritto(errori))
            return (int(trovata.group(1)), int(trovata.group(2)), float(trovata.group(3))) if trovata else None
        ox, oy, scala = attendi(origine, "the main window", 30)
        attendi(lambda: s.attiva() == TITOLO, "the main window to be active", 30)
    except Errore as e:
        # Say how the program stood: still running, or ended, and what it wrote.
        finito = prog.poll()
        prog.kill()
        prog.wait()
        coda = scritto(errori)[-2000:]
        stato = "still running" if finito is None else "ended with status %d" % finito
        raise Errore("%s (the program %s; it wrote: %r)" % (e, stato, coda))

    def clic(nome):
        tx, ty = CENTRI[nome]
        s.x("xdotool", "mousemove", str(ox + round(tx * scala)), str(oy + round(ty * scala)), "click", "1")
        time.sleep(pausa)
    return prog, clic


def fino_alla_copia(s, clic, pulsante, pausa):
    """A language, level 10, AHEAD, 3 + 5 = 8, Check, the copy, and OK on its instructions."""
    clic(pulsante)
    clic("Option4")
    clic("avanzamento")
    s.x("xdotool", "type", "--delay", "50", "358")
    time.sleep(pausa)
    clic("controlla")
    clic("scrivotesto")
    attendi(lambda: s.attiva() not in (None, TITOLO, TITOLO_ERRORE), "the instructions box", 30)
    s.x("xdotool", "key", "Return")
    attendi(lambda: s.attiva() == TITOLO, "the main window after the instructions", 30)
    time.sleep(pausa + 0.1)


def prova_lingua(s, pulsante, tastiera, modello, dove, tasti_errore, errato, ritorno):
    s.x("setxkbmap", "us")
    prog, clic = avvia_esempio(s, 0.25)
    try:
        dentro_lo_schermo(s)

        def scrivi(testo):
            # Letters with an accent that the layout types through a dead key go as keys.
            pezzo = ""
            for ch in testo:
                if ch == "ò" and tastiera == "es":
                    if pezzo:
                        s.x("xdotool", "type", "--delay", "15", pezzo)
                        pezzo = ""
                    s.x("xdotool", "key", "dead_grave", "o")
                else:
                    pezzo += ch
            if pezzo:
                s.x("xdotool", "type", "--delay", "15", pezzo)
            time.sleep(0.2)

        fino_alla_copia(s, clic, pulsante, 0.2)

        s.x("setxkbmap", tastiera)
        scrivi(modello[:dove])
        s.x("xdotool", "key", *tasti_errore)
        attendi(lambda: s.attiva() == TITOLO_ERRORE, "the error window to open active")
        # The window manager marks a window active a moment before the keyboard focus follows.
        time.sleep(0.5)
        pila = s.finestre()
        if pila[-1] != TITOLO_ERRORE:
            raise Errore("the error window is not on top: %r" % pila)
        s.foto(pulsante + "-1-errore")
        # Other keys go nowhere while the error window is active.
        s.x("xdotool", "type", "q")
        time.sleep(0.2)
        if ritorno == "click":
            clic("vuoto")
            attendi(lambda: s.attiva() == TITOLO, "the main window after a click on it")
            time.sleep(0.3)
            pila = s.finestre()
            if pila[-1] != TITOLO or TITOLO_ERRORE not in pila:
                raise Errore("the main window does not cover the open error window: %r" % pila)
            s.foto(pulsante + "-2-coperta")
        else:
            s.x("xdotool", "key", "Return" if ritorno == "enter" else "space")
            attendi(lambda: TITOLO_ERRORE not in s.finestre(), "chiudi to close the error window")
            attendi(lambda: s.attiva() == TITOLO, "the main window after chiudi")
            time.sleep(0.3)
        scrivi(modello[dove:])
        s.x("xdotool", "type", "zz")  # after the last letter: nothing
        time.sleep(0.3)
        s.foto(pulsante + "-3-finita")
        s.x("setxkbmap", "us")
        stato = chiudi_e_leggi(s, prog, 10)
    finally:
        if prog.poll() is None:
            prog.kill()
            prog.wait()
    atteso = {
        "storia2": modello, "storia2.enabled": "0", "numeroErrori": "1",
        "testoCopiato": modello[:dove] + errato, "testoProblema": modello, "altroproblema.onScreen": "1",
    }
    for chiave, valore in atteso.items():
        if stato.get(chiave) != valore:
            raise Errore("%s: %s is %r, expected %r" % (pulsante, chiave, stato.get(chiave), valore))
    print("%s: copied on the '%s' layout, slip %r counted and undone, windows stacked right"
          % (pulsante, tastiera, errato))


def chiusura_con_scatola_aperta(s):
    """The window manager's close of the main window while a message box is open: the box
    goes, then the program ends, as it would after the box."""
    s.x("setxkbmap", "us")
    errori = tempfile.TemporaryFile(mode="w+")
    prog = subprocess.Popen([s.programma], env=s.env, stdout=subprocess.DEVNULL, stderr=errori, text=True)
    try:
        def info():
            trovata = re.search(r"info=(\d+),(\d+) ", scritto(errori))
            return (trovata.group(1), trovata.group(2)) if trovata else None
        x, y = attendi(info, "the main window")
        attendi(lambda: s.attiva() == TITOLO, "the main window to be active")
        s.x("xdotool", "mousemove", x, y, "click", "1")
        attendi(lambda: s.attiva() not in (None, TITOLO, TITOLO_ERRORE), "the information box")
        s.foto("chiusura-1-scatola")
        s.x("wmctrl", "-c", TITOLO)
        try:
            prog.wait(10)
        except subprocess.TimeoutExpired:
            raise Errore("closing the main window while a message box was open did not end the program")
    finally:
        if prog.poll() is None:
            prog.kill()
            prog.wait()
    print("a close while a message box was open closed the box and ended the program")


def chiudi_e_leggi(s, prog, attesa):
    """Closes the main window from its title bar and reads the state the program prints as it ends."""
    s.x("wmctrl", "-c", TITOLO)
    uscita, _ = prog.communicate(timeout=attesa)
    return dict(r.split("=", 1) for r in uscita.splitlines() if "=" in r)


def dentro_lo_schermo(s):
    """The main window, with the frame the window manager gave it, lies within the screen."""
    finestra = s.x("xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(TITOLO) + "$").split()[0]
    info = s.x("xwininfo", "-id", finestra)
    x, y = (int(re.search(r"Absolute upper-left %s:\s+(-?\d+)" % a, info).group(1)) for a in "XY")
    w, h = (int(re.search(r"%s:\s+(\d+)" % a, info).group(1)) for a in ("Width", "Height"))
    estensioni = re.search(r"= (\d+), (\d+), (\d+), (\d+)", s.x("xprop", "-id", finestra, "_NET_FRAME_EXTENTS"))
    sx, dx, su, giu = (int(v) for v in estensioni.groups()) if estensioni else (0, 0, 0, 0)
    radice = s.x("xwininfo", "-root")
    sw, sh = (int(re.search(r"%s:\s+(\d+)" % a, radice).group(1)) for a in ("Width", "Height"))
    if x - sx < 0 or y - su < 0 or x + w + dx > sw or y + h + giu > sh:
        raise Errore("the window with its frame runs from (%d, %d) to (%d, %d) on a %dx%d screen"
                     % (x - sx, y - su, x + w + dx, y + h + giu, sw, sh))


def battitura_veloce(programma, volte=10):
    """The whole statement typed fast on a 4K screen with the CPU busy, at 40 ms and 1 ms a key."""
    s = Sessione(programma, None)
    carichi = []
    try:
        s.avvia_server("3840x2160x24")
        carichi = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(2)]
        _, _, modello, _, _, _, _ = LINGUE[0]
        for ritardo in ("40", "1"):
            for n in range(volte):
                s.x("setxkbmap", "us")
                prog, clic = avvia_esempio(s, 0.4)
                try:
                    if n == 0 and ritardo == "40":
                        dentro_lo_schermo(s)
                    fino_alla_copia(s, clic, "COMitaliano", 0.4)
                    s.x("xdotool", "type", "--delay", ritardo, modello)
                    time.sleep(2)
                    stato = chiudi_e_leggi(s, prog, 60)
                finally:
                    if prog.poll() is None:
                        prog.kill()
                        prog.wait()
                if stato.get("storia2") != modello or stato.get("numeroErrori") != "0":
                    raise Errore("run %d at %s ms a key: the copy is %r with %s error(s)"
                                 % (n + 1, ritardo, stato.get("storia2"), stato.get("numeroErrori")))
            print("3840x2160, CPU busy: the statement typed %d times at %s ms a key, each copy whole with no error"
                  % (volte, ritardo))
    finally:
        for c in carichi:
            c.kill()
        s.chiudi()
        shutil.rmtree(s.runtime, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    mancanti = [t for t in STRUMENTI if not shutil.which(t)]
    if mancanti:
        print("skipped: missing " + ", ".join(mancanti) + " (scripts/install-deps installs them)")
        return SALTATO
    s = Sessione(os.path.abspath(sys.argv[1]), sys.argv[2] if len(sys.argv) > 2 else None)
    if s.cartella_foto:
        os.makedirs(s.cartella_foto, exist_ok=True)
    try:
        s.avvia_server()
        for lingua in LINGUE:
            try:
                prova_lingua(s, *lingua)
            except Errore as e:
                raise Errore("%s: %s" % (lingua[0], e))
        chiusura_con_scatola_aperta(s)
        s.chiudi()
        battitura_veloce(s.programma)
    except (Errore, subprocess.CalledProcessError, subprocess.TimeoutExpired) as e:
        print("FAILED: %s" % e)
        return 1
    finally:
        s.chiudi()
        shutil.rmtree(s.runtime, ignore_errors=True)
    print("the copy in all four languages, with its error window, behaved as it should")
    return 0


if __name__ == "__main__":
    sys.exit(main())
