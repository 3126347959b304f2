#!/usr/bin/env python3
"""Writes every clip in assets/sounds. The same script always gives the same files."""

import array
import math
import pathlib
import random
import sys
import wave

RATE = 32000
TAU = 2 * math.pi
FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sounds"


# Instruments. Each returns a list of samples; pitches are MIDI note numbers.


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def shaped(samples, attack=0.004, decay=5.0):
    """Fades in, dies away, and always ends on silence so that nothing clicks."""
    count = len(samples)
    return [
        sample * min(i / (attack * RATE), 1) * math.exp(-decay * i / count) * min((count - i) / 200, 1)
        for i, sample in enumerate(samples)
    ]


def tone(note, seconds, to=None, partials=((1, 1),), wobble=0.0, attack=0.004, decay=5.0):
    count = int(seconds * RATE)
    samples, phase = [], 0.0
    for i in range(count):
        pitch = note + ((to - note) * i / count if to else 0) + wobble * math.sin(TAU * 22 * i / RATE)
        phase += TAU * hertz(pitch) / RATE
        samples.append(sum(level * math.sin(phase * ratio) for ratio, level in partials))
    return shaped(samples, attack, decay)


def mallet(note, seconds=0.5):
    return mix((0, tone(note, seconds), 1), (0, tone(note + 24, seconds / 5), 0.22))


def bell(note, seconds=0.6):
    return tone(note, seconds, partials=((1, 1), (2.01, 0.3), (3.02, 0.08)), decay=6)


def pad(note, seconds):
    return tone(note, seconds, partials=((1, 1), (1.004, 0.6), (2, 0.15)), attack=seconds / 3, decay=2.5)


def air(seconds, low, high=None, attack=0.003, decay=5.0):
    """Noise through a resonant filter that sweeps from one frequency to another."""
    noise = random.Random(low)
    count = int(seconds * RATE)
    samples, band, bass = [], 0.0, 0.0
    for i in range(count):
        step = 2 * math.sin(math.pi * (low + ((high or low) - low) * i / count) / RATE)
        bass += step * band
        band += step * (noise.uniform(-1, 1) - bass - 0.7 * band)
        samples.append(band)
    return shaped(normalised(samples, 1), attack, decay)


def mix(*voices, loop_seconds=None):
    """Voices are (start, samples, level). In a loop, what rings past the end sounds at the beginning."""
    ends = (int(start * RATE) + len(samples) for start, samples, _ in voices)
    total = [0.0] * (int(loop_seconds * RATE) if loop_seconds else max(ends))
    for start, samples, level in voices:
        for i, sample in enumerate(samples, int(start * RATE)):
            total[i % len(total)] += sample * level
    return total


def run(instrument, notes, gap, seconds):
    return mix(*((i * gap, instrument(note, seconds), 1) for i, note in enumerate(notes)))


def layers(*sounds):
    return mix(*((0, samples, level) for samples, level in sounds))


def normalised(samples, peak):
    scale = peak / max(map(abs, samples))
    return [sample * scale for sample in samples]


def music(beat, chords, melody):
    """Four beats to a chord. The melody has a note, or None, for every half beat."""
    voices = []
    for bar, chord in enumerate(chords):
        start = bar * 4 * beat
        voices += [(start, pad(note, 5 * beat), 0.16) for note in chord]
        voices += [(start + at * beat, mallet(chord[0] - 12, 2 * beat), 0.5) for at in (0, 2)]
        for step, index in enumerate((0, 2, 1, 2, 0, 2, 1, 2)):
            voices.append((start + step * beat / 2, mallet(chord[index], beat), 0.2))
    for step, note in enumerate(melody):
        if note:
            voice = bell(note, 3 * beat)
            voices += [(step * beat / 2, voice, 0.42), ((step + 1.5) * beat / 2, voice, 0.09)]
    return mix(*voices, loop_seconds=len(chords) * 4 * beat)


def tune(text):
    return [None if word == "." else int(word) for word in text.split()]


C, F, G, AM, DM, EM = (60, 64, 67), (53, 57, 60), (55, 59, 62), (57, 60, 64), (50, 53, 57), (52, 55, 59)
HOME_TUNE = tune("""
    76 . 79 . 84 . 79 .    81 . . 79 76 . . .    77 . 81 . 84 . 81 .    79 . . . 74 . . .
    76 . 79 . 84 . 86 88   83 . . 79 76 . . .    77 . 81 . 79 77 76 .   74 . . . 79 . . .
    81 . . 84 81 . 79 .    79 . 76 . 72 . . .    74 . 77 . 81 . 79 77   74 . 76 74 71 . . .
""")
GAME_TUNE = tune("81 . . 76 . . 79 .   77 . . 72 . . 76 .   79 . . 76 . . 72 .   74 . . 79 . . . .")

# Each clip with its peak level.
CLIPS = {
    "homeMusic": (0.24, lambda: music(0.625, [C, AM, F, G, C, EM, F, G, F, C, DM, G], HOME_TUNE)),
    "gameplayMusic": (0.2, lambda: music(0.7, [AM, F, C, G], GAME_TUNE)),
    "defaultButtonSound": (0.35, lambda: tone(72, 0.08, to=84)),
    "defaultPopupSound": (0.35, lambda: run(mallet, (72, 79), 0.06, 0.22)),
    "loseSound": (0.45, lambda: run(mallet, (67, 63, 60, 55), 0.2, 0.7)),
    "winSound": (0.5, lambda: run(bell, (72, 76, 79, 84, 88), 0.11, 0.9)),
    "arrowStart": (0.4, lambda: layers((tone(50, 0.3, to=57, wobble=0.8), 1), (air(0.35, 900, 3200, 0.05), 0.5))),
    "arrowHit": (0.4, lambda: layers((tone(64, 0.09, to=48), 1), (air(0.05, 2100), 0.5))),
    "hammerHit": (0.6, lambda: layers((tone(55, 0.28, to=31), 1), (air(0.1, 750), 0.6))),
    "mergeBlockSound": (0.5, lambda: mix((0, tone(62, 0.11, to=86), 1), (0.06, tone(74, 0.12, to=93), 0.6))),
    "diceBreakingSound": (0.45, lambda: layers((air(0.18, 2400, 900), 1), (run(mallet, (79, 86), 0.04, 0.2), 0.7))),
    "diceJumpingSound": (0.35, lambda: run(mallet, (67, 70, 68, 72), 0.07, 0.07)),
    "coinReceiveSound": (0.3, lambda: run(bell, (88, 95), 0.05, 0.28)),
    "coinDisplayingSound": (0.22, lambda: run(bell, (84, 88, 91), 0.035, 0.18)),
    "cannonFire": (0.65, lambda: layers((tone(45, 0.55, to=24), 1), (air(0.45, 520, 140), 0.8))),
    "shuffleSound": (0.35, lambda: mix(*((i * 0.09, air(0.14, 1000 + 260 * i, attack=0.04), 1) for i in range(6)))),
    "blockDropSound": (0.45, lambda: tone(57, 0.18, to=43, wobble=1.4)),
    "fireworkStart": (0.2, lambda: layers((tone(79, 0.6, to=98, attack=0.1, decay=2), 1), (air(0.6, 1500, 4000), 0.4))),
    "fireworkExplosion": (0.45, lambda: mix((0, air(0.4, 430, 180), 1), (0.1, run(bell, (96, 91, 100, 93), 0.07, 0.25), 0.2))),
    "icedBreak": (0.4, lambda: layers((air(0.16, 4200, 2600), 0.7), (run(bell, (98, 93, 102), 0.03, 0.22), 0.6))),
    "woodenBreak": (0.5, lambda: layers((air(0.2, 640, 380), 0.8), (run(mallet, (53, 48), 0.05, 0.11), 1))),
    "propellerFlying": (0.25, lambda: mix(*((i * 0.045, air(0.07, 420 + 22 * i, attack=0.02), 1) for i in range(18)))),
    "startBoosterAppear": (0.4, lambda: run(mallet, (76, 81, 88), 0.06, 0.35)),
    "startBoosterPlateAppear": (0.3, lambda: air(0.45, 380, 1700, attack=0.18, decay=3)),
    "startBoosterBoomExplode": (0.7, lambda: layers((tone(40, 0.8, to=21), 1), (air(0.8, 880, 110), 1))),
    "startBoosterLightBallCharge": (0.3, lambda: tone(60, 0.9, to=86, wobble=0.5, attack=0.4, decay=0.6)),
    "startBoosterLightBallPop": (0.45, lambda: layers((tone(70, 0.1, to=94), 1), (bell(91, 0.45), 0.6))),
    "startBoosterLightBallShoot": (0.28, lambda: tone(98, 0.16, to=72, partials=((1, 1), (2, 0.2)))),
}


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, (peak, make) in CLIPS.items():
        samples = array.array("h", (round(sample * 32767) for sample in normalised(make(), peak)))
        if sys.byteorder == "big":
            samples.byteswap()
        with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(samples.tobytes())


if __name__ == "__main__":
    main()
