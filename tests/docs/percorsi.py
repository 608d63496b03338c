#!/usr/bin/env python3
"""Every path the README and the pages of doc/ name exists: a file or folder of the tree
(`src/qt/print/`, `bench/*/run`), a link to another page, or a file named alone
(`cups_carta.cpp`) somewhere in the tree. What the build writes (under build*/, the site's
own files) and what lies outside the tree (/dev/stdout, ~/.cups) are not the tree's.

    percorsi.py REPOSITORY
"""
import glob
import os
import re
import subprocess
import sys

# What the build writes, named in the pages but in no source folder.
PRODOTTI = {"tarsola.js", "tarsola-web.js", "tarsola-web.wasm", "tarsola-script.js", "tarsola-web.wasm.br",
            "identita.h", "versione.js", "sw.js?v=", "tarsola.js?v="}
ESTENSIONI = (".cpp", ".h", ".js", ".mjs", ".py", ".cmake", ".script", ".md", ".html", ".css", ".json", ".conf",
              ".in", ".dict", ".supp", ".webmanifest", ".svg", ".txt")


def main():
    radice = os.path.abspath(sys.argv[1])
    tracciati = subprocess.run(["git", "-C", radice, "ls-files"], capture_output=True, text=True, check=True).stdout
    nomi = {os.path.basename(f) for f in tracciati.split()}
    cime = {f.split("/")[0] for f in tracciati.split()}
    pagine = [os.path.join(radice, "README.md")] + sorted(glob.glob(os.path.join(radice, "doc", "*.md")))
    mancanti, visti = [], 0
    for pagina in pagine:
        testo = open(pagina, encoding="utf-8").read()
        cartella = os.path.dirname(pagina)
        # Links to other pages and files.
        for destinazione in re.findall(r"\]\(([^)#]+)(?:#[^)]*)?\)", testo):
            if re.match(r"[a-z]+:", destinazione):
                continue
            visti += 1
            if not os.path.exists(os.path.join(cartella, destinazione)):
                mancanti.append((pagina, destinazione))
        # What the text names in code spans: paths of the tree, and files named alone.
        for voce in re.findall(r"`([^`\s]+)`", testo):
            voce = voce.rstrip(".,;:")
            if voce in PRODOTTI or voce.startswith(("build", "/", "~", "$", "-", "http")):
                continue
            if "/" in voce and voce.split("/")[0] in cime:
                visti += 1
                if not glob.glob(os.path.join(radice, voce.rstrip("/"))):
                    mancanti.append((pagina, voce))
            elif "/" not in voce and voce.endswith(ESTENSIONI) and re.fullmatch(r"[\w.-]+", voce):
                visti += 1
                if voce not in nomi:
                    mancanti.append((pagina, voce))
    for pagina, voce in mancanti:
        print("FAILED: %s names %s, which the tree does not hold" % (os.path.relpath(pagina, radice), voce))
    if mancanti:
        return 1
    print("ok: every one of the %d paths and files the README and doc/ name is in the tree" % visti)
    return 0


if __name__ == "__main__":
    sys.exit(main())
