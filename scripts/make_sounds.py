#!/usr/bin/env python3
"""Writes the game's short sound clips: tones, chirps and noise bursts, mono 22050 Hz 16-bit WAV.

    scripts/make_sounds.py                 # (re)writes assets/audio/<name>.wav
    scripts/make_sounds.py --check TABLE   # also checks that every row of a SoundData table
                                           # (assets/tables/SoundData.csv) names a clip made here

A clip's asset path is its name (what SoundData.Path holds); the engine reads it from
"audio/<name>.wav". One clip per sound id: "sfx_<id>" one-shots, "music_<id>" music and
"ambient_<id>" loops of the second source. The output is the same on every run (noise comes
from a generator seeded per clip), so the committed files change only when this script does.
"""
import argparse
import csv
import math
import pathlib
import random
import struct
import sys
import wave

RATE = 22050
ROOT = pathlib.Path(__file__).resolve().parent.parent


def envelope(i, n, attack=0.005, release=0.03):
    """Linear fade in and out, in seconds, so that no clip starts or ends with a click."""
    return min(1.0, (i / RATE) / attack, ((n - 1 - i) / RATE) / release)


def tone(seconds, f0, f1=None, volume=0.5, shape="sine", decay=0.0):
    """A tone gliding from f0 to f1 Hz (exponentially), optionally decaying."""
    f1 = f1 or f0
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 * (f1 / f0) ** (i / max(1, n - 1))
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            s = 0.5 if math.sin(phase) >= 0 else -0.5
        elif shape == "triangle":
            s = 2 / math.pi * math.asin(math.sin(phase))
        else:
            s = math.sin(phase)
        out.append(s * volume * envelope(i, n) * math.exp(-decay * i / RATE))
    return out


def noise(seconds, seed, volume=0.5, smooth=0.0, decay=0.0):
    """A noise burst; `smooth` (0..1) is a one-pole low-pass that darkens it."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * volume * envelope(i, n, 0.002, 0.02) * math.exp(-decay * i / RATE))
    return out


def notes(freqs, each, volume=0.4, shape="triangle"):
    """Notes one after another; each fades in and out, so a loop of them repeats without clicks."""
    out = []
    for f in freqs:
        out += tone(each, f, volume=volume, shape=shape)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def pulses(sound, period, count):
    """`sound` repeated every `period` seconds."""
    out = [0.0] * int(period * RATE * count)
    for k in range(count):
        at = int(k * period * RATE)
        for i, s in enumerate(sound):
            if at + i < len(out):
                out[at + i] += s
    return out


def blip(sid):
    """A plain short beep whose pitch follows the id, for sounds without a voice of their own."""
    return tone(0.06, 500 + 35 * sid, volume=0.4, shape="triangle")


# How each sound id sounds. Ids missing here are plain blips.
VOICES = {
    0: lambda: notes([523, 784, 1047], 0.08, 0.35, "sine"),                       # opening
    1: lambda: tone(0.12, 450, 900, 0.45, "triangle"),                             # batch started
    2: lambda: notes([660, 990], 0.07, 0.4),                                       # gift
    3: lambda: tone(0.05, 1400, 1200, 0.45, decay=30),                             # click
    4: lambda: tone(0.12, 550, 1100, 0.45, "triangle"),                            # making started
    5: lambda: tone(0.08, 900, 450, 0.45),                                         # window closed
    6: lambda: notes([1760, 2350], 0.05, 0.35, "sine"),                            # coins paid
    7: lambda: tone(0.04, 1000, volume=0.4, shape="square"),                       # settings button
    8: lambda: tone(0.035, 1800, 1600, 0.35, decay=40),                            # select
    9: lambda: notes([880, 1175], 0.04, 0.35, "sine"),                             # confirm
    10: lambda: tone(0.07, 300, 700, 0.5, decay=20),                               # pig chosen
    11: lambda: mix(noise(0.15, 11, 0.2, 0.85), tone(0.15, 700, 500, 0.2)),       # coffee
    12: lambda: noise(0.06, 12, 0.3, 0.2, decay=30),                               # page turned
    13: lambda: notes([784, 988, 1175, 1568], 0.05, 0.35, "sine"),                 # reward
    14: lambda: notes([988, 1319], 0.06, 0.3, "sine"),                             # upgrade hint
    16: lambda: tone(0.18, 400, 1600, 0.35, "triangle"),                           # unlocked
    17: lambda: notes([523, 659, 784], 0.07, 0.4),                                 # built
    18: lambda: mix(tone(0.25, 300, 1200, 0.35, "triangle"), tone(0.25, 450, 1800, 0.15)),  # upgraded
    19: lambda: notes([1319, 1760], 0.05, 0.35, "sine"),                           # collected
    20: lambda: tone(0.25, 400, 150, 0.4, "triangle"),                             # failed
    21: lambda: notes([523, 659, 784, 1047], 0.07, 0.35),                          # won
    22: lambda: noise(0.18, 22, 0.45, 0.55, decay=12),                             # fishing started
    23: lambda: mix(tone(0.1, 140, 70, 0.5, decay=25), noise(0.06, 23, 0.25, 0.7)),  # wood put down
    25: lambda: mix(notes([1760], 0.05, 0.3, "sine"), tone(0.1, 160, 80, 0.4, decay=25)),  # build paid
    26: lambda: mix(noise(0.07, 26, 0.5, 0.3, decay=40), tone(0.06, 220, 120, 0.3)),  # tree cut
    27: lambda: [s * (1 if (i // 550) % 2 == 0 else 0.3) for i, s in enumerate(noise(0.2, 27, 0.35, 0.6))],  # cart
    28: lambda: tone(0.09, 2000, 400, 0.35, "square"),                             # attack
    29: lambda: mix(tone(0.12, 110, 55, 0.6, decay=18), noise(0.05, 29, 0.2, 0.5)),  # hit
    30: lambda: tone(0.07, 350, 800, 0.45, decay=20),                              # sown
    31: lambda: noise(0.12, 31, 0.35, 0.6, decay=18),                              # fish put in
    32: lambda: notes([659, 784, 988], 0.05, 0.35, "sine"),                        # crops harvested
    33: lambda: mix(noise(0.15, 33, 0.3, 0.6, decay=14), notes([988, 1319], 0.06, 0.2, "sine")),  # fish harvested
    34: lambda: tone(0.1, 600, 900, 0.3, "sine"),                                  # regrowing
    35: lambda: mix(tone(0.12, 1900, 1700, 0.25, "square", decay=30), noise(0.05, 35, 0.3, 0.1)),  # digging
    36: lambda: mix(tone(0.1, 2400, 600, 0.3, "square"), tone(0.12, 90, 50, 0.5, decay=15)),  # critical hit
    37: lambda: tone(0.2, 500, 1000, 0.35, "sine"),                               # healed
    39: lambda: tone(0.15, 300, 2400, 0.3, "square"),                              # skill
    41: lambda: notes([1568, 1319], 0.05, 0.35, "sine"),                           # sold
    43: lambda: notes([1319, 1568], 0.05, 0.35, "sine"),                           # bought
    61: lambda: notes([1047, 1319, 1568], 0.06, 0.3, "sine"),                      # task done
    # Music (the music source loops them).
    49: lambda: notes([330, 392, 494, 392, 349, 440, 523, 440], 0.05, 0.3),       # adventure
    50: lambda: notes([392, 494, 587, 494, 440, 523, 659, 523], 0.05, 0.3),       # town
    59: lambda: notes([523, 440, 392, 330, 349, 392, 440, 523], 0.05, 0.3),       # ending
    60: lambda: notes([294, 349, 440, 349, 330, 392, 494, 392], 0.05, 0.3),       # story
    # Loops of the second source, one per map.
    51: lambda: pulses(tone(0.05, 2600, 3200, 0.15), 0.15, 2),                     # farm: birds
    52: lambda: noise(0.3, 52, 0.15, 0.9),                                         # fish farm: water
    53: lambda: pulses(noise(0.04, 53, 0.2, 0.3, decay=50), 0.15, 2),             # lumbering: chops
    54: lambda: pulses(tone(0.05, 1800, volume=0.12, shape="square", decay=40), 0.15, 2),  # mining: picks
    55: lambda: pulses(tone(0.08, 700, 500, 0.15, "triangle"), 0.15, 2),           # zoo: calls
    56: lambda: noise(0.3, 56, 0.12, 0.95),                                        # harbour: waves
    57: lambda: mix(noise(0.3, 57, 0.08, 0.9), tone(0.3, 220, volume=0.05)),      # fishing: lake
}

MUSIC = {49, 50, 59, 60}
AMBIENT = set(range(51, 58))
IDS = range(0, 62)


def name_of(sid):
    if sid in MUSIC:
        return f"music_{sid}"
    if sid in AMBIENT:
        return f"ambient_{sid}"
    return f"sfx_{sid}"


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def check(table, made):
    """The rows whose Path names no clip made here, as messages."""
    problems = []
    with open(table, encoding="utf-8", newline="") as f:
        for line, row in enumerate(csv.DictReader(f), start=2):
            path = row.get("Path", "")
            if path not in made:
                problems.append(f"{table}:{line}: sound {row.get('SoundID')}: Path \"{path}\" is read from "
                                f"audio/{path}.wav, which this script does not make")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=str(ROOT / "assets" / "audio"), help="folder of the clips")
    parser.add_argument("--check", metavar="TABLE", help="a SoundData table (CSV) whose paths must match")
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    made = set()
    for sid in IDS:
        name = name_of(sid)
        write(out / (name + ".wav"), VOICES.get(sid, lambda: blip(sid))())
        made.add(name)
    if args.check:
        problems = check(args.check, made)
        for p in problems:
            print(p, file=sys.stderr)
        if problems:
            sys.exit(1)


if __name__ == "__main__":
    main()
