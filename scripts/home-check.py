#!/usr/bin/env python3
"""Exists for the tests only: nothing a test writes lands in the developer's
home. Runs the named tests of a build as ctest runs them (their command,
folder and environment, read from `ctest --show-only=json-v1`), in an
environment whose home is an empty folder of this check's and that names no
XDG folder, as a developer's shell may; the folder must still be empty after.
Each test's own home (below <homes>) is taken in a scratch folder instead,
so that ctest may run the same test beside this check.

    home-check.py <build folder> <homes folder> <test>...
"""
import json
import os
import subprocess
import sys
import tempfile


def modified(env, operations, homes, scratch):
    """`env` after the ENVIRONMENT_MODIFICATION `operations` (those tests
    use), a test home moved to `scratch`."""
    for operation in operations:
        name, _, rest = operation.partition("=")
        kind, _, value = rest.partition(":")
        if value.startswith(homes + os.sep):
            value = os.path.join(scratch, os.path.relpath(value, homes))
            os.makedirs(value, exist_ok=True)
        if kind == "set":
            env[name] = value
        elif kind in ("unset", "reset"):
            env.pop(name, None)
        elif kind == "string_append":
            env[name] = env.get(name, "") + value
        elif kind == "string_prepend":
            env[name] = value + env.get(name, "")
        else:
            sys.exit(f"home-check.py: no {kind} in ENVIRONMENT_MODIFICATION")
    return env


def main():
    build, homes, names = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3:]
    failed = []
    with tempfile.TemporaryDirectory(prefix="home-check-") as root:
        # Listed from a folder of the check's own, which reads the build's
        # tests: ctest writes its log where it runs, and the build's log is
        # the one of the ctest that runs this check.
        lister = os.path.join(root, "lister")
        os.mkdir(lister)
        with open(os.path.join(lister, "CTestTestfile.cmake"), "w", encoding="utf-8") as f:
            f.write('subdirs("%s")\n' % os.path.abspath(build))
        listed = subprocess.run(["ctest", "--test-dir", lister, "--show-only=json-v1"], capture_output=True,
                                text=True, check=True)
        tests = {t["name"]: t for t in json.loads(listed.stdout)["tests"]}
        home = os.path.join(root, "developer")
        os.mkdir(home)
        for name in names:
            test = tests.get(name)
            if test is None or "command" not in test:
                sys.exit(f"home-check.py: no test {name} in {build}")
            properties = {p["name"]: p["value"] for p in test.get("properties", [])}
            env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_") or k == "XDG_RUNTIME_DIR"}
            env["HOME"] = home
            for pair in properties.get("ENVIRONMENT", []):
                key, _, value = pair.partition("=")
                env[key] = value
            env = modified(env, properties.get("ENVIRONMENT_MODIFICATION", []), homes, os.path.join(root, "tests"))
            ran = subprocess.run(test["command"], cwd=properties.get("WORKING_DIRECTORY", build), env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                 timeout=float(properties.get("TIMEOUT", 600)))
            skipped = properties.get("SKIP_RETURN_CODE")
            if ran.returncode != 0 and (skipped is None or ran.returncode != int(skipped)):
                failed.append(f"{name} ended with {ran.returncode}:\n{ran.stdout[-3000:]}")
            print(f"{name}: {ran.returncode}")
        landed = sorted(os.path.relpath(os.path.join(folder, entry), home)
                        for folder, folders, files in os.walk(home) for entry in folders + files)
    for failure in failed:
        print(failure)
    if landed:
        print("Written into the developer's home:\n  " + "\n  ".join(landed))
    return 1 if failed or landed else 0


if __name__ == "__main__":
    sys.exit(main())
