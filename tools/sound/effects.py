"""Turns a recipe into an effect: layers of sox synthesis or ABC notes, shaped and placed in time."""

from itertools import cycle

import numpy as np

import levels
from programs import RATE, ScoreError, frames, midi_from_abc, play_midi, process, synthesise

RECIPE_KEYS = {"length", "layers", "loop", "trim", "room"}
LAYER_KEYS = {"synth", "notes", "program", "filter", "glide", "vibrato", "decay", "at", "pitch", "gain"}
# One unit of note length is 50 ms.
ABC_HEADER = "X:1\nM:none\nL:1/32\nQ:1/4=150\nK:C\n%%MIDI beat 105 105 105 1\n%%MIDI chordattack 0\n"


def _refuse_unknown(table, known):
    if unknown := table.keys() - known:
        raise ScoreError(f"unknown keys {sorted(unknown)}")


def _seconds(sound):
    return np.arange(len(sound)) / RATE


def _source(layer):
    if "synth" in layer:
        return synthesise(f"synth {layer['synth']}")
    instrument = "channel 10" if layer["program"] == "drums" else f"program {layer['program']}"
    # The rest lets the last note ring out.
    abc = f"{ABC_HEADER}%%MIDI {instrument}\n{layer['notes']} z32|\n"
    return play_midi(midi_from_abc(abc)).mean(axis=1, keepdims=True)


def _bend(sound, semitones):
    """Plays faster or slower, like a tape; `semitones` maps seconds to the bend at that time."""
    positions = np.cumsum(2 ** (semitones(np.arange(4 * len(sound)) / RATE) / 12))
    positions -= positions[0]
    return np.interp(positions[positions < len(sound)], np.arange(len(sound)), sound[:, 0])[:, None]


def _fade_ends(sound, out_seconds):
    time = _seconds(sound)
    return sound * np.minimum(1, np.minimum(time / 0.001, time[::-1] / out_seconds))[:, None]


def _shape(layer):
    times, bends = zip(*layer.get("glide", [[0, 0]]))
    rate, depth = layer.get("vibrato", [0, 0])
    sound = _bend(_source(layer), lambda t: np.interp(t, times, bends) + depth * np.sin(2 * np.pi * rate * t))
    if "filter" in layer:
        sound = process(sound, layer["filter"])
    if "decay" in layer:
        sound = _fade_ends(sound * np.exp(-_seconds(sound) / layer["decay"])[:, None], len(sound) / RATE / 4)
    sound = _fade_ends(sound, 0.005)
    if levels.peak_db(sound) < -80:
        raise ScoreError(f"silent layer {layer}")
    return sound * levels.gain(layer.get("gain", 0) - levels.peak_db(sound))


def _add_layer(mix, layer):
    _refuse_unknown(layer, LAYER_KEYS)
    sound = _shape(layer)
    for start, pitch in zip(layer.get("at", [0]), cycle(layer.get("pitch", [0]))):
        place = mix[frames(start):]
        place += levels.fit(_bend(sound, lambda t: np.full_like(t, pitch)), len(place))


def render(recipe):
    _refuse_unknown(recipe, RECIPE_KEYS)
    length = frames(recipe["length"])
    mix = np.zeros((length + frames(2), 1))
    for layer in recipe["layers"]:
        _add_layer(mix, layer)
    mix = process(mix, "highpass 45" + (f" reverb {recipe['room']} 50 50" if "room" in recipe else ""))
    if recipe.get("loop"):
        return levels.fold(mix, length)
    return _fade_ends(mix[:length], min(0.25, recipe["length"] / 4))
