#!/usr/bin/env python3
"""The automation contract, checked on the real binary: every answer, a recording's header
and a simulate report against the JSON Schemas in docs/schema, the stable error codes, the
echoed request ids and the exit codes.

    contract_test.py DRAGONSHAFT PACKAGED_DIR SOURCE_DIR
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

try:
    import jsonschema
except ImportError:  # a developer's machine without it skips; CI fails
    print("python3-jsonschema is not installed (scripts/install-deps.sh installs it)", file=sys.stderr)
    sys.exit(1 if os.environ.get("CI") == "true" else 77)

BINARY, PACKAGED, SOURCE = sys.argv[1:4]
SCHEMAS = os.path.join(SOURCE, "docs", "schema")


def load(name):
    with open(os.path.join(SCHEMAS, name)) as f:
        return json.load(f)


ALL = {name: load(name) for name in os.listdir(SCHEMAS) if name.endswith(".schema.json")}


def validator(name):
    schema = ALL[name]
    cls = jsonschema.Draft202012Validator
    cls.check_schema(schema)
    try:
        from referencing import Registry, Resource
        registry = Registry().with_resources(
            [(s["$id"], Resource.from_contents(s)) for s in ALL.values()])
        return cls(schema, registry=registry)
    except ImportError:  # jsonschema before 4.18
        resolver = jsonschema.RefResolver.from_schema(schema, store={s["$id"]: s for s in ALL.values()})
        return cls(schema, resolver=resolver)


def headless(lines):
    """The answers to the lines, and the exit code, of a new game on a fresh folder."""
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([BINARY, "headless", "--seed", "1", "--data-dir", data, "--packaged-dir", PACKAGED,
                              "--clock-start", "1800000000"],
                             input="\n".join(lines) + "\n", capture_output=True, text=True, timeout=120)
    return [json.loads(line) for line in run.stdout.splitlines()], run.returncode


def header_as_json(path):
    """A recording's '#' lines before its first command, as the header schema describes them."""
    header = {"files": {}}
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.startswith("#"):
                if line.strip():
                    break
                continue
            words = line[1:].strip().split(" ", 2)
            if words[:2] == ["dragonshaft", "recording"]:
                header["format"] = int(words[2])
            elif words[0] == "version":
                header["version"] = line.split(" ", 2)[2]
            elif words[0] == "seed":
                header["seed"] = int(words[1])
            elif words[0] == "clock":
                header["clock"], header["utcOffset"] = float(words[1]), int(words[2])
            elif words[0] == "start":
                header["start"] = None if words[1] == "new" else words[1]
            elif words[0] == "file":
                header["files"][words[1]] = json.loads(words[2])
    return header


class Answers(unittest.TestCase):
    def test_every_answer_fits_the_schema_and_failures_carry_their_code(self):
        lines = {
            "hello": None, "hello 1": None, "hello 2": "unsupported-protocol", "state": None, "wait 3.5": None,
            "@a.1 state": None, "@x visible Playfield/Shaft": None, "visible Nope": "no-node",
            "text Playfield/Nope": "no-node", "shown Playfield/Shaft": None, "events": None,
            "frobnicate": "unknown-command", "quit now please": "extra-words", "drag 1 2 3": "wrong-count",
            "wait soon": "not-a-number", "clock 3600": "missing-sign", "wheel 0 0 1001": "out-of-range",
            "click": "missing-argument", "@bad! state": "bad-request-id", "@only": "missing-argument",
            "click Playfield/Nope": "no-node", "invoke Playfield": "not-tappable",
            'state {"cash":"1"}': "state-differs", "state [1]": "bad-state",
            "screenshot /no/such/folder/x.png": "no-folder", "ad sometimes": "ad-refused",
            "key Tab": None, "key Escape": None, "key Esc": "unknown-key", "key": "missing-argument",
            "quit": None, "wait 1": "not-running",
        }
        answers, _ = headless(list(lines))
        self.assertEqual(len(answers), len(lines))
        check = validator("answer.schema.json")
        for (line, code), answer in zip(lines.items(), answers):
            with self.subTest(line=line):
                errors = [e.message for e in check.iter_errors(answer)]
                self.assertEqual(errors, [], answer)
                self.assertEqual(answer["ok"], code is None, answer)
                if code:
                    self.assertEqual(answer["code"], code, answer)
                if line.startswith("@") and code != "bad-request-id":
                    self.assertEqual(answer["id"], line[1:].split(" ")[0])
        state = answers[list(lines).index("state")]
        self.assertTrue(all("price" in f and "affordable" in f for f in state["floors"]), state)
        self.assertIn("storage", state["stations"])

    def test_a_broken_schema_or_answer_is_caught(self):
        # The checks can fail: a success with an error, a failure without its code, a
        # price that is not digits.
        check = validator("answer.schema.json")
        for bad in [{"ok": True, "error": "x"}, {"ok": False, "error": "x"},
                    {"ok": False, "error": "x", "code": "no-such-code"},
                    {"ok": True, "cash": "1.5e3", "gems": 0, "tutorialIndex": 1, "floors": [], "boostEnd": 0,
                     "panels": []}]:
            self.assertFalse(check.is_valid(bad), bad)

    def test_only_commands_that_act_decide_the_exit_code(self):
        probes = ["visible Nope", "text Nope", "shown Nope", "inspect Nope", "quit"]
        self.assertEqual(headless(probes)[1], 0)
        for failing in ['state {"cash":"1"}', "quit now please", "click Playfield/Nope"]:
            with self.subTest(failing=failing):
                self.assertEqual(headless(probes[:-1] + [failing, "quit"])[1], 1)


class Reports(unittest.TestCase):
    def test_a_recording_header_fits_its_schema(self):
        header = header_as_json(os.path.join(SOURCE, "tests", "e2e", "first_video_recorded.txt"))
        validator("recording-header.schema.json").validate(header)
        self.assertFalse(validator("recording-header.schema.json").is_valid(dict(header, seed=-1)))

    def test_a_simulate_report_fits_its_schema(self):
        run = subprocess.run([BINARY, "simulate", "--strategy", "active", "--hours", "0.2", "--json",
                              "--packaged-dir", PACKAGED], capture_output=True, text=True, timeout=300)
        self.assertEqual(run.returncode, 0, run.stderr)
        report = json.loads(run.stdout)
        validator("simulate.schema.json").validate(report)
        self.assertGreaterEqual(len(report["floors"]), 1)

    def test_the_example_client_plays(self):
        client = os.path.join(SOURCE, "docs", "examples", "automation_client.py")
        run = subprocess.run([sys.executable, client, BINARY, "--packaged-dir", PACKAGED], capture_output=True,
                             text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
