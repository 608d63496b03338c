#!/usr/bin/env python3
"""The files a class set is saved in, as the file system keeps them.

    file_salvati.py MODE TARSOLA

MODE:
  modes        a file replaced keeps its mode and its owner (a 0600 file of another user, as
               root); a new one follows the umask, with --output and as the PDF saved in a
               printer's stead.
  class-list   --output never replaces the class list: named as it is, through a link, by a
               hard link, by another path; refused in one line, status 2, in the desktop's
               language, the list untouched.
  links        a link is followed: the file it names is written, the link kept; a dangling link
               makes the file it names; links that go round are refused.
  why-not      an output that cannot be written says why: no such folder, a folder, a file
               that may not be written (as another user).
  closed-output  standard output closed and no printer: the line that names the saved PDF goes
               to standard error, the PDF is whole, status 4.
"""
import os
import pwd
import re
import stat
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serie  # noqa: E402
import stampa_reale  # noqa: E402
from stampa_reale import SALTATO, Errore, ambiente, manca, senza_cups  # noqa: E402


def esegui(programma, argomenti, casa, desktop="en", umask=None, utente=None, chiudi_uscita=False, env=None):
    env = dict(env or ambiente(casa))
    for k in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "LC_PAPER"):
        env.pop(k, None)
    env["LANG"] = serie.DESKTOP[desktop]

    def prima():
        if umask is not None:
            os.umask(umask)
        if utente:
            os.setgid(utente.pw_gid)
            os.setuid(utente.pw_uid)
        if chiudi_uscita:
            os.close(1)
    return subprocess.run([programma] + argomenti, env=env, capture_output=not chiudi_uscita, text=True, timeout=120,
                          preexec_fn=prima, stdout=subprocess.DEVNULL if chiudi_uscita else None,
                          stderr=subprocess.PIPE if chiudi_uscita else None)


def nessuno():
    try:
        return pwd.getpwnam("nobody")
    except KeyError:
        return None


def modi(programma):
    if manca("pdfinfo"):
        return SALTATO
    with tempfile.TemporaryDirectory() as d:
        os.chmod(d, 0o755)
        # A teacher's own file, readable by her alone, replaced: still so.
        vecchio = os.path.join(d, "soluzioni.pdf")
        with open(vecchio, "w") as f:
            f.write("old")
        os.chmod(vecchio, 0o600)
        altro = nessuno() if os.getuid() == 0 else None
        if altro:
            os.chown(vecchio, altro.pw_uid, altro.pw_gid)
        r = esegui(programma, ["--worksheets", "2", "--output", vecchio], d)
        st = os.stat(vecchio)
        if r.returncode != 0 or serie.pagine(vecchio) != 3 or stat.S_IMODE(st.st_mode) != 0o600:
            raise Errore("a 0600 file replaced: status %d, mode %o, %r" % (r.returncode, st.st_mode, r.stderr))
        if altro and (st.st_uid, st.st_gid) != (altro.pw_uid, altro.pw_gid):
            raise Errore("a file replaced changed hands: %d:%d" % (st.st_uid, st.st_gid))
        # A new file follows the umask, however strict or lax.
        for umask, atteso in ((0o077, 0o600), (0o027, 0o640), (0o022, 0o644), (0o002, 0o664)):
            nuovo = os.path.join(d, "nuovo-%o.pdf" % umask)
            r = esegui(programma, ["--worksheets", "1", "--output", nuovo], d, umask=umask)
            modo = stat.S_IMODE(os.stat(nuovo).st_mode)
            if r.returncode != 0 or modo != atteso:
                raise Errore("umask %03o: mode %03o, not %03o (%r)" % (umask, modo, atteso, r.stderr))
        # The PDF saved in the printer's stead, with the answers and every name on it.
        casa = os.path.join(d, "casa")
        os.makedirs(casa)
        r = esegui(programma, ["--worksheets", "1"], casa, umask=0o077, env=senza_cups(ambiente(casa)))
        salvati = os.listdir(os.path.join(casa, "Documents"))
        modo = stat.S_IMODE(os.stat(os.path.join(casa, "Documents", salvati[0])).st_mode) if salvati else None
        if r.returncode != serie.IN_PDF or modo != 0o600:
            raise Errore("the PDF in the printer's stead, umask 077: status %d, mode %r" % (r.returncode, modo))
    print("ok: a replaced file keeps its mode%s; a new one follows the umask (077, 027, 022, 002), the PDF in the "
          "printer's stead too" % (" and its owner" if altro else ""))
    return 0


def elenco_come_uscita(programma):
    with tempfile.TemporaryDirectory() as d:
        elenco = os.path.join(d, "2B.txt")
        contenuto = "Giulia Rossi\nMarco Bianchi\n".encode()
        with open(elenco, "wb") as f:
            f.write(contenuto)
        link = os.path.join(d, "link.pdf")
        os.symlink("2B.txt", link)
        duro = os.path.join(d, "duro.pdf")
        os.link(elenco, duro)
        os.makedirs(os.path.join(d, "sotto"))
        giro = os.path.join(d, "sotto", "..", "2B.txt")
        casi = [(elenco, "en", "--output '%s' is the class list: the worksheets would replace it" % elenco),
                (link, "it", "--output '%s' è l'elenco della classe: le schede lo sostituirebbero" % link),
                (duro, "fr", "--output '%s' est la liste de la classe : les fiches la remplaceraient" % duro),
                (giro, "es", "--output '%s' es la lista de la clase: las fichas la reemplazarían" % giro)]
        for uscita, desktop, detto in casi:
            r = esegui(programma, ["--names", elenco, "--output", uscita], d, desktop=desktop)
            righe = r.stderr.strip().splitlines()
            if r.returncode != 2 or not righe or not righe[0].endswith(detto) or r.stdout:
                raise Errore("%s: status %d, said %r" % (uscita, r.returncode, r.stderr))
            with open(elenco, "rb") as f:
                if f.read() != contenuto:
                    raise Errore("%s: the class list was changed" % uscita)
        if not os.path.islink(link) or sorted(os.listdir(d)) != ["2B.txt", "duro.pdf", "link.pdf", "sotto"]:
            raise Errore("the folder holds %r" % os.listdir(d))
    print("ok: --output never replaces the class list (the same name, a link, a hard link, another path), "
          "refused in the desktop's language, the list untouched")
    return 0


def link(programma):
    if manca("pdfinfo"):
        return SALTATO
    with tempfile.TemporaryDirectory() as d:
        os.makedirs(os.path.join(d, "serie"))
        vivo = os.path.join(d, "vivo.pdf")
        os.symlink(os.path.join("serie", "vero.pdf"), vivo)
        with open(os.path.join(d, "serie", "vero.pdf"), "w") as f:
            f.write("old")
        # Dangling: the file it names is still to be made, in a folder of its own.
        morto = os.path.join(d, "morto.pdf")
        os.symlink(os.path.join(d, "serie", "nuovo.pdf"), morto)
        for nome, vero in ((vivo, "vero.pdf"), (morto, "nuovo.pdf")):
            r = esegui(programma, ["--worksheets", "2", "--output", nome], d)
            if r.returncode != 0 or not os.path.islink(nome) or serie.pagine(os.path.join(d, "serie", vero)) != 3:
                raise Errore("%s: status %d, %r" % (os.path.basename(nome), r.returncode, r.stderr))
        # A dangling link into a folder that is not there, and links that go round.
        os.symlink(os.path.join(d, "manca", "x.pdf"), os.path.join(d, "perso.pdf"))
        os.symlink("giro2.pdf", os.path.join(d, "giro1.pdf"))
        os.symlink("giro1.pdf", os.path.join(d, "giro2.pdf"))
        for nome, detto in (("perso.pdf", "the folder does not exist."), ("giro1.pdf", "it is not a file to write into.")):
            r = esegui(programma, ["--worksheets", "1", "--output", os.path.join(d, nome)], d)
            if r.returncode != 2 or not r.stderr.splitlines()[0].endswith(detto):
                raise Errore("%s: status %d, %r" % (nome, r.returncode, r.stderr))
        if sorted(os.listdir(os.path.join(d, "serie"))) != ["nuovo.pdf", "vero.pdf"]:
            raise Errore("the folder holds %r" % os.listdir(os.path.join(d, "serie")))
    print("ok: a link is followed and kept, a dangling one makes the file it names; one into no folder and links "
          "that go round are refused and said")
    return 0


def perche_no(programma):
    with tempfile.TemporaryDirectory() as d:
        casi = [(os.path.join(d, "manca", "x.pdf"), "en", "cannot write '%s': the folder does not exist."),
                (d, "it", "impossibile scrivere '%s': non è un file in cui scrivere.")]
        altro = nessuno() if os.getuid() == 0 else None
        protetto = os.path.join(d, "protetto.pdf")
        with open(protetto, "w") as f:
            f.write("old")
        os.chmod(protetto, 0o644)
        os.chmod(d, 0o777)
        for uscita, desktop, detto in casi + ([(protetto, "fr", "impossible d'écrire '%s' : le fichier est protégé en "
                                                "écriture.")] if altro else []):
            r = esegui(programma, ["--worksheets", "1", "--output", uscita], d, desktop=desktop,
                       utente=altro if uscita == protetto else None)
            righe = r.stderr.strip().splitlines()
            if r.returncode != 2 or not righe or not righe[0].endswith(detto % uscita):
                raise Errore("%s: status %d, said %r" % (uscita, r.returncode, r.stderr))
        with open(protetto) as f:
            if f.read() != "old":
                raise Errore("a file another user may not write was replaced")
    print("ok: an output that cannot be written says why (no such folder, a folder%s), in the desktop's language"
          % (", a file another user may not write" if altro else ""))
    return 0


def uscita_chiusa(programma):
    if manca("pdfinfo"):
        return SALTATO
    with tempfile.TemporaryDirectory() as casa:
        r = esegui(programma, ["--worksheets", "3"], casa, desktop="it", chiudi_uscita=True,
                   env=senza_cups(ambiente(casa)))
        # Qt may say its own piece on standard error first.
        righe = [l for l in r.stderr.splitlines() if not l.startswith("QStandardPaths:")]
        m = re.fullmatch(r"Nessuna stampante: le schede sono state salvate nel file (/.*\.pdf)", "\n".join(righe))
        if r.returncode != serie.IN_PDF or not m:
            raise Errore("standard output closed: status %d, said %r" % (r.returncode, r.stderr))
        serie.verifica_serie(m.group(1), 3, "it")
    print("ok: standard output closed: the saved PDF named on standard error, whole, status 4")
    return 0


MODI = {
    "modes": modi,
    "class-list": elenco_come_uscita,
    "links": link,
    "why-not": perche_no,
    "closed-output": uscita_chiusa,
}


if __name__ == "__main__":
    sys.exit(stampa_reale.main(MODI, __doc__))
