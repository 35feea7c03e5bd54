"""The sounds of the slot and dice events, built from the instruments of make_sounds.

Every effect's peak is in `PEAKS`, so that the events can be moved against the rest of the mix in one place. A loop
wraps whatever rings past its end round to its start, and so has no seam.
"""

import numpy as np

from make_sounds import RATE, bell, chip, harp, keys, marimba, mix, pad, run_up, sweep, tick, times

# By name: the peak level. What is heard most often is the quietest, as with the game's other effects.
PEAKS = {
    "slot_reel_loop": 0.16,
    "slot_reel_stop": 0.24,
    "slot_win_small": 0.26,
    "slot_win_good": 0.32,
    "slot_win_big": 0.38,
    "slot_energy": 0.26,
    "slot_cell_tap": 0.24,
    "slot_collect": 0.28,
    "slot_chip_fly": 0.2,
    "wheel_start": 0.26,
    "wheel_loop": 0.18,
    "wheel_end": 0.26,
    "wheel_win": 0.38,
    "slot_minigame_transition": 0.3,
    "dice_land": 0.26,
    "pawn_hop": 0.2,
    "dice_land_common": 0.24,
    "dice_land_rare": 0.3,
    "dice_land_epic": 0.36,
    "dice_burst_appear": 0.24,
    "dice_burst_finish": 0.34,
    "dice_drum_loop": 0.16,
    "dice_gift": 0.32,
}


def hiss(seconds, rng, smooth):
    """Noise softened by a running mean over `smooth` samples: the larger, the duller."""
    noise = rng.standard_normal(len(times(seconds)) + smooth)
    return np.convolve(noise, np.ones(smooth) / smooth, "valid")[: len(times(seconds))]


def whoosh(seconds, rng, smooth=24):
    """Air that swells and fades, for something that flies past."""
    t = times(seconds)
    return hiss(seconds, rng, smooth) * np.sin(np.pi * t / seconds) ** 2


def knock(note, seconds=0.12):
    """Wood struck once: a low marimba under a short click."""
    return mix((0, 1, marimba(note, seconds)), (0, 0.35, tick(note + 24, min(seconds, 0.05))))


def loop(length, parts):
    """Parts as in `mix`, laid on a ring of `length` seconds."""
    out = np.zeros(int(round(length * RATE)))
    for start, loudness, wave in parts:
        out[(int(start * RATE) + np.arange(len(wave))) % len(out)] += loudness * wave
    return out


def spaced(count, first, last):
    """Moments of `count` ticks whose gaps go from `first` to `last` seconds."""
    return np.concatenate([[0], np.cumsum(np.geomspace(first, last, count - 1))])


def effects():
    rng = np.random.default_rng(14)
    # The reel: symbols passing the payline, every fourth a little stronger, over the soft air of the spin.
    reel = loop(
        0.6,
        [(i * 0.05, 0.5 + 0.3 * (i % 4 == 0), tick(84 - (i % 3) * 2, 0.04)) for i in range(12)]
        + [(start, 0.25, hiss(0.6, rng, 60) * np.hanning(int(0.6 * RATE))) for start in (0, 0.3)],
    )
    # The wheel: its pegs passing the pointer.
    peg = mix((0, 1, tick(84, 0.05)), (0, 0.3, marimba(72, 0.08)))
    wheel = loop(0.72, [(i * 0.09, 0.8, peg) for i in range(8)])
    # The drum: its wooden slats knocking past, every fourth deeper, over the soft air of the turn.
    drum = loop(
        0.8,
        [(i * 0.1, 0.7 - 0.2 * (i % 2), knock(67 - (i % 4 == 0) * 5, 0.1)) for i in range(8)]
        + [(start, 0.2, hiss(0.8, rng, 80) * np.hanning(int(0.8 * RATE))) for start in (0, 0.4)],
    )
    # The wheel speeds up to the pace of its loop and, at the end, slows from it.
    wheel_stops = spaced(9, 0.09, 0.34)
    return {
        "slot_reel_loop": reel,
        "slot_reel_stop": mix((0, 1, knock(55, 0.18)), (0.01, 0.5, marimba(79, 0.2))),
        "slot_win_small": mix(*run_up(bell, [79, 84], 0.07, 0.4)),
        "slot_win_good": mix(*run_up(bell, [72, 76, 79, 84], 0.07, 0.55), (0.26, 0.5, keys(88, 0.5))),
        "slot_win_big": mix(
            (0, 1.1, pad(60, 1.8)),
            (0, 0.8, pad(64, 1.8)),
            *run_up(bell, [72, 76, 79, 84, 88, 91], 0.08, 0.9),
            *run_up(harp, [84, 88, 91, 96], 0.06, 0.7, 0.55),
        ),
        "slot_energy": mix((0, 0.8, sweep(55, 79, 0.3)), (0.2, 1, bell(84, 0.45)), (0.26, 0.5, bell(91, 0.4))),
        "slot_cell_tap": mix((0, 1, knock(60, 0.12)), (0.04, 0.6, chip(84, 0.12))),
        "slot_collect": mix(*run_up(chip, [84, 88, 91, 96], 0.045, 0.3), (0.18, 0.6, bell(96, 0.4))),
        "slot_chip_fly": mix((0, 0.5, whoosh(0.26, rng)), (0.18, 1, chip(91, 0.18))),
        "wheel_start": mix(
            (0, 0.5, sweep(60, 72, 0.35)),
            *[(moment, 0.8, peg) for moment in spaced(6, 0.22, 0.09)],
        ),
        "wheel_loop": wheel,
        "wheel_end": mix(
            *[(moment, 0.8, peg) for moment in wheel_stops],
            (wheel_stops[-1] + 0.05, 1, knock(60, 0.22)),
        ),
        "wheel_win": mix(
            (0, 1, pad(64, 1.5)),
            *run_up(bell, [76, 79, 84, 88], 0.09, 0.7),
            *run_up(bell, [91, 96], 0, 0.9, 0.38),
        ),
        "slot_minigame_transition": mix(
            (0, 0.6, whoosh(0.5, rng, 16)),
            (0, 0.5, sweep(84, 60, 0.5)),
            *run_up(chip, [72, 79, 84, 91], 0.06, 0.25, 0.32),
        ),
        "dice_land": mix((0, 1, knock(57, 0.12)), (0.11, 0.55, knock(62, 0.1)), (0.19, 0.3, knock(64, 0.08))),
        "pawn_hop": mix((0, 0.7, sweep(67, 79, 0.12)), (0.1, 1, marimba(74, 0.14))),
        "dice_land_common": mix((0, 1, marimba(76, 0.3))),
        "dice_land_rare": mix(*run_up(bell, [79, 86], 0.08, 0.45)),
        "dice_land_epic": mix(*run_up(bell, [76, 79, 84, 88], 0.06, 0.6), (0.24, 0.5, harp(96, 0.8))),
        "dice_burst_appear": mix((0, 0.7, sweep(64, 88, 0.16)), (0.08, 1, chip(91, 0.25))),
        "dice_burst_finish": mix(
            (0, 0.8, pad(67, 1)),
            *run_up(bell, [79, 83, 86, 91], 0.06, 0.6),
            (0.3, 0.6, harp(98, 0.6)),
        ),
        "dice_drum_loop": drum,
        "dice_gift": mix(
            (0, 0.5, whoosh(0.24, rng, 12)),
            (0.16, 1, knock(62, 0.12)),
            *run_up(bell, [84, 88, 91], 0.07, 0.6, 0.22),
        ),
    }


def sounds():
    """By name: the peak level and the wave, as make_sounds writes them."""
    waves = effects()
    return {name: (PEAKS[name], waves[name]) for name in PEAKS}
