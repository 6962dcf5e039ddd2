"""Renders assets/scores into assets/sounds, then measures the encoded files and fails when one is off."""

import argparse
import sys
import tomllib
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

import effects
import levels
import tunes
from programs import RATE, ScoreError, read_ogg, write_ogg

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SCORES, SOUNDS = ASSETS / "scores", ASSETS / "sounds"

MUSIC_LUFS, EFFECT_LUFS, TOLERANCE_LU = -21, -15, 1
MAX_PEAK_DB = -1
MAX_SEAM_CLICK, MIN_SEAM_DIP_DB = 1, -12
MIN_TUNE_SECONDS = 30
MAX_TOTAL_BYTES = 7_000_000


@dataclass
class Job:
    name: str
    render: Callable
    measure: Callable
    lufs: float
    loop: bool
    quality: float
    min_seconds: float = 0

    @property
    def path(self):
        return SOUNDS / f"{self.name}.ogg"


def all_jobs():
    for score in sorted(SCORES.glob("*/*.abc")):
        yield Job(f"{score.parent.name}/{score.stem}", partial(tunes.render, score.read_text()),
                  levels.integrated_loudness, MUSIC_LUFS, loop=True, quality=2, min_seconds=MIN_TUNE_SECONDS)
    for book in sorted(SCORES.glob("*.toml")):
        for name, recipe in tomllib.loads(book.read_text()).items():
            yield Job(f"{book.stem}/{name}", partial(effects.render, recipe), levels.burst_loudness,
                      EFFECT_LUFS + recipe.get("trim", 0), loop=recipe.get("loop", False), quality=4)


def inspect(job):
    """The file's figures as a line, and what is wrong with it."""
    sound = read_ogg(job.path)
    seconds, peak, lufs = len(sound) / RATE, levels.peak_db(sound), job.measure(sound)
    figures = f"{seconds:6.2f} s {lufs:6.1f} LUFS  peak {peak:5.1f} dB"
    checks = {"too short": seconds >= job.min_seconds, "peak too high": peak <= MAX_PEAK_DB,
              f"not at {job.lufs} LUFS": abs(lufs - job.lufs) <= TOLERANCE_LU}
    if job.loop:
        click, dip = levels.seam_click(sound), levels.seam_dip_db(sound)
        figures += f"  seam click {click:.2f}, dip {dip:+.1f} dB"
        checks |= {"click at the seam": click <= MAX_SEAM_CLICK, "gap at the seam": dip >= MIN_SEAM_DIP_DB}
    return figures, [fault for fault, passed in checks.items() if not passed]


def run(job, check_only):
    try:
        if not check_only:
            write_ogg(levels.master(job.render(), job.measure, job.lufs), job.path, job.quality)
        return inspect(job)
    except ScoreError as error:
        return "", [str(error)]


def folder_faults(jobs):
    files = set(SOUNDS.rglob("*.ogg"))
    total = sum(file.stat().st_size for file in files)
    print(f"{len(files)} files, {total / 1e6:.2f} MB")
    faults = [f"{file}: has no score" for file in sorted(files - {job.path for job in jobs})]
    return faults + ([f"{SOUNDS}: over {MAX_TOTAL_BYTES} bytes"] if total > MAX_TOTAL_BYTES else [])


def main():
    parser = argparse.ArgumentParser(prog="tools/sound/render", description=__doc__)
    parser.add_argument("words", nargs="*", help="only the sounds whose name contains one of these")
    parser.add_argument("--check", action="store_true", help="measure the files without rendering")
    options = parser.parse_args()

    jobs = list(all_jobs())
    chosen = [job for job in jobs if any(word in job.name for word in options.words or [""])]
    faults = [] if chosen else ["no sound has such a name"]
    with ThreadPoolExecutor(4) as pool:
        for job, (figures, found) in zip(chosen, pool.map(partial(run, check_only=options.check), chosen)):
            print(f"{job.name:34}{figures}", flush=True)
            faults += [f"{job.name}: {fault}" for fault in found]
    faults += folder_faults(jobs)
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
