#!/usr/bin/env python3
"""What a distributor installs: a plain configure's tree, installed into a
prefix of its own, is the program users get. Checks that

- a tree built with the tests refuses to install, and installs nothing;
- the plain tree, configured and installed as the README's package commands
  say (for the prefix /usr, into a staging folder with DESTDIR), installs the
  program, the library it needs in the multiarch library folder, the desktop
  entry (D-Bus activatable, named by the application id) with its icon and
  the session bus's service file that starts the installed program, the udev
  rule and the licences where a Debian package keeps them;
- every installed ELF file (the program, the library, the media plugin) is
  hardened as Debian builds its packages: every symbol bound at the start,
  its relocations read-only after it, position-independent, the stack
  protector and glibc's checked calls in it;
- no installed file holds the test configuration: no value of
  config/test-maker.cmake that differs from config/maker.cmake (its keys as
  bytes and as text, its loopback services, its API keys and texts), no
  TESSARO_TEST_ variable, no test driver;
- the installed program starts from there on a virtual display of its own
  with a fresh home, runtime folder and temporary folder (whatever runs
  beside it), shows its window (the lock screen: no device), takes no
  driver when asked for one, and ends with 0 and nothing on stderr when its
  window is closed.

    check-install.py <plain build folder> [<test build folder>]
    check-install.py --self-test

--self-test checks the hardening check itself on staged trees of small
binaries it builds with cc.

TS_SHOT_DIR, when set, keeps the picture of the installed program's window.
"""

import contextlib
import io
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLOSE_WINDOW = os.path.join(REPO, "app", "main", "tests", "e2e", "close-window.py")
# The desktop entry's name and the session bus's name of the program.
APPLICATION_ID = "com.quennic.Tessaro"


def fail(what):
    print("FAIL: " + what)
    sys.exit(1)


def maker_values(path):
    values = {}
    with open(path) as f:
        for name, value in re.findall(r'^set\((TS_[A-Z0-9_]+) "([^"]*)"\)', f.read(), re.M):
            values[name] = value
    return values


def test_configuration():
    """The texts and byte strings only the test configuration has."""
    shipped = maker_values(os.path.join(REPO, "config", "maker.cmake"))
    tests = maker_values(os.path.join(REPO, "config", "test-maker.cmake"))
    needles = {b"TESSARO_TEST_": "a test variable", b"TSTestDriver": "the test driver",
               b"https://127.0.0.1": "a loopback service"}
    for name, value in tests.items():
        if value == shipped.get(name) or len(value) < 10:
            continue
        needles[value.encode()] = name
        if re.fullmatch(r"(?:[0-9a-fA-F]{2}){32,}", value):
            needles[bytes.fromhex(value)] = name + " as bytes"
    return needles


def installed_files(prefix):
    for folder, _, files in os.walk(prefix):
        for name in files:
            yield os.path.join(folder, name)


def check_refused(test_build, scratch):
    target = os.path.join(scratch, "refused")
    run = subprocess.run(["cmake", "--install", test_build, "--prefix", target], capture_output=True, text=True)
    if run.returncode == 0:
        fail("a tree built with the tests installed")
    if "installs nothing" not in run.stdout + run.stderr:
        fail("the refusal does not say why: " + run.stdout + run.stderr)
    if os.path.exists(target) and any(installed_files(target)):
        fail("a tree built with the tests installed files: " + ", ".join(installed_files(target)))
    print("a tree built with the tests refuses to install")


def package_commands():
    """The README's package commands: the prefix its configure names and
    its install command."""
    with open(os.path.join(REPO, "README.md")) as f:
        text = f.read()
    block = re.search(r"^## Packaging\n.*?^```sh\n(.*?)^```", text, re.M | re.S)
    if block is None:
        fail("the README has no package commands")
    lines = block.group(1).splitlines()
    configure = next((line for line in lines if line.startswith("cmake -S . -B dist")), None)
    install = next((line for line in lines if "cmake --install dist" in line), None)
    if configure is None or install is None:
        fail("the README's package commands lack the configure or the install:\n" + block.group(1))
    prefix = re.search(r"-DCMAKE_INSTALL_PREFIX=(\S+)", configure)
    if prefix is None:
        fail("the README's configure names no prefix: " + configure)
    return prefix.group(1), install.split("#")[0].strip()


def install_as_readme(plain, staging):
    """Installs the plain tree as the README says; the prefix under the
    staging folder."""
    prefix, command = package_commands()
    with open(os.path.join(plain, "CMakeCache.txt")) as f:
        configured = re.search(r"^CMAKE_INSTALL_PREFIX:PATH=(.*)$", f.read(), re.M)
    if configured is None or configured.group(1) != prefix:
        fail(f"{plain} is configured for the prefix {configured and configured.group(1)}, not {prefix} as the README's "
             "package commands do")
    command = command.replace("<staging folder>", shlex.quote(staging)).replace(
        "cmake --install dist", "cmake --install " + shlex.quote(plain))
    subprocess.run(command, shell=True, check=True, stdout=subprocess.DEVNULL)
    print("installed as the README says: " + command)
    return staging + prefix


def library_folder():
    """Where GNUInstallDirs puts libraries under /usr on this system, as the
    README says: lib/<multiarch>."""
    arch = subprocess.run(["gcc", "-print-multiarch"], capture_output=True, text=True).stdout.strip()
    if not arch:
        fail("no multiarch name from gcc -print-multiarch")
    return "lib/" + arch


def check_layout(prefix):
    libdir = library_folder()
    expected = ["bin/tessaro", libdir + "/libtarvolib.so.3", "share/applications/" + APPLICATION_ID + ".desktop",
                "share/dbus-1/services/" + APPLICATION_ID + ".service",
                "share/icons/hicolor/scalable/apps/tessaro.svg", "lib/udev/rules.d/70-tessaro-device.rules",
                libdir + "/tessaro/qml/com/quennic/tessaro/media/qmldir",
                "share/doc/tessaro/Montserrat-OFL.txt", "share/doc/tessaro/FontAwesome-LICENSE.txt",
                "share/doc/tessaro/tabler-icons-LICENSE.txt", "share/doc/tessaro/LICENSE-cryptocurrency-icons.md"]
    for path in expected:
        if not os.path.exists(os.path.join(prefix, path)):
            fail(path + " is not installed")
    with open(os.path.join(prefix, "share/applications", APPLICATION_ID + ".desktop")) as f:
        entry = f.read()
    # The desktop opens links over the session bus, under the name the
    # entry's file has; the command stays for desktops that start it anyway.
    for line in ("Icon=tessaro", "Exec=tessaro -protocolUrl=%u", "DBusActivatable=true",
                 "MimeType=x-scheme-handler/tessaro;"):
        if line not in entry.splitlines():
            fail("the desktop entry lacks " + line)
    # What the bus starts for that name: the installed program, where the
    # package puts it (the README's prefix), with no link on its command line.
    installed_prefix, _ = package_commands()
    with open(os.path.join(prefix, "share/dbus-1/services", APPLICATION_ID + ".service")) as f:
        service = f.read().splitlines()
    for line in ("[D-BUS Service]", "Name=" + APPLICATION_ID, "Exec=" + installed_prefix + "/bin/tessaro"):
        if line not in service:
            fail("the bus's service file lacks " + line + ":\n" + "\n".join(service))
    libraries = subprocess.run(["ldd", os.path.join(prefix, "bin/tessaro")], capture_output=True, text=True).stdout
    if "not found" in libraries:
        fail("the installed program misses libraries:\n" + libraries)
    if os.path.join(prefix, "bin/..", libdir, "libtarvolib.so.3") not in libraries:
        fail("the installed program does not find the installed library:\n" + libraries)
    stray = [os.path.relpath(path, prefix) for path in installed_files(os.path.join(prefix, "lib"))
             if not os.path.relpath(path, prefix).startswith((libdir + "/", "lib/udev/"))]
    if stray:
        fail("installed outside " + libdir + ": " + ", ".join(stray))
    print("installed: " + ", ".join(expected))


def readelf(*arguments):
    run = subprocess.run(["readelf", "-W", *arguments], capture_output=True, text=True)
    if run.returncode != 0:
        fail("readelf " + " ".join(arguments) + ": " + run.stderr)
    return run.stdout


# The calls _FORTIFY_SOURCE=2 replaces by glibc's checked ones wherever they
# stand (bits/stdio2.h; their check of "%n" leaves the compiler nothing to
# prove away, as it may for a buffer it knows is large enough): one of them
# imported as it is was built without.
ALWAYS_CHECKED = {"printf", "fprintf", "vprintf", "vfprintf", "dprintf", "vdprintf", "asprintf", "vasprintf",
                  "obstack_printf", "obstack_vprintf"}


def elf_files(prefix):
    """Every installed ELF file (links are checked where they lead)."""
    for path in sorted(installed_files(prefix)):
        if os.path.islink(path):
            continue
        with open(path, "rb") as f:
            if f.read(4) == b"\x7fELF":
                yield path


def hardening_gaps(binary):
    """What Debian's hardening flags leave in a binary and this one lacks:
    BIND_NOW (-z now), a GNU_RELRO segment (-z relro), position independence
    (a program is PIE), the stack protector's check, and _FORTIFY_SOURCE's
    checked calls, seen as the glibc functions they call. A binary none of
    whose calls has a size known when built (the media plugin's only one is
    memmove) imports no checked call and shows no unchecked one either.
    Returns the gaps and the checked calls."""
    missing = []
    dynamic = readelf("--dynamic", binary)
    headers = readelf("--program-headers", binary)
    flags = " ".join(line for line in dynamic.splitlines() if "(FLAGS" in line)
    if "BIND_NOW" not in flags and not re.search(r"\bNOW\b", flags):
        missing.append("BIND_NOW (-Wl,-z,now)")
    if "GNU_RELRO" not in headers:
        missing.append("GNU_RELRO (-Wl,-z,relro)")
    if "DYN" not in re.search(r"Type:\s*(\S+)", readelf("--file-header", binary)).group(1):
        missing.append("type DYN (position independence)")
    if re.search(r"^\s*INTERP\b", headers, re.M) and not re.search(r"\(FLAGS_1\).*\bPIE\b", dynamic):
        missing.append("PIE in FLAGS_1 (-pie)")
    imported = set(re.findall(r"\sUND\s+([^\s@]+)", readelf("--dyn-syms", binary)))
    if "__stack_chk_fail" not in imported:
        missing.append("__stack_chk_fail (-fstack-protector-strong)")
    checked = sorted(name for name in imported if re.fullmatch(r"__\w+_chk", name) and name != "__stack_chk_fail")
    unchecked = sorted(imported & ALWAYS_CHECKED)
    if unchecked:
        missing.append(", ".join(unchecked) + " unchecked (-D_FORTIFY_SOURCE=2)")
    return missing, checked


def check_hardening(prefix):
    """Every installed ELF file is hardened as Debian builds its packages."""
    binaries = list(elf_files(prefix))
    if not binaries:
        fail("no ELF file is installed")
    for binary in binaries:
        path = os.path.relpath(binary, prefix)
        missing, checked = hardening_gaps(binary)
        if missing:
            fail(path + " is not hardened; it lacks " + ", ".join(missing))
        calls = (f"{len(checked)} checked calls ({', '.join(checked[:4])}{', ...' if len(checked) > 4 else ''})"
                 if checked else "no call whose size is known when built")
        print(f"{path} is hardened: BIND_NOW, GNU_RELRO, DYN, __stack_chk_fail, {calls}")


HARDENED = ["-O2", "-fstack-protector-strong", "-D_FORTIFY_SOURCE=2", "-Wl,-z,relro", "-Wl,-z,now"]


def self_test():
    """The hardening check on staged trees of small binaries made here: a
    program, the library and a plugin where the media plugin lies, the
    plugin each time without one of the flags."""
    source_lib = ('#include <stdio.h>\n#include <string.h>\n'
                  'int f(const char* s, int n) { char b[16]; snprintf(b, sizeof b, "%s%d", s, n);'
                  ' printf("%s:%d\\n", b, n); return (int)strlen(b); }\n')
    source_program = ('#include <stdio.h>\nint f(const char*, int);\n'
                      'int main(int argc, char** argv) { char b[32]; snprintf(b, sizeof b, "%s", argv[0]);'
                      ' printf("%s:%d\\n", b, argc); return f(b, argc); }\n')
    plugin = library_folder() + "/tessaro/qml/com/quennic/tessaro/media/libtessaro_mediaplugin.so"
    cases = [
        ("hardened", HARDENED, None),
        ("bound lazily", [f for f in HARDENED if f != "-Wl,-z,now"] + ["-Wl,-z,lazy"], "BIND_NOW"),
        ("no read-only relocations", [f for f in HARDENED if f not in ("-Wl,-z,relro", "-Wl,-z,now")]
         + ["-Wl,-z,norelro"], "GNU_RELRO"),
        ("no stack protector", [f for f in HARDENED if f != "-fstack-protector-strong"] + ["-fno-stack-protector"],
         "__stack_chk_fail"),
        ("no checked calls", [f for f in HARDENED if f != "-D_FORTIFY_SOURCE=2"] + ["-U_FORTIFY_SOURCE"],
         "printf unchecked"),
    ]
    scratch = tempfile.mkdtemp(prefix="tessaro-install-selftest-")
    failures = []
    try:
        sources = {}
        for name, text in (("lib.c", source_lib), ("main.c", source_program)):
            sources[name] = os.path.join(scratch, name)
            with open(sources[name], "w") as f:
                f.write(text)

        def build(output, flags, *arguments):
            os.makedirs(os.path.dirname(output), exist_ok=True)
            subprocess.run(["cc", *flags, *arguments, "-o", output], check=True)

        for name, flags, gap in cases:
            prefix = os.path.join(scratch, name.replace(" ", "-"), "usr")
            libdir = os.path.join(prefix, library_folder())
            build(os.path.join(libdir, "libtarvolib.so.3.0"), HARDENED, "-fPIC", "-shared", sources["lib.c"])
            os.symlink("libtarvolib.so.3.0", os.path.join(libdir, "libtarvolib.so.3"))
            build(os.path.join(prefix, "bin/tessaro"), HARDENED, "-fPIE", "-pie", sources["main.c"],
                  os.path.join(libdir, "libtarvolib.so.3.0"))
            build(os.path.join(prefix, plugin), flags, "-fPIC", "-shared", sources["lib.c"])
            with open(os.path.join(os.path.dirname(os.path.join(prefix, plugin)), "qmldir"), "w") as f:
                f.write("module com.quennic.tessaro.media\n")
            out = io.StringIO()
            try:
                with contextlib.redirect_stdout(out):
                    check_hardening(prefix)
                refused = None
            except SystemExit:
                refused = out.getvalue()
            if gap is None and refused is not None:
                failures.append(f"{name}: refused: {refused}")
            elif gap is not None and (refused is None or plugin not in refused or gap not in refused):
                failures.append(f"{name}: the plugin without it is not named with {gap}: {refused or out.getvalue()}")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for failure in failures:
        print("FAIL: " + failure)
    print(f"{len(cases) - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


def check_contents(prefix):
    needles = test_configuration()
    for path in installed_files(prefix):
        with open(path, "rb") as f:
            data = f.read()
        for needle, what in needles.items():
            if needle in data:
                fail(f"{os.path.relpath(path, prefix)} holds {what} ({needle!r})")
    print(f"no installed file holds any of {len(needles)} values of the test configuration")


def start_display(scratch):
    """A virtual display of its own: Xvfb picks a free number itself and
    tells it once it takes clients, as scripts/xvfb.sh has it do for the
    tests beside this one."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-noreset",
                               "-screen", "0", "1366x768x24"], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=open(os.path.join(scratch, "xvfb.err"), "w"))
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        server.kill()
        fail("the virtual display did not start")
    return server, ":" + number


def windows(env, *query):
    run = subprocess.run(["xdotool", "search", "--onlyvisible", *query], env=env, capture_output=True, text=True)
    return run.stdout.split()


def geometry(env, window):
    out = subprocess.run(["xdotool", "getwindowgeometry", window], env=env, capture_output=True, text=True).stdout
    found = re.search(r"Geometry: (\d+)x(\d+)", out)
    return (int(found.group(1)), int(found.group(2))) if found else (0, 0)


def program_environment(scratch, display):
    """The installed program's environment for its start on `display`: a
    home, a runtime folder and a temporary folder of its own below
    `scratch`, whatever runs beside it (the developer's own copy of the
    program marks its run in the account's temporary folder, where an older
    version looks for it, and a start there would take that copy for one).
    Returns it and the test driver's socket it asks for."""
    home = os.path.join(scratch, "home")
    runtime = os.path.join(scratch, "run")
    temporary = os.path.join(scratch, "tmp")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    os.makedirs(temporary, mode=0o700)
    # No session bus of the caller's: the program would take its name
    # there, and the caller's desktop would open links with it.
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("TESSARO_", "XDG_", "QT_", "LD_PRELOAD", "DBUS_"))}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, TMPDIR=temporary, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               LP_NUM_THREADS="0")
    # Asked for, as the tests ask a test build: a program that ships
    # takes no driver.
    driver = os.path.join(runtime, "driver.sock")
    env["TESSARO_TEST_DRIVER"] = driver
    return env, driver


def check_start(prefix, scratch):
    server, display = start_display(scratch)
    try:
        env, driver = program_environment(scratch, display)
        home = env["HOME"]
        err = open(os.path.join(scratch, "tessaro.err"), "w+")
        program = subprocess.Popen([os.path.join(prefix, "bin/tessaro")], env=env, cwd=home,
                                   stdout=subprocess.DEVNULL, stderr=err)
        window = None
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline and window is None:
            if program.poll() is not None:
                err.seek(0)
                fail(f"the installed program ended with {program.returncode}:\n{err.read()}")
            for candidate in windows(env, "--name", "^Tessaro$"):
                # The splash has no title; the main window opens at the
                # screen's size.
                if geometry(env, candidate)[0] > 460:
                    window = candidate
            time.sleep(0.2)
        if window is None:
            program.kill()
            fail("the installed program showed no window")
        # Its first frames drawn: the picture is more than one colour.
        picture = os.path.join(os.environ.get("TS_SHOT_DIR") or scratch, "installed-lockscreen.png")
        os.makedirs(os.path.dirname(picture), exist_ok=True)
        colours = 0
        while time.monotonic() < deadline and colours < 16:
            time.sleep(0.5)
            subprocess.run(["import", "-window", window, picture], env=env, capture_output=True)
            if os.path.exists(picture):
                out = subprocess.run(["convert", picture, "-format", "%k", "info:"], capture_output=True, text=True)
                colours = int(out.stdout.strip() or 0)
        if colours < 16:
            program.kill()
            fail("the installed program's window stays blank")
        print(f"the installed program shows its window ({colours} colours): {picture}")
        if os.path.exists(driver):
            program.kill()
            fail("the installed program listens for a test driver")
        subprocess.run([sys.executable, CLOSE_WINDOW, window], env=env, check=True)
        try:
            code = program.wait(60)
        except subprocess.TimeoutExpired:
            program.kill()
            fail("the installed program runs on after its window was closed")
        err.seek(0)
        errors = err.read()
        if code != 0:
            fail(f"the installed program ended with {code}:\n{errors}")
        if errors:
            fail("the installed program wrote to stderr:\n" + errors)
        print("the installed program ends with 0 when its window is closed")
    finally:
        server.kill()
        server.wait()


def main():
    if sys.argv[1:] == ["--self-test"]:
        self_test()
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    plain = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "xdotool", "import", "convert"):
        if shutil.which(tool) is None:
            fail("no " + tool)
    scratch = tempfile.mkdtemp(prefix="tessaro-install-")
    try:
        if len(sys.argv) == 3:
            check_refused(os.path.abspath(sys.argv[2]), scratch)
        prefix = install_as_readme(plain, os.path.join(scratch, "staging"))
        check_layout(prefix)
        check_hardening(prefix)
        check_contents(prefix)
        check_start(prefix, scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
