"""The rivals on the leaderboards of the events."""

import json

from main_worlds import HOUR, MINUTE

# Curves of (share of the event's time, share of the rival's score). All are level before the latest starter's time
# is up, so that the last hour brings no surprise.
EARLY = [(0, 0), (0.05, 0.4), (0.3, 0.9), (0.6, 1)]
STEADY = [(0, 0), (0.04, 0.1), (0.5, 0.55), (0.94, 1)]
SLEEPS = [(0, 0), (0.12, 0.25), (0.27, 0.27), (0.55, 0.62), (0.7, 0.64), (0.94, 1)]
LATE = [(0, 0), (0.05, 0.05), (0.6, 0.3), (0.94, 1)]

# Name, weight, curve, score as a share of the last reward's points, and seconds between two gains.
# Saved rivals find their profile by its name.
PROFILES = [
    ("tourist", 28, EARLY, (0.01, 0.1), (HOUR, 4 * HOUR)),
    ("regular", 36, STEADY, (0.1, 0.33), (HOUR, 5 * HOUR)),
    ("sprinter", 14, LATE, (0.15, 0.5), (20 * MINUTE, 2 * HOUR)),
    ("devotee", 16, SLEEPS, (0.35, 0.7), (10 * MINUTE, HOUR)),
    ("champion", 6, SLEEPS, (0.7, 1.1), (5 * MINUTE, 30 * MINUTE)),
]


def between(least, most):
    return {"Min": least, "Max": most}


def profile(name, weight, keys, score, timeout):
    return {
        "m_weight": weight,
        "m_profile_name": name,
        "m_score_gain": 5,
        "m_minimum_score_step": 40,
        "m_score_percent_per_normalized_time": [{"time": time, "value": value} for time, value in keys],
        "m_score_factor": between(*score),
        "m_minimum_process_timeout_sec": between(*timeout),
        "m_first_activity_timeout_normalized": between(0, 0.03),
        "m_speed_factor": between(1, 1.1),
        "m_start_score": between(60, 61),
    }


def write(worlds, assets):
    events = [f"event_{world.index}" for world in worlds] + ["slot_event_leaderboard", "dice_event_leaderboard"]
    profiles = ",\n".join("    " + json.dumps(profile(*row)) for row in PROFILES)
    templates = ",\n".join(
        f'  {{"m_event_id": "{event}", "m_global_score_factor": 1, "m_actor_templates": [\n{profiles}\n  ]}}'
        for event in events
    )
    (assets / "data" / "leaderboards_models_registry.json").write_text(
        f'{{"m_leaderboard_templates": [\n{templates}\n]}}\n'
    )
