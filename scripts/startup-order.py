#!/usr/bin/env python3
"""Remakes the start-order lists, or checks that they still name the build.

The build users run places what the program's start runs, up to the
settled lock screen, first and side by side: the program's and the
library's functions by linker scripts (app/main/startup-order.ld,
devicelib/startup-order.ld), the interface's compiled files by their order
in the QML module (gui/start-files.txt). A list gone stale costs memory,
not correctness, so nothing fails at once when the start changes; this
remakes them:

    python3 scripts/startup-order.py [--jobs N]

It builds the program a second time compiled with -finstrument-functions
(build-startorder), starts it with scripts/startup-order/recorder.c
preloaded, which notes every function entered, and names each function as
nm names it there; a name goes in a list for every section of the user build
(build-user, configured as scripts/test.sh configures it) that holds that
function, its clones and, for a constructor or destructor, its other
variants. The QML files are the units the module's cached-unit lookup
returned, read by gdb on the user build's program
(scripts/startup-order/units.py). Each start runs on a virtual display with
two simulated devices and the local test services, once as a first start
(the licence popup over the lock screen) and once with the licence
accepted, and is cut once its resident memory has settled at the lock
screen.

    python3 scripts/startup-order.py --check <build folder>

fails when more than a tenth of a list names nothing in that build (a
function section of the objects the program or the library is linked from,
a file of the QML module): then the start has moved away from it, and the
list wants remaking. scripts/test.sh runs it on the user build.
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The share of a list that may name nothing in the build: a few names go
# with every change of the code the start runs, and cost a few pages; a
# tenth means the start has moved away from the list.
STALE_LIMIT = 0.10
LISTS = {
    # list: (the build's target file, relative to the build folder)
    "app/main/startup-order.ld": "app/main/tessaro",
    "devicelib/startup-order.ld": "devicelib/libtarvolib.so",
}
QML_LIST = "gui/start-files.txt"
USER_FLAGS = ["-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG",
              "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"]
CLONE = re.compile(r"(\.(isra|constprop|part|lto_priv)\.\d+)+$")
STRUCTOR = re.compile(r"(?<=[A-Za-z0-9_])(C[1-5]|D[0-5])(?=E|I)")


def fail(message):
    sys.exit("startup-order: " + message)


def run(*command, **kwargs):
    return subprocess.run(command, check=True, text=True, **kwargs)


# --- What the build holds ---

def link_inputs(build, target):
    """The object files and archives the target is linked from."""
    real = os.path.relpath(os.path.realpath(os.path.join(build, target)), build)
    commands = run("ninja", "-C", build, "-t", "commands", real, capture_output=True).stdout
    link = commands.strip().splitlines()[-1]
    inputs = [t for t in link.split() if t.endswith((".o", ".a"))]
    return [os.path.join(build, t) for t in inputs if os.path.exists(os.path.join(build, t))]


def function_sections(build, target):
    """The names of the function sections (.text.<name>) the target is linked from."""
    names = set()
    inputs = link_inputs(build, target)
    if not inputs:
        fail("no objects found for %s in %s (is it built?)" % (target, build))
    for start in range(0, len(inputs), 200):
        listing = run("readelf", "-SW", *inputs[start:start + 200], capture_output=True).stdout
        for name in re.findall(r"\] \.text\.(\S+)", listing):
            if not name.startswith(("unlikely.", "startup.", "hot.", "exit.")):
                names.add(name)
    return names


def module_files():
    """The files of the QML module, below gui/ (gui/CMakeLists.txt globs the same)."""
    files = set()
    for top in ("Common", "Desktop"):
        for folder, _, names in os.walk(os.path.join(ROOT, "gui", top)):
            for name in names:
                if name.endswith((".qml", ".js")):
                    files.add(os.path.relpath(os.path.join(folder, name), os.path.join(ROOT, "gui")))
    return files


def listed_functions(path):
    with open(os.path.join(ROOT, path)) as f:
        return re.findall(r"\*\(\.text\.([^)]+)\)", f.read())


def listed_files(path):
    with open(os.path.join(ROOT, path)) as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def check(build):
    stale_lists = []
    checks = [(path, listed_functions(path), function_sections(build, target)) for path, target in LISTS.items()]
    checks.append((QML_LIST, listed_files(QML_LIST), module_files()))
    for path, listed, present in checks:
        # A constructor's or destructor's variants are listed together,
        # though the compiler gives a section to one of them only (C1 is an
        # alias in C2's section): a variant names what its section holds.
        variants = {STRUCTOR.sub("X", name) for name in present}
        missing = [name for name in listed if name not in present and STRUCTOR.sub("X", name) not in variants]
        share = len(missing) / len(listed) if listed else 1.0
        print("%s: %d of %d names nothing in the build (%.1f %%, limit %d %%)"
              % (path, len(missing), len(listed), 100 * share, 100 * STALE_LIMIT))
        if share > STALE_LIMIT:
            stale_lists.append(path)
    if stale_lists:
        fail("stale: %s; remake them with python3 scripts/startup-order.py" % ", ".join(stale_lists))


# --- Remaking ---

def build_folders(jobs):
    user = os.path.join(ROOT, "build-user")
    instrumented = os.path.join(ROOT, "build-startorder")
    if not os.path.exists(os.path.join(user, "build.ninja")):
        run("cmake", "-S", ROOT, "-B", user, "-G", "Ninja", *USER_FLAGS, "-DTS_BUILD_TESTS=ON")
    run("cmake", "--build", user, "-j", str(jobs), "--target", "tessaro", "tssimdevice")
    # The build users run, each function noting its entry; the tests' maker
    # configuration, as the user build's, so that it reaches the local
    # services.
    if not os.path.exists(os.path.join(instrumented, "build.ninja")):
        run("cmake", "-S", ROOT, "-B", instrumented, "-G", "Ninja", *USER_FLAGS,
            "-DCMAKE_C_FLAGS=-finstrument-functions", "-DCMAKE_CXX_FLAGS=-finstrument-functions",
            "-DTS_BUILD_TESTS=OFF", "-DTS_MAKER_CONFIG=%s/config/test-maker.cmake" % ROOT)
    run("cmake", "--build", instrumented, "-j", str(jobs), "--target", "tessaro")
    recorder = os.path.join(instrumented, "startup-recorder.so")
    run("cc", "-O2", "-shared", "-fPIC", "-o", recorder, os.path.join(ROOT, "scripts/startup-order/recorder.c"))
    return user, instrumented, recorder


def resident_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


def program_pid(process, under_gdb):
    """The program's own process: gdb's child when it runs under gdb."""
    if not under_gdb:
        return process.pid
    try:
        with open("/proc/%d/task/%d/children" % (process.pid, process.pid)) as f:
            children = f.read().split()
    except OSError:
        return None
    return int(children[0]) if children else None


def start_to_lock_screen(command, env, under_gdb):
    """Runs the program until its memory has settled at the lock screen
    (within 1 % over five seconds, as scripts/bench-program.sh waits), then
    ends it as a close does."""
    out = tempfile.TemporaryFile(mode="w+")
    process = subprocess.Popen(command, env=env, stdout=out, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 600
    samples = []
    pid = None
    while time.monotonic() < deadline and process.poll() is None:
        time.sleep(0.5)
        out.seek(0)
        if "first frame " not in out.read():
            continue
        pid = pid or program_pid(process, under_gdb)
        now = resident_kb(pid) if pid else None
        if now is None:
            continue
        samples.append(now)
        window = samples[-10:]
        if len(window) == 10 and (max(window) - min(window)) * 100 <= min(window):
            break
    else:
        out.seek(0)
        fail("the program did not settle at its lock screen:\n" + out.read()[-4000:])
    if not under_gdb:
        os.kill(pid, signal.SIGUSR1)  # the recorder stops noting here
    os.kill(pid, signal.SIGTERM)
    try:
        process.wait(timeout=120)
    except subprocess.TimeoutExpired:
        process.kill()
        fail("the program did not end")


def profiles(root):
    """A first start's profile, and one where the licence was accepted and
    the update check at start switched off (the test services know no
    update server)."""
    for name, settings in (("first", None), ("accepted", "[AppSettings]\nIsEULAAccepted=true\n"
                                                         "UpdateCheckOnStart=false\n")):
        home = os.path.join(root, name)
        folders = {key: os.path.join(home, key) for key in ("home", "data", "config", "cache", "run", "tmp")}
        for folder in folders.values():
            os.makedirs(folder, mode=0o700)
        if settings:
            os.makedirs(os.path.join(folders["config"], "QUENNIC"))
            with open(os.path.join(folders["config"], "QUENNIC", "Tessaro.conf"), "w") as f:
                f.write(settings)
        yield name, {"HOME": folders["home"], "XDG_DATA_HOME": folders["data"],
                     "XDG_CONFIG_HOME": folders["config"], "XDG_CACHE_HOME": folders["cache"],
                     "XDG_RUNTIME_DIR": folders["run"], "TMPDIR": folders["tmp"]}


def recorded_functions(record, objects):
    """The names, as nm gives them, of the functions a record noted in the objects named."""
    offsets = {}
    with open(record) as f:
        for line in f:
            path, offset = line.rsplit(" ", 1)
            offsets.setdefault(os.path.realpath(path), set()).add(int(offset, 16))
    names = {}
    for name, path in objects.items():
        wanted = offsets.get(os.path.realpath(path), set())
        found = set()
        for line in run("nm", "--defined-only", path, capture_output=True).stdout.splitlines():
            fields = line.split(" ", 2)
            if len(fields) == 3 and fields[1] in "tTwW" and int(fields[0], 16) in wanted:
                found.add(fields[2])
        names[name] = found
    return names


def family(name):
    """A function's name with its clones and its constructor or destructor variant taken off."""
    return STRUCTOR.sub("X", CLONE.sub("", name))


def write_linker_list(path, functions, sections):
    by_family = {}
    for section in sections:
        by_family.setdefault(family(section), set()).add(section)
    chosen = set()
    for function in functions:
        chosen |= by_family.get(family(function), set())
    with open(os.path.join(ROOT, path)) as f:
        text = f.read()
    head = text[:text.index("SECTIONS")]
    output = re.search(r"^  (\.text\.\S+) :$", text, re.M).group(1)
    with open(os.path.join(ROOT, path), "w") as f:
        f.write(head + "SECTIONS\n{\n  %s :\n  {\n" % output)
        for section in sorted(chosen):
            f.write("    *(.text.%s)\n" % section)
        f.write("  }\n}\nINSERT BEFORE .text;\n")
    print("%s: %d sections" % (path, len(chosen)))


def unit_file(line, files):
    """The module's file of a unit symbol gdb named, e.g.
    QmlCacheGeneratedCode::_com_quennic_tessaro_gui_Desktop_Main_qml::unit."""
    match = re.search(r"QmlCacheGeneratedCode::_com_quennic_tessaro_gui_(\w+)::unit", line)
    if not match:
        return None
    for name in files:
        if re.sub(r"[^A-Za-z0-9]", "_", name) == match.group(1):
            return name
    return None


def write_qml_list(units):
    files = module_files()
    chosen = sorted({f for f in (unit_file(line, files) for line in units) if f})
    with open(os.path.join(ROOT, QML_LIST)) as f:
        head = "".join(line for line in f if line.startswith("#"))
    with open(os.path.join(ROOT, QML_LIST), "w") as f:
        f.write(head + "".join(name + "\n" for name in chosen))
    print("%s: %d files" % (QML_LIST, len(chosen)))


def remake_inner(user, instrumented, recorder):
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "devicelib/webservice/tests/server/testserver.py"),
                               "--lifetime", "1800"], stdout=subprocess.PIPE, text=True)
    try:
        info = json.loads(server.stdout.readline())
        base = dict(os.environ, TESSARO_TEST_CA_FILE=info["caFile"], TESSARO_TEST_LOOPBACK_PORT=str(info["port"]),
                    TESSARO_TEST_USB_RESCAN="1", TESSARO_SIM_DEVICES="2", TESSARO_BENCH_FIRST_FRAME="1",
                    QT_QPA_PLATFORM="xcb")
        simdevice = os.path.join(user, "devicelib/device/simulator/libtssimdevice.so")
        root = tempfile.mkdtemp(prefix="tessaro-startorder-")
        functions = {name: set() for name in LISTS}
        units = []
        objects = {"app/main/startup-order.ld": os.path.join(instrumented, "app/main/tessaro"),
                   "devicelib/startup-order.ld": os.path.join(instrumented, "devicelib/libtarvolib.so")}
        for name, folders in profiles(root):
            record = os.path.join(root, name + ".record")
            env = dict(base, **folders, LD_PRELOAD="%s:%s" % (simdevice, recorder), TS_STARTUP_RECORD=record)
            start_to_lock_screen([objects["app/main/startup-order.ld"]], env, False)
            if not os.path.exists(record):
                fail("the recorder wrote nothing (did the program end as a close ends it?)")
            for path, found in recorded_functions(record, objects).items():
                functions[path] |= found
        for name, folders in profiles(os.path.join(root, "units")):
            found = os.path.join(root, name + ".units")
            # gdb hands the program the environment it was given; the
            # preload goes to the program alone.
            env = dict(base, **folders, TS_STARTUP_UNITS=found)
            start_to_lock_screen(["gdb", "-q", "-nx", "-batch", "-ex", "set environment LD_PRELOAD " + simdevice,
                                  "-x", os.path.join(ROOT, "scripts/startup-order/units.py"), "--args",
                                  os.path.join(user, "app/main/tessaro")], env, True)
            with open(found) as f:
                units += f.read().splitlines()
        for path, target in LISTS.items():
            write_linker_list(path, functions[path], function_sections(user, target))
        write_qml_list(units)
        shutil.rmtree(root, ignore_errors=True)
    finally:
        server.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", metavar="BUILD", help="check the lists against this build folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--inner", nargs=3, help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.check:
        check(os.path.abspath(args.check))
    elif args.inner:
        remake_inner(*args.inner)
    else:
        for tool in ("Xvfb", "gdb", "nm", "readelf", "cc"):
            if not shutil.which(tool):
                fail(tool + " is needed")
        user, instrumented, recorder = build_folders(args.jobs)
        run("bash", os.path.join(ROOT, "scripts/xvfb.sh"), "-s", "-noreset -screen 0 1920x1080x24",
            sys.executable, os.path.abspath(__file__), "--inner", user, instrumented, recorder)
        check(user)


if __name__ == "__main__":
    main()
