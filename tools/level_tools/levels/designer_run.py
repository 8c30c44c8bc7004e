"""What every designer's run shares: the bot set up for its level (the
replay's header names the level and the script that writes it), the moves
the forest's runs repeat, and the close: the level's results printed and,
with --save, the replay written (to $REPLAYS_OUT, else tests/replays).

    from designer_run import make_bot
    b = make_bot("rung3")
    b.hold("d", step=10)
    b.stop_and_throw(47.0)          # Bee2 on the path
    b.close(gate_x=337.5)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from replay_bot import Bot, ROOT  # noqa: E402
from rung4_kit import sprayer_open  # noqa: E402


def replay_header(scene):
    return (f"{scene} from --scene {scene} to the exit gate with all three scrolls.\n"
            f"Written by tools/level_tools/levels/{scene}_run.py; 0.02 s steps.")


def make_bot(scene, bot=None, **fields):
    """The bot for the designer's run of `scene`: a RunBot unless `bot` names
    another kind; `fields` go to its constructor."""
    return (bot or RunBot)(scene, header=replay_header(scene), **fields)


class RunBot(Bot):
    """The replay bot with the moves and the close the designer's runs share."""

    # --- the forest's moves ----------------------------------------------
    def stop_and_throw(self, at, n=1):
        self.release("d", at=at, landed=True)
        self.throw(n)
        self.hold("d", after=30)

    def wait_rest(self, at, on=2.0, late=0.5, pause_first=False, margin=0.1):
        """Stop at x, go on as the sprayer ahead has just stopped."""
        s = self.release("d", at=at, landed=True)
        self.hold("d", step=sprayer_open(on, late, s + 5, pause_first, margin))

    def hop_and_wait(self, let_go, on, late, pause_first=False):
        """Let go of the run key in the air at x, land, go on as the sprayer rests."""
        s = self.release("d", at=let_go)
        self.hold("d", step=sprayer_open(on, late, s + 40, pause_first))

    def stomp_on(self, at, killed, air):
        """Jump at x onto a flyer (it dies at step `killed`), then jump again `air` steps later."""
        self.jump(at=at)
        self.step = killed
        self.jump(after=air)

    def meet_dragon(self, at, name, near):
        """Stop at x, throw as the dragon comes within reach, walk on under its gourd."""
        self.release("d", at=at, landed=True)
        self.wait_for(name + ".position", lambda p: p[0] < near)
        self.throw(1, first=0)
        self.hold("d", after=40)

    # --- the close -------------------------------------------------------
    def save_if_asked(self):
        if "--save" in sys.argv:
            out = os.environ.get("REPLAYS_OUT", os.path.join(ROOT, "tests/replays"))
            self.save(os.path.join(out, f"{self.scene}.input"))

    def close(self, extra=500, every=40, gate_x=None, worlds=None):
        """Plays the run out `extra` steps, prints the saved values of the level's
        world (or of `worlds`, a tuple of prefixes) and the ninja's way every
        `every` traced steps, with gate_x the step he reaches that x; then saves."""
        prefs = self.finish(extra)
        worlds = worlds or (self.scene.rstrip("0123456789"),)
        print({k: v["value"] for k, v in prefs.items()
               if k.startswith(worlds) or k in ("Coin", "Chet")})
        self.report(every)
        if gate_x is not None:
            print("gate step", next(s for s, p, _, _ in self.trace if p[0] >= gate_x))
        self.save_if_asked()
        return prefs
