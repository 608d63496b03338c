#!/usr/bin/env python3
"""The worksheet printed by the real program, read back from the PDF it became.

  stampa_reale.py MODE TARSOLA_PROVA_STAMPA

Modes with a private CUPS scheduler (its own configuration, spool and socket in a
temporary folder; the machine's own CUPS is never touched) whose default printer is a
file: queue with a PPD that passes the PDF through unchanged:
  cups          Print writes the page to the queue, and nothing is said.
  cups-stopped  the scheduler stopped (SIGSTOP): two clicks; the window keeps answering,
                each page is saved as a PDF with "the printer did not answer" within the
                time limit, and nothing is printed once the scheduler goes on.
  cups-rejecting  the queue rejects jobs: the PDF, and a message that says so.
  cups-paused   the queue is disabled: the job waits in it, and a message says so.
  cups-two-clicks  two clicks at once: two pages printed, one after the other.
  cups-failing  a backend that fails, the printer stopped for it: the PDF, a message that
                says so, and the job cancelled.
  wrap          the longest statement in each language, on A4 and on US Letter paper:
                every line inside the printable area.
Modes with no print system:
  no-printer    two clicks write two PDFs into the documents folder, each named.
  disk-full     the home folder on an 8 KB disk (or, without root, a file-size limit):
                "could not be saved" with the reason, after the reason it was not printed, and no
                file left behind.
  disk-already-full  the same with the disk full before the click.
  home-unset, home-empty, home-relative  the file goes to the documents folder of the home
                that the password database names, never to the root or the current folder.

Every text's top-left corner and size, and every line's ends, are checked against the
worksheet's layout within 0.3 mm. Exits 77 (skipped) when a tool is missing.
"""
import getpass
import pwd
import resource
import signal
import grp
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from attesa import Errore, attendi  # noqa: E402

SALTATO = 77
PT_PER_CM = 72 / 2.54
TOLLERANZA = 0.03  # cm
ORIGINE = 5 / 10 * PT_PER_CM  # the printable area starts 5 mm from the page's corner

# The draws of the worked example (level 10, 3 + 5 = 8, the cakes topic), and of the same
# sums with the topic whose English statement is the longest (FREEZE TO YOU).
ESEMPIO = ("0.45", "0.9", "0.36")
PIU_LUNGO = ("0.45", "0.9", "0.1")
ATTESA_MASSIMA_MS = 5000  # the program's time limit for the print system

PPD_A4 = """*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TARSOLA.PPD"
*Manufacturer: "Tarsola"
*Product: "(Tarsola PDF)"
*ModelName: "Tarsola PDF pass-through"
*ShortNickName: "Tarsola PDF"
*NickName: "Tarsola PDF pass-through"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*cupsVersion: 2.4
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Page Region: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "14.17 14.17 580.83 827.83"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
"""



PPD_LETTER = PPD_A4.replace("A4/A4", "Letter/US Letter").replace("*DefaultPageSize: A4", "*DefaultPageSize: Letter") \
    .replace("*DefaultPageRegion: A4", "*DefaultPageRegion: Letter").replace("*DefaultImageableArea: A4", "*DefaultImageableArea: Letter") \
    .replace("*DefaultPaperDimension: A4", "*DefaultPaperDimension: Letter").replace("PageSize[595 842]", "PageSize[612 792]") \
    .replace('"14.17 14.17 580.83 827.83"', '"14.17 14.17 597.83 777.83"').replace('"595 842"', '"612 792"')
LARGHEZZA = {"A4": 21.0 - 1.0, "Letter": 21.59 - 1.0}  # the printable width, cm
# A page is laid out for A4's printable area (20 x 28.7 cm); on Letter's, 1 cm shorter,
# the whole page is drawn smaller by this factor.
SCALA = {"A4": 1.0, "Letter": min(1.0, (21.59 - 1.0) / 20.0, (27.94 - 1.0) / 28.7)}


def maiuscolo(testo):
    return "".join(c.upper() if c.isalpha() else c for c in testo)


def pagina_attesa(h, righe):
    """Each text (its text, x, y of its top, size) and each line, as the layout places them;
    the statement, which may run over several lines, apart."""
    titolo, oggetto, prima, seconda = h["testoTitolo"], h["oggetto"], h["qualitaPrima"], h["qualitaSeconda"]
    y1 = 3 + 3 * h[14]
    testi = [
        ("Progetto Zelmora * " + titolo + "* ", 3, 2, 10),
        (maiuscolo(titolo), 8, 3, 14),
    ]
    for x in (2, 8, 16):
        testi.append((oggetto, x, y1, 12))
    testi += [(prima, 2, y1 + 1, 12), (seconda, 8, y1 + 1, 12)]
    for x in (4, 10, 16):
        testi.append(("........", x, y1 + 2 + h[12], 12))
    # A statement over more lines moves the total sentence down as many lines.
    testi.append((h["testoInTutto"] + ". . . .  ." + oggetto + ".", 3, y1 + 2 + (7 + righe) * h[12], 12))
    for x in (2, 8, 16):
        testi.append((oggetto, x, 14, 12))
    testi += [(seconda, 2, 15, 12), (prima, 8, 15, 12)]
    for x in (4, 10, 16):
        testi.append(("........", x, 16 + h[12], 12))
    linee = []
    for alto, basso in ((4, 8.5), (13, 17.5)):
        linee += [(2, alto, 2, basso), (8, alto, 8, basso), (14, alto, 14, basso), (2, basso, 14, basso),
                  (2, alto, 14, alto)]
    linee += [(2, 18 + i, 18, 18 + i) for i in range(1, 11)]
    return testi, linee


def leggi_pdf(pdf, scala=1.0):
    """The PDF's words (text, left, top, right, bottom in cm from the printable area), glyph
    sizes, lines; in the page's own centimetres and points, for a page drawn at that scale."""
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True, text=True).stdout
    if html.count("<page ") != 1:
        raise Errore("%s has %d pages, not one" % (pdf, html.count("<page ")))
    parole = []
    for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                         html):
        testo = m.group(5).replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"')
        parole.append((testo,) + tuple((float(m.group(k)) - ORIGINE) / PT_PER_CM for k in (1, 2, 3, 4)))
    traccia = subprocess.run(["mutool", "trace", pdf], check=True, capture_output=True, text=True).stdout
    glifi, linee = [], []
    trasforma, dimensione = None, None
    punti = []
    for riga in traccia.splitlines():
        t = re.search(r'transform="([-\d. ]+)"', riga)
        if t:
            trasforma = [float(v) for v in t.group(1).split()]
        s = re.search(r'<span [^>]*trm="([-\d.]+) ', riga)
        if s:
            dimensione = float(s.group(1)) * trasforma[0]
        g = re.search(r'<g unicode="[^"]*" glyph="\d+" x="([-\d.]+)" y="([-\d.]+)"', riga)
        if g:
            x = float(g.group(1)) * trasforma[0] + trasforma[4]
            y = float(g.group(2)) * trasforma[3] + trasforma[5]
            glifi.append(((x - ORIGINE) / PT_PER_CM, (y - ORIGINE) / PT_PER_CM, dimensione))
        p = re.search(r'<(moveto|lineto) x="([-\d.]+)" y="([-\d.]+)"', riga)
        if p:
            punti.append((float(p.group(2)) * trasforma[0] + trasforma[4], float(p.group(3)) * trasforma[3] + trasforma[5]))
        riga = riga.strip()
        if riga.startswith("</stroke_path"):
            if len(punti) == 2:
                linee.append(tuple((v - ORIGINE) / PT_PER_CM for punto in punti for v in punto))
            punti = []
        if riga.startswith("<stroke_path") or riga.startswith("<fill_path"):
            punti = []
    parole = [(p[0],) + tuple(v / scala for v in p[1:]) for p in parole]
    glifi = [tuple(v / scala for v in g) for g in glifi]
    linee = [tuple(v / scala for v in l) for l in linee]
    return parole, glifi, linee


def verifica_enunciato(pdf, parole, h, larghezza):
    """The statement's words, in order, on lines one text line apart at x = 3, none past the
    printable area's right edge. Returns how many lines it took and the words it used."""
    attese = (h["testoAddendi"] + ". ").split()
    y0 = 3 + 3 * h[14] + 2 + 6 * h[12]
    usate, trovate, righe = set(), [], 0
    while len(trovate) < len(attese) and righe < 5:
        y = y0 + righe * h[12]
        riga = sorted((px, i) for i, (_, px, py, _, _) in enumerate(parole) if abs(py - y) <= TOLLERANZA)
        if not riga:
            break
        primo = parole[riga[0][1]]
        if not 3 - TOLLERANZA <= primo[1] <= 3 + 0.6 + TOLLERANZA:
            raise Errore("%s: statement line %d starts at x = %.3f cm" % (pdf, righe + 1, primo[1]))
        for _, i in riga:
            if len(trovate) == len(attese):
                break
            trovate.append(parole[i][0])
            usate.add(i)
            if parole[i][3] > larghezza + TOLLERANZA:
                raise Errore("%s: %r ends at %.3f cm, past the printable area's %.2f cm"
                             % (pdf, parole[i][0], parole[i][3], larghezza))
        righe += 1
    if trovate != attese:
        raise Errore("%s: the statement reads %r, not %r" % (pdf, " ".join(trovate), " ".join(attese)))
    return righe, usate


def facce(pdf):
    """The faces a PDF's texts are drawn in."""
    righe = subprocess.run(["pdffonts", pdf], check=True, capture_output=True, text=True).stdout.splitlines()[2:]
    return {r.split()[0].split("+")[-1] for r in righe if r.strip()}


def verifica_pagina(pdf, h, larghezza=LARGHEZZA["A4"], scala=1.0):
    # The design's face, as on screen and in the browser, whatever the system's default.
    if facce(pdf) != {"LiberationSans"}:
        raise Errore("%s is drawn in %r, not the design's face" % (pdf, facce(pdf)))
    parole, glifi, linee = leggi_pdf(pdf, scala)
    righe, usate = verifica_enunciato(pdf, parole, h, larghezza)
    testi, linee_attese = pagina_attesa(h, righe)
    for testo, x, y, punti in testi:
        prima = testo.split()[0]
        # A text that begins with spaces shows its first word that much further right.
        spazio = 0.6 if testo.startswith(" ") else 0
        trovata = None
        for i, (parola, px, py, _, _) in enumerate(parole):
            if i in usate or parola != prima:
                continue
            if abs(py - y) <= TOLLERANZA and x - TOLLERANZA <= px <= x + spazio + TOLLERANZA:
                trovata = i
                break
        if trovata is None:
            vicine = [(p, round(px, 3), round(py, 3)) for p, px, py, _, _ in parole if p == prima]
            raise Errore("%s: %r not at (%.3f, %.3f) cm; found %r" % (pdf, testo, x, y, vicine))
        usate.add(trovata)
        _, px, py, _, pbasso = parole[trovata]
        dimensioni = [d for gx, gy, d in glifi if abs(gx - px) < 0.02 and py <= gy <= pbasso]
        if not dimensioni or abs(dimensioni[0] - punti) > 0.1:
            raise Errore("%s: %r is not at %g points (%r)" % (pdf, testo, punti, dimensioni[:1]))
    if len(linee) != len(linee_attese):
        raise Errore("%s: %d lines, %d expected" % (pdf, len(linee), len(linee_attese)))
    for vista, attesa in zip(linee, linee_attese):
        if any(abs(a - b) > TOLLERANZA for a, b in zip(vista, attesa)):
            raise Errore("%s: a line runs %r, expected %r" % (pdf, tuple(round(v, 3) for v in vista), attesa))
    return righe


def esegui_programma(programma, lingua, clic, env, estrazioni=ESEMPIO, limite=None):
    def prima():
        if limite:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limite, limite))
    r = subprocess.run([programma, lingua, str(clic)] + list(estrazioni), env=env, capture_output=True,
                       text=True, timeout=180, preexec_fn=prima)
    if r.returncode != 0:
        raise Errore("the program failed: " + r.stderr[-2000:])
    h = {"message_ms": [], "ms": []}
    messaggi = []
    for riga in r.stdout.splitlines():
        chiave, _, valore = riga.partition("=")
        if chiave == "message":
            messaggi.append(valore)
        elif chiave in ("ms", "message_ms"):
            h[chiave].append(float(valore))
        elif chiave == "maxgap_ms":
            h[chiave] = float(valore)
        elif re.fullmatch(r"h[\d.]+", chiave):
            h[int(float(chiave[1:]))] = float(valore)
        else:
            h[chiave] = valore
    return h, messaggi


def ambiente(casa):
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(QT_QPA_PLATFORM="offscreen")
    if casa is not None:
        env.update(HOME=casa, XDG_CONFIG_HOME=os.path.join(casa, ".config"))
    return env


def manca(*strumenti):
    mancanti = [t for t in strumenti if not shutil.which(t) and not os.path.exists("/usr/sbin/" + t)]
    if mancanti:
        print("skipped: missing " + ", ".join(mancanti) + " (scripts/install-deps installs them)")
    return bool(mancanti)


def senza_cups(env):
    """No print system answers: a local port that nothing listens on."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        env["CUPS_SERVER"] = "127.0.0.1:%d" % s.getsockname()[1]
    return env


def pdf_nominati(messaggi, prefisso, cartella, quanti):
    files = sorted(os.listdir(cartella)) if os.path.isdir(cartella) else []
    if len(files) != quanti or len(messaggi) != quanti:
        raise Errore("%s holds %r; the program said %r" % (cartella, files, messaggi))
    percorsi = []
    for nome in files:
        if not re.fullmatch(r"Tarsola-scheda-\d{4}-\d\d-\d\d-\d{6}(-\d+)?\.pdf", nome):
            raise Errore("unexpected file name " + nome)
        percorso = os.path.join(cartella, nome)
        if prefisso + percorso not in messaggi:
            raise Errore("no message %r names %s: %r" % (prefisso, percorso, messaggi))
        percorsi.append(percorso)
    return percorsi


def senza_stampante(programma):
    if manca("pdftotext", "mutool"):
        return SALTATO
    with tempfile.TemporaryDirectory() as casa:
        h, messaggi = esegui_programma(programma, "ComSPAGNOLO", 2, senza_cups(ambiente(casa)))
        for percorso in pdf_nominati(messaggi, "No hay impresora: la ficha se guardó en el archivo ",
                                     os.path.join(casa, "Documents"), 2):
            verifica_pagina(percorso, h)
    print("no printer: two clicks wrote two PDFs of the same page into the documents folder, each named")
    return 0


def nulla_rimasto(casa):
    """Every file under the folder (a failed write must leave none)."""
    return [os.path.join(d, f) for d, _, fs in os.walk(casa) for f in fs if not f.startswith(".config")]


def disco_pieno(programma, gia_pieno):
    if manca("pdftotext", "mutool"):
        return SALTATO
    radice = os.getuid() == 0
    with tempfile.TemporaryDirectory() as casa:
        limite = None
        if radice:
            subprocess.run(["mount", "-t", "tmpfs", "-o", "size=8k,mode=0777", "tarsola", casa], check=True)
        try:
            if gia_pieno:
                if radice:
                    riempitivo = os.open(os.path.join(casa, "riempitivo"), os.O_WRONLY | os.O_CREAT)
                    try:
                        while os.write(riempitivo, b"\0" * 512) > 0:
                            pass
                    except OSError:
                        pass
                    os.close(riempitivo)
                else:
                    limite = 0
            elif not radice:
                limite = 8 * 1024
            prima = set(nulla_rimasto(casa))
            _, messaggi = esegui_programma(programma, "ComINGLESE", 1, senza_cups(ambiente(casa)), limite=limite)
            motivo = "the disk is full." if radice else "the file is larger than allowed."
            # Neither printed nor saved: the message says both.
            if messaggi != ["No printer. The worksheet could not be saved: " + motivo]:
                raise Errore("a full disk said %r" % messaggi)
            rimasti = set(nulla_rimasto(casa)) - prima
            if rimasti:
                raise Errore("a failed write left %r" % sorted(rimasti))
        finally:
            if radice:
                subprocess.run(["umount", casa], check=True)
    print("%s: the page could not be saved, the message says why, and nothing is left behind (%s)"
          % ("a disk full before the click" if gia_pieno else "a disk that fills up",
             "an 8 KB tmpfs" if radice else "a file-size limit: mounting needs root"))
    return 0


def casa_non_valida(programma, come):
    """HOME unset, empty or relative: the password database's home, never / or the current folder."""
    if manca("pdftotext", "mutool"):
        return SALTATO
    registrata = pwd.getpwuid(os.getuid()).pw_dir
    documenti = os.path.join(registrata, "Documents")
    cera = None
    cera = os.path.isdir(documenti)
    prima = set(os.listdir(documenti)) if cera else set()
    with tempfile.TemporaryDirectory() as corrente:
        env = senza_cups(ambiente(None))
        env.pop("XDG_CONFIG_HOME", None)
        if come == "unset":
            env.pop("HOME", None)
        else:
            env["HOME"] = "" if come == "empty" else "casa/relativa"
        r_vecchio = os.getcwd()
        os.chdir(corrente)
        try:
            h, messaggi = esegui_programma(programma, "COMitaliano", 1, env)
        finally:
            os.chdir(r_vecchio)
        nuovi = sorted(set(os.listdir(documenti)) - prima) if os.path.isdir(documenti) else []
        try:
            if os.listdir(corrente):
                raise Errore("the program wrote into the current folder: %r" % os.listdir(corrente))
            if os.path.exists("/Documents"):
                raise Errore("the program made /Documents")
            if len(nuovi) != 1:
                raise Errore("the home's documents folder got %r; the program said %r" % (nuovi, messaggi))
            percorso = os.path.join(documenti, nuovi[0])
            if messaggi != ["Nessuna stampante: la scheda è stata salvata nel file " + percorso]:
                raise Errore("the message was %r" % messaggi)
            verifica_pagina(percorso, h)
        finally:
            for nome in nuovi:
                os.remove(os.path.join(documenti, nome))
            if not cera and os.path.isdir(documenti) and not os.listdir(documenti):
                os.rmdir(documenti)
    print("HOME %s: the PDF went to %s, the password database's home" % (come, documenti))
    return 0


class Cups:
    """A private CUPS scheduler with a file: queue as its default printer."""

    def __init__(self, ppd=PPD_A4, guasta=False, conserva=False):
        self.radice = tempfile.mkdtemp(prefix="tarsola-cups-")
        self.servizio = None
        self.ppd_testo = ppd
        # A backend of its own, "guasta:", that fails every job as a printer that breaks does:
        # the system's filters and backends beside it. The scheduler runs only backends that
        # root owns, so it needs root.
        self.guasta = guasta
        self.conserva = conserva  # the documents sent kept in the spool, to be read back

    def __enter__(self):
        radice = self.radice
        os.chmod(radice, 0o755)
        for d in ("spool", "spool/tmp", "cache", "state", "log", "ppd", "out"):
            os.makedirs(os.path.join(radice, d), exist_ok=True)
        uscita = os.path.join(radice, "out")
        os.chmod(uscita, 0o777)  # the backend may run as another user
        os.chmod(os.path.join(radice, "spool"), 0o777)
        os.chmod(os.path.join(radice, "spool/tmp"), 0o1777)
        self.presa = os.path.join(radice, "cups.sock")
        utente = getpass.getuser()
        gruppo = grp.getgrgid(os.getgid()).gr_name
        with open(os.path.join(radice, "cupsd.conf"), "w") as f:
            f.write("Listen %s\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                    "PreserveJobFiles %s\nDirtyCleanInterval 0\n"
                    "<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n</Limit>\n</Policy>\n"
                    % (self.presa, "Yes" if self.conserva else "No"))
        with open(os.path.join(radice, "cups-files.conf"), "w") as f:
            f.write("ServerRoot %s\nRequestRoot %s/spool\nTempDir %s/spool/tmp\nCacheDir %s/cache\n"
                    "StateDir %s/state\nAccessLog %s/log/access_log\nErrorLog %s/log/error_log\n"
                    "PageLog %s/log/page_log\nFileDevice Yes\nPrintcap %s/printcap\nSystemGroup %s\n"
                    % (radice, radice, radice, radice, radice, radice, radice, radice, radice, gruppo))
            if self.guasta:
                f.write("ServerBin %s/bin\n" % radice)
            if os.getuid() == 0:
                f.write("User lp\nGroup lp\n")
            else:
                f.write("User %s\nGroup %s\n" % (utente, gruppo))
        if self.guasta:
            self.bin_guasto()
        self.env = dict(os.environ, CUPS_SERVER=self.presa)
        self.avvia()
        self.pdf = os.path.join(uscita, "scheda.pdf")
        self.coda(self.ppd_testo)
        return self

    def avvia(self):
        cupsd = shutil.which("cupsd") or "/usr/sbin/cupsd"
        self.servizio = subprocess.Popen([cupsd, "-f", "-c", os.path.join(self.radice, "cupsd.conf"),
                                          "-s", os.path.join(self.radice, "cups-files.conf")],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=self.env)
        attendi(lambda: self.lp("lpstat", "-r").startswith("scheduler is running"), "the scheduler", 30)

    def uccidi(self):
        """The scheduler killed, as a crash or the power would: nothing of it is left to answer."""
        self.servizio.kill()
        self.servizio.wait(10)

    def bin_guasto(self):
        sistema = "/usr/lib/cups"
        binari = os.path.join(self.radice, "bin")
        os.makedirs(os.path.join(binari, "backend"))
        for voce in os.listdir(sistema):
            if voce != "backend":
                os.symlink(os.path.join(sistema, voce), os.path.join(binari, voce))
        for voce in os.listdir(os.path.join(sistema, "backend")):
            os.symlink(os.path.join(sistema, "backend", voce), os.path.join(binari, "backend", voce))
        guasta = os.path.join(binari, "backend", "guasta")
        with open(guasta, "w") as f:
            # With no arguments a backend lists its devices: none. Given a job, it fails it the
            # way its device URI says: guasta:/fail (the job failed) or guasta:/cancel.
            f.write("#!/bin/sh\n[ $# -eq 0 ] && exit 0\ncat > /dev/null\n"
                    "echo 'ERROR: the printer is broken' >&2\n"
                    "case \"$DEVICE_URI\" in *cancel) exit 5 ;; *) exit 1 ;; esac\n")
        os.chmod(guasta, 0o755)
        for d in (binari, os.path.join(binari, "backend")):
            os.chmod(d, 0o755)

    def coda(self, ppd_testo):
        ppd = os.path.join(self.radice, "tarsola.ppd")
        with open(ppd, "w") as f:
            f.write(ppd_testo)
        lpadmin = shutil.which("lpadmin") or "/usr/sbin/lpadmin"
        subprocess.run([lpadmin, "-p", "tarsola", "-E", "-v", "file://" + self.pdf, "-P", ppd], env=self.env,
                       check=True, capture_output=True)
        subprocess.run([lpadmin, "-d", "tarsola"], env=self.env, check=True, capture_output=True)

    def lp(self, *comando):
        percorso = shutil.which(comando[0]) or "/usr/sbin/" + comando[0]
        return subprocess.run([percorso] + list(comando[1:]), env=self.env, capture_output=True, text=True).stdout

    def programma(self, casa):
        env = ambiente(casa)
        env["CUPS_SERVER"] = self.presa
        return env

    def inviati(self):
        """The documents the program sent, as the spool keeps them, in the order of their jobs."""
        spool = os.path.join(self.radice, "spool")
        nomi = [f for f in os.listdir(spool) if re.fullmatch(r"d\d+-001", f)]
        return [os.path.join(spool, f) for f in sorted(nomi, key=lambda n: int(n[1:].split("-")[0]))]

    def in_coda(self):
        return self.lp("lpstat", "-o").strip().splitlines()

    def finiti(self):
        return self.lp("lpstat", "-W", "completed", "-o").strip().splitlines()

    def stampato(self, quanti=1):
        attendi(lambda: not self.in_coda() and len(self.finiti()) == quanti and os.path.exists(self.pdf)
                and os.path.getsize(self.pdf) > 0, "the job to be printed", 30)

    def __exit__(self, tipo, *_):
        if tipo is not None:
            log = os.path.join(self.radice, "log/error_log")
            if os.path.exists(log):
                print(open(log).read()[-3000:])
        if self.servizio:
            self.servizio.send_signal(signal.SIGCONT)
            self.servizio.terminate()
            self.servizio.wait(10)
        if not os.environ.get("TARSOLA_TIENI_CUPS"):
            shutil.rmtree(self.radice, ignore_errors=True)
        return False


def con_cups(programma, modo, clic=1):
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "mutool"):
        return SALTATO
    if modo == "cups-failing" and os.getuid() != 0:
        print("skipped: the scheduler runs only a backend that root owns (CI runs as root)")
        return SALTATO
    with Cups(guasta=modo == "cups-failing") as cups, tempfile.TemporaryDirectory() as casa:
        documenti = os.path.join(casa, "Documents")
        if modo == "cups-rejecting":
            cups.lp("cupsreject", "tarsola")
        elif modo == "cups-paused":
            cups.lp("cupsdisable", "tarsola")
        elif modo == "cups-stopped":
            cups.servizio.send_signal(signal.SIGSTOP)
        elif modo == "cups-failing":
            # The scheduler's default for a failing backend: the printer is stopped, the job kept.
            cups.lp("lpadmin", "-p", "tarsola", "-v", "guasta:/fail", "-o", "printer-error-policy=stop-printer")
        h, messaggi = esegui_programma(programma, "COMitaliano", clic, cups.programma(casa))
        if modo == "misura":
            return h
        # The window never waits on the print system: none of its calls is made on the
        # window's thread, and the window's loop goes on turning while a page is out. How
        # long each turn took depends on the machine; the benchmark reports it.
        if h["cups_calls_on_window_thread"] != "0":
            raise Errore("the window's thread made %s call(s) into the print system"
                         % h["cups_calls_on_window_thread"])
        if modo == "cups-stopped" and int(h["turns_while_printing"]) < 2:
            raise Errore("the window turned its loop %s time(s) while the scheduler kept it waiting"
                         % h["turns_while_printing"])
        if modo == "cups":
            if messaggi or os.path.isdir(documenti):
                raise Errore("printing to the default printer said %r or wrote a PDF" % messaggi)
            cups.stampato()
            verifica_pagina(cups.pdf, h)
            print("CUPS: Print wrote the worksheet to the default printer's queue, every text and line in place")
        elif modo == "cups-two-clicks":
            if messaggi or os.path.isdir(documenti):
                raise Errore("two clicks said %r or wrote a PDF" % messaggi)
            cups.stampato(2)
            verifica_pagina(cups.pdf, h)
            print("CUPS: two clicks at once printed two pages, one after the other")
        elif modo == "cups-rejecting":
            for percorso in pdf_nominati(messaggi, "La stampante non accetta lavori: la scheda è stata salvata nel file ",
                                         documenti, 1):
                verifica_pagina(percorso, h)
            if cups.in_coda() or cups.finiti():
                raise Errore("a rejecting queue holds a job")
            print("CUPS, queue rejecting jobs: the page was saved as a PDF, and the message says why")
        elif modo == "cups-failing":
            for percorso in pdf_nominati(messaggi, "La stampante si è fermata: la scheda è stata salvata nel file ",
                                         documenti, 1):
                verifica_pagina(percorso, h)
            cups.lp("cupsenable", "tarsola")
            time.sleep(2)
            if cups.in_coda():
                raise Errore("the stopped queue still holds %r" % cups.in_coda())
            print("CUPS, a backend that fails and a printer stopped for it: the page saved as a PDF, the message "
                  "says why, and the job no longer waits to come out")
        elif modo == "cups-paused":
            if messaggi != ["La stampante è in pausa: la scheda aspetta nella sua coda."] or os.path.isdir(documenti):
                raise Errore("a paused queue said %r" % messaggi)
            if len(cups.in_coda()) != 1:
                raise Errore("the paused queue holds %r" % cups.in_coda())
            print("CUPS, queue paused: the job waits in it, and one line says so")
        elif modo == "cups-stopped":
            percorsi = pdf_nominati(messaggi, "La stampante non risponde: la scheda è stata salvata nel file ",
                                    documenti, 2)
            for percorso in percorsi:
                verifica_pagina(percorso, h)
            for n, ms in enumerate(h["message_ms"], 1):
                # Each page waits its turn, then the whole time limit (a coarse timer may
                # fire up to 5% early), before it is given up: never sooner, however fast
                # the machine. How much later depends on the machine.
                if ms < n * ATTESA_MASSIMA_MS * 0.95 - 50:
                    raise Errore("message %d came after only %d ms" % (n, ms))
            cups.servizio.send_signal(signal.SIGCONT)
            time.sleep(3)
            if cups.in_coda() or cups.finiti() or os.path.exists(cups.pdf):
                raise Errore("a page given up was printed all the same")
            print("CUPS stopped: the window turned its loop %s times while the pages waited, and made no call "
                  "into the print system; two PDFs, each named, came %s ms after the clicks; nothing was printed "
                  "once the scheduler went on"
                  % (h["turns_while_printing"], "/".join("%d" % ms for ms in h["message_ms"])))
    return 0


def a_capo(programma):
    """The longest statement in each language, on A4 and on US Letter."""
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "mutool"):
        return SALTATO
    with Cups() as cups, tempfile.TemporaryDirectory() as casa:
        fatti = 0
        for carta, ppd in (("A4", PPD_A4), ("Letter", PPD_LETTER)):
            cups.coda(ppd)
            for lingua in ("COMitaliano", "COMFRANCESE", "ComINGLESE", "ComSPAGNOLO"):
                if os.path.exists(cups.pdf):
                    os.remove(cups.pdf)
                h, messaggi = esegui_programma(programma, lingua, 1, cups.programma(casa), PIU_LUNGO)
                if messaggi:
                    raise Errore("printing said %r" % messaggi)
                fatti += 1
                cups.stampato(fatti)
                righe = verifica_pagina(cups.pdf, h, LARGHEZZA[carta] / SCALA[carta], SCALA[carta])
                print("%s, %s: %r in %d line(s)" % (carta, lingua, h["testoAddendi"], righe))
    return 0


def misura(programma):
    """The benchmark: how long a click on Print holds the window, and the longest the window
    then goes without answering, with the scheduler answering and with it stopped."""
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "mutool"):
        return SALTATO
    for modo, nome in (("cups", "scheduler answering"), ("cups-stopped", "scheduler stopped")):
        with Cups() as cups, tempfile.TemporaryDirectory() as casa:
            if modo == "cups-stopped":
                cups.servizio.send_signal(signal.SIGSTOP)
            h, _ = esegui_programma(programma, "COMitaliano", 3, cups.programma(casa))
        tempi = sorted(h["ms"])
        print("%-20s click %.2f ms (median of %d), window unanswered at most %d ms while the pages went "
              "(its loop turned %s times meanwhile)"
              % (nome, tempi[len(tempi) // 2], len(tempi), h["maxgap_ms"], h["turns_while_printing"]))
    return 0


MODI = {
    "cups": lambda p: con_cups(p, "cups"),
    "cups-stopped": lambda p: con_cups(p, "cups-stopped", 2),
    "cups-rejecting": lambda p: con_cups(p, "cups-rejecting"),
    "cups-paused": lambda p: con_cups(p, "cups-paused"),
    "cups-two-clicks": lambda p: con_cups(p, "cups-two-clicks", 2),
    "cups-failing": lambda p: con_cups(p, "cups-failing"),
    "wrap": a_capo,
    "no-printer": senza_stampante,
    "disk-full": lambda p: disco_pieno(p, False),
    "disk-already-full": lambda p: disco_pieno(p, True),
    "home-unset": lambda p: casa_non_valida(p, "unset"),
    "home-empty": lambda p: casa_non_valida(p, "empty"),
    "home-relative": lambda p: casa_non_valida(p, "relative"),
    "misura": misura,
}


def main(modi=MODI, uso=__doc__):
    """Runs the mode named on the command line against the program named after it."""
    if len(sys.argv) != 3 or sys.argv[1] not in modi:
        print(uso)
        return 2
    try:
        return modi[sys.argv[1]](os.path.abspath(sys.argv[2]))
    except (Errore, subprocess.CalledProcessError, subprocess.TimeoutExpired, OSError) as e:
        print("FAILED: %s" % e)
        return 1


if __name__ == "__main__":
    sys.exit(main())
