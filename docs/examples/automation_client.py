#!/usr/bin/env python3
"""A small client of the automation protocol: starts a new game headless, checks the
protocol, and plays the first steps of the tutorial by reading prices from the state.

    python3 docs/examples/automation_client.py [DRAGONSHAFT] [--packaged-dir DIR]

It exits 0 when the game answered as the protocol promises, 1 otherwise.
"""
import json
import subprocess
import sys
import tempfile

PROTOCOL = 1


class Game:
    def __init__(self, binary, data_dir, packaged_dir=None):
        args = [binary, "headless", "--seed", "1", "--data-dir", data_dir, "--clock-start", "1800000000"]
        if packaged_dir:
            args += ["--packaged-dir", packaged_dir]
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.count = 0

    def send(self, command):
        """One command; the answer, checked to be the answer to this request."""
        self.count += 1
        request = f"c{self.count}"
        self.process.stdin.write(f"@{request} {command}\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if answer.get("id") != request:
            raise RuntimeError(f"{command}: answer to another request: {answer}")
        return answer

    def must(self, command):
        answer = self.send(command)
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer['code']}: {answer['error']}")
        return answer

    def close(self):
        self.send("quit")
        self.process.stdin.close()
        return self.process.wait(timeout=60)


def main(argv):
    binary = argv[1] if len(argv) > 1 and not argv[1].startswith("--") else "build/release/dragonshaft"
    packaged = argv[argv.index("--packaged-dir") + 1] if "--packaged-dir" in argv else None
    with tempfile.TemporaryDirectory() as data:
        game = Game(binary, data, packaged)
        hello = game.must(f"hello {PROTOCOL}")
        print(f"{hello['game']} {hello['version']}, protocol {hello['protocol']}")
        game.must("wait 3.5")  # the loading panel goes after three seconds

        state = game.must("state")
        first = state["floors"][0]
        print(f"cash {state['cash']}, the first floor costs {first['price']}")
        if not first["affordable"]:
            raise RuntimeError("a new game cannot pay for its first floor")
        game.must("click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock")
        game.must("wait 1")
        after = game.must("state")
        paid = int(state["cash"]) - int(after["cash"])
        if after["floors"][0]["level"] != 1 or paid != int(first["price"]):
            raise RuntimeError(f"the unlock paid {paid}, not {first['price']}")
        print(f"unlocked the first floor for {paid}; cash {after['cash']}")

        # A probe that finds nothing is an answer, not a failure.
        probe = game.send("visible Playfield/NoSuchNode")
        if probe["ok"] or probe["code"] != "no-node":
            raise RuntimeError(f"a missing node answered {probe}")
        code = game.close()
        if code != 0:
            raise RuntimeError(f"the game exited with {code} after only probes failed")
    print("the protocol held")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (RuntimeError, json.JSONDecodeError, subprocess.TimeoutExpired) as error:
        print(f"automation client: {error}", file=sys.stderr)
        sys.exit(1)
