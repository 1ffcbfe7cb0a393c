# gdb's Python (scripts/startup-order.py): breaks on the QML module's
# cached-unit lookup, which the engine asks for every file it reads, and
# writes the unit each lookup returned, by its symbol's name, to the file
# TS_STARTUP_UNITS names, one line each as it comes, so that what was read
# up to any moment is in the file when the program is ended there. The
# program has no debug information: the lookup is found by its symbol, and
# its answer read from the return register.
import os

import gdb

out = open(os.environ["TS_STARTUP_UNITS"], "w", buffering=1)


class Returned(gdb.FinishBreakpoint):
    def stop(self):
        unit = int(gdb.parse_and_eval("$rax"))
        if unit:
            out.write(gdb.execute("info symbol %#x" % unit, to_string=True).strip() + "\n")
        return False

    def out_of_scope(self):
        pass


class Lookup(gdb.Breakpoint):
    def stop(self):
        Returned(gdb.newest_frame(), internal=True)
        return False


gdb.execute("set pagination off")
gdb.execute("set confirm off")
# The program's own signals (an end asked for) go to it, unremarked.
for signal in ("SIGTERM", "SIGINT", "SIGHUP", "SIGPIPE", "SIGUSR1"):
    gdb.execute("handle %s nostop noprint pass" % signal)
Lookup("'(anonymous namespace)::Registry::lookupCachedUnit(QUrl const&)'")
gdb.execute("run")
