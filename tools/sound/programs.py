"""The outside programs. Sound passes between them as arrays of (frames, channels) floats."""

import os
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDFONT = os.environ.get("SOUNDFONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")


class ScoreError(Exception):
    pass


def frames(seconds):
    return round(seconds * RATE)


def _run(*command, stdin=b""):
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode:
        raise ScoreError(f"{command[0]}: {(done.stderr or done.stdout).decode().strip()}")
    return done.stdout


def _raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def _samples(data, channels):
    return np.frombuffer(data, "<f4").reshape(-1, channels).astype(float)


def midi_from_abc(abc):
    with tempfile.TemporaryDirectory() as folder:
        score, midi = Path(folder, "score.abc"), Path(folder, "score.mid")
        score.write_text(abc)
        log = _run("abc2midi", score, "-o", midi).decode()
        # A bar of the wrong length is only a warning to abc2midi.
        if complaints := re.findall(r"^(?:Warning|Error).*", log, re.M):
            raise ScoreError("; ".join(complaints))
        return midi.read_bytes()


def play_midi(midi):
    with tempfile.TemporaryDirectory() as folder:
        source, output = Path(folder, "in.mid"), Path(folder, "out.raw")
        source.write_bytes(midi)
        _run("fluidsynth", "-niq", "-R0", "-C0", "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
             "-T", "raw", "-O", "float", "-F", output, SOUNDFONT, source)
        return _samples(output.read_bytes(), 2)


def synthesise(chain):
    # -R seeds the noise.
    return _samples(_run("sox", "-R", "-r", RATE, "-n", *_raw(1), *chain.split()), 1)


def process(sound, chain):
    raw, headroom = _raw(sound.shape[1]), 8 * np.abs(sound).max()
    data = (sound / headroom).astype("<f4").tobytes()
    return headroom * _samples(_run("sox", "-R", *raw, *raw, *chain.split(), stdin=data), sound.shape[1])


def write_ogg(sound, path, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number keeps the bytes the same from run to run.
    _run("oggenc", "-Q", "-r", "-R", RATE, "-C", sound.shape[1], "-q", quality, "--serial", 1, "-o", path, "-",
         stdin=np.round(sound * 32767).astype("<i2").tobytes())


def read_ogg(path):
    """Always two channels, as the player hears it."""
    return _samples(_run("sox", path, *_raw(2)), 2)
