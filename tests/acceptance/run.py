"""Runs the scenarios of scenarios.py against the built program on the X display in DISPLAY and
prints PASS or FAIL for each; exits non-zero when any fails. A failing scenario leaves a
screenshot of the whole screen in the results folder.

    python3 tests/acceptance/run.py --program build/velmora [--results DIR] [--verbose] [SCENARIO ...]
"""

import argparse
import os
import shutil
import sys
import tempfile
import time
import traceback

import desktop
import steps
from scenarios import SCENARIOS


def _shown(step):
    text = " ".join(str(part) for part in step)
    return text if len(text) <= 70 else text[:67] + "..."


def run_scenario(scenario, program, results, verbose):
    """None when every step holds, else why not."""
    folder = tempfile.mkdtemp(prefix="velmora-acceptance.")
    session = steps.Session(program, folder)
    shot = os.path.join(results, scenario["name"] + ".png")
    if os.path.exists(shot):
        os.remove(shot)
    step = ("start",)
    try:
        try:
            for step in scenario["steps"]:
                started = time.monotonic()
                steps.KINDS[step[0]](session, *step[1:])
                if verbose:
                    print(f"  {time.monotonic() - started:5.1f} s  {_shown(step)}", flush=True)
            return None
        except (steps.StepFailed, desktop.Timeout) as error:
            reason = f"{_shown(step)}: {error}"
        except Exception:  # a fault of the driver itself, shown whole
            reason = f"{_shown(step)}: driver error\n{traceback.format_exc()}"
        desktop.run("import", "-window", "root", shot)
        return f"{reason} (screen: {shot})"
    finally:
        session.end()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--results", default="build/acceptance")
    parser.add_argument("--verbose", action="store_true", help="print each step with the time it took")
    parser.add_argument("names", nargs="*", help="scenarios to run (all when none)")
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    os.makedirs(options.results, exist_ok=True)

    known = {scenario["name"]: scenario for scenario in SCENARIOS}
    unknown = [name for name in options.names if name not in known]
    if unknown:
        print("unknown scenarios:", " ".join(unknown), "\nknown:", " ".join(known), file=sys.stderr)
        return 2
    chosen = [known[name] for name in options.names] if options.names else SCENARIOS

    failures = 0
    began = time.monotonic()
    for scenario in chosen:
        started = time.monotonic()
        reason = run_scenario(scenario, program, options.results, options.verbose)
        took = time.monotonic() - started
        if reason is None:
            print(f"PASS {scenario['name']} ({took:.1f} s)", flush=True)
        else:
            failures += 1
            print(f"FAIL {scenario['name']} ({took:.1f} s): {reason}", flush=True)
    print(f"{len(chosen) - failures} of {len(chosen)} scenarios passed in {time.monotonic() - began:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
