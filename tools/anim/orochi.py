"""Writes data/anim/orochi.json: the serpent boss's animator.

The serpent is a chain of pieces under its Visual (tail, three coils, three
neck segments, head); each state is a pose function sampled into position,
rotation, sprite and colour keys, so the body sways as one chain. Run it
after changing a pose: python3 tools/anim/orochi.py
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "../../data/anim/orochi.json")

# Rest layout (visual space, facing +x, feet at the origin).
BASE = {
    "Tail": (-2.7, 0.45), "Coil3": (-2.0, 0.62), "Coil2": (-1.0, 0.72), "Coil1": (0.0, 0.95),
    "Neck3": (0.55, 1.85), "Neck2": (0.75, 2.75), "Neck1": (0.7, 3.6), "Head": (0.65, 4.25),
}
CHAIN = list(BASE)  # tail to head
HEAD_OPEN, HEAD_SHUT = "orochi_head_open", "orochi_head"


def lerp(a, b, t):
    return a + (b - a) * t


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def sway(t, period, amp, phase_step=0.9):
    """A travelling wave along the chain: each piece lags the one before."""
    out = {}
    for i, name in enumerate(CHAIN):
        ph = 2 * math.pi * t / period - i * phase_step
        out[name] = (amp * 0.35 * math.sin(ph), amp * 0.18 * math.sin(ph * 2) * (i / len(CHAIN)))
    return out


def neck_pose(head_dx, head_dy):
    """Moves the head by (dx, dy) and bends the neck after it."""
    w = {"Neck3": 0.25, "Neck2": 0.5, "Neck1": 0.78, "Head": 1.0}
    return {n: (head_dx * k, head_dy * k) for n, k in w.items()}


def add(*poses):
    out = {n: [0.0, 0.0] for n in CHAIN}
    for p in poses:
        for n, (x, y) in p.items():
            out[n][0] += x
            out[n][1] += y
    return out


def clip(length, pose, loop=False, fps=20, head=None, tint=None, events=(), head_rot=None):
    """Samples `pose(t)` into keys; `head(t)` picks the head sprite, `tint(t)`
    a colour for every piece, `head_rot(t)` the head's tilt in degrees."""
    n = max(2, int(round(length * fps)) + 1)
    times = [round(length * i / (n - 1), 4) for i in range(n)]
    tracks = []
    for name in CHAIN:
        bx, by = BASE[name]
        tr = {"path": name, "position": []}
        for t in times:
            dx, dy = pose(t).get(name, (0, 0))
            tr["position"].append([t, [round(bx + dx, 3), round(by + dy, 3)]])
        if name == "Head":
            if head:
                keys, last = [], None
                for t in times:
                    s = head(t)
                    if s != last:
                        keys.append([t, s])
                        last = s
                tr["sprite"] = keys
            if head_rot:
                tr["rotation"] = [[t, round(head_rot(t), 2)] for t in times]
        if tint:
            tr["color"] = [[t, [round(c, 3) for c in tint(t)]] for t in times]
        tracks.append(tr)
    out = {"length": length, "tracks": tracks}
    if loop:
        out["loop"] = True
    if events:
        out["events"] = [{"time": t, "function": f} for t, f in events]
    return out


WHITE = (1, 1, 1, 1)


def dormant(t):
    # Coiled low, head resting on the coils, breathing slowly.
    b = 0.06 * math.sin(2 * math.pi * t / 3.0)
    return add(neck_pose(-0.6, -2.4 + b), {"Coil1": (0.2, -0.1 + b * 0.5)})


def idle(t):
    return add(sway(t, 1.6, 0.5), neck_pose(0, 0.12 * math.sin(2 * math.pi * t / 1.6)))


def slither(t):
    return add(sway(t, 0.8, 1.0, 1.2), neck_pose(0.35, -0.3 + 0.15 * math.sin(2 * math.pi * t / 0.8)))


def stab(t):
    # Wind-up: rears back and up with the jaw open (0 - 0.45 s), then lunges
    # down and forward at the ninja's height (0.45 - 0.6 s), then recoils.
    if t < 0.45:
        k = smooth(t / 0.45)
        return neck_pose(-1.0 * k, 0.5 * k)
    if t < 0.6:
        k = smooth((t - 0.45) / 0.15)
        return neck_pose(lerp(-1.0, 1.8, k), lerp(0.5, -2.6, k))
    k = smooth((t - 0.6) / 0.4)
    return neck_pose(lerp(1.8, 0, k), lerp(-2.6, 0, k))


def stab_rot(t):
    if t < 0.45:
        return 18 * smooth(t / 0.45)
    if t < 0.6:
        return lerp(18, -28, smooth((t - 0.45) / 0.15))
    return lerp(-28, 0, smooth((t - 0.6) / 0.4))


def leap(t):
    # Airborne 0 - 1.0 s: the body stretches into a bow, head forward and
    # down; landing at 1.0 s squashes it.
    if t <= 1.0:
        k = math.sin(math.pi * t)
        bow = {n: (0.25 * i * k, -0.15 * k * (i - 4) ** 2 / 8) for i, n in enumerate(CHAIN)}
        return add(bow, neck_pose(0.8 * k, -0.8 * k))
    k = 1 - smooth((t - 1.0) / 0.3)
    return {n: (0, -0.45 * k * (1 - i / len(CHAIN))) for i, n in enumerate(CHAIN)}


def fade(t0, t1, a0, a1):
    def f(t):
        k = smooth((t - t0) / (t1 - t0)) if t1 > t0 else 1
        a = lerp(a0, a1, k)
        return (lerp(0.8, 1, a), lerp(0.5, 1, a), 1, a)
    return f


def teleport_tint(t):
    if t < 0.2:
        return fade(0, 0.2, 1, 0)(t)
    if t < 0.4:
        return (0.8, 0.5, 1, 0)
    return fade(0.4, 0.6, 0, 1)(t)


def summon(t):
    # Rears up high and roars; the orb appears at the roar's peak (0.7 s).
    k = math.sin(math.pi * min(1, t / 1.2))
    return add(sway(t, 1.2, 0.3), neck_pose(-0.4 * k, 0.8 * k))


def die(t):
    k = smooth(t / 1.6)
    pose = {n: (0, -0.45 * k * (i / len(CHAIN))) for i, n in enumerate(CHAIN)}
    return add(pose, neck_pose(1.2 * k, -3.6 * k))


def die_tint(t):
    k = smooth((t - 1.2) / 1.6)
    return (lerp(1, 0.35, min(1, t / 1.2)), lerp(1, 0.3, min(1, t / 1.2)), lerp(1, 0.4, min(1, t / 1.2)),
            lerp(1, 0, k))


def controller():
    shut = lambda t: HEAD_SHUT
    states = [
        {"name": "Dormant", "clip": clip(3.0, dormant, loop=True, fps=8, head=shut,
                                         tint=lambda t: (0.75, 0.7, 0.85, 1))},
        {"name": "Idle", "clip": clip(1.6, idle, loop=True, fps=12, head=shut, tint=lambda t: WHITE)},
        {"name": "Slither", "clip": clip(0.8, slither, loop=True, fps=16, head=shut, tint=lambda t: WHITE)},
        {"name": "Summon", "clip": clip(1.4, summon, fps=16,
                                        head=lambda t: HEAD_OPEN if 0.35 < t < 1.1 else HEAD_SHUT,
                                        head_rot=lambda t: 22 * math.sin(math.pi * min(1, t / 1.2)),
                                        tint=lambda t: WHITE,
                                        events=[(0.4, "Roar"), (0.7, "GoiQuai")])},
        {"name": "Stab", "clip": clip(1.0, stab, fps=30,
                                      head=lambda t: HEAD_OPEN if 0.2 < t < 0.75 else HEAD_SHUT,
                                      head_rot=stab_rot, tint=lambda t: WHITE,
                                      events=[(0.5, "ChemFx"), (0.55, "Xien")])},
        {"name": "Leap", "clip": clip(1.3, leap, fps=20,
                                      head=lambda t: HEAD_OPEN if t < 0.9 else HEAD_SHUT,
                                      head_rot=lambda t: -15 * math.sin(math.pi * min(1, t)),
                                      tint=lambda t: WHITE, events=[(1.0, "Roi")])},
        {"name": "Teleport", "clip": clip(0.7, lambda t: neck_pose(0, 0), fps=20, head=shut,
                                          tint=teleport_tint)},
        {"name": "BlackBlast", "clip": clip(0.5, lambda t: neck_pose(0, 0.6 * smooth(t / 0.2)), fps=20,
                                            head=lambda t: HEAD_OPEN, tint=lambda t: WHITE)},
        {"name": "Dead", "clip": clip(2.8, die, fps=15,
                                      head=lambda t: HEAD_OPEN if t < 0.6 else HEAD_SHUT,
                                      head_rot=lambda t: -35 * smooth(t / 1.6), tint=die_tint,
                                      events=[(0.0, "Roar")])},
    ]
    attack = {0: "Stab", 1: "Leap", 2: "Teleport", 3: "BlackBlast"}
    transitions = [{"from": "any", "to": "Dead", "when": [["Die"]]}]
    for i, s in attack.items():
        transitions.append({"from": "any", "to": s, "when": [["Attack"], ["AttackStyle", "==", i]],
                            "canTransitionToSelf": True})
    transitions += [
        {"from": "any", "to": "Summon", "when": [["Summon"]]},
        {"from": "Dormant", "to": "Idle", "when": [["Active", True]]},
        {"from": "Idle", "to": "Slither", "when": [["Follow", True]]},
        {"from": "Slither", "to": "Idle", "when": [["Follow", False]]},
    ]
    for s in list(attack.values()) + ["Summon"]:
        transitions.append({"from": s, "to": "Idle", "exitTime": 1})
    return {
        "parameters": {"Active": "bool", "Follow": "bool", "AttackStyle": "int", "Attack": "trigger",
                       "Summon": "trigger", "Die": "trigger"},
        "states": states, "default": "Dormant", "transitions": transitions,
    }


if __name__ == "__main__":
    with open(OUT, "w") as f:
        json.dump(controller(), f, separators=(",", ":"))
        f.write("\n")
