#!/usr/bin/env python3
"""What the real print system did with a page, told as it happened: a class set from the
command line and a child's worksheet from the real window, against a private CUPS scheduler.

    esiti_reali.py MODE TARSOLA

MODE:
  offline           a queue whose device refuses connections (a printer switched off): the set,
                    in Italian and in English, and a child's worksheet, in Spanish, are said to
                    wait in its queue, with the queue's name and its own message, status 3, no
                    PDF; and once a printer answers at the device's address, every job prints.
  filter-failing    a queue whose filter fails (as root: the scheduler runs only filters root
                    owns): the set and the worksheet saved as a PDF, the print system's words
                    said, status 4, and nothing left in the queue to come out later.
  scheduler-killed  the scheduler killed while the job waits at a device that does not answer,
                    and either not started again or started again without the job: the set
                    and the worksheet saved as a PDF and said, status 4.
  user-paper        the paper the user chose for the printer (lpoptions in a private HOME), in
                    each way it is written (media=Letter, letter, LETTER,Tray1, na-letter, the
                    PWG name, PageSize=Letter): every job goes out on Letter from a queue whose
                    default is A4, A4 from one whose default is Letter, and the same through a
                    driverless printer.
  letter-locale     the desktop's paper from locales generated for the test (en_US, es_GT):
                    a saved set on Letter; it_IT's on A4.
Exits 77 (skipped) when a tool is missing.
"""
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serie  # noqa: E402
import stampa_reale  # noqa: E402
from stampa_reale import SALTATO, Cups, Errore, attendi, manca  # noqa: E402

# What the print system's backends say of a device that does not answer, as Debian's CUPS
# writes it in English and in Italian.
NON_RISPONDE = {"The printer may not exist or is unavailable at this time.", "Connecting to printer.",
                "The printer is unreachable at this time.", "The printer is in use.",
                "La stampante potrebbe non esistere oppure non è disponibile in questo momento.",
                "Connessione alla stampante in corso.", "In questo momento la stampante non è raggiungibile.",
                "La stampante è in uso."}


def porta_libera():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def prova_stampa(programma):
    return os.path.join(os.path.dirname(programma), "tests", "tarsola-prova-stampa")


def avvia_serie(programma, argomenti, env, desktop):
    env = dict(env)
    for k in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "LC_PAPER"):
        env.pop(k, None)
    env["LANG"] = serie.DESKTOP[desktop]
    return subprocess.Popen([programma, "--worksheets"] + argomenti, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


def avvia_scheda(programma, lingua, env):
    """A child's worksheet printed from the real window: the worked example, one click."""
    return subprocess.Popen([prova_stampa(programma), lingua, "1"] + list(stampa_reale.ESEMPIO), env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def fine(processo):
    out, err = processo.communicate(timeout=180)
    return processo.returncode, out, err


def messaggi_scheda(out):
    return [r.partition("=")[2] for r in out.splitlines() if r.startswith("message=")]


def coda_spenta(cups):
    """The default queue's device: a loopback port that refuses connections, as a printer
    switched off does; its port."""
    porta = porta_libera()
    cups.lp("lpadmin", "-p", "tarsola", "-v", "ipp://127.0.0.1:%d/ipp/print" % porta)
    return porta


def detto(modello, testo, cosa):
    """The printer's own words inside the program's sentence, which must be one of the print
    system's for a device that does not answer."""
    m = re.fullmatch(modello, testo.strip())
    if not m or m.group(1) not in NON_RISPONDE:
        raise Errore("%s said %r" % (cosa, testo))


def non_risponde(programma):
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "pdfinfo"):
        return SALTATO
    with Cups() as cups, tempfile.TemporaryDirectory() as casa, tempfile.TemporaryDirectory() as altra:
        porta = coda_spenta(cups)
        env = cups.programma(casa)
        lavori = [avvia_serie(programma, ["2", "--language", "it"], env, "it"),
                  avvia_serie(programma, ["2", "--language", "en"], env, "en"),
                  avvia_scheda(programma, "ComSPAGNOLO", cups.programma(altra))]
        (si, oi, ei), (se, oe, ee), (ss, os_, es) = [fine(p) for p in lavori]
        if si != serie.IN_CODA or se != serie.IN_CODA or ss != 0:
            raise Errore("statuses %d, %d, %d: %r %r %r" % (si, se, ss, ei[-500:], ee[-500:], es[-500:]))
        detto(r"La stampante «tarsola» non risponde \(«(.*)»\): le schede aspettano nella sua coda e saranno "
              r"stampate quando la stampante risponderà\.", oi, "in Italian")
        detto(r'The printer "tarsola" does not answer \("(.*)"\): the worksheets wait in its queue and will be '
              r"printed when the printer answers\.", oe, "in English")
        scatole = messaggi_scheda(os_)
        if len(scatole) != 1:
            raise Errore("the child's window said %r" % scatole)
        detto(r"La impresora «tarsola» no responde \(«(.*)»\): la ficha espera en su cola y se imprimirá cuando la "
              r"impresora responda\.", scatole[0], "the child's window")
        for d in (casa, altra):
            if os.path.isdir(os.path.join(d, "Documents")):
                raise Errore("a PDF was saved for pages that wait in their queue: %r" % os.listdir(d))
        if len(cups.in_coda()) != 3:
            raise Errore("the queue holds %r, not the three jobs" % cups.in_coda())
        # The printer switched on: a driverless printer answers at the device's address, and
        # the jobs that waited print.
        if manca("ippeveprinter", "avahi-daemon", "dbus-daemon"):
            print("ok: a printer that does not answer: the set in Italian and English and a child's worksheet said to "
                  "wait in its queue, status 3 (the printer switched on not tried)")
            return 0
        with tempfile.TemporaryDirectory() as d, serie.Eve(d, "A4", porta) as eve:
            attendi(lambda: not cups.in_coda() and len(cups.finiti()) == 3, "the three jobs to print", 170)
            usciti = [f for f in eve.usciti() if os.path.getsize(f) > 0]
            if len(usciti) != 3:
                raise Errore("the printer got %r" % usciti)
    print("ok: a printer that does not answer: the set in Italian and English and a child's worksheet in Spanish "
          "said to wait in its queue with its name and its words, status 3, no PDF; switched on, it printed all three")
    return 0


class CupsFiltroGuasto(Cups):
    """A queue whose driver's filter fails every job, as a broken driver does."""

    def __init__(self):
        ppd = stampa_reale.PPD_A4.replace("application/pdf 0 -", "application/pdf 0 tarsola-guasto")
        super().__init__(ppd=ppd, guasta=True)

    def bin_guasto(self):
        super().bin_guasto()
        filtri = os.path.join(self.radice, "bin", "filter")
        os.unlink(filtri)
        os.makedirs(filtri)
        for voce in os.listdir("/usr/lib/cups/filter"):
            os.symlink(os.path.join("/usr/lib/cups/filter", voce), os.path.join(filtri, voce))
        guasto = os.path.join(filtri, "tarsola-guasto")
        with open(guasto, "w") as f:
            f.write("#!/bin/sh\necho 'ERROR: the driver broke' >&2\nexit 1\n")
        os.chmod(guasto, 0o755)
        os.chmod(filtri, 0o755)


def salvato_detto(testo, frase):
    """The PDF a message names after its sentence; the sentence's quoted words."""
    m = re.fullmatch(frase + r"(/.*\.pdf)", testo.strip())
    if not m or not os.path.exists(m.groups()[-1]):
        raise Errore("said %r" % testo)
    return m


def filtro_guasto(programma):
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "pdfinfo"):
        return SALTATO
    if os.getuid() != 0:
        print("skipped: the scheduler runs only a filter that root owns (CI runs as root)")
        return SALTATO
    for politica in ("stop-printer", "retry-job", "abort-job"):
        with CupsFiltroGuasto() as cups, tempfile.TemporaryDirectory() as casa, \
                tempfile.TemporaryDirectory() as altra:
            cups.lp("lpadmin", "-p", "tarsola", "-o", "printer-error-policy=" + politica)
            lavori = [avvia_serie(programma, ["3", "--language", "it"], cups.programma(casa), "it"),
                      avvia_scheda(programma, "ComINGLESE", cups.programma(altra))]
            (s1, o1, e1), (s2, o2, e2) = [fine(p) for p in lavori]
            if s1 != serie.IN_PDF or s2 != 0:
                raise Errore("%s: statuses %d, %d: %r %r %r" % (politica, s1, s2, o1, e1[-500:], e2[-500:]))
            m = salvato_detto(o1, r"Il sistema di stampa ha fermato il lavoro per la stampante «tarsola» \(«(.+)»\): le "
                                  r"schede sono state salvate nel file ")
            serie.verifica_serie(m.group(2), 3, "it")
            scatole = messaggi_scheda(o2)
            if len(scatole) != 1:
                raise Errore("%s: the child's window said %r" % (politica, scatole))
            salvato_detto(scatole[0], r'The print system stopped the job for the printer "tarsola" \("(.+)"\): the '
                                      r"worksheet was saved in the file ")
            # Nothing comes out later, when the queue goes on.
            cups.lp("cupsenable", "tarsola")
            time.sleep(2)
            if cups.in_coda():
                raise Errore("%s: the queue still holds %r" % (politica, cups.in_coda()))
    print("ok: a filter that fails, whatever the queue does then: the set and a child's worksheet saved as a PDF, "
          "the print system's words said, status 4, nothing left in the queue")
    return 0


def scheduler_ucciso(programma):
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "pdfinfo"):
        return SALTATO
    for ritorna in (False, True):
        with Cups() as cups, tempfile.TemporaryDirectory() as casa, tempfile.TemporaryDirectory() as altra:
            coda_spenta(cups)
            lavori = [avvia_serie(programma, ["2", "--language", "en"], cups.programma(casa), "en")]
            attendi(lambda: len(cups.in_coda()) == 1, "the set's job", 60)
            lavori.append(avvia_scheda(programma, "COMitaliano", cups.programma(altra)))
            attendi(lambda: len(cups.in_coda()) == 2, "the worksheet's job", 60)
            cups.uccidi()
            if ritorna:
                # It comes back, without the jobs it had.
                spool = os.path.join(cups.radice, "spool")
                for f in os.listdir(spool):
                    if re.fullmatch(r"[cd]\d+.*", f):
                        os.remove(os.path.join(spool, f))
                time.sleep(1)
                cups.avvia()
            (s1, o1, e1), (s2, o2, e2) = [fine(p) for p in lavori]
            caso = "started again without the job" if ritorna else "not started again"
            if s1 != serie.IN_PDF or s2 != 0:
                raise Errore("%s: statuses %d, %d: %r %r %r" % (caso, s1, s2, o1, e1[-500:], e2[-500:]))
            m = salvato_detto(o1, r"The printer did not answer: the worksheets were saved in the file ")
            serie.verifica_serie(m.group(1), 2, "en")
            scatole = messaggi_scheda(o2)
            if len(scatole) != 1:
                raise Errore("%s: the child's window said %r" % (caso, scatole))
            salvato_detto(scatole[0], r"La stampante non risponde: la scheda è stata salvata nel file ")
    print("ok: the scheduler killed during a job, not started again or started again without it: the set and a "
          "child's worksheet saved as a PDF and said, status 4")
    return 0


MODI_LETTER = ["media=Letter", "media=letter", "media=LETTER,Tray1", "media=na-letter", "media=na_letter_8.5x11in",
               "PageSize=Letter", "PageSize=letter"]


def lpoptions(casa, coda, opzione):
    os.makedirs(os.path.join(casa, ".cups"), exist_ok=True)
    with open(os.path.join(casa, ".cups", "lpoptions"), "w") as f:
        f.write("Dest %s %s\n" % (coda, opzione))


def carta_dell_utente(programma):
    if manca("cupsd", "lpadmin", "lpstat", "pdftotext", "pdfinfo"):
        return SALTATO
    for predefinita, scelte, attesa in (("A4", MODI_LETTER, "Letter"), ("Letter", ["media=A4", "PageSize=a4"], "A4")):
        with Cups(serie.ppd_due_carte(predefinita), conserva=True) as cups:
            fatti = 0
            for opzione in scelte:
                with tempfile.TemporaryDirectory() as casa:
                    lpoptions(casa, "tarsola", opzione)
                    r = serie.esegui(programma, ["1", "--language", "it"], env=cups.programma(casa))
                    if r.returncode != 0 or r.stdout:
                        raise Errore("%s: status %d, said %r %r" % (opzione, r.returncode, r.stdout, r.stderr))
                    fatti += 1
                    cups.stampato(fatti)
                    if serie.misure_pdf(cups.inviati()[-1]) != {serie.PUNTI[attesa]}:
                        raise Errore("%s on a queue with %s: sent on %r" % (opzione, predefinita,
                                                                           serie.misure_pdf(cups.inviati()[-1])))
            # A set of one sheet is named for one in the queue.
            nomi = serie.attributo_dei_lavori(cups, b"job-name")
            if not re.fullmatch(r"Tarsola addizione: Schede per la classe \(1 scheda, Seme \d+\)", nomi[0] or ""):
                raise Errore("a set of one sheet is named %r" % nomi[0])
            # A child's worksheet too.
            with tempfile.TemporaryDirectory() as casa:
                lpoptions(casa, "tarsola", scelte[1])
                _, messaggi = stampa_reale.esegui_programma(prova_stampa(programma), "COMitaliano", 1,
                                                            cups.programma(casa))
                fatti += 1
                cups.stampato(fatti)
                if messaggi or serie.misure_pdf(cups.inviati()[-1]) != {serie.PUNTI[attesa]}:
                    raise Errore("the worksheet with %s: %r, %r" % (scelte[1], messaggi,
                                                                    serie.misure_pdf(cups.inviati()[-1])))
    if manca("ippeveprinter", "avahi-daemon", "dbus-daemon"):
        print("ok: the user's paper in every spelling, on two drivers (the driverless printer not tried)")
        return 0
    with tempfile.TemporaryDirectory() as d, serie.Eve(d, "A4") as eve, Cups(conserva=True) as cups, \
            tempfile.TemporaryDirectory() as casa:
        lpadmin = shutil.which("lpadmin") or "/usr/sbin/lpadmin"
        subprocess.run([lpadmin, "-p", "eve", "-E", "-v", eve.uri, "-m", "everywhere"], env=cups.env, check=True,
                       capture_output=True)
        subprocess.run([lpadmin, "-d", "eve"], env=cups.env, check=True, capture_output=True)
        for k, opzione in enumerate(("PageSize=Letter", "media=letter"), start=1):
            lpoptions(casa, "eve", opzione)
            r = serie.esegui(programma, ["1", "--language", "en"], env=cups.programma(casa), desktop="en")
            if r.returncode != 0:
                raise Errore("driverless, %s: status %d, %r" % (opzione, r.returncode, r.stderr))
            attendi(lambda: len(cups.inviati()) == k, "the driverless job", 60)
            if serie.misure_pdf(cups.inviati()[-1]) != {serie.PUNTI["Letter"]}:
                raise Errore("driverless, %s: sent on %r" % (opzione, serie.misure_pdf(cups.inviati()[-1])))
    print("ok: the user's paper in every spelling (%s) and the other way round, a set and a child's worksheet, on "
          "a driver offering A4 and Letter and on a driverless printer" % ", ".join(MODI_LETTER))
    return 0


def carta_del_luogo(programma):
    if manca("pdfinfo", "localedef") or not os.path.isdir("/usr/share/i18n/locales"):
        print("skipped: localedef and the locales' sources (Debian's locales) make the test's locales")
        return SALTATO
    with tempfile.TemporaryDirectory() as luoghi, tempfile.TemporaryDirectory() as d:
        for nome in ("en_US", "es_GT", "it_IT"):
            subprocess.run(["localedef", "-i", nome, "-f", "UTF-8", "-c", os.path.join(luoghi, nome + ".UTF-8")],
                           capture_output=True)
            if not os.path.isdir(os.path.join(luoghi, nome + ".UTF-8")):
                raise Errore("localedef made no %s" % nome)
        casi = [({"LC_PAPER": "en_US.UTF-8"}, "Letter"), ({"LANG": "es_GT.UTF-8"}, "Letter"),
                ({"LC_PAPER": "it_IT.UTF-8"}, "A4"), ({"LANG": "en_US.UTF-8", "LC_PAPER": "it_IT.UTF-8"}, "A4"),
                ({"LC_ALL": "en_US.UTF-8"}, "Letter")]
        for luogo, attesa in casi:
            env = stampa_reale.ambiente(d)
            for k in ("LC_ALL", "LC_PAPER", "LANG", "LANGUAGE"):
                env.pop(k, None)
            env.update(luogo, LOCPATH=luoghi)
            pdf = os.path.join(d, "serie.pdf")
            r = subprocess.run([programma, "--worksheets", "2", "--output", pdf], env=env, capture_output=True,
                               text=True, timeout=120)
            if r.returncode != 0 or serie.misure_pdf(pdf) != {serie.PUNTI[attesa]}:
                raise Errore("%r: status %d, pages %r, %r" % (luogo, r.returncode, serie.misure_pdf(pdf), r.stderr))
    print("ok: the desktop's paper from generated locales: en_US and es_GT on Letter, it_IT on A4, LC_PAPER before LANG")
    return 0


MODI = {
    "offline": non_risponde,
    "filter-failing": filtro_guasto,
    "scheduler-killed": scheduler_ucciso,
    "user-paper": carta_dell_utente,
    "letter-locale": carta_del_luogo,
}


if __name__ == "__main__":
    sys.exit(stampa_reale.main(MODI, __doc__))
