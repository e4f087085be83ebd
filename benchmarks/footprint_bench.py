#!/usr/bin/env python3
"""Footprint of the game as a player's machine sees it: start-up time, CPU, memory and frames.

Run by hand (it takes about two minutes and needs Xvfb); it is not a test. It starts its own
Xvfb screen and runs the game there with pure software drawing (SDL_RENDER_DRIVER=software and
SDL_FRAMEBUFFER_ACCELERATION=0: with only the first, SDL 2.26 still presents through OpenGL)
and the dummy sound driver (the mixer then works as with a sound card, so sound memory counts):

  launches   the game started 10 times on one fresh data folder (so the launches on which an
             app-open ad may show are counted), each timed from the start of the process to
             the first presented frame of the main menu ("MainMenu");
  menu       20 s on the main menu of a fresh data folder, measured from its first frame;
  level      20 s of 1-1 played by the committed replay (--replay), from its first frame.

For the two 20-second runs it samples the process's CPU time and resident memory twice a
second and reads the game's present log (--present-log): presents per second, the worst
interval between two presents. The shipped size is the stripped binary plus the asset folder.
The result is one JSON object on stdout.

--peer CMD measures a second program the same way in the same run (its CPU and memory for
--seconds after start, and with --peer-ready REGEX the time until a line of its output
matches); the frames of a program without a present log are not counted.

  python3 benchmarks/footprint_bench.py --game build/release/app/quillorun
"""

import argparse
import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

TICKS = os.sysconf("SC_CLK_TCK")
PAGE = os.sysconf("SC_PAGE_SIZE")
SOFTWARE_DRAWING = {
    "SDL_RENDER_DRIVER": "software",
    "SDL_FRAMEBUFFER_ACCELERATION": "0",
    "SDL_AUDIODRIVER": "dummy",
}


BUILD_FILES = {"Makefile", "cmake_install.cmake", "CTestTestfile.cmake"}


class Screen:
    """An Xvfb screen of its own, on the first free display number."""

    def __init__(self, size):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise SystemExit("footprint_bench: Xvfb did not start (is the xvfb package installed?)")
        self.display = ":" + number

    def close(self):
        self.process.terminate()
        self.process.wait()


def process_tree(root):
    """The process and all its descendants, by /proc's parent links."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    tree, todo = [], [root]
    while todo:
        pid = todo.pop()
        tree.append(pid)
        todo.extend(children.get(pid, []))
    return tree


def sample(root):
    """CPU seconds (user + system) and resident bytes of a process tree now."""
    cpu, resident = 0.0, 0
    for pid in process_tree(root):
        try:
            with open(f"/proc/{pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            with open(f"/proc/{pid}/statm") as statm:
                pages = int(statm.read().split()[1])
        except OSError:
            continue
        cpu += (int(fields[11]) + int(fields[12])) / TICKS
        resident += pages * PAGE
    return cpu, resident


class PresentLog:
    """The game's --present-log file: "present <ns>" and "scene <name> <ns>" lines."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        try:
            with open(self.path) as log:
                return [line.split() for line in log if line.endswith("\n")]
        except OSError:
            return []

    def scene_shown(self, name):
        for words in self.lines():
            if len(words) == 3 and words[0] == "scene" and words[1] == name:
                return int(words[2])
        return None

    def presents(self):
        return [int(words[1]) for words in self.lines() if len(words) == 2 and words[0] == "present"]


class Run:
    """One start of a program with output collected, stopped by SIGTERM (then SIGKILL)."""

    def __init__(self, command, env):
        self.output = []
        self.started = time.monotonic_ns()
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True, errors="replace")
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.output.append((time.monotonic_ns(), line))

    def first_line_matching(self, pattern):
        for when, line in list(self.output):
            if pattern.search(line):
                return when
        return None

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.alive():
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.reader.join(timeout=5)
        return self.process.returncode


def wait_for(condition, run, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value is not None:
            return value
        if not run.alive():
            return condition()
        time.sleep(0.01)
    return None


def summarise_presents(presents, start_ns, end_ns):
    inside = [t for t in presents if start_ns <= t <= end_ns]
    if len(inside) < 2:
        return {"presents": len(inside), "presents_per_second": None, "worst_interval_ms": None}
    intervals = [b - a for a, b in zip(inside, inside[1:])]
    seconds = (end_ns - start_ns) / 1e9
    return {
        "presents": len(inside),
        "presents_per_second": round(len(inside) / seconds, 2),
        "worst_interval_ms": round(max(intervals) / 1e6, 2),
        "mean_interval_ms": round(sum(intervals) / len(intervals) / 1e6, 3),
    }


def measure_steady(run, seconds, log, screen):
    """CPU share, memory and frames over the next `seconds`; also the X server's CPU share,
    since with software drawing every presented frame is a picture copied to it."""
    cpu0, _ = sample(run.process.pid)
    server0, _ = sample(screen.process.pid)
    wall0 = time.monotonic_ns()
    residents = []
    while time.monotonic_ns() - wall0 < seconds * 1e9 and run.alive():
        time.sleep(0.5)
        _, resident = sample(run.process.pid)
        residents.append(resident)
    cpu1, _ = sample(run.process.pid)
    server1, _ = sample(screen.process.pid)
    wall1 = time.monotonic_ns()
    result = {
        "seconds": round((wall1 - wall0) / 1e9, 2),
        "cpu_cores": round((cpu1 - cpu0) / ((wall1 - wall0) / 1e9), 3),
        "x_server_cpu_cores": round((server1 - server0) / ((wall1 - wall0) / 1e9), 3),
        "resident_mib_max": round(max(residents) / 2**20, 1) if residents else None,
        "resident_mib_mean": round(sum(residents) / len(residents) / 2**20, 1) if residents else None,
        "exited_early": not run.alive(),
    }
    if log is not None:
        # The process must end for the last buffered frame lines to reach the file.
        run.stop()
        result.update(summarise_presents(log.presents(), wall0, wall1))
    return result


def game_command(args, data, log, extra):
    return [args.game, "--data-dir", data, "--present-log", log] + extra


def measure_game(args, env, scratch, screen):
    result = {"command": args.game}
    launch_data = os.path.join(scratch, "launches")
    launches = []
    for index in range(args.launches):
        log = PresentLog(os.path.join(scratch, f"launch{index}.log"))
        run = Run(game_command(args, launch_data, log.path, []), env)
        shown = wait_for(lambda: log.scene_shown("MainMenu"), run, args.timeout)
        run.stop()
        launches.append(round((shown - run.started) / 1e9, 3) if shown else None)
    result["launch_to_menu_s"] = launches
    known = [t for t in launches if t is not None]
    result["launch_to_menu_worst_s"] = max(known) if len(known) == len(launches) else None

    for name, extra, scene in (("menu", [], "MainMenu"), ("level_1_1", ["--replay", args.replay], "MainGame")):
        log = PresentLog(os.path.join(scratch, f"{name}.log"))
        run = Run(game_command(args, os.path.join(scratch, name), log.path, extra), env)
        shown = wait_for(lambda: log.scene_shown(scene), run, args.timeout)
        if shown is None:
            run.stop()
            result[name] = {"error": f"{scene} was never shown", "output": "".join(l for _, l in run.output)[-2000:]}
            continue
        result[name] = measure_steady(run, args.seconds, log, screen)
        run.stop()
    result["shipped_bytes"] = shipped_size(args.game, args.assets)
    return result


def measure_peer(args, env, screen):
    command = shlex.split(args.peer)
    result = {"command": args.peer}
    if args.peer_ready:
        pattern = re.compile(args.peer_ready)
        launches = []
        for _ in range(args.launches):
            run = Run(command, env)
            when = wait_for(lambda: run.first_line_matching(pattern), run, args.timeout)
            run.stop()
            launches.append(round((when - run.started) / 1e9, 3) if when else None)
        result["launch_to_ready_s"] = launches
    run = Run(command, env)
    time.sleep(args.peer_settle)
    result["steady"] = measure_steady(run, args.seconds, None, screen)
    run.stop()
    return result


def shipped_size(binary, assets):
    stripped = tempfile.NamedTemporaryFile(delete=False)
    stripped.close()
    try:
        subprocess.run(["strip", "-o", stripped.name, binary], check=True)
        binary_bytes = os.path.getsize(stripped.name)
    finally:
        os.unlink(stripped.name)
    asset_bytes, by_kind = 0, {}
    for folder, folders, files in os.walk(assets):
        # The build's asset folder is also CMake's folder for the asset rules: not shipped.
        folders[:] = [f for f in folders if f != "CMakeFiles"]
        for name in files:
            if name in BUILD_FILES:
                continue
            size = os.path.getsize(os.path.join(folder, name))
            asset_bytes += size
            kind = os.path.splitext(name)[1] or name
            by_kind[kind] = by_kind.get(kind, 0) + size
    return {"binary_stripped": binary_bytes, "assets": asset_bytes, "total": binary_bytes + asset_bytes,
            "assets_by_kind": dict(sorted(by_kind.items()))}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--game", default=os.path.join(root, "build/release/app/quillorun"))
    parser.add_argument("--assets", help="the game's asset folder (default: assets/ beside the binary's build)")
    parser.add_argument("--replay", default=os.path.join(root, "assets/replays/level1_1.replay"))
    parser.add_argument("--seconds", type=float, default=20.0, help="length of each steady run")
    parser.add_argument("--launches", type=int, default=10)
    parser.add_argument("--timeout", type=float, default=60.0, help="longest wait for a scene, seconds")
    parser.add_argument("--screen", default="1280x720")
    parser.add_argument("--peer", help="a second program to measure the same way, as one shell-quoted string")
    parser.add_argument("--peer-ready", help="a regular expression a line of the peer's output matches once ready")
    parser.add_argument("--peer-settle", type=float, default=3.0, help="seconds the peer runs before sampling")
    args = parser.parse_args()
    args.game = os.path.abspath(args.game)
    if args.assets is None:
        args.assets = os.path.join(os.path.dirname(os.path.dirname(args.game)), "assets")
    for tool in ("Xvfb", "strip"):
        if shutil.which(tool) is None:
            raise SystemExit(f"footprint_bench: {tool} is not installed")
    if not os.access(args.game, os.X_OK):
        raise SystemExit(f"footprint_bench: {args.game} is not an executable game binary")

    screen = Screen(args.screen)
    env = dict(os.environ, DISPLAY=screen.display, **SOFTWARE_DRAWING)
    env.pop("WAYLAND_DISPLAY", None)
    env["QUILLORUN_ASSETS"] = args.assets
    report = {"screen": args.screen, "drawing": SOFTWARE_DRAWING}
    try:
        with tempfile.TemporaryDirectory(prefix="footprint-") as scratch:
            report["game"] = measure_game(args, env, scratch, screen)
        if args.peer:
            report["peer"] = measure_peer(args, env, screen)
    finally:
        screen.close()
    json.dump(report, sys.stdout, indent=2)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
