"""Measuring and setting levels, and closing loops."""

import numpy as np

from programs import RATE, frames

# The two K-weighting biquads of ITU-R BS.1770, given there for 48 kHz.
K_WEIGHTING = [([1.53512486, -2.69169619, 1.19839281], [1, -1.69065929, 0.73248077]),
               ([1, -2, 1], [1, -1.99004745, 0.99007225])]
LIMITER_CEILING_DB = -2.5


def gain(db):
    return 10 ** (db / 20)


def peak_db(sound):
    return 20 * np.log10(np.abs(sound).max() + 1e-12)


def _block_powers(sound, seconds):
    block = frames(seconds)
    length = max(len(sound), block)
    size = 1 << length.bit_length()
    z = np.exp(2j * np.pi * np.fft.rfftfreq(size, 1 / RATE) / 48000)
    response = np.prod([np.polyval(b, z) / np.polyval(a, z) for b, a in K_WEIGHTING], axis=0)
    weighted = np.fft.irfft(np.fft.rfft(sound, size, axis=0) * response[:, None], axis=0)[:length]
    # Twice the mean, so that a mono sound counts on both speakers.
    energy = np.concatenate([[0], np.cumsum(2 * (weighted**2).mean(axis=1))])
    return (energy[block:] - energy[:-block])[:: block // 20] / block


def _lufs(power):
    return -0.691 + 10 * np.log10(power + 1e-12)


def integrated_loudness(sound):
    powers = _block_powers(sound, 0.4)
    return _lufs(powers[powers >= powers.mean() / 10].mean())


def burst_loudness(sound):
    """The loudest 200 ms, about what the ear sums: fair to a click and to a fanfare alike."""
    return _lufs(_block_powers(sound, 0.2).max())


def _limit(sound):
    """Ducks smoothly around each peak. It looks round the ends, so a loop stays closed."""
    step = 64
    peaks = np.maximum.reduceat(np.abs(sound).max(axis=1), np.arange(0, len(sound), step))
    room = gain(LIMITER_CEILING_DB) / np.maximum(peaks, gain(LIMITER_CEILING_DB))
    held = np.min([np.roll(room, shift) for shift in range(-4, 5)], axis=0)
    smooth = np.mean([np.roll(held, shift) for shift in range(-3, 4)], axis=0)
    return sound * np.interp(np.arange(len(sound)) / step, np.arange(len(smooth)), smooth)[:, None]


def master(sound, measure, target):
    # Limiting costs a little loudness, which the next round makes up.
    for _ in range(3):
        sound = _limit(sound * gain(target - measure(sound)))
    return sound


def fit(sound, length):
    return np.pad(sound[:length], ((0, max(0, length - len(sound))), (0, 0)))


def fold(sound, length):
    """Lays whatever rings past the end onto the start, where it belongs on the next time round."""
    rounds = -(-len(sound) // length)
    return fit(sound, rounds * length).reshape(rounds, length, -1).sum(axis=0)


def _around_seam(sound, seconds):
    return np.concatenate([sound[-frames(seconds):], sound[: frames(seconds)]])


def seam_click(sound):
    """The kink where the end meets the start, over the sharpest one nearby. Up to 1 hides in the sound."""
    kinks = np.abs(np.diff(_around_seam(sound, 0.02), 2, axis=0)).max(axis=1)
    seam = [len(kinks) // 2 - 1, len(kinks) // 2]
    return kinks[seam].max() / max(np.delete(kinks, seam).max(), gain(-60))


def seam_dip_db(sound):
    """The level of the 200 ms around the seam against the whole: far below zero is a gap."""
    return 10 * np.log10((_around_seam(sound, 0.1) ** 2).mean() / (sound**2).mean() + 1e-12)
