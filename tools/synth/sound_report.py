#!/usr/bin/env python3
"""Measures the built sounds, since nobody can listen to them on a build machine.

    tools/synth/sound_report.py [--check] [folder-or-wav ...]

Prints one line per WAV (default folder: build/release/synthesised-sound): length, peak, RMS, the
level it is heard at, DC offset, how it starts and ends (a loop: the jump at its seam) and
whether its pitch rises or falls. With --check it also applies the house rules below to the
game's clips and exits 1 when one fails, naming the clip and the rule.

Only the standard library: wave + array, so it runs anywhere Python 3 does.
"""

import array
import math
import os
import statistics
import sys
import wave

# The window a short effect is judged by: about how long the ear takes to weigh a sound's
# loudness. An effect is as loud as its loudest such window; a loop is as loud as its average.
LEVEL_WINDOW_SECONDS = 0.05

# Clips of the game: (kind, longest seconds, pitch it should move in, if any).
#   kind "effect": a one-shot in play; "tick": a tiny interface sound played over and over,
#   meant to sit under the effects; "jingle": a one-shot piece of music; "loop": music.
CLIPS = {
    "jump": ("effect", 0.5, "rise"),
    "coin": ("effect", 1.0, "rise"),
    "fire": ("effect", 0.6, None),
    "fireball": ("effect", 0.6, None),
    # Its arpeggio rings on into a chord whose common period hides the climb from the
    # autocorrelation: the rise is there to the ear but not to this measure.
    "item": ("effect", 1.2, None),
    "pipe": ("effect", 1.0, "fall"),
    "die": ("effect", 2.5, "fall"),
    "take_damage": ("effect", 1.0, "fall"),
    "life": ("effect", 1.5, "rise"),
    "spring": ("effect", 1.0, "rise"),
    "pole": ("effect", 2.0, "fall"),
    "finish_world": ("effect", 3.0, None),
    "enemy_die": ("effect", 0.8, "fall"),
    "cannon": ("effect", 1.2, None),
    "break": ("effect", 1.0, None),
    "boss_bullet": ("effect", 1.0, "fall"),
    "type": ("tick", 0.06, None),
    "button_click": ("tick", 0.15, None),
    "world_complete": ("jingle", 8.0, None),
    "ending": ("jingle", 6.0, None),
    "menu": ("loop", None, None),
    "overworld": ("loop", None, None),
    "underground": ("loop", None, None),
    "shield": ("loop", None, None),
    "desert": ("loop", None, None),
    "tomb": ("loop", None, None),
    "snowfield": ("loop", None, None),
    "icecave": ("loop", None, None),
    "forest": ("loop", None, None),
    "woodfort": ("loop", None, None),
    "beach": ("loop", None, None),
    "seacave": ("loop", None, None),
    "volcano": ("loop", None, None),
    "lavacave": ("loop", None, None),
    "sky": ("loop", None, None),
    "airship": ("loop", None, None),
    "ruins": ("loop", None, None),
    "dungeon": ("loop", None, None),
}

# The rules --check applies. Levels are dB of full scale.
MAX_PEAK_DB = -1.0         # headroom so that no player or resampler clips
MIN_PEAK_DB = -6.0         # every clip uses most of the range: similar peaks
EFFECT_SPREAD_DB = 3.0     # effects are heard within this of the effects' median level
TICK_BELOW_DB = (2.0, 9.0)  # ticks sit this far under that median (least, most)
MUSIC_BELOW_DB = 3.0       # music (its average) sits at least this far under the effects
LOOP_SPREAD_DB = 2.0       # the loops are within this of each other, so no level is a jolt
MAX_DC = 0.002             # mean of the samples, of full scale (-54 dB)
HEARD_RANGE_DB = 60.0      # a sound is heard until it falls this far under its loudest moment
# Below that a reverb tail is only bytes that hold a mixer channel: it may run on this long.
TAIL_ALLOWANCE_SECONDS = 0.8
EDGE = 0.001               # a one-shot starts and ends this close to zero, or it clicks
# A loop's seam may be no larger a step than the music's own largest ones (this percentile
# of the neighbour-to-neighbour steps inside).
SEAM_PERCENTILE = 99.9
# Pitch is read from windows of this many samples, between these frequencies; a window whose
# best autocorrelation is below PERIODIC is not tonal. A move of more than a semitone and a
# half between the onset and the end counts as rising or falling.
PITCH_WINDOW = 1024
PITCH_RANGE_HZ = (60.0, 2500.0)
PERIODIC = 0.6
PITCH_HIGH_PASS_HZ = 150.0
TREND_SEMITONES = 1.5


def db(value):
    return 20.0 * math.log10(max(value, 1e-9))


def read_wav(path):
    with wave.open(path, "rb") as wav:
        if wav.getsampwidth() != 2 or wav.getnchannels() != 1:
            raise ValueError(f"{path}: not 16-bit mono")
        rate = wav.getframerate()
        raw = wav.readframes(wav.getnframes())
    samples = array.array("h")
    samples.frombytes(raw)
    if sys.byteorder == "big":
        samples.byteswap()
    return [s / 32767.0 for s in samples], rate


def biquad(samples, b0, b1, b2, a0, a1, a2):
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def k_weighted(samples, rate):
    """The samples as a loudness meter hears them (the K weighting of ITU-R BS.1770): a
    shelf that lifts the highs by 4 dB, then a high-pass that ignores the deep lows, so a
    55 Hz boom does not count as loud as its RMS says."""
    w0 = 2.0 * math.pi * 1500.0 / rate
    a = 10.0 ** (4.0 / 40.0)
    alpha = math.sin(w0) / (2.0 * (1.0 / math.sqrt(2.0)))
    c, r = math.cos(w0), 2.0 * math.sqrt(a) * alpha
    shelved = biquad(samples,
                     a * ((a + 1) + (a - 1) * c + r), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - r),
                     (a + 1) - (a - 1) * c + r, 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - r)
    w0 = 2.0 * math.pi * 38.0 / rate
    alpha, c = math.sin(w0) / (2.0 * 0.5), math.cos(w0)
    return biquad(shelved, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha)


def windows_rms(samples, rate):
    """RMS of consecutive windows (the last one may be shorter)."""
    size = max(1, int(rate * LEVEL_WINDOW_SECONDS))
    result = []
    for start in range(0, len(samples), size):
        chunk = samples[start:start + size]
        result.append(math.sqrt(sum(s * s for s in chunk) / len(chunk)))
    return result, size


def pitch_at(samples, rate, start):
    """The pitch (Hz) of the window at `start` by autocorrelation, or None where the sound is
    not clearly periodic (noise, a chord smeared by reverb)."""
    # Half the rate is plenty for pitches up to 2.5 kHz and a quarter of the work.
    window = samples[start:start + PITCH_WINDOW * 2]
    x = [(window[i] + window[i + 1]) * 0.5 for i in range(0, len(window) - 1, 2)]
    half_rate = rate / 2.0
    shortest, longest = int(half_rate / PITCH_RANGE_HZ[1]), int(half_rate / PITCH_RANGE_HZ[0])
    if len(x) < 2 * longest:
        return None
    n = len(x) - longest
    energy0 = sum(v * v for v in x[:n])
    if energy0 <= 0.0:
        return None
    scores = []
    for lag in range(1, longest + 1):
        shifted = x[lag:lag + n]
        energy = sum(v * v for v in shifted)
        dot = sum(a * b for a, b in zip(x[:n], shifted))
        scores.append(dot / math.sqrt(energy0 * energy) if energy > 0.0 else 0.0)
    # Neighbouring samples always look alike: the period is only looked for once the
    # correlation has first fallen below zero.
    begin = next((i for i, score in enumerate(scores) if score < 0.0), None)
    if begin is None:
        return None
    begin = max(begin, shortest - 1)
    best = max(scores[begin:])
    if best < PERIODIC:
        return None
    # The shortest lag that nearly matches the best is the period; longer ones are multiples.
    for i in range(begin, len(scores)):
        if scores[i] >= 0.9 * best and (i + 1 == len(scores) or scores[i] >= scores[i + 1]):
            return half_rate / (i + 1)
    return None


def high_passed(samples, rate, hz):
    w0 = 2.0 * math.pi * hz / rate
    alpha, c = math.sin(w0) / (2.0 * 0.7071), math.cos(w0)
    return biquad(samples, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha)


def pitch_trend(samples, rate, window_levels, window_size):
    """The pitch at the onset and at the end of the part of the sound within 10 dB of its
    loudest window (None where it is not tonal). A drum thud under a tone would win the
    autocorrelation, so the deep lows are taken out first; the period of a tone survives."""
    samples = high_passed(samples, rate, PITCH_HIGH_PASS_HZ)
    loudest = max(window_levels)
    sounding = [i for i, level in enumerate(window_levels) if level > loudest * 0.316]
    first, last = sounding[0] * window_size, (sounding[-1] + 1) * window_size
    span = PITCH_WINDOW * 2
    return pitch_at(samples, rate, first), pitch_at(samples, rate, max(first, last - span))


def heard_seconds(window_levels, window_size, rate, length):
    floor = max(window_levels) * 10.0 ** (-HEARD_RANGE_DB / 20.0)
    last = max(i for i, level in enumerate(window_levels) if level >= floor)
    return min(length, (last + 1) * window_size) / rate


def percentile(sorted_values, fraction):
    index = min(len(sorted_values) - 1, int(fraction * len(sorted_values)))
    return sorted_values[index]


def measure(path):
    samples, rate = read_wav(path)
    if not samples:
        raise ValueError(f"{path}: no samples")
    name = os.path.splitext(os.path.basename(path))[0]
    kind = CLIPS.get(name, ("effect", None, None))[0]
    heard = k_weighted(samples, rate)
    levels, size = windows_rms(heard, rate)
    steps = sorted(abs(b - a) for a, b in zip(samples, samples[1:]))
    onset_hz, end_hz = pitch_trend(samples, rate, levels, size)
    return {
        "name": name,
        "kind": kind,
        "seconds": len(samples) / rate,
        "heard": heard_seconds(levels, size, rate, len(samples)),
        "peak": max(abs(s) for s in samples),
        "rms": math.sqrt(sum(s * s for s in samples) / len(samples)),
        # What the ear weighs: a loop's average, an effect's loudest moment.
        "level": math.sqrt(sum(s * s for s in heard) / len(heard)) if kind == "loop" else max(levels),
        "dc": sum(samples) / len(samples),
        "first": samples[0],
        "last": samples[-1],
        "seam": abs(samples[0] - samples[-1]),
        "step": percentile(steps, SEAM_PERCENTILE / 100.0) if steps else 0.0,
        "onset_hz": onset_hz,
        "end_hz": end_hz,
    }


def trend_word(m):
    if m["onset_hz"] is None or m["end_hz"] is None:
        return "noise"
    semitones = 12.0 * math.log2(m["end_hz"] / m["onset_hz"])
    if semitones > TREND_SEMITONES:
        return "rise"
    if semitones < -TREND_SEMITONES:
        return "fall"
    return "flat"


def show_hz(hz):
    return "-" if hz is None else f"{hz:.0f}"


def print_table(measured):
    print(f"{'clip':<15}{'kind':<7}{'secs':>7}{'heard':>7}{'peak dB':>9}{'rms dB':>8}{'loud dB':>9}"
          f"{'dc':>9}{'edges / seam':>21}{'pitch Hz':>18}")
    for m in measured:
        if m["kind"] == "loop":
            edges = f"seam {m['seam']:.4f}<{m['step']:.3f}"
        else:
            edges = f"{abs(m['first']):.4f} {abs(m['last']):.4f}"
        pitch = f"{show_hz(m['onset_hz'])}->{show_hz(m['end_hz'])} {trend_word(m)}"
        print(f"{m['name']:<15}{m['kind']:<7}{m['seconds']:>7.3f}{m['heard']:>7.2f}{db(m['peak']):>9.1f}{db(m['rms']):>8.1f}"
              f"{db(m['level']):>9.1f}{m['dc']:>9.5f}{edges:>21}{pitch:>18}")


def check(measured):
    """The rules, as a list of 'clip: what is wrong' lines."""
    problems = []
    by_name = {m["name"]: m for m in measured}
    for name in CLIPS:
        if name not in by_name:
            problems.append(f"{name}: missing")
    effects = [db(m["level"]) for m in measured if m["kind"] == "effect"]
    median = statistics.median(effects) if effects else None
    loops = [db(m["level"]) for m in measured if m["kind"] == "loop"]
    loop_median = statistics.median(loops) if loops else None
    for m in measured:
        name, kind = m["name"], m["kind"]
        if name not in CLIPS:
            problems.append(f"{name}: not a clip of the game (add it to CLIPS)")
            continue
        _, longest, trend = CLIPS[name]
        peak, level = db(m["peak"]), db(m["level"])
        if peak > MAX_PEAK_DB:
            problems.append(f"{name}: peak {peak:.1f} dB above {MAX_PEAK_DB} dB")
        if peak < MIN_PEAK_DB:
            problems.append(f"{name}: peak {peak:.1f} dB below {MIN_PEAK_DB} dB")
        if abs(m["dc"]) > MAX_DC:
            problems.append(f"{name}: DC offset {m['dc']:.4f}")
        if longest is not None:
            # A tick repeats so fast that even its inaudible end would pile up.
            allowance = 0.0 if kind == "tick" else TAIL_ALLOWANCE_SECONDS
            if m["heard"] > longest:
                problems.append(f"{name}: heard for {m['heard']:.2f} s, longer than {longest} s")
            if m["seconds"] > longest + allowance:
                problems.append(f"{name}: {m['seconds']:.3f} s long, its tail runs past {longest + allowance:.2f} s")
        if kind == "loop":
            if m["seam"] > m["step"]:
                problems.append(f"{name}: seam jump {m['seam']:.4f} beside steps of {m['step']:.4f}")
        elif abs(m["first"]) > EDGE or abs(m["last"]) > EDGE:
            problems.append(f"{name}: starts at {m['first']:.4f} or ends at {m['last']:.4f}: a click")
        if trend is not None and trend_word(m) != trend:
            problems.append(f"{name}: pitch should {trend}, it goes {trend_word(m)}")
        if median is None:
            continue
        below = median - level
        if kind == "effect" and abs(below) > EFFECT_SPREAD_DB:
            problems.append(f"{name}: heard at {level:.1f} dB, effects at {median:.1f} dB")
        if kind == "tick" and not TICK_BELOW_DB[0] <= below <= TICK_BELOW_DB[1]:
            problems.append(f"{name}: {below:.1f} dB under the effects, not {TICK_BELOW_DB[0]}..{TICK_BELOW_DB[1]}")
        if kind in ("loop", "jingle") and below < MUSIC_BELOW_DB:
            problems.append(f"{name}: music only {below:.1f} dB under the effects")
        if kind == "loop" and abs(level - loop_median) > LOOP_SPREAD_DB:
            problems.append(f"{name}: loop at {level:.1f} dB, loops at {loop_median:.1f} dB")
    return problems, median


def wav_paths(arguments):
    paths = []
    for argument in arguments or ["build/release/synthesised-sound"]:
        if os.path.isdir(argument):
            paths += sorted(os.path.join(argument, f) for f in os.listdir(argument) if f.endswith(".wav"))
        else:
            paths.append(argument)
    return paths


def main(argv):
    checking = "--check" in argv
    arguments = [a for a in argv if a != "--check"]
    try:
        measured = [measure(path) for path in wav_paths(arguments)]
    except (OSError, ValueError, wave.Error) as error:
        print(f"error: {error}", file=sys.stderr)
        return 2
    print_table(measured)
    if not checking:
        return 0
    problems, median = check(measured)
    if median is not None:
        print(f"effects heard at {median:.1f} dB (median)")
    for problem in problems:
        print(f"FAIL {problem}")
    print("all clips pass" if not problems else f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
