#!/usr/bin/env python3
"""The worksheet printed by the real program, read back from the PDF it became.

  stampa_reale.py cups TARSOLA_PROVA_STAMPA
      A private CUPS scheduler (its own configuration, spool and socket in a temporary
      folder; the machine's own CUPS is never touched) with a file: queue as the default
      printer, whose PPD passes Qt's PDF through unchanged. Print is clicked in the real
      program; the PDF the queue wrote is checked.
  stampa_reale.py no-printer TARSOLA_PROVA_STAMPA
      No print system reachable and a new home folder: two clicks write two PDFs into the
      documents folder, each named in a message, each holding the same page.

Every text's top-left corner and size, and every line's ends, are checked against the
worksheet's layout within 0.3 mm. Exits 77 (skipped) when a tool is missing.
"""
import getpass
import grp
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from attesa import Errore, attendi  # noqa: E402

SALTATO = 77
PT_PER_CM = 72 / 2.54
TOLLERANZA = 0.03  # cm
ORIGINE = 5 / 10 * PT_PER_CM  # the printable area starts 5 mm from the page's corner

# The worked example (level 10, 3 + 5 = 8, the cakes topic) in two languages.
LINGUE = {
    "COMitaliano": ("Nella tarsola", " TORTE", " GRANDI", " PICCOLE", "In tutto ci sono"),
    "ComSPAGNOLO": (" En la ventana ", " TORTAS", " GRANDES", " CHICAS", "En todo yo tengo"),
}

PPD = """*PPD-Adobe: "4.3"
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



def maiuscolo(testo):
    return "".join(c.upper() if c.isalpha() else c for c in testo)


def pagina_attesa(lingua, h):
    """Each text (its text, x, y of its top, size) and each line, as the layout places them."""
    titolo, oggetto, prima, seconda, in_tutto = LINGUE[lingua]
    addendi = h["testoAddendi"]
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
    testi += [
        (addendi + ". ", 3, y1 + 2 + 6 * h[12], 12),
        (in_tutto + ". . . .  ." + oggetto + ".", 3, y1 + 2 + 8 * h[12], 12),
    ]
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


def leggi_pdf(pdf):
    """The PDF's words (text, left, top in cm from the printable area), glyph sizes, lines."""
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True, text=True).stdout
    if html.count("<page ") != 1:
        raise Errore("%s has %d pages, not one" % (pdf, html.count("<page ")))
    parole = []
    for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>', html):
        testo = m.group(4).replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"')
        parole.append((testo, (float(m.group(1)) - ORIGINE) / PT_PER_CM, (float(m.group(2)) - ORIGINE) / PT_PER_CM,
                       (float(m.group(3)) - ORIGINE) / PT_PER_CM))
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
    return parole, glifi, linee


def verifica_pagina(pdf, lingua, h):
    testi, linee_attese = pagina_attesa(lingua, h)
    parole, glifi, linee = leggi_pdf(pdf)
    usate = set()
    for testo, x, y, punti in testi:
        prima = testo.split()[0]
        # A text that begins with spaces shows its first word that much further right.
        spazio = 0.6 if testo.startswith(" ") else 0
        trovata = None
        for i, (parola, px, py, _) in enumerate(parole):
            if i in usate or parola != prima:
                continue
            if abs(py - y) <= TOLLERANZA and x - TOLLERANZA <= px <= x + spazio + TOLLERANZA:
                trovata = i
                break
        if trovata is None:
            vicine = [(p, round(px, 3), round(py, 3)) for p, px, py, _ in parole if p == prima]
            raise Errore("%s: %r not at (%.3f, %.3f) cm; found %r" % (pdf, testo, x, y, vicine))
        usate.add(trovata)
        _, px, py, pbasso = parole[trovata]
        dimensioni = [d for gx, gy, d in glifi if abs(gx - px) < 0.02 and py <= gy <= pbasso]
        if not dimensioni or abs(dimensioni[0] - punti) > 0.1:
            raise Errore("%s: %r is not at %g points (%r)" % (pdf, testo, punti, dimensioni[:1]))
    if len(usate) != len(testi) or len(parole) < len(testi):
        raise Errore("%s: %d texts found, %d expected" % (pdf, len(usate), len(testi)))
    if len(linee) != len(linee_attese):
        raise Errore("%s: %d lines, %d expected" % (pdf, len(linee), len(linee_attese)))
    for vista, attesa in zip(linee, linee_attese):
        if any(abs(a - b) > TOLLERANZA for a, b in zip(vista, attesa)):
            raise Errore("%s: a line runs %r, expected %r" % (pdf, tuple(round(v, 3) for v in vista), attesa))


def esegui_programma(programma, lingua, clic, env):
    r = subprocess.run([programma, lingua, str(clic), "0.45", "0.9", "0.36"], env=env, capture_output=True,
                       text=True, timeout=120)
    if r.returncode != 0:
        raise Errore("the program failed: " + r.stderr[-2000:])
    h = {}
    messaggi = []
    for riga in r.stdout.splitlines():
        chiave, _, valore = riga.partition("=")
        if chiave == "message":
            messaggi.append(valore)
        elif chiave == "ms":
            h.setdefault("ms", []).append(float(valore))
        elif chiave.startswith("h"):
            h[int(float(chiave[1:]))] = float(valore)
        else:
            h[chiave] = valore
    return h, messaggi


def ambiente(casa):
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=casa, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=os.path.join(casa, ".config"))
    return env


def senza_stampante(programma):
    for t in ("pdftotext", "mutool"):
        if not shutil.which(t):
            print("skipped: missing %s (scripts/install-deps installs it)" % t)
            return SALTATO
    # A local port that nothing listens on: no print system answers.
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        porta = s.getsockname()[1]
    with tempfile.TemporaryDirectory() as casa:
        env = ambiente(casa)
        env["CUPS_SERVER"] = "127.0.0.1:%d" % porta
        h, messaggi = esegui_programma(programma, "ComSPAGNOLO", 2, env)
        documenti = os.path.join(casa, "Documents")
        files = sorted(os.listdir(documenti)) if os.path.isdir(documenti) else []
        if len(files) != 2 or len(messaggi) != 2:
            raise Errore("two clicks made %r and said %r" % (files, messaggi))
        for nome in files:
            if not re.fullmatch(r"Tarsola-scheda-\d{4}-\d\d-\d\d-\d{6}(-\d+)?\.pdf", nome):
                raise Errore("unexpected file name " + nome)
            percorso = os.path.join(documenti, nome)
            if not any(m == "No hay impresora: la ficha se guardó en el archivo " + percorso for m in messaggi):
                raise Errore("no message names %s: %r" % (percorso, messaggi))
            verifica_pagina(percorso, "ComSPAGNOLO", h)
    print("no printer: two clicks wrote two PDFs of the same page into the documents folder, each named")
    return 0


def con_cups(programma, clic=1):
    mancanti = [t for t in ("cupsd", "lpadmin", "lpstat", "pdftotext", "mutool") if not shutil.which(t)
                and not os.path.exists("/usr/sbin/" + t)]
    if mancanti:
        print("skipped: missing " + ", ".join(mancanti) + " (scripts/install-deps installs them)")
        return SALTATO
    cupsd = shutil.which("cupsd") or "/usr/sbin/cupsd"
    lpadmin = shutil.which("lpadmin") or "/usr/sbin/lpadmin"
    radice = tempfile.mkdtemp(prefix="tarsola-cups-")
    os.chmod(radice, 0o755)
    for d in ("spool", "spool/tmp", "cache", "state", "log", "ppd", "out"):
        os.makedirs(os.path.join(radice, d), exist_ok=True)
    uscita = os.path.join(radice, "out")
    os.chmod(uscita, 0o777)  # the backend may run as another user
    os.chmod(os.path.join(radice, "spool"), 0o777)
    os.chmod(os.path.join(radice, "spool/tmp"), 0o1777)
    presa = os.path.join(radice, "cups.sock")
    utente = getpass.getuser()
    gruppo = grp.getgrgid(os.getgid()).gr_name
    with open(os.path.join(radice, "cupsd.conf"), "w") as f:
        f.write("Listen %s\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                "<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n</Limit>\n</Policy>\n" % presa)
    with open(os.path.join(radice, "cups-files.conf"), "w") as f:
        f.write("ServerRoot %s\nRequestRoot %s/spool\nTempDir %s/spool/tmp\nCacheDir %s/cache\n"
                "StateDir %s/state\nAccessLog %s/log/access_log\nErrorLog %s/log/error_log\n"
                "PageLog %s/log/page_log\nFileDevice Yes\nPrintcap %s/printcap\nSystemGroup %s\n"
                % (radice, radice, radice, radice, radice, radice, radice, radice, radice, gruppo))
        if os.getuid() == 0:
            f.write("User lp\nGroup lp\n")
        else:
            f.write("User %s\nGroup %s\n" % (utente, gruppo))
    ppd = os.path.join(radice, "tarsola.ppd")
    with open(ppd, "w") as f:
        f.write(PPD)
    env = dict(os.environ, CUPS_SERVER=presa)
    servizio = subprocess.Popen([cupsd, "-f", "-c", os.path.join(radice, "cupsd.conf"),
                                 "-s", os.path.join(radice, "cups-files.conf")],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    try:
        attendi(lambda: subprocess.run(["lpstat", "-r"], env=env, capture_output=True, text=True).stdout
                .startswith("scheduler is running"), "the scheduler", 30)
        pdf = os.path.join(uscita, "scheda.pdf")
        subprocess.run([lpadmin, "-p", "tarsola", "-E", "-v", "file://" + pdf, "-P", ppd], env=env, check=True,
                       capture_output=True)
        subprocess.run([lpadmin, "-d", "tarsola"], env=env, check=True, capture_output=True)
        with tempfile.TemporaryDirectory() as casa:
            env_programma = ambiente(casa)
            env_programma["CUPS_SERVER"] = presa
            h, messaggi = esegui_programma(programma, "COMitaliano", clic, env_programma)
            if clic > 1:
                return h["ms"]
            if messaggi:
                raise Errore("printing to the default printer said %r" % messaggi)
            if os.path.isdir(os.path.join(casa, "Documents")):
                raise Errore("a PDF was written although a printer was there")
        attendi(lambda: subprocess.run(["lpstat", "-o"], env=env, capture_output=True, text=True).stdout == ""
                and os.path.exists(pdf) and os.path.getsize(pdf) > 0, "the job to be printed", 30)
        verifica_pagina(pdf, "COMitaliano", h)
    except Errore:
        log = os.path.join(radice, "log/error_log")
        if os.path.exists(log):
            print(open(log).read()[-3000:])
        raise
    finally:
        servizio.terminate()
        servizio.wait(10)
        if not os.environ.get("TARSOLA_TIENI_CUPS"): shutil.rmtree(radice, ignore_errors=True)
    print("CUPS: Print wrote the worksheet to the default printer's queue, every text and line in place")
    return 0


def misura(programma):
    """The benchmark: the time from a click on Print to the end of its job, on both paths."""
    clic = 9
    cups = con_cups(programma, clic)
    if cups == SALTATO:
        return SALTATO
    with tempfile.TemporaryDirectory() as casa:
        env = ambiente(casa)
        env["CUPS_SERVER"] = "127.0.0.1:9"
        h, _ = esegui_programma(programma, "COMitaliano", clic, env)
    for nome, tempi in (("CUPS file queue", cups), ("PDF without a printer", h["ms"])):
        tempi = sorted(tempi)
        print("%-22s median %.1f ms (min %.1f, max %.1f, %d clicks)"
              % (nome, tempi[len(tempi) // 2], tempi[0], tempi[-1], len(tempi)))
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "misura":
        return misura(os.path.abspath(sys.argv[2]))
    if len(sys.argv) != 3 or sys.argv[1] not in ("cups", "no-printer"):
        print(__doc__)
        return 2
    programma = os.path.abspath(sys.argv[2])
    try:
        return con_cups(programma) if sys.argv[1] == "cups" else senza_stampante(programma)
    except (Errore, subprocess.CalledProcessError, subprocess.TimeoutExpired) as e:
        print("FAILED: %s" % e)
        return 1


if __name__ == "__main__":
    sys.exit(main())
