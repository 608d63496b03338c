#!/usr/bin/env python3
"""Reading aloud through a real speech service, heard back.

  lettura_reale.py MODE TARSOLA_PROVA_LETTURA

A speech-dispatcher of the test's own (its configuration, socket and log in a temporary
folder; the session's own service is never touched) speaks with espeak-ng's voices into
the null sink of a PulseAudio of the test's own, whose monitor is recorded. The real
program (tarsola-prova-lettura, the offscreen platform) reads aloud through it.
  languages  in each language: the statement once the total is right, in that language's
             voice; the copy's words as they are typed; the statement again at a click on
             it, the focus staying in the copy box; HOME stops the reading. What was said
             is read back from the service's log, and the recording holds speech.
  off        reading off: the program never reaches the service.
  no-voice   no service: the program says once that reading is not available, goes on,
             and ends.
  hung       the service stopped (SIGSTOP) before the program reaches it: the window goes
             on, and its close still ends the program, status 0 (bench/speech/run times it).
Exits 77 (skipped) when speech-dispatcher, its espeak-ng module or PulseAudio is missing.
"""
import array
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from attesa import Errore, attendi, termina  # noqa: E402

SALTATO = 77
MODULO = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"
LINGUE = [("COMitaliano", "it"), ("COMFRANCESE", "fr"), ("ComINGLESE", "en"), ("ComSPAGNOLO", "es")]
# What the statements' words are made of: anything but spaces and punctuation.
PAROLA = re.compile(r"[^\s.,:;!?\"()\u00a1\u00bf\u00ab\u00bb\u2026]+")


class Servizio:
    """A PulseAudio with one null sink, recorded, and a speech-dispatcher speaking into it."""

    def __init__(self, cartella):
        self.cartella = cartella
        self.processi = []
        casa = os.path.join(cartella, "casa")
        os.makedirs(os.path.join(casa, "run"))
        self.pulse = "unix:" + os.path.join(cartella, "pulse.sock")
        ambiente = dict(os.environ, HOME=casa, XDG_RUNTIME_DIR=os.path.join(casa, "run"))
        self.processi.append(subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "-L", "module-null-sink sink_name=nulla",
             "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + self.pulse[5:]],
            env=ambiente, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        attendi(lambda: os.path.exists(self.pulse[5:]), "PulseAudio's socket")
        # The sink's sound as it comes: 16-bit samples, one channel.
        self.registrazione = open(os.path.join(cartella, "sink.raw"), "wb")
        self.processi.append(subprocess.Popen(
            ["parec", "-d", "nulla.monitor", "--format=s16le", "--rate=22050", "--channels=1", "--raw"],
            env=dict(os.environ, PULSE_SERVER=self.pulse), stdout=self.registrazione, stderr=subprocess.DEVNULL))
        conf = os.path.join(cartella, "conf")
        os.makedirs(os.path.join(conf, "modules"))
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf", os.path.join(conf, "modules"))
        self.log = os.path.join(cartella, "log")
        os.makedirs(self.log)
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write('LogLevel 5\nLogDir "%s"\nAudioOutputMethod "pulse"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n' % self.log)
        self.presa = os.path.join(cartella, "speechd.sock")
        self.speechd = subprocess.Popen(
            ["speech-dispatcher", "-s", "-t", "0", "-c", "unix_socket", "-S", self.presa, "-C", conf,
             "-L", self.log, "-P", os.path.join(cartella, "speechd.pid")],
            env=dict(os.environ, PULSE_SERVER=self.pulse), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processi.append(self.speechd)
        attendi(lambda: os.path.exists(self.presa), "speech-dispatcher's socket")

    def suonato(self):
        """How much of the sink the recording holds so far, in bytes."""
        self.registrazione.flush()
        return os.path.getsize(self.registrazione.name) // 2 * 2

    def quiete(self):
        """Waits until the sink has played half a second of silence (what an earlier program
        said may still be playing), and returns where the recording then ends."""
        stato = {"da": self.suonato()}

        def zitto():
            ora = self.suonato()
            if ora - stato["da"] < 22050:  # half a second of 16-bit samples at 22050 Hz
                return None
            if parla(self.registrazione, stato["da"]):
                stato["da"] = ora
                return None
            return ora
        return attendi(zitto, "silence in the sink", 60)

    def righe(self):
        with open(os.path.join(self.log, "speech-dispatcher.log"), encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()

    def detto(self):
        """What the program asked the service, in order: ("say", language, text) and ("stop",)."""
        eventi, lingua = [], None
        for r in self.righe():
            m = re.search(r"DATA:\|SET SELF LANGUAGE (\S+)", r)
            if m:
                lingua = m.group(1).split("-")[0].lower()
            m = re.search(r"Queueing message \|(.*)\| with priority", r)
            if m:
                eventi.append(("say", lingua, m.group(1)))
            if re.search(r"DATA:\|CANCEL", r):
                eventi.append(("stop",))
        return eventi

    def chiudi(self):
        for p in reversed(self.processi):
            try:
                os.kill(p.pid, signal.SIGCONT)
            except ProcessLookupError:
                pass
            termina(p)


def esito(programma, argomenti, r):
    if r.returncode != 0:
        raise Errore("%s ended with status %d: %s" % (" ".join(argomenti), r.returncode, r.stderr[-2000:]))
    valori = {}
    for riga in r.stdout.splitlines():
        chiave, _, valore = riga.partition("=")
        valori.setdefault(chiave, []).append(valore)
    return valori


def ambiente_prova(ambiente):
    return dict(os.environ, QT_QPA_PLATFORM="offscreen", **ambiente)


def prova(programma, argomenti, ambiente, secondi=120):
    """Runs the program's steps to their end; what it wrote, by key. A program that does not
    end (its reader never handing its requests on) fails the test."""
    try:
        r = subprocess.run([programma] + argomenti, env=ambiente_prova(ambiente), capture_output=True, text=True,
                           timeout=secondi)
    except subprocess.TimeoutExpired:
        raise Errore("%s did not end: the reader did not hand its requests on" % " ".join(argomenti))
    return esito(programma, argomenti, r)


def prova_udendo(programma, argomenti, ambiente, s, secondi=120, udito=None):
    """As prova, for steps with "until SEGNALE": the signal's file is made once the sink,
    silent when the program starts, has played speech (and udito told then how long after the start, for the benchmark)."""
    segnale = os.path.join(s.cartella, "udito")
    if os.path.exists(segnale):
        os.remove(segnale)
    argomenti = [segnale if a == "SEGNALE" else a for a in argomenti]
    inizio = s.quiete()
    partito = time.monotonic()
    p = subprocess.Popen([programma] + argomenti, env=ambiente_prova(ambiente), stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, text=True)
    try:
        attendi(lambda: parla(s.registrazione, inizio) or p.poll() is not None, "speech in the sink", secondi)
        if udito:
            udito(time.monotonic() - partito)
        open(segnale, "w").close()
        out, err = p.communicate(timeout=secondi)
    except (Errore, subprocess.TimeoutExpired):
        termina(p)
        raise Errore("%s: nothing heard, or the program did not end" % " ".join(argomenti))
    return esito(programma, argomenti, subprocess.CompletedProcess(argomenti, p.returncode, out, err))


def parole_copiate(enunciato, quante):
    """The words whose last letter lies within the first quante characters, one by one."""
    return [m.group(0) for m in PAROLA.finditer(enunciato) if m.end() <= quante]


def parla(registrazione, da=0):
    """Whether the recording holds speech after its byte da: a tenth of a second well above
    silence."""
    registrazione.flush()
    with open(registrazione.name, "rb") as f:
        f.seek(da)
        dati = f.read()
    campioni = array.array("h", dati[:len(dati) // 2 * 2])
    passo = 2205
    return any(max(map(abs, campioni[i:i + passo]), default=0) > 2000 for i in range(0, len(campioni), passo))


def lingue(programma, s):
    ambiente = {"SPEECHD_ADDRESS": "unix_socket:" + s.presa}
    for bottone, codice in LINGUE:
        inizio = len(s.detto())
        # The statement is heard in the sink before the copy starts.
        v = prova_udendo(programma, [bottone, "solve", "until", "SEGNALE", "copy", "6", "tap", "home", "close"],
                         ambiente, s)
        enunciato = v["statement"][0]
        detto = s.detto()[inizio:]
        letti = [e for e in detto if e[0] == "say"]
        attesi = [enunciato] + parole_copiate(enunciato, 6) + [enunciato]
        if [e[2] for e in letti] != attesi:
            raise Errore("%s: said %r, expected %r" % (codice, [e[2] for e in letti], attesi))
        if any(e[1] != codice for e in letti):
            raise Errore("%s: said in %r" % (codice, [e[1] for e in letti]))
        if v.get("focus_before") != ["storia2"] or v.get("focus_after") != ["storia2"]:
            raise Errore("%s: the click on the statement moved the focus: %r then %r"
                         % (codice, v.get("focus_before"), v.get("focus_after")))
        if not detto or detto[-1] != ("stop",):
            raise Errore("%s: HOME did not stop the reading: %r" % (codice, detto[-3:]))
        if len(v.get("message", [])) != 1:  # the copy's instructions alone
            raise Errore("%s: unexpected messages %r" % (codice, v["message"]))
        print("ok %s: %d things said, the statement heard, then stopped" % (codice, len(letti)))


def spento(programma, s):
    v = prova(programma, ["--off", "COMitaliano", "solve", "copy", "6", "tap", "home", "close"],
              {"SPEECHD_ADDRESS": "unix_socket:" + s.presa})
    if v.get("ended") != ["yes"]:
        raise Errore("the program did not end")
    if any("QTextToSpeech" in r for r in s.righe()):
        raise Errore("with reading off, the program reached the speech service")
    print("ok reading off: the service never heard from the program")


def senza_voce(programma, cartella):
    # No service at the address, and none started in its stead.
    ambiente = {"SPEECHD_ADDRESS": "unix_socket:" + os.path.join(cartella, "nessuno.sock"), "SPEECHD_CMD": "/bin/false"}
    v = prova(programma, ["COMitaliano", "solve", "tap", "copy", "6", "tap", "home", "close"], ambiente)
    messaggi = [m for m in v.get("message", []) if "alta voce" in m]
    if len(messaggi) != 1:
        raise Errore("expected one message that reading is not available, got %r" % v.get("message"))
    if v.get("ended") != ["yes"] or v.get("done", [])[-1].split()[0] != "close":
        raise Errore("the program did not go on to its end: %r" % v)
    print("ok no voice: said once (%s), and the program went on" % messaggi[0])


def bloccato(programma, s):
    os.kill(s.speechd.pid, signal.SIGSTOP)
    try:
        v = prova(programma, ["COMitaliano", "nowait", "solve", "copy", "6", "tap", "home", "close"],
                  {"SPEECHD_ADDRESS": "unix_socket:" + s.presa}, secondi=60)
    finally:
        os.kill(s.speechd.pid, signal.SIGCONT)
    if v.get("ended") != ["yes"] or [d.split()[0] for d in v.get("done", [])][-4:] != ["copy", "tap", "home", "close"]:
        raise Errore("the window did not go on while the service hung: %r" % v)
    print("ok the service hung: the window went on, and its close ended the program")


def main():
    modo, programma = sys.argv[1], sys.argv[2]
    mancano = [p for p in ("speech-dispatcher", "pulseaudio", "parec") if not shutil.which(p)]
    if not os.path.exists(MODULO):
        mancano.append(MODULO)
    if mancano:
        print("SKIPPED: missing " + ", ".join(mancano))
        return SALTATO
    cartella = tempfile.mkdtemp(prefix="tarsola-voce-")
    s = None
    try:
        if modo == "no-voice":
            senza_voce(programma, cartella)
            return 0
        s = Servizio(cartella)
        {"languages": lingue, "off": spento, "hung": bloccato}[modo](programma, s)
        return 0
    except Errore as e:
        print("FAIL: %s" % e)
        return 1
    finally:
        if s:
            s.chiudi()
        shutil.rmtree(cartella, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
