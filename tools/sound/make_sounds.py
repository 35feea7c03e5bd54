#!/usr/bin/env python3
"""Synthesises every effect and every world's loop into assets/. Needs python3-numpy and vorbis-tools.

The build does not run this; the Ogg files are committed.
"""

import subprocess
from pathlib import Path

import numpy as np

ASSETS = Path(__file__).resolve().parents[2] / "assets"
RATE = 44100
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]
LYDIAN = [0, 2, 4, 6, 7, 9, 11]


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def shaped(wave, attack, release):
    """Fades both ends, so that nothing clicks."""
    t = np.arange(len(wave)) / RATE
    return wave * np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1) ** 2


def struck(partials, decay):
    """An instrument whose overtones, as (ratio, strength), die away faster the higher they are."""

    def play(note, seconds):
        t = times(seconds)
        wave = sum(s * np.sin(2 * np.pi * hertz(note) * r * t) * np.exp(-t * decay * r**0.7) for r, s in partials)
        return shaped(wave, 0.004, min(0.08, seconds / 2))

    return play


bell = struck([(1, 1), (2, 0.25), (4.2, 0.08)], 4)
marimba = struck([(1, 1), (4, 0.22)], 8)
keys = struck([(1, 1), (2, 0.4), (3, 0.12)], 2.2)
harp = struck([(1, 1), (2, 0.5), (3, 0.3), (4, 0.12)], 4)
chip = struck([(1, 1), (3, 0.3), (5, 0.14)], 4)
bass = struck([(1, 1), (2, 0.35)], 1.6)
tick = struck([(1, 1), (2, 0.2)], 45)


def pad(note, seconds):
    t = times(seconds)
    wave = sum(s * np.sin(2 * np.pi * hertz(note + d) * r * t) for d in (-0.06, 0.06) for r, s in ((1, 1), (2, 0.2)))
    return shaped(wave, seconds * 0.3, seconds * 0.45) / 2


def sweep(start, end, seconds):
    pitch = hertz(np.linspace(start, end, len(times(seconds))))
    return shaped(np.sin(2 * np.pi * np.cumsum(pitch) / RATE), seconds * 0.35, seconds * 0.6)


def brush(seconds, rng):
    t = times(seconds)
    return shaped(np.diff(rng.standard_normal(len(t) + 1)) * np.exp(-t * 50), 0.008, 0.02)


def mix(*parts):
    """Each part is (start in seconds, loudness, wave)."""
    out = np.zeros(max(int(start * RATE) + len(wave) for start, _, wave in parts))
    for start, loudness, wave in parts:
        out[int(start * RATE) :][: len(wave)] += loudness * wave
    return out


def run_up(instrument, notes, gap, ring, start=0):
    return [(start + i * gap, 1, instrument(note, ring)) for i, note in enumerate(notes)]


# The loops sit at about -24 dB RMS. Effects stand about 6 dB over them, so that a tap is heard over the music.
MUSIC_PEAK = 0.3
EFFECT_RMS_DB = -16.5
# No effect peaks higher, which leaves room for two at once.
EFFECT_PEAK_CAP = 0.8


def effects():
    """By name: the level in dB against EFFECT_RMS_DB, and the wave. What is heard most often is the quietest."""
    return {
        "button_click": (-1.5, mix((0, 1, tick(79, 0.07)), (0, 0.6, tick(67, 0.07)))),
        "annihilate": (-1.5, mix((0, 1, sweep(62, 76, 0.08)), (0.04, 0.6, marimba(79, 0.16)))),
        "upgrade_business": (-1, mix(*run_up(marimba, [79, 84], 0.05, 0.22))),
        "activate_disaster": (0.5, mix(*run_up(marimba, [67, 72, 76, 79], 0.06, 0.4), (0.24, 1, bell(84, 0.7)))),
        "upgrade_button": (-0.5, mix(*run_up(bell, [76, 79, 84], 0.055, 0.45))),
        "villain_button": (0, mix(*run_up(keys, [60, 67], 0.09, 0.3), *run_up(keys, [72, 76], 0, 0.6, 0.18))),
        "popup_ribbon_show": (-1, mix((0, 0.7, sweep(60, 79, 0.16)), (0.1, 1, bell(79, 0.35)))),
        "cryptocoin": (0.5, mix(*run_up(bell, [79, 84, 88, 91, 96], 0.08, 0.9))),
        "megotoken": (1, mix((0, 1.2, pad(60, 1.6)), *run_up(bell, [72, 79, 83, 86, 88, 91], 0.1, 1.1))),
        "warp": (1, mix((0, 1, sweep(48, 84, 1.1)), (0, 0.5, sweep(55, 91, 1.1)), *run_up(bell, [84, 88, 91], 0.07, 0.8, 0.9))),
        "time_travel": (1, mix((0, 1, sweep(84, 43, 1.1)), *run_up(pad, [48, 55, 64], 0, 1.8, 0.7), *run_up(harp, [60, 64, 67, 72, 76, 79], 0.08, 1, 1.1))),
    }


def effect_peak(level_db, wave):
    """The peak that gives the wave its RMS level, where nothing clips."""
    rms = np.sqrt(np.mean(wave**2)) / np.abs(wave).max()
    return min(EFFECT_PEAK_CAP, 10 ** ((EFFECT_RMS_DB + level_db) / 20) / rms)


# By world: key note, scale, beats a minute, the chords as steps of the scale, melody and chord instruments, percussion.
LOOPS = {
    0: (57, MINOR, 88, [0, 5, 2, 6, 0, 5, 3, 4], keys, harp, True),
    1: (50, DORIAN, 68, [0, 3, 0, 6, 2, 3, 4, 0], bell, marimba, False),
    2: (53, LYDIAN, 74, [0, 1, 0, 1, 5, 4, 2, 1], bell, keys, False),
    10: (55, MAJOR, 104, [0, 4, 5, 3, 0, 4, 3, 4], keys, marimba, True),
    11: (60, MAJOR, 112, [0, 5, 3, 4, 0, 2, 3, 4], chip, chip, True),
    12: (55, MAJOR, 92, [0, 0, 3, 0, 5, 3, 4, 4], harp, harp, True),
    13: (53, DORIAN, 100, [0, 3, 0, 3, 6, 2, 1, 4], marimba, keys, True),
    14: (58, MAJOR, 78, [0, 2, 3, 0, 1, 5, 1, 4], keys, harp, False),
    100: (57, MAJOR, 96, [0, 3, 0, 4, 5, 3, 1, 4], marimba, keys, True),
}
RHYTHMS = [[0, 1, 1.5, 2.5], [0, 1.5, 2], [0.5, 1, 2, 3], [0, 0.5, 1.5, 3]]


def compose(world):
    """Sixteen bars: the chords twice, under two motifs that call and answer."""
    key, scale, tempo, chords, lead, backing, has_percussion = LOOPS[world]
    rng = np.random.default_rng(world + 7)
    beat = 60 / tempo

    def note(step):
        return key + 12 * (step // 7) + scale[step % 7]

    def motif():
        # Chord tones on the beat, passing notes between.
        return [(at, int(rng.choice([0, 2, 4] if at % 1 == 0 else [1, 2, 4]))) for at in RHYTHMS[rng.integers(4)]]

    motifs = [motif(), motif(), motif()]
    parts = []
    for bar, root in enumerate(chords * 2):
        start = bar * 4 * beat
        root = root - 7 if root > 4 else root
        parts += [(start - beat / 2, 0.16, pad(note(root + step), 5.5 * beat)) for step in (0, 2, 4)]
        parts += [(start + at * beat, 0.42, bass(note(root - 7), 1.5 * beat)) for at in (0, 2.5)]
        parts += [(start + i * beat / 2, 0.1, backing(note(root + step), beat)) for i, step in enumerate([0, 4, 7, 4, 2, 4, 7, 4])]
        phrase = [(0, 2)] if bar % 4 == 3 else motifs[bar % 2 + bar // 8]
        parts += [(start + at * beat, 0.26, lead(note(root + step + 7), 2.5 * beat)) for at, step in phrase]
        if has_percussion:
            parts += [(start + (at + 0.5) * beat, 0.012, brush(0.1, rng)) for at in range(4)]

    # Whatever rings past the end sounds at the start, which makes the loop seamless.
    loop = np.zeros(int(16 * 4 * beat * RATE))
    for start, loudness, wave in parts:
        loop[(int(start * RATE) + np.arange(len(wave))) % len(loop)] += loudness * wave
    echo = int(0.75 * beat * RATE)
    return np.stack([loop + 0.28 * np.roll(loop, echo), loop + 0.2 * np.roll(loop, 2 * echo)], axis=1)


def write(path, peak, wave):
    samples = (wave / np.abs(wave).max() * peak * 32767).astype("<i2")
    target = ASSETS / f"{path}.ogg"
    target.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "-Q", "-r", "-q", "2", "-s", "1", "-C", str(wave.ndim), "-R", str(RATE), "-o", target, "-"]
    subprocess.run(command, input=samples.tobytes(), check=True)


if __name__ == "__main__":
    # The events' sounds use the instruments above, so they are loaded only once this module is whole.
    import event_sounds

    for name, (level, wave) in {**effects(), **event_sounds.sounds()}.items():
        write(f"sound/{name}", effect_peak(level, wave), wave)
    for world in LOOPS:
        write(f"worlds/{world}/music", MUSIC_PEAK, compose(world))
