#!/usr/bin/env python3
"""A class set of worksheets from the command line, read back from its PDF.

    serie.py MODE TARSOLA

MODE: sets (30 in each language), numbered (each sheet's number, level and lines, the
teacher's page), reprint (one sheet again from the seed), names (a class list: each child's
sheet, by name too; bad lists refused), large (large print on A4 and Letter), bars (the
rows of bars to count, in colour and in grey), seed, bad-arguments, output,
desktop-language, cups, cups-paused, cups-rejecting, cups-stopped, cups-two-sided,
cups-letter, cups-paper, cups-failing, no-printer, disk-full, home-unset.
"""
import datetime
import html
import os
import pwd
import re
import shutil
import signal
import stat
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stampa_reale  # noqa: E402
from stampa_reale import SALTATO, Cups, Errore, ambiente, manca, senza_cups  # noqa: E402

LINGUE = {"it": "Scheda", "fr": "Fiche", "en": "Sheet", "es": "Ficha"}
LIVELLO = {"it": "Livello", "fr": "Niveau", "en": "Level", "es": "Nivel"}
NOME = {"it": ("Nome", "Data"), "fr": ("Nom", "Date"), "en": ("Name", "Date"), "es": ("Nombre", "Fecha")}
INSEGNANTE = {"it": "Pagina dell'insegnante: le soluzioni", "fr": "Page de l'enseignant : les solutions",
              "en": "Teacher's page: the answers", "es": "Página del maestro: las soluciones"}
DESKTOP = {"it": "it_IT.UTF-8", "fr": "fr_FR.UTF-8", "en": "en_GB.UTF-8", "es": "es_ES.UTF-8"}


def esegui(programma, argomenti, env=None, casa=None, desktop="it", serie=True):
    """The program asked for a set, on a desktop that speaks the language given."""
    env = dict(env or ambiente(casa))
    for k in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "LC_PAPER"):
        env.pop(k, None)
    env["LANG"] = DESKTOP.get(desktop, desktop)
    return subprocess.run([programma] + (["--worksheets"] if serie else []) + argomenti, env=env, capture_output=True,
                          text=True, timeout=120)


# The exit statuses: printed or saved where asked, neither, asked for wrongly, waiting in a
# printer's queue, saved as a PDF in the printer's stead.
FATTA, FALLITA, SBAGLIATA, IN_CODA, IN_PDF = 0, 1, 2, 3, 4


def pdf_detto(r, frase, quante, lingua):
    """One line that names the PDF the set went to instead, read back whole; its path."""
    m = re.fullmatch(re.escape(frase) + r"(/.*\.pdf)", r.stdout.strip())
    if r.returncode != IN_PDF or not m or not os.path.exists(m.group(1)):
        raise Errore("status %d, said %r %r" % (r.returncode, r.stdout, r.stderr))
    verifica_serie(m.group(1), quante, lingua)
    return m.group(1)


def pagine(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"Pages:\s+(\d+)", info).group(1))


def testo(pdf, da, a):
    # In reading order as the page lays it out, whatever order the PDF holds its texts in.
    t = subprocess.run(["pdftotext", "-layout", "-f", str(da), "-l", str(a), pdf, "-"], capture_output=True, text=True,
                       check=True).stdout
    return " ".join(t.split())


def righe_grezze(pdf, da, a):
    """The pages' lines in the order the PDF draws them, spaces made single."""
    t = subprocess.run(["pdftotext", "-raw", "-f", str(da), "-l", str(a), pdf, "-"], capture_output=True, text=True,
                       check=True).stdout
    return [" ".join(r.split()) for r in t.splitlines() if r.strip()]


def soluzioni(pdf, quante):
    """The teacher's table, row by row: (sheet, name, level, a, b, total, the level heading
    over it). A name cut short ends its line, its level and answer on the next."""
    righe = righe_grezze(pdf, quante + 1, pagine(pdf))
    out, gruppo, sospesa = [], None, None
    for r in righe:
        m = re.fullmatch(r"(\S+) (6|8|10|12|14|16)", r)
        if m and not re.fullmatch(r"\d+", m.group(1)):
            gruppo = int(m.group(2))
            continue
        m = re.fullmatch(r"(?:(\d+) (?:(.*) )?)?(6|8|10|12|14|16) (\d+) \+ (\d+) = (\d+)", r)
        if m and (m.group(1) or sospesa):
            k, nome = (int(m.group(1)), m.group(2) or "") if m.group(1) else sospesa
            out.append((k, nome, int(m.group(3)), int(m.group(4)), int(m.group(5)), int(m.group(6)), gruppo))
            sospesa = None
            continue
        m = re.fullmatch(r"(\d+) (.*…)", r)
        if m:
            sospesa = (int(m.group(1)), m.group(2))
    return out


def verifica_serie(pdf, quante, lingua):
    """Every sheet's statement and quantities as the teacher's table lists them, no problem
    twice; the table's rows."""
    n = pagine(pdf)
    if n <= quante:
        raise Errore("%d pages for %d sheets and their answers" % (n, quante))
    righe = soluzioni(pdf, quante)
    if [r[0] for r in righe] != list(range(1, quante + 1)):
        raise Errore("the teacher's table lists sheets %r" % [r[0] for r in righe])
    visti = set()
    for k, _, livello, a, b, c, _ in righe:
        if a + b != c:
            raise Errore("answer %d: %d + %d is not %d" % (k, a, b, c))
        # The sheet shows its level and the statement's first sentence, the two quantities in it.
        foglio = testo(pdf, k, k)
        if " %s %d " % (LIVELLO[lingua], livello) not in foglio:
            raise Errore("sheet %d is not of level %d: %r" % (k, livello, foglio[:80]))
        m = re.search(r"[^.:]*: [^.]*\b%d, [^.]*\b%d\." % (a, b), foglio)
        if not m:
            raise Errore("sheet %d: the statement lacks %d and %d: %r" % (k, a, b, foglio))
        chiave = (re.sub(r"\d+", "#", m.group(0)), a, b)
        if chiave in visti:
            raise Errore("sheet %d repeats a problem: %r" % (k, chiave))
        visti.add(chiave)
    return righe


def numeri_livelli(pdf, quante, lingua, livelli):
    """Each sheet: its number in the set, its level (the levels in blocks, the lowest first),
    the name and date lines; the answer page's top: language, levels, date, count, seed."""
    for k in range(1, quante + 1):
        foglio = testo(pdf, k, k)
        livello = livelli[(k - 1) * len(livelli) // quante]
        atteso = "%s %d / %d %s %d %s %s" % (LINGUE[lingua], k, quante, LIVELLO[lingua], livello, *NOME[lingua])
        if not foglio.startswith(atteso):
            raise Errore("sheet %d begins %r, not %r" % (k, foglio[:80], atteso))
    return testo(pdf, quante + 1, quante + 1)


def numerate(programma):
    """A table of sets: every sheet numbered, with its level and lines, every answer its own."""
    if manca("pdftotext", "pdfinfo"):
        return SALTATO
    casi = [("it", "6", 3, [6]), ("fr", "10", 7, [10]), ("en", "16", 5, [16]), ("es", "6-10", 7, [6, 8, 10]),
            ("en", "12,6", 4, [6, 12])]
    prima = time.time()
    with tempfile.TemporaryDirectory() as d:
        for lingua, livello, quante, livelli in casi:
            pdf = os.path.join(d, "%s-%s.pdf" % (lingua, livello))
            r = esegui(programma, [str(quante), "--language", lingua, "--level", livello, "--seed", "-7",
                                   "--output", pdf], casa=d)
            if r.returncode != 0:
                raise Errore("%s %s: status %d, %r" % (lingua, livello, r.returncode, r.stderr))
            righe = verifica_serie(pdf, quante, lingua)
            cima = numeri_livelli(pdf, quante, lingua, livelli)
            elenco = ", ".join(str(v) for v in livelli)
            if not cima.startswith(INSEGNANTE[lingua]) or \
                    not re.search(r"%s %s .*\b%d \S+ \S+ -7\b" % (LIVELLO[lingua], re.escape(elenco), quante), cima):
                raise Errore("%s %s: the teacher's page begins %r" % (lingua, livello, cima[:160]))
            # The command line and the class set page's address that make the set again.
            seguiti = len(livelli) > 1 and all(b - a == 2 for a, b in zip(livelli, livelli[1:]))
            come = "%d-%d" % (livelli[0], livelli[-1]) if seguiti else ",".join(map(str, livelli))
            comando = "tarsola --worksheets %d --language %s --level %s --seed -7" % (quante, lingua, come)
            indirizzo = "schede.html?language=%s&level=%s&count=%d&seed=-7" % (lingua, come, quante)
            if comando not in cima or indirizzo not in cima:
                raise Errore("%s %s: the teacher's page lacks %r or %r: %r" % (lingua, livello, comando, indirizzo, cima))
            # A mixed set is listed by level, each under its heading.
            if any(r[2] != r[6] for r in righe if len(livelli) > 1) or \
                    (len(livelli) > 1 and sorted({r[6] for r in righe}) != livelli):
                raise Errore("%s %s: the table's levels %r" % (lingua, livello, [(r[0], r[2], r[6]) for r in righe]))
            # The day, as the language writes it (the run may cross midnight).
            giorni = {datetime.date.fromtimestamp(t) for t in (prima, time.time())}
            date = [g.strftime("%Y-%m-%d" if lingua == "en" else "%d/%m/%Y") for g in giorni]
            if not any(" %s " % g in cima for g in date):
                raise Errore("%s %s: the answer page's top has not the day %s: %r" % (lingua, livello, date, cima[:160]))
    print("ok: %d sets: each sheet's number, level and lines, the answer page's top, each answer its sheet's"
          % len(casi))
    return 0


def ristampa(programma):
    """--sheet K with the set's seed: that sheet alone, as it was in the set."""
    if manca("pdftotext", "pdfinfo"):
        return SALTATO
    with tempfile.TemporaryDirectory() as d:
        tutta, una = os.path.join(d, "tutta.pdf"), os.path.join(d, "una.pdf")
        for argomenti, f in ((["12"], tutta), (["12", "--sheet", "5"], una)):
            r = esegui(programma, argomenti + ["--seed", "123456", "--language", "en", "--level", "6-16",
                                               "--output", f], casa=d)
            if r.returncode != 0:
                raise Errore("%r: status %d, %r" % (argomenti, r.returncode, r.stderr))
        if pagine(una) != 1 or testo(una, 1, 1) != testo(tutta, 5, 5):
            raise Errore("sheet 5 again: %d page(s), %r against %r" % (pagine(una), testo(una, 1, 1)[:100],
                                                                      testo(tutta, 5, 5)[:100]))
    print("ok: --sheet 5 --seed 123456 gives the set's fifth sheet again, alone")
    return 0


def parole_bbox(pdf, k):
    """Each word of page k: (text, xMin, yMin, xMax, yMax) in points from the page's corner."""
    t = subprocess.run(["pdftotext", "-bbox", "-f", str(k), "-l", str(k), pdf, "-"], capture_output=True, text=True,
                       check=True).stdout
    return [(html.unescape(m.group(5)), float(m.group(1)), float(m.group(2)), float(m.group(3)), float(m.group(4)))
            for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', t)]


PT = 72 / 2.54       # points a centimetre
MARGINE = 5 / 10 * PT  # the printable area's corner


def nomi(programma):
    """A class list: one sheet a child in the list's order, each name on its sheet and beside
    its answer; a name too long for its line fitted smaller, then cut, and the teacher told
    which; a sheet made again by number or by name; a bad list refused with what is wrong,
    in the desktop's language, and nothing printed."""
    if manca("pdftotext", "pdfinfo"):
        return SALTATO
    lunghissimo = "Maria Guadalupe Fernández de la Concepción Rodríguez Villanueva y Castellanos"
    with tempfile.TemporaryDirectory() as d:
        elenco = os.path.join(d, "classe 2B.txt")
        # As a teacher's editor writes it: a byte-order mark, Windows line ends, blank lines,
        # spaces and a tab around the names, accents; and, pasted from a spreadsheet or a web
        # page, lines that only look blank (a no-break space, a zero-width space, a word joiner,
        # a byte-order mark, a soft hyphen, a bidi mark) and such characters around a name.
        with open(elenco, "wb") as f:
            f.write(("\ufeffGiulia Rossi\r\n\r\n  Élodie Martin \r\n\u00a0\r\nMarco\tBianchi\r\n\u200b\r\n\u2060\r\n"
                     "José Pérez\r\n\ufeff\r\n%s\r\n\u00ad\r\n\u200fZoë\u00a0\r\n\u200f\r\nNguyễn Ngọc Ánh\r\n\r\n"
                     % lunghissimo).encode("utf-8"))
        attesi = ["Giulia Rossi", "Élodie Martin", "Marco Bianchi", "José Pérez", lunghissimo, "Zoë", "Nguyễn Ngọc Ánh"]
        for lingua, carta, grande in (("it", "a4", False), ("fr", "letter", True), ("en", "a4", True), ("es", "letter", False)):
            pdf = os.path.join(d, "%s.pdf" % lingua)
            argomenti = ["--names", elenco, "--language", lingua, "--level", "6-8", "--seed", "12", "--paper", carta,
                         "--output", pdf] + (["--large"] if grande else [])
            r = esegui(programma, argomenti, casa=d, desktop="en", serie=False)
            if r.returncode != 0 or r.stdout.strip() != "These names are too long for their line and are printed cut: " + lunghissimo:
                raise Errore("%s: status %d, said %r %r" % (lingua, r.returncode, r.stdout, r.stderr))
            righe = verifica_serie(pdf, len(attesi), lingua)
            for k, nome in enumerate(attesi, start=1):
                foglio = testo(pdf, k, k)
                inizio = "%s %d / %d %s" % (LINGUE[lingua], k, len(attesi), LIVELLO[lingua])
                if not foglio.startswith(inizio) or (nome != lunghissimo and " %s " % nome not in foglio):
                    raise Errore("%s: sheet %d lacks %r: %r" % (lingua, k, nome, foglio[:120]))
                atteso = nome if nome != lunghissimo else None
                if atteso and righe[k - 1][1] != atteso:
                    raise Errore("%s: the teacher's table has %r beside answer %d" % (lingua, righe[k - 1][1], k))
            # The name cut short stays within its line, which ends 12 cm into the printable area.
            scala = 1.0 if carta == "a4" else 0.94
            taglio = [w for w in parole_bbox(pdf, 5) if w[0].endswith("…")]
            if not taglio or taglio[-1][3] > MARGINE + 12 * PT * scala + 1:
                raise Errore("%s: the cut name %r runs past its line" % (lingua, taglio))
            m = re.search(r" (Maria .*?)… ", testo(pdf, 5, 5))
            if not m or not lunghissimo.startswith(m.group(1)):
                raise Errore("%s: the cut name is not the name's beginning: %r" % (lingua, m and m.group(1)))
            if "--names 'classe 2B.txt'" not in testo(pdf, len(attesi) + 1, len(attesi) + 1):
                raise Errore("%s: the teacher's page lacks the class list in its command line" % lingua)
            dentro_area(pdf, *((210, 297) if carta == "a4" else (215.9, 279.4)))
        # A sheet again, by its number and by its child's name however typed, as in the set:
        # whatever its case, accents and apostrophes.
        for chiesto, k in (("4", 4), ("jose perez", 4), ("JOSÉ PÉREZ", 4), ("Nguyen Ngoc Anh", 7),
                           ("NGUYỄN NGỌC ÁNH", 7)):
            una = os.path.join(d, "una.pdf")
            r = esegui(programma, ["--names", elenco, "--language", "it", "--level", "6-8", "--seed", "12", "--paper",
                                   "a4", "--sheet", chiesto, "--output", una], casa=d, serie=False)
            if r.returncode != 0 or pagine(una) != 1 or testo(una, 1, 1) != testo(os.path.join(d, "it.pdf"), k, k):
                raise Errore("--sheet %r: status %d, %r" % (chiesto, r.returncode, r.stderr))
            os.remove(una)
        # The same name twice (one written as another teacher would): the set is made, one sheet
        # each, and the teacher told which sheets share it.
        doppio = os.path.join(d, "doppio.txt")
        with open(doppio, "w") as f:
            f.write("Lucia D’Angelo\nAnna\nlucia d'angelo\n")
        pdf = os.path.join(d, "doppio.pdf")
        r = esegui(programma, ["--names", doppio, "--output", pdf], casa=d, desktop="it", serie=False)
        if r.returncode != 0 or pagine(pdf) != 4 or r.stdout.strip() != (
                "Questi nomi sono nell'elenco più di una volta, su più schede: 1 Lucia D’Angelo, 3 lucia d'angelo"):
            raise Errore("a name twice: status %d, said %r %r" % (r.returncode, r.stdout, r.stderr))
        r = esegui(programma, ["--names", doppio, "--seed", "2", "--sheet", "Lucia D'Angelo", "--output", pdf], casa=d,
                   desktop="es", serie=False)
        if r.returncode != 2 or "'Lucia D'Angelo' es el nombre de más de un niño de la lista de la clase (fichas 1 Lucia " \
                                "D’Angelo, 3 lucia d'angelo)" not in r.stderr:
            raise Errore("a sheet by a name two children have: status %d, said %r" % (r.returncode, r.stderr))
        # Refused, said, and nothing written: each bad list, a name on it twice, no such child,
        # a count the list contradicts.
        def lista(nome, byte):
            f = os.path.join(d, nome)
            with open(f, "wb") as g:
                g.write(byte)
            return f
        doppi = lista("doppi.txt", b"Marco\nAnna\nmarco\n")
        casi = [
            (lista("vuoto.txt", b""), [], "The class list %s is empty." % os.path.join(d, "vuoto.txt")),
            (lista("bianco.txt", b"\n  \n\t\n"), [], "The class list %s has only blank lines." % os.path.join(d, "bianco.txt")),
            (lista("troppi.txt", "".join("Bambino %d\n" % i for i in range(201)).encode()), [],
             "The class list %s has 201 names: a set has 200 worksheets at most." % os.path.join(d, "troppi.txt")),
            (lista("latino.txt", "Anna\nJosé\n".encode("latin-1")), [],
             "The class list %s is not UTF-8 text (line 2): save it as UTF-8 and try again." % os.path.join(d, "latino.txt")),
            (lista("binario.txt", b"Anna\nMar\x00co\n"), [], "Line 2 of the class list %s is not a name." % os.path.join(d, "binario.txt")),
            # A line with nothing that shows, but a format character: no name to print.
            (lista("invisibile.txt", "Anna\n\ufff9\ufffb\nMarco\n".encode()), [],
             "Line 2 of the class list %s is not a name." % os.path.join(d, "invisibile.txt")),
            (lista("grande.txt", b"a" * 200000), [], "The file %s is too large to be a class list." % os.path.join(d, "grande.txt")),
            (os.path.join(d, "manca.txt"), [], "The class list %s cannot be read." % os.path.join(d, "manca.txt")),
            (d, [], "The class list %s cannot be read." % d),
            (doppi, ["--seed", "3", "--sheet", "Marco"],
             "'Marco' is the name of more than one child in the class list (worksheets 1 Marco, 3 marco): give the "
             "worksheet's number"),
            (doppi, ["--seed", "3", "--sheet", "Luca"], "no child is called 'Luca' in the class list"),
            (doppi, ["--worksheets", "4"], "--worksheets 4, and the class list has 3 names"),
        ]
        prima = set(os.listdir(d))
        for f, altro, detto in casi:
            uscita = os.path.join(d, "no.pdf")
            r = esegui(programma, ["--names", f, "--output", uscita] + altro, casa=d, desktop="en", serie=False)
            if r.returncode != 2 or detto not in r.stderr or "\nUsage: " not in r.stderr or set(os.listdir(d)) != prima:
                raise Errore("%s %r: status %d, said %r" % (os.path.basename(f), altro, r.returncode, r.stderr))
        # In the desktop's language.
        r = esegui(programma, ["--names", casi[0][0], "--output", os.path.join(d, "no.pdf")], casa=d, desktop="fr",
                   serie=False)
        if r.returncode != 2 or "La liste de la classe %s est vide." % casi[0][0] not in r.stderr:
            raise Errore("in French: status %d, %r" % (r.returncode, r.stderr))
    print("ok: a class list in each language, on A4 and Letter, normal and large: each child's sheet and answer, "
          "a name cut and said, a sheet again by number and by name; %d bad lists refused and said" % len(casi))
    return 0


def grande(programma):
    """Large print on A4 and Letter, in each language at the level with the most words: the
    statement at 18 points, no line of it starting with a number, everything within the
    printable area."""
    if manca("pdftotext", "pdfinfo", "pdftoppm"):
        return SALTATO
    with tempfile.TemporaryDirectory() as d:
        for lingua in LINGUE:
            for carta, misure in (("a4", (210, 297)), ("letter", (215.9, 279.4))):
                pdf = os.path.join(d, "%s-%s.pdf" % (lingua, carta))
                r = esegui(programma, ["24", "--language", lingua, "--level", "16", "--large", "--seed", "5",
                                       "--paper", carta, "--output", pdf], casa=d)
                if r.returncode != 0:
                    raise Errore("%s %s: status %d, %r" % (lingua, carta, r.returncode, r.stderr))
                righe = verifica_serie(pdf, 24, lingua)
                dentro_area(pdf, *misure)
                scala = 1.0 if carta == "a4" else 0.94
                for k, _, _, a, b, _, _ in righe:
                    parole = parole_bbox(pdf, k)
                    # The statement's words, from the one after the colon to its second number.
                    testi = [w[0] for w in parole]
                    i = next(j for j, t in enumerate(testi) if t.endswith(":"))
                    fine = next(j for j in range(i, len(testi)) if testi[j] == "%d." % b)
                    alti = [w[4] - w[2] for w in parole[i:fine + 1]]
                    if min(alti) < 16 * scala:
                        raise Errore("%s %s sheet %d: the statement's words are %.1f pt high" % (lingua, carta, k, min(alti)))
                    # A line of the statement starts where a word sits left of the one before it.
                    for prima, dopo in zip(parole[i:fine], parole[i + 1:fine + 1]):
                        if dopo[1] < prima[1] and re.match(r"\d", dopo[0]):
                            raise Errore("%s %s sheet %d: a line starts with the number %r" % (lingua, carta, k, dopo[0]))
    print("ok: large print in each language on A4 and Letter: the statement at 18 points, no line starting with a "
          "number, everything within the printable area")
    return 0


def conta_barre(ppm, riga, dpi):
    """The bars on one picture of a sheet rendered at dpi: runs of coloured columns across the
    middle of the strip, each with its colour. riga: 0 the first row (2 to 8 cm), 1 the second."""
    dati = open(ppm, "rb").read()
    campi = dati.split(maxsplit=4)
    larga, alta = int(campi[1]), int(campi[2])
    pixel = dati[len(dati) - larga * alta * 3:]
    cm = dpi / 2.54
    y = int(round((0.5 + (8.6 + 9.55) / 2) * cm))
    barre, dentro = [], False
    for x in range(int((0.5 + 2 + 6 * riga + 0.1) * cm), int((0.5 + 8 + 6 * riga - 0.1) * cm)):
        r, g, b = pixel[(y * larga + x) * 3:(y * larga + x) * 3 + 3]
        colorato = max(r, g, b) < 235
        if colorato and not dentro:
            barre.append((r, g, b))
        dentro = colorato
    return barre


def barre(programma):
    """Each sheet's two rows of bars, counted from the page as a child counts them: as many
    as the sheet's quantities, in the rows' colours, or in two greys a black-and-white
    printer tells apart."""
    if manca("pdftotext", "pdfinfo", "pdftoppm"):
        return SALTATO
    with tempfile.TemporaryDirectory() as d:
        for grigio in (False, True):
            pdf = os.path.join(d, "barre.pdf")
            r = esegui(programma, ["12", "--language", "en", "--level", "6-16", "--seed", "99", "--output", pdf]
                       + (["--grey"] if grigio else []), casa=d)
            if r.returncode != 0:
                raise Errore("status %d, %r" % (r.returncode, r.stderr))
            righe = verifica_serie(pdf, 12, "en")
            subprocess.run(["pdftoppm", "-r", "100", "-f", "1", "-l", "12", pdf, os.path.join(d, "p")], check=True)
            immagini = sorted(f for f in os.listdir(d) if f.endswith(".ppm"))
            for (k, _, _, a, b, _, _), immagine in zip(righe, immagini):
                file = os.path.join(d, immagine)
                prima, seconda = conta_barre(file, 0, 100), conta_barre(file, 1, 100)
                if (len(prima), len(seconda)) != (a, b):
                    raise Errore("sheet %d: %d and %d bars for %d + %d" % (k, len(prima), len(seconda), a, b))
                for fila, colore in ((prima, (128, 128, 0) if not grigio else (150, 150, 150)),
                                     (seconda, (128, 0, 0) if not grigio else (60, 60, 60))):
                    for c in fila:
                        if any(abs(x - y) > 12 for x, y in zip(c, colore)):
                            raise Errore("sheet %d: a bar drawn in %r, not %r" % (k, c, colore))
                os.remove(file)
    print("ok: every sheet's two rows of bars, as many as its quantities, in colour and in grey")
    return 0


def lingua_del_desktop(programma):
    """With no --language the sheets speak the desktop's language, else English."""
    if manca("pdftotext", "pdfinfo"):
        return SALTATO
    with tempfile.TemporaryDirectory() as d:
        for desktop, lingua in (("es", "es"), ("fr", "fr"), ("de_DE.UTF-8", "en"), ("C", "en")):
            pdf = os.path.join(d, "x.pdf")
            r = esegui(programma, ["2", "--output", pdf], casa=d, desktop=desktop)
            if r.returncode != 0 or not testo(pdf, 1, 1).startswith(LINGUE[lingua] + " 1 / 2"):
                raise Errore("LANG=%s: status %d, %r" % (desktop, r.returncode, testo(pdf, 1, 1)[:60]))
    print("ok: the sheets in the desktop's language, English where it is none of the four")
    return 0


def serie(programma):
    if manca("pdftotext", "pdfinfo"):
        return SALTATO
    with tempfile.TemporaryDirectory() as d:
        for lingua in LINGUE:
            pdf = os.path.join(d, lingua + ".pdf")
            r = esegui(programma, ["30", "--language", lingua, "--output", pdf], casa=d)
            if r.returncode != 0 or r.stdout:
                raise Errore("%s: status %d, said %r %r" % (lingua, r.returncode, r.stdout, r.stderr))
            verifica_serie(pdf, 30, lingua)
            if stampa_reale.facce(pdf) != {"LiberationSans"}:
                raise Errore("%s: drawn in %r, not the design's face" % (lingua, stampa_reale.facce(pdf)))
        # Level 6 has few problems: a set as large as allowed still comes out whole.
        pdf = os.path.join(d, "grande.pdf")
        r = esegui(programma, ["200", "--level", "6", "--output", pdf, "--language", "es"], casa=d)
        if r.returncode != 0 or pagine(pdf) <= 200:
            raise Errore("200 sheets at level 6: status %d, %r" % (r.returncode, r.stderr))
        if [f for f in os.listdir(d) if f.startswith(".")]:
            raise Errore("a temporary file is left: %r" % os.listdir(d))
    print("ok: 30 sheets in each language and 200 at level 6, every answer matching its sheet")
    return 0


def seme(programma):
    if manca("pdftotext", "pdfinfo"):
        return SALTATO
    senza_data = lambda b: re.sub(rb"/CreationDate \(D:[0-9Z+'-]+\)", b"", b)  # noqa: E731
    with tempfile.TemporaryDirectory() as d:
        file = [os.path.join(d, "%d.pdf" % i) for i in range(3)]
        for f, s in zip(file, ["42", "42", "43"]):
            r = esegui(programma, ["12", "--seed", s, "--output", f, "--language", "fr"], casa=d)
            if r.returncode != 0:
                raise Errore("status %d: %r" % (r.returncode, r.stderr))
        a, b, c = (open(f, "rb").read() for f in file)
        if senza_data(a) != senza_data(b):
            raise Errore("the same seed made two different PDFs")
        if testo(file[0], 13, 13) == testo(file[2], 13, 13):
            raise Errore("two seeds made the same problems")
        # Names that the design's face lacks, drawn in the system's fallback faces: the same
        # PDF again, whether the font cache is warm or being made anew.
        elenco = os.path.join(d, "classe.txt")
        with open(elenco, "w") as f:
            f.write("Giulia Rossi\nمحمد علي\nნინო ბერიძე\nՀայկ\nΑλέξανδρος\n王小明\n")
        # The faces' order in a PDF once followed a table the toolkit seeds at random: six runs
        # would all agree by chance one time in thirty-two.
        fatti = []
        for k in range(6):
            pdf = os.path.join(d, "nomi-%d.pdf" % k)
            env = ambiente(d)
            env["XDG_CACHE_HOME"] = os.path.join(d, "cache-%d" % k)  # a fresh font cache each time
            r = esegui(programma, ["--names", elenco, "--seed", "7", "--output", pdf], env=env, serie=False)
            if r.returncode != 0:
                raise Errore("status %d: %r" % (r.returncode, r.stderr))
            fatti.append(senza_data(open(pdf, "rb").read()))
        if len(set(fatti)) != 1:
            raise Errore("names in fallback faces made PDFs of %r bytes" % [len(f) for f in fatti])
    print("ok: the same seed, the same PDF (but for its creation date), names in fallback faces too; another seed, "
          "other problems")
    return 0


def argomenti_sbagliati(programma):
    with tempfile.TemporaryDirectory() as d:
        pdf = os.path.join(d, "x.pdf")
        casi = [
            ["0", "--output", pdf], ["201", "--output", pdf], ["tre", "--output", pdf], ["-4", "--output", pdf],
            ["3", "--language", "de", "--output", pdf], ["3", "--level", "7", "--output", pdf],
            ["3", "--level", "18", "--output", pdf], ["3", "--seed", "x", "--output", pdf],
            ["3", "--output", os.path.join(d, "manca", "x.pdf")], ["3", "--output", d], ["3", "--output", ""],
            # Given twice, or with the dialog.
            ["3", "--worksheets", "5", "--output", pdf], ["3", "--output", pdf, "--output", pdf + "2"],
            ["3", "--level", "6", "--level", "8", "--output", pdf], ["3", "--worksheets-dialog", "--output", pdf],
            # Levels, seeds, a sheet, the paper.
            ["3", "--level", "10-6", "--output", pdf], ["3", "--level", "6-7", "--output", pdf],
            ["3", "--level", "6,", "--output", pdf], ["3", "--seed", "9223372036854775808", "--output", pdf],
            ["3", "--sheet", "2", "--output", pdf], ["3", "--seed", "4", "--sheet", "4", "--output", pdf],
            ["3", "--seed", "4", "--sheet", "0", "--output", pdf], ["3", "--paper", "a3", "--output", pdf],
            ["3", "--paper", "letter"],
            # An option where a value belongs, and what is not a file to write.
            ["3", "--output", "--seed", "4"], ["3", "--output", "-x.pdf"], ["3", "--language", "--output", pdf],
        ]
        for c in casi:
            r = esegui(programma, c, casa=d)
            righe = r.stderr.strip().splitlines()
            if r.returncode != 2 or not righe or "\nUso: " not in r.stderr or os.listdir(d):
                raise Errore("%r: status %d, said %r, left %r" % (c, r.returncode, r.stderr, os.listdir(d)))
        # Said in the desktop's language, English where it is none of the four.
        for desktop, detto in (("fr", "le nombre de fiches va de 1 à 200, pas '0'\nUtilisation : "),
                               ("es", "el número de fichas va de 1 a 200, no '0'\nUso: "),
                               ("en", "the number of worksheets must be 1 to 200, not '0'\nUsage: "),
                               ("de_DE.UTF-8", "the number of worksheets must be 1 to 200, not '0'\nUsage: ")):
            r = esegui(programma, ["0"], casa=d, desktop=desktop)
            if r.returncode != 2 or detto not in r.stderr:
                raise Errore("LANG=%s: status %d, %r" % (desktop, r.returncode, r.stderr))
        r = subprocess.run([programma, "--language", "en"], env=ambiente(d), capture_output=True, text=True)
        if r.returncode != 2 or "--worksheets" not in r.stderr:
            raise Errore("--language alone: status %d, %r" % (r.returncode, r.stderr))
        # The seed's whole range, negative numbers included.
        for seme in ("-5", "-9223372036854775808", "9223372036854775807", "0"):
            r = esegui(programma, ["2", "--seed", seme, "--output", pdf], casa=d)
            if r.returncode != 0 or not os.path.exists(pdf):
                raise Errore("--seed %s: status %d, %r" % (seme, r.returncode, r.stderr))
            os.remove(pdf)
        # A read-only folder, when permissions hold (not for root).
        if os.getuid() != 0:
            sola = os.path.join(d, "sola")
            os.mkdir(sola, 0o555)
            r = esegui(programma, ["3", "--output", os.path.join(sola, "x.pdf")], casa=d)
            if r.returncode != 2 or os.listdir(sola):
                raise Errore("read-only folder: status %d" % r.returncode)
    print("ok: %d bad command lines refused with status 2, nothing left" % (len(casi) + 1))
    return 0


def uscite(programma):
    """--output writes into what it is given and replaces only a file: a pipe and a device
    take the bytes (so /dev/stdout pipes the PDF), a link is followed and kept, a socket or a
    folder is refused, a name too long for the file system is said as such."""
    if manca("pdfinfo"):
        return SALTATO
    with tempfile.TemporaryDirectory() as d:
        # A pipe: a reader takes the PDF; the pipe is still a pipe afterwards.
        tubo = os.path.join(d, "tubo")
        os.mkfifo(tubo)
        lettore = subprocess.Popen(["cat", tubo], stdout=subprocess.PIPE)
        r = esegui(programma, ["2", "--output", tubo], casa=d)
        letti = lettore.communicate(timeout=60)[0]
        if r.returncode != 0 or not letti.startswith(b"%PDF") or not stat.S_ISFIFO(os.stat(tubo).st_mode):
            raise Errore("a pipe: status %d, read %r, %r" % (r.returncode, letti[:8], r.stderr))
        # Standard output, piped.
        r = subprocess.run([programma, "--worksheets", "2", "--output", "/dev/stdout"], env=ambiente(d),
                           capture_output=True, timeout=120)
        if r.returncode != 0 or not r.stdout.startswith(b"%PDF") or not r.stdout.rstrip().endswith(b"%%EOF"):
            raise Errore("/dev/stdout: status %d, %r" % (r.returncode, r.stdout[:8]))
        # The machine's devices stay devices.
        r = esegui(programma, ["2", "--output", "/dev/null"], casa=d)
        if r.returncode != 0 or not stat.S_ISCHR(os.stat("/dev/null").st_mode):
            raise Errore("/dev/null: status %d, %r; it is now %o" % (r.returncode, r.stderr, os.stat("/dev/null").st_mode))
        if os.path.exists("/dev/full"):
            r = esegui(programma, ["2", "--output", "/dev/full"], casa=d, desktop="en")
            if r.returncode != 1 or r.stderr.strip().splitlines()[-1] != \
                    "The worksheets could not be saved: the disk is full." or not stat.S_ISCHR(os.stat("/dev/full").st_mode):
                raise Errore("/dev/full: status %d, %r" % (r.returncode, r.stderr))
        # A link: what it names is written, the link stays.
        vero, link = os.path.join(d, "vero.pdf"), os.path.join(d, "link.pdf")
        open(vero, "w").close()
        os.symlink(vero, link)
        r = esegui(programma, ["2", "--output", link], casa=d)
        if r.returncode != 0 or not os.path.islink(link) or pagine(vero) != 3:
            raise Errore("a link: status %d, %r" % (r.returncode, r.stderr))
        # A socket is no file: refused, and left as it is.
        presa = os.path.join(d, "presa")
        with socket.socket(socket.AF_UNIX) as s:
            s.bind(presa)
            r = esegui(programma, ["2", "--output", presa], casa=d)
            if r.returncode != 2 or not stat.S_ISSOCK(os.stat(presa).st_mode):
                raise Errore("a socket: status %d, %r" % (r.returncode, r.stderr))
        # A name longer than the file system takes.
        lungo = os.path.join(d, "x" * 300 + ".pdf")
        r = esegui(programma, ["2", "--output", lungo], casa=d, desktop="en")
        if r.returncode == 0 or "name is too long" not in r.stderr:
            raise Errore("a name too long: status %d, %r" % (r.returncode, r.stderr))
        if [f for f in os.listdir(d) if f.startswith(".")]:
            raise Errore("a temporary file is left: %r" % os.listdir(d))
    print("ok: --output into a pipe, /dev/stdout, /dev/null and /dev/full, through a link; a socket refused; "
          "a name too long said")
    return 0


def con_cups(programma, modo):
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "pdfinfo"):
        return SALTATO
    with Cups() as cups, tempfile.TemporaryDirectory() as casa:
        if modo == "cups-paused":
            cups.lp("cupsdisable", "tarsola")
        elif modo == "cups-rejecting":
            cups.lp("cupsreject", "tarsola")
        elif modo == "cups-stopped":
            cups.servizio.send_signal(signal.SIGSTOP)
        r = esegui(programma, ["5", "--language", "it"], env=cups.programma(casa))
        if modo == "cups-paused":
            if r.returncode != IN_CODA or "le schede aspettano" not in r.stdout or len(r.stdout.strip().splitlines()) != 1:
                raise Errore("paused: status %d, said %r %r" % (r.returncode, r.stdout, r.stderr))
            cups.lp("cupsenable", "tarsola")
        elif modo == "cups-rejecting":
            pdf_detto(r, "La stampante non accetta lavori: le schede sono state salvate nel file ", 5, "it")
            if cups.in_coda() or cups.finiti():
                raise Errore("a rejecting queue holds a job")
            print("ok: a rejecting queue: the set saved as a PDF, named in one line")
            return 0
        elif modo == "cups-stopped":
            pdf_detto(r, "La stampante non risponde: le schede sono state salvate nel file ", 5, "it")
            cups.servizio.send_signal(signal.SIGCONT)
            time.sleep(3)
            if cups.in_coda() or cups.finiti() or os.path.exists(cups.pdf):
                raise Errore("a set given up was printed all the same")
            print("ok: a stopped scheduler: the set saved as a PDF after the time limit, nothing printed later")
            return 0
        elif r.returncode != 0 or r.stdout:
            raise Errore("status %d, said %r %r" % (r.returncode, r.stdout, r.stderr))
        cups.stampato()
        verifica_serie(cups.pdf, 5, "it")
    print("ok: %s: the set went to the default printer whole" % modo)
    return 0


def stampante_guasta(programma):
    """A queue whose backend fails: the job the print system took is followed, and when it is
    aborted or cancelled, or left in the queue of the printer the scheduler stopped for it,
    the set is saved as a PDF and the teacher told why; a job left so is cancelled, so that
    the set does not come out again when the printer is started."""
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "pdfinfo"):
        return SALTATO
    if os.getuid() != 0:
        print("skipped: the scheduler runs only a backend that root owns (CI runs as root)")
        return SALTATO
    casi = [("abort-job", "guasta:/fail", "La stampante ha interrotto il lavoro"),
            ("stop-printer", "guasta:/fail", "La stampante si è fermata"),
            ("stop-printer", "guasta:/cancel", "La stampante ha interrotto il lavoro")]
    for politica, uri, perche in casi:
        with Cups(guasta=True) as cups, tempfile.TemporaryDirectory() as casa:
            cups.lp("lpadmin", "-p", "tarsola", "-v", uri, "-o", "printer-error-policy=" + politica)
            r = esegui(programma, ["3", "--language", "it"], env=cups.programma(casa))
            pdf_detto(r, perche + ": le schede sono state salvate nel file ", 3, "it")
            if politica == "stop-printer":
                cups.lp("cupsenable", "tarsola")
                time.sleep(2)
            if cups.in_coda():
                raise Errore("%s, %s: the queue still holds %r" % (politica, uri, cups.in_coda()))
    print("ok: a backend that fails: aborted, cancelled or left in a stopped queue, the set is saved and said, "
          "and nothing waits to come out later")
    return 0


def attributo_dei_lavori(cups, nome=b"sides"):
    """An attribute of each job in the scheduler's spool, read from its control file."""
    spool = os.path.join(cups.radice, "spool")
    valori = []
    chiave = len(nome).to_bytes(2, "big") + nome
    for file in sorted(f for f in os.listdir(spool) if re.fullmatch(r"c\d+", f)):
        dati = open(os.path.join(spool, file), "rb").read()
        i = dati.find(chiave)
        if i < 0:
            valori.append(None)
            continue
        inizio = i + len(chiave)
        lunghezza = int.from_bytes(dati[inizio:inizio + 2], "big")
        valori.append(dati[inizio + 2:inizio + 2 + lunghezza].decode())
    return valori


def lati_del_lavoro(cups):
    """The sides each job in the scheduler's spool asked for."""
    return attributo_dei_lavori(cups)


def dentro_area(pdf, larghezza_mm, altezza_mm, margine_mm=5.0):
    """Nothing drawn outside the printable area, on any page: every dark pixel within it."""
    with tempfile.TemporaryDirectory() as d:
        subprocess.run(["pdftoppm", "-r", "72", "-gray", pdf, os.path.join(d, "p")], check=True)
        for nome in sorted(os.listdir(d)):
            dati = open(os.path.join(d, nome), "rb").read()
            campi = dati.split(maxsplit=4)
            larga, alta = int(campi[1]), int(campi[2])
            pixel = dati[len(dati) - larga * alta:]
            mm = 72 / 25.4
            x0, y0 = int(margine_mm * mm) - 1, int(margine_mm * mm) - 1
            x1, y1 = int((larghezza_mm - margine_mm) * mm) + 1, int((altezza_mm - margine_mm) * mm) + 1
            for y in range(alta):
                riga = pixel[y * larga:(y + 1) * larga]
                for x in range(larga):
                    if riga[x] < 128 and not (x0 <= x <= x1 and y0 <= y <= y1):
                        raise Errore("%s: drawn at %.1f, %.1f mm, outside the printable area" % (nome, x / mm, y / mm))


DUPLEX = """*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: DuplexNoTumble
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*CloseUI: *Duplex
"""


def due_lati(programma):
    """A queue that prints two-sided by default gets every job one-sided: the set and a child's sheet."""
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "pdfinfo"):
        return SALTATO
    with Cups(stampa_reale.PPD_A4 + DUPLEX) as cups, tempfile.TemporaryDirectory() as casa:
        cups.lp("lpadmin", "-p", "tarsola", "-o", "sides-default=two-sided-long-edge")
        r = esegui(programma, ["3", "--language", "it"], env=cups.programma(casa))
        if r.returncode != 0 or r.stdout:
            raise Errore("status %d, said %r %r" % (r.returncode, r.stdout, r.stderr))
        cups.stampato()
        # A child's worksheet, through the print test's own program built beside this one.
        prova = os.path.join(os.path.dirname(programma), "tests", "tarsola-prova-stampa")
        _, messaggi = stampa_reale.esegui_programma(prova, "COMitaliano", 1, cups.programma(casa))
        if messaggi:
            raise Errore("the worksheet: %r" % messaggi)
        cups.stampato(2)
        # The scheduler writes a job's control file a moment after the job.
        try:
            stampa_reale.attendi(lambda: len(lati_del_lavoro(cups)) == 2, "the jobs' control files", 20)
        except Errore:
            pass
        lati = lati_del_lavoro(cups)
        if lati != ["one-sided", "one-sided"]:
            raise Errore("the jobs asked for %r" % lati)
        # Each job named for what it is, in the teacher's and the child's language.
        nomi = attributo_dei_lavori(cups, b"job-name")
        if len(nomi) != 2 or not re.fullmatch(r"Tarsola addizione: Schede per la classe \(3 schede, Seme \d+\)",
                                              nomi[0] or "") or nomi[1] != "Tarsola addizione: scheda":
            raise Errore("the jobs are named %r" % nomi)
    print("ok: a two-sided queue: the set and a child's worksheet each asked for one-sided pages, each job named")
    return 0


def letter(programma):
    """US Letter: printed to a Letter queue or saved with --paper letter, nothing outside the
    printable area, every answer still its sheet's."""
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "pdfinfo", "pdftoppm"):
        return SALTATO
    with Cups(stampa_reale.PPD_LETTER) as cups, tempfile.TemporaryDirectory() as casa:
        r = esegui(programma, ["30", "--language", "en", "--level", "16"], env=cups.programma(casa))
        if r.returncode != 0 or r.stdout:
            raise Errore("status %d, said %r %r" % (r.returncode, r.stdout, r.stderr))
        cups.stampato()
        verifica_serie(cups.pdf, 30, "en")
        dentro_area(cups.pdf, 215.9, 279.4)
        salvato = os.path.join(casa, "letter.pdf")
        r = esegui(programma, ["30", "--language", "fr", "--paper", "letter", "--output", salvato], casa=casa)
        info = subprocess.run(["pdfinfo", salvato], capture_output=True, text=True).stdout
        if r.returncode != 0 or "612 x 792" not in info:
            raise Errore("--paper letter: status %d, %r" % (r.returncode, info))
        verifica_serie(salvato, 30, "fr")
        dentro_area(salvato, 215.9, 279.4)
    print("ok: US Letter, printed and saved: every text and line within the printable area")
    return 0


def ppd_due_carte(predefinita):
    """A driver offering A4 and US Letter, as school printers' drivers do, the default given."""
    ppd = stampa_reale.PPD_A4
    for chiave in ("PageSize", "PageRegion", "ImageableArea", "PaperDimension"):
        ppd = ppd.replace("*Default%s: A4" % chiave, "*Default%s: %s" % (chiave, predefinita))
    ppd = ppd.replace('*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"\n',
                      '*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"\n'
                      '*PageSize Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"\n')
    ppd = ppd.replace('*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"\n',
                      '*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"\n'
                      '*PageRegion Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"\n')
    ppd = ppd.replace('*ImageableArea A4/A4: "14.17 14.17 580.83 827.83"\n',
                      '*ImageableArea A4/A4: "14.17 14.17 580.83 827.83"\n'
                      '*ImageableArea Letter/US Letter: "14.17 14.17 597.83 777.83"\n')
    return ppd.replace('*PaperDimension A4/A4: "595 842"\n',
                       '*PaperDimension A4/A4: "595 842"\n*PaperDimension Letter/US Letter: "612 792"\n')


PUNTI = {"A4": (595, 842), "Letter": (612, 792)}


def misure_pdf(pdf):
    """Every page's size in points, rounded."""
    info = subprocess.run(["pdfinfo", "-f", "1", "-l", "999", pdf], capture_output=True, text=True).stdout
    return {(round(float(a)), round(float(b))) for a, b in re.findall(r"Page +\d+ size: +([\d.]+) x ([\d.]+)", info)}


def misura_raster(file):
    """The page size (points) in the first page header of a PWG raster file."""
    intestazione = open(file, "rb").read(4 + 1796)[4:]
    return {(int.from_bytes(intestazione[352:356], "big"), int.from_bytes(intestazione[356:360], "big"))}


class Eve:
    """A driverless IPP Everywhere printer (ippeveprinter) on a loopback port, with its own
    D-Bus and Avahi so that it can start, and its default paper given."""

    def __init__(self, radice, carta, porta=None):
        self.radice, self.carta, self.processi, self.porta = radice, carta, [], porta

    def __enter__(self):
        try:
            return self.avvia()
        except BaseException:
            self.__exit__()
            raise

    def avvia(self):
        for d in ("spool", "bus"):
            os.makedirs(os.path.join(self.radice, d), exist_ok=True)
        bus = os.path.join(self.radice, "bus", "socket")
        with open(os.path.join(self.radice, "bus.conf"), "w") as f:
            f.write('<busconfig><type>system</type><listen>unix:path=%s</listen><auth>EXTERNAL</auth>'
                    '<policy context="default"><allow user="*"/><allow own="*"/><allow send_type="method_call"/>'
                    '<allow send_destination="*"/><allow receive_sender="*"/></policy></busconfig>' % bus)
        with open(os.path.join(self.radice, "avahi.conf"), "w") as f:
            f.write("[server]\nuse-ipv4=yes\nuse-ipv6=no\nallow-interfaces=lo\nenable-dbus=yes\n"
                    "[publish]\npublish-addresses=no\npublish-hinfo=no\npublish-workstation=no\n")
        nome = {"A4": "iso_a4_210x297mm", "Letter": "na_letter_8.5x11in"}[self.carta]
        with open(os.path.join(self.radice, "eve.conf"), "w") as f:
            f.write("ATTR keyword media-default %s\n"
                    "ATTR keyword media-supported iso_a4_210x297mm,na_letter_8.5x11in\n"
                    "ATTR keyword media-ready iso_a4_210x297mm,na_letter_8.5x11in\n"
                    "ATTR resolution pwg-raster-document-resolution-supported 300dpi\n"
                    "ATTR keyword pwg-raster-document-type-supported sgray_8,srgb_8\n"
                    "ATTR keyword pwg-raster-document-sheet-back normal\n"
                    "ATTR mimeMediaType document-format-supported application/pdf,image/pwg-raster\n" % nome)
        env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS="unix:path=" + bus)
        avvia = lambda comando: self.processi.append(subprocess.Popen(  # noqa: E731
            comando, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        avvia(["dbus-daemon", "--nofork", "--config-file=" + os.path.join(self.radice, "bus.conf")])
        stampa_reale.attendi(lambda: os.path.exists(bus), "the private D-Bus", 10)
        avvia(["avahi-daemon", "--no-drop-root", "--no-chroot", "--no-rlimits", "-f",
               os.path.join(self.radice, "avahi.conf")])
        time.sleep(1)
        if self.processi[-1].poll() is not None:
            # An Avahi of the machine's own already runs (one a machine allows): the printer uses it.
            env.pop("DBUS_SYSTEM_BUS_ADDRESS")
        if not self.porta:
            with socket.socket() as s:
                s.bind(("127.0.0.1", 0))
                self.porta = s.getsockname()[1]
        avvia([shutil.which("ippeveprinter") or "/usr/sbin/ippeveprinter", "-p", str(self.porta), "-n",
               "localhost", "-a", os.path.join(self.radice, "eve.conf"), "-d", os.path.join(self.radice, "spool"),
               "-k", "TarsolaEve"])

        def risponde():
            try:
                socket.create_connection(("127.0.0.1", self.porta), 1).close()
                return True
            except OSError:
                return False
        stampa_reale.attendi(risponde, "ippeveprinter", 20)
        self.uri = "ipp://localhost:%d/ipp/print" % self.porta
        return self

    def usciti(self):
        spool = os.path.join(self.radice, "spool")
        return sorted(os.path.join(d, f) for d, _, fs in os.walk(spool) for f in fs)

    def __exit__(self, *_):
        for p in reversed(self.processi):
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
        return False


def carta_della_stampante(programma):
    """Queues that offer several sizes: the pages sent are the printer's own default paper,
    A4 or US Letter, never CUPS's Letter for a printer that gives no media option; a child's
    worksheet too. Read back from the document the program sent and from the printer's output."""
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "pdfinfo"):
        return SALTATO
    prova = os.path.join(os.path.dirname(programma), "tests", "tarsola-prova-stampa")
    fatti = []
    for carta in ("A4", "Letter"):
        with Cups(ppd_due_carte(carta), conserva=True) as cups, tempfile.TemporaryDirectory() as casa:
            # The user's paper says otherwise: the printer's own default comes first.
            env = cups.programma(casa)
            env["LC_PAPER"] = "en_US.UTF-8" if carta == "A4" else "it_IT.UTF-8"
            r = esegui(programma, ["3", "--language", "it"], env=env, desktop=env["LC_PAPER"])
            if r.returncode != 0 or r.stdout:
                raise Errore("%s: status %d, said %r %r" % (carta, r.returncode, r.stdout, r.stderr))
            cups.stampato()
            _, messaggi = stampa_reale.esegui_programma(prova, "COMitaliano", 1, env)
            if messaggi:
                raise Errore("%s: the worksheet said %r" % (carta, messaggi))
            cups.stampato(2)
            inviati = cups.inviati()
            if len(inviati) != 2:
                raise Errore("%s: the spool keeps %r" % (carta, inviati))
            for cosa, documento in zip(("the class set", "the worksheet"), inviati):
                if misure_pdf(documento) != {PUNTI[carta]}:
                    raise Errore("%s default: %s was sent on %r" % (carta, cosa, misure_pdf(documento)))
            if misure_pdf(cups.pdf) != {PUNTI[carta]}:
                raise Errore("%s default: the printer's output is %r" % (carta, misure_pdf(cups.pdf)))
            fatti.append("a driver with A4 and Letter, %s its default" % carta)
    if manca("ippeveprinter", "avahi-daemon", "dbus-daemon"):
        print("ok: " + "; ".join(fatti) + "; the driverless printer not tried")
        return SALTATO
    for carta in ("A4", "Letter"):
        with tempfile.TemporaryDirectory() as d, Eve(d, carta) as eve, Cups(conserva=True) as cups, \
                tempfile.TemporaryDirectory() as casa:
            lpadmin = shutil.which("lpadmin") or "/usr/sbin/lpadmin"
            subprocess.run([lpadmin, "-p", "eve", "-E", "-v", eve.uri, "-m", "everywhere"], env=cups.env, check=True,
                           capture_output=True)
            subprocess.run([lpadmin, "-d", "eve"], env=cups.env, check=True, capture_output=True)
            env = cups.programma(casa)
            env["LC_PAPER"] = "en_US.UTF-8" if carta == "A4" else "it_IT.UTF-8"
            r = esegui(programma, ["2", "--language", "en"], env=env, desktop=env["LC_PAPER"])
            if r.returncode != 0 or r.stdout:
                raise Errore("driverless, %s: status %d, said %r %r" % (carta, r.returncode, r.stdout, r.stderr))
            stampa_reale.attendi(lambda: not cups.in_coda() and cups.finiti(), "the driverless job", 60)
            if misure_pdf(cups.inviati()[0]) != {PUNTI[carta]}:
                raise Errore("driverless, %s default: sent on %r" % (carta, misure_pdf(cups.inviati()[0])))
            usciti = [f for f in eve.usciti() if os.path.getsize(f) > 0]
            misure = set()
            for f in usciti:
                misure |= misura_raster(f) if open(f, "rb").read(4) == b"RaS2" else misure_pdf(f)
            if misure != {PUNTI[carta]}:
                raise Errore("driverless, %s default: the printer got %r (%r)" % (carta, misure, usciti))
            fatti.append("a driverless printer, %s its default" % carta)
    print("ok: " + "; ".join(fatti) + ": every page sent and printed on the printer's default paper")
    return 0


def senza_stampante(programma):
    if manca("pdftotext", "pdfinfo"):
        return SALTATO
    with tempfile.TemporaryDirectory() as casa:
        r = esegui(programma, ["4", "--language", "en"], env=senza_cups(ambiente(casa)), desktop="en")
        pdf = pdf_detto(r, "No printer: the worksheets were saved in the file ", 4, "en")
        if not os.path.basename(pdf).startswith("Tarsola-worksheets-"):
            raise Errore("the PDF is named %r, not in the desktop's language" % pdf)
    print("ok: no print system: the set saved as a PDF, named in the desktop's language in one line")
    return 0


def disco_pieno(programma):
    """A set that fills the disk, printed or saved: status 1, the reason said, nothing left."""
    if os.getuid() != 0:
        print("skipped: mounting a small disk needs root (CI runs as root)")
        return SALTATO
    with tempfile.TemporaryDirectory() as casa:
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16k,mode=0777", "tarsola", casa], check=True)
        try:
            # Printed with no printer, the set could not be saved either: both are said.
            for argomenti, env, detto in (
                    (["30"], senza_cups(ambiente(casa)),
                     "Nessuna stampante. Non è stato possibile salvare le schede: il disco è pieno."),
                    (["30", "--output", os.path.join(casa, "classe.pdf")], None,
                     "Non è stato possibile salvare le schede: il disco è pieno.")):
                r = esegui(programma, argomenti, env=env, casa=casa)
                if r.returncode != 1 or r.stderr.strip().splitlines()[-1] != detto:
                    raise Errore("%r: status %d, said %r %r" % (argomenti, r.returncode, r.stdout, r.stderr))
                rimasti = [os.path.join(d, f) for d, _, fs in os.walk(casa) for f in fs]
                if rimasti:
                    raise Errore("%r: a failed write left %r" % (argomenti, rimasti))
        finally:
            subprocess.run(["umount", casa], check=True)
    print("ok: a full disk: status 1, the reason said, nothing left, printed or saved")
    return 0


def casa_non_valida(programma):
    """No HOME: the fallback PDF goes to the password database's home, nowhere else."""
    if manca("pdftotext", "pdfinfo"):
        return SALTATO
    documenti = os.path.join(pwd.getpwuid(os.getuid()).pw_dir, "Documents")
    cera = os.path.isdir(documenti)
    prima = set(os.listdir(documenti)) if cera else set()
    with tempfile.TemporaryDirectory() as corrente:
        env = senza_cups(ambiente(None))
        env.pop("HOME", None)
        env.pop("XDG_CONFIG_HOME", None)
        env.pop("LC_ALL", None)
        env["LANG"] = DESKTOP["fr"]
        r = subprocess.run([programma, "--worksheets", "3", "--language", "fr"], env=env, cwd=corrente,
                           capture_output=True, text=True, timeout=120)
        nuovi = sorted(set(os.listdir(documenti)) - prima) if os.path.isdir(documenti) else []
        try:
            pdf = pdf_detto(r, "Pas d'imprimante : les fiches ont été enregistrées dans le fichier ", 3, "fr")
            if [os.path.join(documenti, n) for n in nuovi] != [pdf] or os.listdir(corrente):
                raise Errore("the PDF went to %r; new in Documents: %r" % (pdf, nuovi))
        finally:
            for nome in nuovi:
                os.remove(os.path.join(documenti, nome))
            if not cera and os.path.isdir(documenti) and not os.listdir(documenti):
                os.rmdir(documenti)
    print("ok: no HOME: the set went to %s, the password database's home" % documenti)
    return 0


MODI = {
    "sets": serie,
    "numbered": numerate,
    "reprint": ristampa,
    "names": nomi,
    "large": grande,
    "bars": barre,
    "desktop-language": lingua_del_desktop,
    "seed": seme,
    "bad-arguments": argomenti_sbagliati,
    "output": uscite,
    "cups-two-sided": due_lati,
    "cups-letter": letter,
    "cups-paper": carta_della_stampante,
    "cups-failing": stampante_guasta,
    "cups": lambda p: con_cups(p, "cups"),
    "cups-paused": lambda p: con_cups(p, "cups-paused"),
    "cups-rejecting": lambda p: con_cups(p, "cups-rejecting"),
    "cups-stopped": lambda p: con_cups(p, "cups-stopped"),
    "no-printer": senza_stampante,
    "disk-full": disco_pieno,
    "home-unset": casa_non_valida,
}


if __name__ == "__main__":
    sys.exit(stampa_reale.main(MODI, __doc__))
