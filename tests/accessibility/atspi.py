#!/usr/bin/python3
"""What a screen reader sees of the real program, through AT-SPI.

Runs the program under Xvfb with its own D-Bus session and accessibility bus, reads the
accessible tree at start-up and after a right total, and checks names, roles and states;
it presses buttons and toggles a level option through their accessible actions (the
program must hear of them), reads the quantities off the pictures' descriptions, and
checks that the statement and the feedback are announced as they change.

    atspi.py PROGRAM

Exits 77 (skipped) when Xvfb, xdotool, dbus-run-session, the accessibility bus or
Debian's python3-pyatspi is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from attesa import Errore, attendi, avvia_xvfb, termina  # noqa: E402

STRUMENTI = ["Xvfb", "xdotool", "dbus-run-session"]
BUS = "/usr/libexec/at-spi-bus-launcher"


def salta(perche):
    print("SKIPPED: " + perche)
    sys.exit(77)


def trova(nodo, ruolo=None, nome=None, visibile=True):
    """Every node under nodo with that role and name (either may be None)."""
    import pyatspi
    trovati = []

    def giro(n):
        if n is None:
            return
        try:
            stato = n.getState()
            ok = ((ruolo is None or n.getRoleName() == ruolo) and (nome is None or n.name == nome)
                  and (not visibile or stato.contains(pyatspi.STATE_SHOWING)))
        except Exception:  # a node that went away while walking
            return
        if ok:
            trovati.append(n)
        for figlio in n:
            giro(figlio)

    giro(nodo)
    return trovati


def uno(nodo, ruolo, nome):
    trovati = trova(nodo, ruolo, nome)
    if len(trovati) != 1:
        raise Errore("expected one %s named %r, found %d" % (ruolo, nome, len(trovati)))
    return trovati[0]


def stato(nodo, quale):
    import pyatspi
    return nodo.getState().contains(quale)


def premi(nodo, azione):
    """Runs the node's accessible action by its name, as a screen reader does."""
    a = nodo.queryAction()
    nomi = [a.getName(i) for i in range(a.nActions)]
    if azione not in nomi:
        raise Errore("%s %r has no action %r, only %r" % (nodo.getRoleName(), nodo.name, azione, nomi))
    a.doAction(nomi.index(azione))


def testo(nodo):
    t = nodo.queryText()
    return t.getText(0, t.characterCount)


def prova(programma, env):
    import pyatspi
    from gi.repository import GLib

    prog = subprocess.Popen([programma], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        def applicazione():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Tarsola addizione":
                    return app
            return None
        app = attendi(applicazione, "the program on the accessibility bus", 30)
        finestra = attendi(lambda: (trova(app, "frame", "Progetto Zelmora ** Tarsola addizione") or [None])[0],
                           "the main window in the accessible tree")

        # Start-up: the four language buttons by their captions, Italian focused.
        for nome in ["ITALIANO", "FRANCAIS", "ENGLISH", "ESPAGÑOL"]:
            uno(finestra, "push button", nome)
        italiano = uno(finestra, "push button", "ITALIANO")
        attendi(lambda: stato(italiano, pyatspi.STATE_FOCUSED), "ITALIANO to have the focus")
        if trova(finestra, "text"):
            raise Errore("text boxes show before a language is chosen")
        # The menu's languages are greyed until ZERO.
        for voce in trova(finestra, "menu item", "Italiano"):
            if stato(voce, pyatspi.STATE_ENABLED):
                raise Errore("the menu's Italiano is enabled at start-up")

        # Announcements: the texts that change while the child works.
        annunci = []
        pyatspi.Registry.registerEventListener(
            lambda e: annunci.append((e.type, e.source.name if e.source else "")),
            "object:text-changed", "object:property-change:accessible-name")

        def pompa(secondi):
            fine = time.time() + secondi
            contesto = GLib.MainContext.default()
            while time.time() < fine:
                while contesto.iteration(False):
                    pass
                time.sleep(0.02)

        premi(italiano, "Press")
        opzioni = attendi(lambda: trova(finestra, "radio button"), "the level options")
        nomi_opzioni = sorted((o.name for o in opzioni), key=int)
        if nomi_opzioni != ["6", "8", "10", "12", "14", "16"]:
            raise Errore("the level options are named %r" % nomi_opzioni)
        livello = uno(finestra, "radio button", "6")
        premi(livello, "Toggle")
        attendi(lambda: stato(livello, pyatspi.STATE_CHECKED), "the option to be checked")
        # The program heard of it: AHEAD can now be pressed.
        avanti = attendi(lambda: [b for b in trova(finestra, "push button", "AVANTI")
                                  if stato(b, pyatspi.STATE_ENABLED)], "AVANTI to be enabled after the level")[0]
        # A label the program handles clicks on can be pressed too.
        livello_etichetta = attendi(lambda: (trova(finestra, "label", "Livello 3") or [None])[0], "the level label")
        azioni = livello_etichetta.queryAction()
        if "Press" not in [azioni.getName(i) for i in range(azioni.nActions)]:
            raise Errore("the level label has no Press action")
        premi(avanti, "Press")

        # The exercise: the boxes by what they hold, the pictures by what stands on them.
        primo = attendi(lambda: (trova(finestra, "text", "primo numero") or [None])[0], "the first number's box")
        attendi(lambda: stato(primo, pyatspi.STATE_FOCUSED), "the first number's box to have the focus")
        def descritte():
            return [f for f in trova(finestra, "image") if f.name.endswith(" barre") or f.name == "1 barra"]

        figure = attendi(descritte, "a picture described by its bars")
        numero1 = int(figure[0].name.split()[0])
        esegui_x(env, "xdotool", "type", "--delay", "50", str(numero1))
        secondo = attendi(lambda: [s for s in trova(finestra, "text", "secondo numero")
                                   if stato(s, pyatspi.STATE_FOCUSED)], "the second number's box")[0]
        figure = attendi(lambda: (lambda d: d if len(d) == 2 else None)(descritte()), "both pictures described")
        numeri = sorted(int(f.name.split()[0]) for f in figure)
        numero2 = numeri[0] + numeri[1] - numero1
        esegui_x(env, "xdotool", "type", "--delay", "50", str(numero2))
        totale = attendi(lambda: [t for t in trova(finestra, "text", "totale") if stato(t, pyatspi.STATE_FOCUSED)],
                         "the total's box")[0]
        esegui_x(env, "xdotool", "type", "--delay", "50", str(numero1 + numero2))
        controlla = attendi(lambda: [b for b in trova(finestra, "push button") if b.name and b.name == "Controlla"
                                     and stato(b, pyatspi.STATE_ENABLED)], "the Check button")[0]
        annunci.clear()
        premi(controlla, "Press")

        # After the right total: the statement box holds the statement, the copy can start.
        problema = attendi(lambda: (trova(finestra, "text", "problema") or [None])[0], "the statement box")
        enunciato = attendi(lambda: testo(problema) if str(numero1 + numero2) in testo(problema) else None,
                            "the statement with the total")
        copio = attendi(lambda: (trova(finestra, "push button", "Copio il testo") or [None])[0], "the copy button")
        for f in trova(finestra, "image"):
            if not f.name:
                raise Errore("a picture on screen has no description")
            if f.queryAction().nActions == 0:
                raise Errore("the picture %r has no action" % f.name)
        # Every control on screen is named, with a role a screen reader knows.
        senza_nome = [n.getRoleName() for n in trova(finestra)
                      if n.getRoleName() in ("push button", "radio button", "text", "image") and not n.name]
        if senza_nome:
            raise Errore("controls without a name: %r" % senza_nome)
        pompa(1.0)
        if not any(tipo.startswith("object:text-changed") and nome == "problema" for tipo, nome in annunci):
            raise Errore("the statement's change was not announced: %r" % annunci[:20])

        # The copy, and a slip: the error window says its heading and the wrong copy.
        premi(copio, "Press")
        ok = attendi(lambda: [b for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == app.name
                              for b in trova(a, "push button", "OK")], "the instructions box's OK")[0]
        premi(ok, "Press")
        copia = attendi(lambda: [t for t in trova(finestra, "text", "la tua copia") if stato(t, pyatspi.STATE_FOCUSED)],
                        "the copy box with the focus")[0]
        sbagliata = "x" if not enunciato.startswith("x") else "y"
        annunci.clear()
        esegui_x(env, "xdotool", "type", "--delay", "50", sbagliata)
        errore = attendi(lambda: (trova(app, "text", "  Osserva l'errore N. 1") or [None])[0],
                         "the wrong copy named by the error window's heading")
        if testo(errore) != sbagliata:
            raise Errore("the error window's box holds %r, not the wrong copy" % testo(errore))
        chiudi = uno(app, "push button", "chiudi")
        premi(chiudi, "Press")
        attendi(lambda: not trova(app, "push button", "chiudi"), "the error window to close")
        attendi(lambda: stato(copia, pyatspi.STATE_FOCUSED), "the copy box to have the focus again")
        # The count of characters still to type and the feedback were announced as they changed.
        pompa(1.0)
        nomi = [nome for tipo, nome in annunci if tipo == "object:property-change:accessible-name"]
        if not any("mancano" in nome for nome in nomi) or "Attenzione" not in nomi:
            raise Errore("the count and the feedback were not announced: %r" % nomi)
        # ZERO empties the pictures: a screen reader hears that they hold no bars, and then
        # hears it in the language chosen from the menu.
        premi(uno(finestra, "push button", "ZERO"), "Press")
        vuote = lambda nome: (lambda f: f if len(f) == 2 and all(x.name == nome for x in f) else None)(
            trova(finestra, "image"))
        attendi(lambda: vuote("nessuna barra"), "both empty pictures named in Italian")
        english = attendi(lambda: (trova(app, "menu item", "English", visibile=False) or [None])[0],
                          "the English menu command")
        premi(english, english.queryAction().getName(0))
        attendi(lambda: trova(finestra, "push button", "AHEAD"), "the English screen")
        attendi(lambda: vuote("no bars"), "both empty pictures named in English")
        # An empty picture that takes the focus says what it holds.
        figura = trova(finestra, "image")[0]
        if not figura.name:
            raise Errore("an empty picture has no name")
        print("ok: %d + %d, statement %r, %d announcements; empty pictures: %r"
              % (numero1, numero2, enunciato, len(annunci), figura.name))
    finally:
        termina(prog)


def esegui_x(env, *comando):
    subprocess.run(list(comando), env=env, check=True, capture_output=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    programma = os.path.abspath(sys.argv[1])
    mancanti = [s for s in STRUMENTI if not shutil.which(s)]
    if mancanti:
        salta("missing " + ", ".join(mancanti))
    if not os.path.exists(BUS):
        salta("missing the accessibility bus (at-spi2-core)")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        salta("missing Debian's python3-pyatspi")
    if not os.environ.get("TARSOLA_DBUS"):
        # A D-Bus session of its own, where the accessibility bus starts on demand.
        env = dict(os.environ, TARSOLA_DBUS="1")
        return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), programma],
                              env=env).returncode

    env = dict(os.environ)
    env.pop("WAYLAND_DISPLAY", None)
    env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    runtime = tempfile.mkdtemp(prefix="tarsola-runtime-")
    os.chmod(runtime, 0o700)
    env["XDG_RUNTIME_DIR"] = runtime
    xvfb = None
    try:
        xvfb, env["DISPLAY"] = avvia_xvfb()
        os.environ["DISPLAY"] = env["DISPLAY"]
        prova(programma, env)
        return 0
    except Errore as e:
        print("FAILED: %s" % e)
        return 1
    finally:
        if xvfb:
            termina(xvfb)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
