#!/usr/bin/env python3
"""The figures that a player feels, from the release build: see docs/performance.md. Run it through
tools/bench/measure, which installs and builds what it needs first. Name parts to take only those:
window (first picture and processor), frames, memory."""

import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BIN = ROOT / "build" / "bin"
SIZE = "540x960"
TICKS = os.sysconf("SC_CLK_TCK")


def log(text):
    print(text, flush=True)


def resident_mib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0


class Display:
    """A virtual screen with a window manager, so that a window can be minimised as on a desktop."""

    def __enter__(self):
        # MEASURE_DISPLAY=:N takes that display rather than the first free one.
        read, write = os.pipe()
        wanted = os.environ.get("MEASURE_DISPLAY")
        choice = [wanted] if wanted else ["-displayfd", str(write)]
        self.server = subprocess.Popen(["Xvfb", *choice, "-screen", "0", "1080x1920x24", "-nolisten", "tcp"],
                                       pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        if wanted:
            os.close(read)
            self.name = wanted
            time.sleep(0.5)
        else:
            with os.fdopen(read) as answer:
                self.name = ":" + answer.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        self.manager = subprocess.Popen(["openbox"], env=self.env, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        return self

    def __exit__(self, *_):
        for process in (self.manager, self.server):
            process.terminate()
            process.wait()


class Game:
    """The real game in a window, on a data folder of its own."""

    def __init__(self, display, data, seed=None):
        self.started = time.monotonic()
        seeded = ["--seed", str(seed)] if seed is not None else []
        self.process = subprocess.Popen(
            [BIN / "pellamora", "--size", SIZE, "--lang", "en", "--data-dir", data, *seeded],
            env=display.env, stderr=subprocess.PIPE, text=True)
        self.lines = []

    def wait_for_first_picture(self):
        for line in self.process.stderr:
            if "first picture" in line:
                # What it logs later is read on, so that a full pipe never holds the game up.
                threading.Thread(target=lambda: self.lines.extend(self.process.stderr), daemon=True).start()
                return time.monotonic() - self.started
        raise RuntimeError("the game ended before it showed anything")

    def cpu_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS

    def cpu_share(self, seconds):
        before = self.cpu_seconds()
        time.sleep(seconds)
        return (self.cpu_seconds() - before) / seconds

    def resident_mib(self):
        return resident_mib(self.process.pid)

    def window(self, display):
        return subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.process.pid)], env=display.env,
                              capture_output=True, text=True, check=True).stdout.split()[0]

    def click(self, display, point):
        subprocess.run(["xdotool", "mousemove", "--window", self.window(display), str(point[0]), str(point[1]),
                        "click", "1"], env=display.env, check=True)

    def close(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


# The loading bar takes three seconds, then the home screen pops in and draws its pictures for the first time;
# the screen at rest comes after that.
HOME_ARRIVES_SECONDS = 5


def first_picture_and_idle(launches=5):
    with Display() as display, tempfile.TemporaryDirectory() as data:
        times = []
        for launch in range(launches):
            game = Game(display, data)
            times.append(game.wait_for_first_picture())
            if launch < launches - 1:
                game.close()
        time.sleep(HOME_ARRIVES_SECONDS)
        shown = game.cpu_share(5)
        resident = game.resident_mib()
        subprocess.run(["xdotool", "windowminimize", game.window(display)], env=display.env, check=True)
        time.sleep(2)
        minimised = game.cpu_share(10)
        game.close()
    return times, shown, minimised, resident


def benchmark(program, pattern):
    output = subprocess.run([BIN / program, f"--benchmark_filter={pattern}", "--benchmark_format=json"],
                            capture_output=True, text=True, check=True).stdout
    return json.loads(output)["benchmarks"]


class Driven:
    """The app steered through pellamora-drive, as in the tests."""

    def __init__(self, data):
        self.process = subprocess.Popen([BIN / "pellamora-drive", "--data-dir", data, "--seed", "1",
                                         "--size", SIZE, "--lang", "en"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

        # Each tap: its control, the centre of the control, and the app's seconds since the one before.
        self.taps = []
        self.seconds = 0
        self.places = {}

    def do(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        self.answer = json.loads(self.process.stdout.readline())
        words = command.split()
        if words[0] == "step":
            self.seconds += float(words[1])
        # Only a tap at a control seen by `controls` has a place to be clicked at.
        if words[0] == "tap" and "error" not in self.answer and words[1] in self.places:
            x, y, width, height = self.places[words[1]]
            self.taps.append((words[1], (x + width // 2, y + height // 2), self.seconds))
            self.seconds = 2 / 60  # pressed and released, a frame each
        return self.answer

    def state(self):
        return self.answer["state"]

    def controls(self):
        controls = self.do("controls")["controls"]
        self.places = {control["id"]: control["rect"] for control in controls}
        return list(self.places)

    def reach(self, wanted, limit=60):
        """Steps until `wanted` can be tapped, closing what comes in the way."""
        for _ in range(limit * 10):
            ids = self.controls()
            if wanted in ids:
                return
            for id in ids:
                # "No" turns down the review prompt, which comes after the second match.
                if id in ("CloseAd", "ClosePromotion", "CloseTutorial", "No"):
                    self.do("tap " + id)
            self.do("step 0.1")
        raise RuntimeError(f"{wanted} never came: {self.state()}")

    def tap_when_ready(self, wanted, limit=60):
        self.reach(wanted, limit)
        return self.do("tap " + wanted)

    def resident_mib(self):
        return resident_mib(self.process.pid)

    def play_to_winner(self, picture):
        for step in range(20000):
            match = self.do("step 0.5")["state"]["match"]
            # Drawing now and then fills the caches of pictures as a window would.
            if step % 20 == 0:
                self.do("shot " + picture)
            if match and match["winner"] is not None:
                return
            if match and match["roll"] is None:
                self.do(f"tap Dice:{match['turn']}")
                for id in self.controls():
                    if id in ("CloseAd", "CloseTutorial"):
                        self.do("tap " + id)
        raise RuntimeError(f"nobody won: {self.state()}")

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def prepared_data(data):
    """Consent given and the tutorial board seen, as for a player who has played before."""
    app = Driven(data)
    for command in ("pref string AgreedPrivacy yes", "pref int FirstPlay_TutorialSceneLoad 1"):
        app.do(command)
    app.close()


def match_waiting_for_a_tap():
    """A four-player match against the computer on the Jungle board, in the window, waiting for the player to
    roll. The way there is first played through the driver, on a copy of the same data, and then clicked
    alike in the window, each click given a second more than the driver needed."""
    with Display() as display, tempfile.TemporaryDirectory() as data, \
            tempfile.TemporaryDirectory() as rehearsal:
        prepared_data(data)
        shutil.copytree(data, rehearsal, dirs_exist_ok=True)
        app = Driven(rehearsal)
        app.do("step 3.5")
        for id in ("Play", "VsComputer", "Theme:Jungle", "Board:JungleTheme", "Players:4", "Start"):
            app.tap_when_ready(id)
        app.reach("Dice:1")
        app.close()

        game = Game(display, data, seed=1)
        game.wait_for_first_picture()
        for id, point, seconds in app.taps:
            time.sleep(seconds + 1)
            game.click(display, point)
        time.sleep(3)
        shared = game.cpu_share(5)
        game.close()
    rolled = any("DoDiceRoll" in line for line in game.lines)
    if rolled or not any("Match Started" in line for line in game.lines):
        raise RuntimeError("the window did not come to a match waiting for the player's roll")
    return shared


def memory_over_matches(count=100):
    samples = {}
    with tempfile.TemporaryDirectory() as data:
        app = Driven(data)
        for command in ("pref string AgreedPrivacy yes", "pref int FirstPlay_TutorialSceneLoad 1",
                        "step 3.5"):
            app.do(command)
        for id in ("Play", "VsComputer", "Theme:Jungle", "Board:JungleTheme", "Players:4", "Start"):
            app.tap_when_ready(id)
        for match in range(1, count + 1):
            app.play_to_winner(os.path.join(data, "frame.png"))
            if match in (1, 10, 25, 50, 75, 100):
                samples[match] = (app.resident_mib(), app.state()["pictures"])
                log(f"  after {match} matches: {samples[match][0]:.0f} MiB resident, of which pictures kept as "
                    f"pixels {samples[match][1]:.0f} MiB")
            if match < count:
                app.tap_when_ready("Replay")
                for _ in range(600):
                    if app.do("step 0.1")["state"]["match"]["winner"] is None:
                        break
        app.close()
    return samples


def window_figures():
    times, shown, minimised, resident = first_picture_and_idle()
    log(f"First picture after launch: median {statistics.median(times) * 1000:.0f} ms, "
        f"worst {max(times) * 1000:.0f} ms of {len(times)} launches (budget 500 ms)")
    log(f"Processor while shown on the home screen: {shown * 100:.1f}% of a core; "
        f"while minimised: {minimised * 100:.2f}%")
    log(f"Resident memory of the window on the home screen: {resident:.0f} MiB")
    log(f"Processor in a four-player match waiting for the player's roll: {match_waiting_for_a_tap() * 100:.1f}% "
        f"of a core")


def frame_figures():
    log("Frame times, drawn at 540x960 (budget: p99 at most 8 ms):")
    # One engine to a process, so each family of benchmarks runs alone.
    rows = benchmark("pellamora-match-bench", ".")
    for family in ("Tank", "Menu", "Sprites"):
        rows += benchmark("pellamora-bench", family)
    for row in rows:
        if "p99_ms" in row:
            log(f"  {row['name']:<40} median {row['median_ms']:5.2f} ms, p99 {row['p99_ms']:5.2f} ms, "
                f"worst {row['worst_ms']:6.2f} ms over {int(row['frames'])} frames")
        elif "ratio" in row:
            log(f"  {row['name']:<40} engine {row['engine_ms']:.2f} ms, pixman {row['pixman_ms']:.2f} ms a frame, "
                f"taken in turn: {row['ratio']:.2f} times (budget 1.5)")
        elif "game_seconds" in row:
            log(f"  {row['name']:<40} {row['game_seconds']:.0f} times real time")
        else:
            log(f"  {row['name']:<40} {row['real_time']:.2f} {row['time_unit']} a frame")


def memory_figures():
    log("Memory of the whole app, drawn now and then, over 100 four-player matches (budget 250 MB, no growth):")
    samples = memory_over_matches()
    growth, pictures = (samples[100][i] - samples[10][i] for i in (0, 1))
    log(f"  from match 10 to 100 it grew by {growth:.1f} MiB, the pictures kept by {pictures:.1f} MiB "
        f"(they stop at their budget); the rest by {growth - pictures:.1f} MiB")


PARTS = {"window": window_figures, "frames": frame_figures, "memory": memory_figures}


def main(wanted):
    unknown = [part for part in wanted if part not in PARTS]
    if unknown:
        log(f"No such part: {', '.join(unknown)}; the parts are {', '.join(PARTS)}")
        return 2
    log(f"Release build, {SIZE}, no GPU, {os.cpu_count()} cores; load average {os.getloadavg()[0]:.1f}")
    for part in wanted or PARTS:
        PARTS[part]()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
