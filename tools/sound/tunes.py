"""Turns an ABC score into a loop: each voice is played alone, levelled, placed and mixed."""

import re
from collections import Counter, defaultdict
from fractions import Fraction
from typing import NamedTuple

import numpy as np

import levels
from programs import ScoreError, frames, midi_from_abc, play_midi, process

TAIL_SECONDS = 4


class Role(NamedTuple):
    level_db: float
    pan: float
    reverb: float
    changes_instrument: bool


# In the order of abc2midi's tracks: voice 1, the accompaniment made from its chord symbols, voices 2 to 4.
ROLES = {
    "melody": Role(0, -0.1, 0.8, True),
    "chords": Role(-7, -0.35, 0.8, True),
    "second": Role(-6.5, 0.35, 1, True),
    "bass": Role(-4.5, 0, 0.1, False),
    "drums": Role(-7.5, 0, 0.4, False),
}


def _field(abc, letter):
    if not (found := re.search(rf"^{letter}:(.*)", abc, re.M)):
        raise ScoreError(f"no {letter}: field")
    return found[1].strip()


def _bars_by_section(abc):
    bars, section, voice = defaultdict(Counter), None, None
    for line in abc.splitlines():
        if line.startswith("P:"):
            section = line[2:]
        elif line.startswith("V:"):
            voice = line.split()[0]
        elif line.endswith("|"):
            bars[section][voice] += 2 * (line.count("|") - 1) if line.startswith("|:") else line.count("|")
    for section, voices in bars.items():
        if len(set(voices.values())) != 1:
            raise ScoreError(f"the voices of section {section} differ in bars: {dict(voices)}")
    return {section: voices["V:1"] for section, voices in bars.items()}


def _section_edges(abc):
    """The frame at which each section starts, and last the length of the tune."""
    beat, per_minute = _field(abc, "Q").split("=")
    bar_seconds = Fraction(_field(abc, "M")) / Fraction(beat) * 60 / int(per_minute)
    bars = _bars_by_section(abc)
    return [frames(int(bar) * bar_seconds) for bar in np.cumsum([0] + [bars[name] for name in _field(abc, "P")])]


def _solo_tracks(midi):
    """One MIDI file for each track, each with the tempo track in front."""
    tracks, at = [], 14
    while at < len(midi):
        end = at + 8 + int.from_bytes(midi[at + 4 : at + 8], "big")
        tracks.append(midi[at:end])
        at = end
    if len(tracks) != 1 + len(ROLES):
        raise ScoreError("a tune needs four voices and chord symbols")
    header = midi[:10] + (2).to_bytes(2, "big") + midi[12:14]
    return [header + tracks[0] + track for track in tracks[1:]]


def _level(stem, edges):
    """Brings each span between edges to one loudness, as instruments differ widely in the soundfont."""
    gains = [levels.gain(-levels.integrated_loudness(stem[start:end])) for start, end in zip(edges, edges[1:])]
    corners = [frame for start, end in zip(edges, edges[1:]) for frame in (start, end - frames(0.05))]
    return stem * np.interp(np.arange(len(stem)), corners, np.repeat(gains, 2))[:, None]


def render(abc):
    edges = _section_edges(abc)
    length = edges[-1]
    dry = send = 0
    for role, midi in zip(ROLES.values(), _solo_tracks(midi_from_abc(abc))):
        stem = levels.fit(play_midi(midi), length + frames(TAIL_SECONDS))
        stem = _level(stem, edges if role.changes_instrument else [0, length])
        stem *= levels.gain(role.level_db) * np.sqrt([1 - role.pan, 1 + role.pan])
        dry, send = dry + stem, send + role.reverb * stem
    wet = process(send, "highpass 200 reverb -w 55 50 80 100 15")
    return levels.fold(process(dry + levels.fit(wet, len(dry)), "highpass 35"), length)
