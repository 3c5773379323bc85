"""Runs the tabulo command for the command-line cases and keeps their score."""

import argparse
import os
import shutil
import subprocess


class Runner:
    def __init__(self, tabulo, work):
        self.tabulo = tabulo
        self.work = work
        self.failures = 0

    def run(self, *args, stdin=None):
        # A new session has no controlling terminal: questions get the safe answer.
        return subprocess.run([self.tabulo, *args], input=stdin, capture_output=True, text=True,
                              timeout=120, start_new_session=True)

    def path(self, *names):
        return os.path.join(self.work, *names)

    def write(self, name, text):
        with open(self.path(name), "w", encoding="utf-8") as stream:
            stream.write(text)
        return self.path(name)

    def check(self, name, condition, detail=""):
        print(("ok   " if condition else "FAIL ") + name + ("" if condition else ": " + str(detail)))
        if not condition:
            self.failures += 1


def start(*required):
    """Reads --tabulo, --work and the other options a suite requires, and
    gives them with a runner working in a fresh --work folder."""
    parser = argparse.ArgumentParser()
    for name in ("--tabulo", "--work", *required):
        parser.add_argument(name, required=True)
    options = parser.parse_args()
    shutil.rmtree(options.work, ignore_errors=True)
    os.makedirs(options.work)
    return options, Runner(options.tabulo, options.work)
