#!/usr/bin/env python3
"""A class set of worksheets from the command line, read back from its PDF.

    serie.py MODE TARSOLA

MODE: sets (30 in each language), seed, bad-arguments, cups, cups-paused, cups-rejecting,
cups-stopped, no-printer, disk-full, home-unset.
"""
import os
import pwd
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stampa_reale  # noqa: E402
from stampa_reale import SALTATO, Cups, Errore, ambiente, manca, senza_cups  # noqa: E402

LINGUE = {"it": "Scheda", "fr": "Fiche", "en": "Sheet", "es": "Ficha"}


def esegui(programma, argomenti, env=None, casa=None):
    env = env or ambiente(casa)
    return subprocess.run([programma, "--worksheets"] + argomenti, env=env, capture_output=True, text=True,
                          timeout=120)


def pdf_detto(r, frase, quante, lingua):
    """One line that names the PDF the set went to instead, read back whole; its path."""
    m = re.fullmatch(re.escape(frase) + r"(/.*\.pdf)", r.stdout.strip())
    if r.returncode != 0 or not m or not os.path.exists(m.group(1)):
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


def verifica_serie(pdf, quante, lingua):
    """Every sheet's statement and quantities as the answer pages list them, no problem twice."""
    n = pagine(pdf)
    if n <= quante:
        raise Errore("%d pages for %d sheets and their answers" % (n, quante))
    risposte = testo(pdf, quante + 1, n)
    parola = LINGUE[lingua]
    voci = re.split(r"%s (\d+): " % parola, risposte)[1:]
    numeri = [int(x) for x in voci[0::2]]
    if numeri != list(range(1, quante + 1)):
        raise Errore("the answer pages list sheets %r" % numeri)
    visti = set()
    for k, voce in enumerate(voci[1::2], start=1):
        m = re.match(r"(\d+) \+ (\d+) = (\d+) (.*)", voce.strip())
        if not m:
            raise Errore("answer %d unreadable: %r" % (k, voce))
        a, b, c, enunciato = int(m.group(1)), int(m.group(2)), int(m.group(3)), m.group(4)
        if a + b != c:
            raise Errore("answer %d: %d + %d is not %d" % (k, a, b, c))
        # The sheet shows the statement's first sentence, the two quantities in it.
        fine = enunciato.find(" %d." % b)
        if fine < 0:
            raise Errore("answer %d: the statement lacks the second quantity: %r" % (k, voce))
        prima = enunciato[: fine + len(" %d." % b)]
        foglio = testo(pdf, k, k)
        if prima not in foglio:
            raise Errore("sheet %d lacks %r: %r" % (k, prima, foglio))
        if not re.search(r"\b%d\b.*\b%d\b" % (a, b), prima):
            raise Errore("sheet %d: the statement lacks %d and %d: %r" % (k, a, b, prima))
        chiave = (re.sub(r"\d+", "#", prima), a, b)
        if chiave in visti:
            raise Errore("sheet %d repeats a problem: %r" % (k, chiave))
        visti.add(chiave)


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
    print("ok: the same seed, the same PDF (but for its creation date); another seed, other problems")
    return 0


def argomenti_sbagliati(programma):
    with tempfile.TemporaryDirectory() as d:
        pdf = os.path.join(d, "x.pdf")
        casi = [
            ["0", "--output", pdf], ["201", "--output", pdf], ["tre", "--output", pdf], ["-4", "--output", pdf],
            ["3", "--language", "de", "--output", pdf], ["3", "--level", "7", "--output", pdf],
            ["3", "--level", "18", "--output", pdf], ["3", "--seed", "x", "--output", pdf],
            ["3", "--output", os.path.join(d, "manca", "x.pdf")], ["3", "--output", d], ["3", "--output", ""],
        ]
        for c in casi:
            r = esegui(programma, c, casa=d)
            righe = r.stderr.strip().splitlines()
            if r.returncode != 2 or not righe or "Usage:" not in r.stderr or os.listdir(d):
                raise Errore("%r: status %d, said %r, left %r" % (c, r.returncode, r.stderr, os.listdir(d)))
        r = subprocess.run([programma, "--language", "en"], env=ambiente(d), capture_output=True, text=True)
        if r.returncode != 2 or "--worksheets" not in r.stderr:
            raise Errore("--language alone: status %d, %r" % (r.returncode, r.stderr))
        # A read-only folder, when permissions hold (not for root).
        if os.getuid() != 0:
            sola = os.path.join(d, "sola")
            os.mkdir(sola, 0o555)
            r = esegui(programma, ["3", "--output", os.path.join(sola, "x.pdf")], casa=d)
            if r.returncode != 2 or os.listdir(sola):
                raise Errore("read-only folder: status %d" % r.returncode)
    print("ok: %d bad command lines refused with status 2, nothing left" % (len(casi) + 1))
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
            if r.returncode != 0 or "in pausa" not in r.stdout or len(r.stdout.strip().splitlines()) != 1:
                raise Errore("paused: status %d, said %r %r" % (r.returncode, r.stdout, r.stderr))
            cups.lp("cupsenable", "tarsola")
        elif modo == "cups-rejecting":
            pdf_detto(r, "La stampante non accetta lavori: la scheda è stata salvata nel file ", 5, "it")
            if cups.in_coda() or cups.finiti():
                raise Errore("a rejecting queue holds a job")
            print("ok: a rejecting queue: the set saved as a PDF, named in one line")
            return 0
        elif modo == "cups-stopped":
            pdf_detto(r, "La stampante non risponde: la scheda è stata salvata nel file ", 5, "it")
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


def senza_stampante(programma):
    if manca("pdftotext", "pdfinfo"):
        return SALTATO
    with tempfile.TemporaryDirectory() as casa:
        r = esegui(programma, ["4", "--language", "en"], env=senza_cups(ambiente(casa)))
        pdf_detto(r, "No printer: the worksheet was saved in the file ", 4, "en")
    print("ok: no print system: the set saved as a PDF, named in one line")
    return 0


def disco_pieno(programma):
    """A set that fills the disk, printed or saved: status 1, the reason said, nothing left."""
    if os.getuid() != 0:
        print("skipped: mounting a small disk needs root (CI runs as root)")
        return SALTATO
    with tempfile.TemporaryDirectory() as casa:
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16k,mode=0777", "tarsola", casa], check=True)
        try:
            for argomenti, env in ((["30"], senza_cups(ambiente(casa))),
                                   (["30", "--output", os.path.join(casa, "classe.pdf")], None)):
                r = esegui(programma, argomenti, env=env, casa=casa)
                if r.returncode != 1 or r.stderr.strip().splitlines()[-1] != \
                        "Non è stato possibile salvare la scheda: il disco è pieno.":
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
        r = subprocess.run([programma, "--worksheets", "3", "--language", "fr"], env=env, cwd=corrente,
                           capture_output=True, text=True, timeout=120)
        nuovi = sorted(set(os.listdir(documenti)) - prima) if os.path.isdir(documenti) else []
        try:
            pdf = pdf_detto(r, "Pas d'imprimante : la fiche a été enregistrée dans le fichier ", 3, "fr")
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
    "seed": seme,
    "bad-arguments": argomenti_sbagliati,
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
