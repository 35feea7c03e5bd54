#!/usr/bin/env python3
"""A newcomer's first minutes in the real game, through build/release/playtest, and how long they wait.

    tools/playtest/newcomer.py [--playtest build/release/playtest] [--minutes 3] [--most-wait 30]

The newcomer starts from nothing with the shipped tables and remote values. Every half second they look at the screen
and do one thing: tap what a lesson points at, close a popup, buy a business or hire a manager they can pay for, buy
a level while it costs at most a quarter of the next business, or else run an idle business. An --obedient newcomer
buys only what a lesson or a hint points at. Running a business again is
nothing new; everything else is. It prints each new thing with its time, then the longest wait between two of them,
and exits with 1 when that is longer than --most-wait seconds.
"""

import argparse
import json
import re
import subprocess
import sys
import tempfile

LOOK_EVERY = 0.5
# The controls of a popup that lead back to the game, in the order a newcomer would try them.
WAYS_ON = ["m_ok", "m_continue_button", "m_claim_button", "m_collect_button", "m_close"]


def number(text):
    """The first amount in a text, as '5.55' or '1,204' or '3.2 million'."""
    words = {"thousand": 1e3, "million": 1e6, "billion": 1e9, "trillion": 1e12}
    found = re.search(r"([\d,]+(?:\.\d+)?)\s*(thousand|million|billion|trillion)?", text)
    if not found:
        return None
    return float(found.group(1).replace(",", "")) * words.get(found.group(2) or "", 1)


class game:
    def __init__(self, playtest):
        self.folder = tempfile.TemporaryDirectory()
        self.process = subprocess.Popen(
            [playtest, "--data-dir", self.folder.name, "--time", "2024-01-01T12:00:00Z", "--seed", "1"],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        self.time = 0.0

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if answer.get("errors"):
            print(f"{self.time:6.1f} s  errors: {answer['errors']}", file=sys.stderr)
        return answer

    def run(self, seconds):
        self.ask(f"run {seconds}")
        self.time += seconds

    def close(self):
        self.ask("quit")
        self.process.wait()
        self.folder.cleanup()


def level_price(button):
    return number(button["text"].split(" ", 2)[-1])


def choices(buttons, obedient, prompted):
    """What the newcomer would do now, best first, as (what, control). Nothing new has None for its what."""
    by_name = {}
    for button in buttons:
        by_name.setdefault(button["name"], []).append(button)
    # A lesson dims the screen and leaves only what it points at.
    if "m_filter" in by_name:
        return [("follows the lesson: " + (b["text"] or b["name"]), b) for b in buttons if b["name"] != "m_filter"]
    found = [("closes a popup", by_name[name][0]) for name in WAYS_ON if name in by_name]
    runs = [(None, b) for b in by_name.get("m_run_button", []) if "Tap to run" in b["text"]]
    if obedient:
        # A hint without a dimmed screen points at the cheapest level.
        levels = sorted(by_name.get("m_upgrade_button", []), key=lambda b: level_price(b) or 0)
        return found + ([("follows the hint: " + levels[0]["text"], levels[0])] if prompted and levels else []) + runs
    # A plot can be tapped whether or not it is paid for; only the first, cheapest one matters.
    plots = by_name.get("m_notactive_buy_button", [])[:1]
    found += [("buys a business: " + b["text"], b) for b in plots]
    found += [("hires a manager", b) for b in buttons if b["name"] == "m_buy_button" and "manager" in b["path"].lower()]
    # A level while it costs at most a quarter of the next business, which the energy is saved for.
    goal = number(plots[0]["text"]) if plots else None
    for button in by_name.get("m_upgrade_button", []):
        price = level_price(button)
        if price is not None and (goal is None or price * 4 <= goal):
            found.append(("buys a level: " + button["text"], button))
    return found + runs


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--playtest", default="build/release/playtest")
    options.add_argument("--minutes", type=float, default=3)
    options.add_argument("--most-wait", type=float, default=30)
    options.add_argument("--obedient", action="store_true", help="buys nothing that no lesson points at")
    chosen = options.parse_args()

    played = game(chosen.playtest)
    played.run(3)
    news = [0.0]
    last_prompt = None
    while played.time < chosen.minutes * 60:
        seen = played.ask("look")
        texts = seen.get("texts", [])
        prompt = next((t for t in texts if len(t) > 40), None)
        if prompt and prompt != last_prompt:
            print(f"{played.time:6.1f} s  is shown: {prompt}")
            news.append(played.time)
        last_prompt = prompt
        for what, control in choices(seen.get("buttons", []), chosen.obedient, prompt is not None):
            played.ask(f"press {control['path']}")
            if control["name"] == "m_notactive_buy_button":
                played.run(0.05)
                # A plot that is not paid for yet stays.
                if any(b["path"] == control["path"] for b in played.ask("look").get("buttons", [])):
                    continue
            if what:
                print(f"{played.time:6.1f} s  {what}")
                news.append(played.time)
            break
        played.run(LOOK_EVERY)
    played.close()

    news.append(played.time)
    waits = [(after - before, before) for before, after in zip(news, news[1:])]
    longest, since = max(waits)
    print(f"longest wait for something new: {longest:.1f} s, from {since:.1f} s")
    return 1 if longest > chosen.most_wait else 0


if __name__ == "__main__":
    sys.exit(main())
