#!/usr/bin/env python3
"""The figures that a player feels, from the release build: see docs/performance.md. Run it through
tools/bench/measure, which installs and builds what it needs first."""

import json
import os
import signal
import statistics
import subprocess
import sys
import tempfile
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
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1080x1920x24",
                                        "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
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

    def __init__(self, display, data):
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            [BIN / "pellamora", "--size", SIZE, "--lang", "en", "--data-dir", data],
            env=display.env, stderr=subprocess.PIPE, text=True)

    def wait_for_first_picture(self):
        for line in self.process.stderr:
            if "first picture" in line:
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

    def close(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def first_picture_and_idle(launches=5):
    with Display() as display, tempfile.TemporaryDirectory() as data:
        times = []
        for launch in range(launches):
            game = Game(display, data)
            times.append(game.wait_for_first_picture())
            if launch < launches - 1:
                game.close()
        time.sleep(3)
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

    def do(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        self.answer = json.loads(self.process.stdout.readline())
        return self.answer

    def state(self):
        return self.answer["state"]

    def controls(self):
        return [control["id"] for control in self.do("controls")["controls"]]

    def tap_when_ready(self, wanted, limit=60):
        for _ in range(limit * 10):
            ids = self.controls()
            if wanted in ids:
                return self.do("tap " + wanted)
            for id in ids:
                # "No" turns down the review prompt, which comes after the second match.
                if id in ("CloseAd", "ClosePromotion", "CloseTutorial", "No"):
                    self.do("tap " + id)
            self.do("step 0.1")
        raise RuntimeError(f"{wanted} never came: {self.state()}")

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


def main():
    log(f"Release build, {SIZE}, no GPU, {os.cpu_count()} cores; load average {os.getloadavg()[0]:.1f}")
    times, shown, minimised, resident = first_picture_and_idle()
    log(f"First picture after launch: median {statistics.median(times) * 1000:.0f} ms, "
        f"worst {max(times) * 1000:.0f} ms of {len(times)} launches (budget 500 ms)")
    log(f"Processor while shown on the home screen: {shown * 100:.1f}% of a core; "
        f"while minimised: {minimised * 100:.2f}%")
    log(f"Resident memory of the window on the home screen: {resident:.0f} MiB")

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

    log("Memory of the whole app, drawn now and then, over 100 four-player matches (budget 250 MB, no growth):")
    samples = memory_over_matches()
    growth, pictures = (samples[100][i] - samples[10][i] for i in (0, 1))
    log(f"  from match 10 to 100 it grew by {growth:.1f} MiB, the pictures kept by {pictures:.1f} MiB "
        f"(they stop at their budget); the rest by {growth - pictures:.1f} MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
