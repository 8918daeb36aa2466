#!/usr/bin/env python3
"""Writes the animation clips, controllers and object templates of the pigs, visitors and zoo animals.

Standard library only. The pig's controller has one state per PigAnimationData row (named by the
animation, except the sleeping one, "pig_sleep 1", by which the mining map recognises a resting
pig), each entered from any state by the row's trigger; its clips step through the frames that
scripts/make_sprites.py draws as role/pig/<Animation>_<n>. The mark controller shows one of the
seven marks for a moment and hides it again. The visitors' controller has the ten states of every
PigVisitorData kind ("<AnimationName>idle_up" ... "cheer_down"), played by name, from the
pictures role/visitor/<AnimationName><Walk..., IdleDown>_<n>. Each zoo animal's controller (at its
AnimalData Animator path) has its three states, named as the row names them.

Run it again after a row of PigAnimationData, PigVisitorData or AnimalData changes.
"""
import argparse
import csv
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

MARKS = ["ExclamationMark", "QuestionMark", "StayMark", "Stay1Mark", "IdeaMark", "MoodMark", "SingMark"]
SLEEP_STATE = "pig_sleep 1"
# Types whose walk may turn into a run (and a stumble): the strolls and the ways to work and home.
CAN_RUN = ["onlyGO", "RemovePig", "stroll", "watering", "harvest_Farm", "harvest_Fish", "feedFish",
           "RunLand_Farm", "RunLand_Fish", "recorded", "zooRequest", "sleep", "swim", "catchBug", "sitChair"]


def rows(table):
    with open(ASSETS / "tables" / (table + ".csv"), encoding="utf-8") as f:
        return list(csv.DictReader(f))


def frame_count(prefix):
    """How many frames make_sprites.py drew for a picture name (role/...<prefix>_<n>)."""
    folder = ASSETS / "sprites" / Path(prefix).parent
    stem = Path(prefix).name
    n = 0
    while (folder / ("%s_%d.svg" % (stem, n))).exists():
        n += 1
    return n


def sprite_clip(frames, step, loop=True, hop=0.0):
    """A clip that shows the frames one after another, `step` seconds each; a hop lifts the body."""
    track = {"sprite": [{"time": round(i * step, 4), "value": f} for i, f in enumerate(frames)]}
    if hop:
        length = step * len(frames)
        track["position"] = [{"time": 0, "value": [0, 0, 0]}, {"time": round(length / 2, 4), "value": [0, hop, 0]},
                             {"time": round(length, 4), "value": [0, 0, 0]}]
    return {"length": round(step * len(frames), 4), "loop": loop, "tracks": [track]}


def pig_assets():
    clips, states, transitions, triggers = {}, [], [], []
    for r in rows("PigAnimationData"):
        name, trigger = r["Animation"], r["Trigger"]
        prefix = "role/pig/" + name
        n = frame_count(prefix)
        if n == 0:
            raise SystemExit("no pictures for pig animation %s (run scripts/make_sprites.py)" % name)
        frames = ["%s_%d" % (prefix, i) for i in range(n)]
        step = 0.125 if n >= 4 else 0.4
        clips["role/pig/" + name] = sprite_clip(frames, step)
        state = SLEEP_STATE if name == "Sleep" else name
        states.append({"name": state, "clip": "role/pig/" + name})
        if trigger not in triggers:
            triggers.append(trigger)
        transitions.append({"from": "*", "to": state, "trigger": trigger})
    controller = {"defaultState": "IdleDown", "triggers": triggers, "states": states, "transitions": transitions}

    mark_states = [{"name": "none", "clip": "role/marks/none"}]
    mark_transitions = []
    clips["role/marks/none"] = {"length": 0.5, "loop": True, "tracks": [{"opacity": [{"time": 0, "value": 0}]}]}
    for m in MARKS:
        clips["role/marks/" + m] = {
            "length": 1.6, "loop": False,
            "tracks": [{"sprite": [{"time": 0, "value": "role/marks/" + m}],
                        "opacity": [{"time": 0, "value": 1}, {"time": 1.3, "value": 1}, {"time": 1.6, "value": 0}],
                        "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.2, "value": [0, 0.05, 0]},
                                     {"time": 0.4, "value": [0, 0, 0]}]}]}
        mark_states.append({"name": m, "clip": "role/marks/" + m})
        mark_transitions.append({"from": "*", "to": m, "trigger": m})
        mark_transitions.append({"from": m, "to": "none", "exitTime": 1})
    marks = {"defaultState": "none", "triggers": MARKS, "states": mark_states, "transitions": mark_transitions}
    return clips, {"role/Pig": controller, "role/PigMark": marks}


VISITOR_STATES = {
    # state suffix: (picture, first frame only, hop)
    "idle_up": ("WalkUp", True, 0), "idle_down": ("IdleDown", False, 0),
    "idle_l": ("WalkLeft", True, 0), "idle_r": ("WalkRight", True, 0),
    "walk_up": ("WalkUp", False, 0), "walk_down": ("WalkDown", False, 0),
    "walk_l": ("WalkLeft", False, 0), "walk_r": ("WalkRight", False, 0),
    "cheer_up": ("WalkUp", True, 0.08), "cheer_down": ("IdleDown", True, 0.08),
}


def visitor_assets():
    clips, states = {}, []
    for r in rows("PigVisitorData"):
        prefix = r["AnimationName"]
        for suffix, (picture, still, hop) in VISITOR_STATES.items():
            base = "role/visitor/%s%s" % (prefix, picture)
            n = frame_count(base)
            if n == 0:
                raise SystemExit("no pictures %s (run scripts/make_sprites.py)" % base)
            frames = ["%s_%d" % (base, i) for i in range(1 if still else n)]
            step = 0.5 if hop else (0.125 if n >= 4 else 0.4)
            clip = "role/visitor/%s%s" % (prefix, suffix)
            clips[clip] = sprite_clip(frames, step, hop=hop)
            states.append({"name": prefix + suffix, "clip": clip})
    first = rows("PigVisitorData")[0]["AnimationName"]
    return clips, {"role/Visitor": {"defaultState": first + "idle_down", "states": states, "transitions": []}}


def animal_assets():
    """Each AnimalData row's controller at its Animator path, with its idle, run and play states
    played by name, from the pictures animals/<AnimalID>/<state>_<n>."""
    clips, controllers = {}, {}
    for r in rows("AnimalData"):
        states = []
        for key, step in (("Animaton_Idle", 0.5), ("Animaton_Run", 0.15), ("Animaton_Play", 0.35)):
            state = r[key]
            base = "animals/%s/%s" % (r["AnimalID"], state)
            n = frame_count(base)
            if n == 0:
                raise SystemExit("no pictures %s (run scripts/make_sprites.py)" % base)
            clip = "animals/%s/%s" % (r["AnimalID"], state)
            clips[clip] = sprite_clip(["%s_%d" % (base, i) for i in range(n)], step,
                                      hop=0.04 if key == "Animaton_Play" else 0.0)
            states.append({"name": state, "clip": clip})
        controllers[r["Animator"]] = {"defaultState": r["Animaton_Idle"], "states": states, "transitions": []}
    return clips, controllers


def animal_template():
    first = rows("AnimalData")[0]
    return {"objects": [{
        "name": "Animal",
        "components": [{"type": "PositionZ"}, {"type": "Animal", "animator": {"ref": "Body"}}],
        "children": [
            {"name": "Body", "position": [0, 0.18, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "animals/%s/%s_0" % (first["AnimalID"], first["Animaton_Idle"]),
                 "size": [0.38, 0.38], "orderInLayer": 9},
                {"type": "Animator"}]},
        ],
    }]}


def rect(size, pos=(0, 0)):
    return {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)}


def pig_template():
    return {"objects": [{
        "name": "Pig",
        "components": [
            {"type": "NavMover", "speed": 0.25},
            {"type": "PositionZ"},
            {"type": "Pig", "anim": {"ref": "Body"}, "markAnim": {"ref": "Mark"}, "body": {"ref": "Body"},
             "pigDetailButton": {"ref": "UI/Name"}, "pigDialog": {"ref": "UI/Dialog"},
             "roleNameText": {"ref": "UI/Name"}, "canRunType": CAN_RUN},
        ],
        "children": [
            {"name": "Body", "position": [0, 0.2, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "role/pig/IdleDown_0", "size": [0.42, 0.42], "orderInLayer": 10},
                {"type": "Animator", "controller": "role/Pig"}]},
            {"name": "Mark", "position": [0, 0.5, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "role/marks/ExclamationMark", "size": [0.2, 0.2],
                 "orderInLayer": 11},
                {"type": "Animator", "controller": "role/PigMark"}]},
            # Name, bubble and tap area: a world canvas of 100 units to a world unit.
            {"name": "UI", "scale": [0.01, 0.01, 1], "components": [
                {"type": "RectTransform", "sizeDelta": [60, 60]},
                {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 1}],
             "children": [
                 # The name under the feet; its rectangle reaches up over the body, so that a tap on
                 # the pig lands on it.
                 {"name": "Name", "components": [rect((64, 58), (0, 14)),
                                                 {"type": "Text", "fontSize": 12, "alignment": "LowerCenter",
                                                  "color": "#5a3a2aff"},
                                                 {"type": "Button"}]},
                 {"name": "Dialog", "components": [
                     {"type": "RectTransform", "sizeDelta": [104, 30], "anchoredPosition": [0, 74]},
                     {"type": "Image", "sprite": "role/bubble"},
                     {"type": "PigDialog", "dialogText": {"ref": "UI/Dialog/Text"}, "lineCharCount": 10,
                      "lifeTime": 2}],
                  "children": [{"name": "Text", "components": [
                      rect((96, 14), (0, 3)),
                      {"type": "Text", "fontSize": 10, "alignment": "MiddleCenter", "color": "#5a3a2aff"}]}]},
             ]},
        ],
    }]}


def visitor_template():
    first = rows("PigVisitorData")[0]["AnimationName"]
    return {"objects": [{
        "name": "Visitor",
        "components": [
            {"type": "NavMover", "speed": 0.24},
            {"type": "PositionZ"},
            {"type": "Visitor", "anim": {"ref": "Body"}, "body": {"ref": "Body"}},
        ],
        "children": [
            {"name": "Body", "position": [0, 0.2, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "role/visitor/%sIdleDown_0" % first, "size": [0.42, 0.42],
                 "orderInLayer": 10},
                {"type": "Animator", "controller": "role/Visitor"}]},
        ],
    }]}


def write(path, data, check):
    text = json.dumps(data, ensure_ascii=False, indent=1) + "\n"
    if check:
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            raise SystemExit("%s is not up to date: run scripts/make_roles.py" % path.relative_to(ROOT))
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when a written file would change")
    args = parser.parse_args()
    clips, controllers = pig_assets()
    vclips, vcontrollers = visitor_assets()
    clips.update(vclips)
    controllers.update(vcontrollers)
    aclips, acontrollers = animal_assets()
    clips.update(aclips)
    controllers.update(acontrollers)
    for path, clip in clips.items():
        write(ASSETS / "clips" / (path + ".json"), clip, args.check)
    for path, controller in controllers.items():
        write(ASSETS / "controllers" / (path + ".json"), controller, args.check)
    write(ASSETS / "templates" / "Prefabs" / "role" / "Pig.json", pig_template(), args.check)
    write(ASSETS / "templates" / "Prefabs" / "role" / "Visitor.json", visitor_template(), args.check)
    write(ASSETS / "templates" / "Prefabs" / "role" / "Animal.json", animal_template(), args.check)


if __name__ == "__main__":
    main()
