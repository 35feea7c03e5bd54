#!/usr/bin/env python3
"""A newcomer's first minutes in the real game, through build/release/playtest, and how long they wait.

    tools/playtest/newcomer.py [--playtest build/release/playtest] [--minutes 3] [--most-wait 30]
                               [--obedient | --human] [--relaunch SECONDS ...] [--relaunch-minutes 3]

The newcomer starts from nothing with the shipped tables and remote values. Every half second they look at the screen
and do one thing: tap what a lesson points at, close a popup, buy a business or hire a manager they can pay for, buy
a level while it costs at most a quarter of the next business, or else run an idle business. An --obedient newcomer
buys only what a lesson or a hint points at. A --human one taps about once a second, reads each new popup or lesson
for two to three seconds first, and buys what a lesson points at or else the cheapest business, manager or level that
they can pay for, a level only while it costs at most a quarter of the next business.

New is a lesson or a hint not seen before, a popup, a milestone's toast, a business bought and a manager hired; a
hint that comes round again, a level bought and a business run are not. It prints each with its time, the hints
that repeated, when the first manager came, and the longest wait between two new things, and exits with 1 when that
is longer than --most-wait seconds.

Each --relaunch quits the game, lets that many seconds pass and starts it again on the same data for
--relaunch-minutes. Every popup that sells for real money and opened without a tap is counted.
"""

import argparse
import json
import random
import re
import subprocess
import sys
import tempfile
from datetime import datetime, timedelta, timezone

START = datetime(2024, 1, 1, 12, tzinfo=timezone.utc)
# The controls of a popup that lead back to the game, in the order a newcomer would try them. The claim of the
# Investors that a lesson pointed at is started over for free, and taken without the ad's bonus.
WAYS_ON = ["m_ok", "m_continue_button", "m_claim_button", "m_collect_button", "m_skip_button", "m_use_button",
           "m_close", "ad_close"]
# A price in a real currency, as the store puts it.
REAL_PRICE = re.compile(r"[$€£¥₩]\s?\d|\d\s?([$€£¥₩]|[A-Z]{3}\b)")


def number(text):
    """The first amount in a text, as '5.55' or '1,204' or '3.2 million'."""
    words = {"thousand": 1e3, "million": 1e6, "billion": 1e9, "trillion": 1e12}
    found = re.search(r"([\d,]+(?:\.\d+)?)\s*(thousand|million|billion|trillion)?", text)
    if not found:
        return None
    return float(found.group(1).replace(",", "")) * words.get(found.group(2) or "", 1)


class game:
    def __init__(self, playtest, folder, moment):
        self.process = subprocess.Popen(
            [playtest, "--data-dir", folder, "--time", moment.strftime("%Y-%m-%dT%H:%M:%SZ"), "--seed", "1"],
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


def level_price(button):
    return number(button["text"].split(" ", 2)[-1])


# The bottom buttons whose "!" tells of something to buy in their window, and what it is called there.
WINDOWS = {"m_villains_button": "hires a manager", "m_upgrades_button": "buys an upgrade"}


def is_paid_offer(buttons):
    return any(button["name"] == "m_buy_button" and REAL_PRICE.search(button["text"]) for button in buttons)


def choices(buttons, pace, prompted, window, looked_into=()):
    """What the newcomer would do now, best first, as (what, control). Nothing new has None for its what."""
    by_name = {}
    for button in buttons:
        by_name.setdefault(button["name"], []).append(button)
    # A lesson dims the screen and leaves only what it points at.
    if "m_filter" in by_name:
        pointed = [("follows the lesson: " + (b["text"] or b["name"]), b) for b in buttons if b["name"] != "m_filter"]
        # A lesson that only tells something goes on with a tap anywhere.
        return pointed or [(None, by_name["m_filter"][0])]
    # A window lists the cheapest first, and its enabled buttons are what can be paid for. The newcomer watches no ads.
    bought = []
    if window in WINDOWS:
        bought = [(WINDOWS[window], b) for b in by_name.get("m_buy_button", []) if "_ads_" not in b["path"]][:1]
    found = bought + [("closes a popup", by_name[name][0]) for name in WAYS_ON if name in by_name]
    runs = [(None, b) for b in by_name.get("m_run_button", []) if "Tap to run" in b["text"]]
    if pace == "obedient":
        # A hint without a dimmed screen points at the cheapest level.
        levels = sorted(by_name.get("m_upgrade_button", []), key=lambda b: level_price(b) or 0)
        return found + ([(None, levels[0])] if prompted and levels else []) + runs
    # A plot can be tapped whether or not it is paid for; only the first, cheapest one matters.
    plots = by_name.get("m_notactive_buy_button", [])[:1]
    levels = [(None, b, level_price(b)) for b in by_name.get("m_upgrade_button", []) if level_price(b) is not None]
    goal = number(plots[0]["text"]) if plots else None
    # A level is worth it while it costs at most a quarter of the next business, which the energy is saved for.
    levels = [level for level in levels if goal is None or level[2] * 4 <= goal]
    if pace == "human":
        # A window whose button says there is something to buy in it, then the cheapest level or business. A plot out
        # of reach comes last: tapping it only shows its price.
        found += [(None, b) for name in WINDOWS if name not in looked_into for b in by_name.get(name, [])
                  if b["text"].endswith("!")]
        useful = sorted(levels, key=lambda level: level[2])
        if plots and goal is not None and (not useful or goal <= useful[0][2]):
            useful.insert(0, ("buys a business: " + plots[0]["text"], plots[0], goal))
        return found + [(what, control) for what, control, _ in useful] + runs
    found += [("buys a business: " + b["text"], b) for b in plots]
    return found + [(None, b) for _, b, _ in levels] + runs


class newcomer:
    def __init__(self, chosen):
        self.chosen = chosen
        self.pace = "human" if chosen.human else "obedient" if chosen.obedient else "curious"
        self.look_every = 1.0 if chosen.human else 0.5
        self.reading = random.Random(1)
        self.seen_prompts = set()
        self.repeats = 0
        self.first_manager = None
        self.paid_popups = []
        self.window = None
        # The windows that had nothing to buy, and when the newcomer looked.
        self.looked_into = {}
        self.scrolled = 0.0

    def say(self, played, line, news=None):
        print(f"{played.time:7.1f} s  {line}")
        if news is not None:
            news.append(played.time)

    def play(self, played, seconds):
        """One session, as a list of the moments when something new came."""
        news = [0.0]
        last_prompt = last_toast = None
        offer_open = False
        played.run(3)
        while played.time < seconds:
            seen = played.ask("look")
            buttons = seen.get("buttons", [])
            texts = seen.get("texts", [])
            prompt = next((t for t in texts if len(t) > 40), None)
            fresh = False
            if prompt and prompt != last_prompt:
                if prompt in self.seen_prompts:
                    self.repeats += 1
                    self.say(played, f"is shown again: {prompt[:60]}")
                else:
                    self.seen_prompts.add(prompt)
                    self.say(played, f"is shown: {prompt}", news)
                    fresh = True
            last_prompt = prompt
            toast = next((b["text"] for b in buttons if b["name"] == "m_holder" and b["text"]), None)
            if toast and toast != last_toast:
                self.say(played, f"a toast: {toast}", news)
            last_toast = toast
            paid = is_paid_offer(buttons)
            if paid and not offer_open:
                self.paid_popups.append(played.time)
                self.say(played, "a paid offer opens by itself", news)
                fresh = True
            offer_open = paid
            if fresh and self.pace == "human":
                played.run(round(self.reading.uniform(2, 3), 1))
            if not any(b["name"] in ("m_close", "m_filter") for b in buttons):
                self.window = None
            if self.window and not any(b["name"] == "m_buy_button" and "_ads_" not in b["path"] for b in buttons):
                self.looked_into[self.window] = played.time
            # They look again in a while.
            recent = [name for name, when in self.looked_into.items() if played.time - when < 30]
            names = {b["name"] for b in buttons}
            if (self.pace == "human" and not names & {"m_notactive_buy_button", "m_filter", "m_close", *WAYS_ON}
                    and played.time - self.scrolled > 5):
                # The next business is below the fold: the list is scrolled on to it.
                played.ask("drag 270 760 270 460")
                self.scrolled = played.time
                played.run(self.look_every)
                continue
            for what, control in choices(buttons, self.pace, prompt is not None, self.window, recent):
                played.ask(f"press {control['path']}")
                opened = self.window
                if control["name"] in WINDOWS or control["name"] == "m_close":
                    self.window = WINDOWS.get(control["name"]) and control["name"]
                if control["name"] == "m_notactive_buy_button":
                    played.run(0.05)
                    # A plot that is not paid for yet stays.
                    if any(b["path"] == control["path"] for b in played.ask("look").get("buttons", [])):
                        continue
                if what and not (what == "closes a popup" and opened):
                    self.say(played, what, news)
                if self.first_manager is None and opened == "m_villains_button" and control["name"] == "m_buy_button":
                    self.first_manager = played.time
                break
            played.run(self.look_every)
        news.append(played.time)
        return news


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--playtest", default="build/release/playtest")
    options.add_argument("--minutes", type=float, default=3)
    options.add_argument("--most-wait", type=float, default=30)
    paces = options.add_mutually_exclusive_group()
    paces.add_argument("--obedient", action="store_true", help="buys nothing that no lesson points at")
    paces.add_argument("--human", action="store_true", help="a tap a second and time to read")
    options.add_argument("--relaunch", type=float, action="append", default=[], metavar="SECONDS",
                         help="quits, waits that long and starts again; may come more than once")
    options.add_argument("--relaunch-minutes", type=float, default=3)
    chosen = options.parse_args()

    player = newcomer(chosen)
    folder = tempfile.TemporaryDirectory()
    moment = START
    waits = []
    for session, away in enumerate([None, *chosen.relaunch]):
        if away is not None:
            moment += timedelta(seconds=away)
            print(f"--- away for {away:g} s, then launched again")
        played = game(chosen.playtest, folder.name, moment)
        minutes = chosen.minutes if session == 0 else chosen.relaunch_minutes
        news = player.play(played, minutes * 60)
        played.close()
        moment += timedelta(seconds=played.time)
        if session == 0:
            waits = [(after - before, before) for before, after in zip(news, news[1:])]
    folder.cleanup()

    longest, since = max(waits)
    print(f"hints shown again: {player.repeats}")
    print(f"first manager: {'none' if player.first_manager is None else f'{player.first_manager:.0f} s'}")
    print(f"paid offers that opened by themselves: {len(player.paid_popups)}")
    print(f"longest wait for something new: {longest:.1f} s, from {since:.1f} s")
    return 1 if longest > chosen.most_wait else 0


if __name__ == "__main__":
    sys.exit(main())
