#!/usr/bin/env bash
# Runs the QML test runner on this folder's deliberately faulty test files
# (outside gui/tests, so the normal run never sees them) and checks in its log
# that every warning failed the test, or the run, it was raised in, with the
# warning in the failure, and that nothing else failed.
# Usage: check.sh <tst_qml>
set -uo pipefail
runner=$1
here=$(cd "$(dirname "$0")" && pwd)
log=$("$runner" -input "$here" 2>&1)
status=$?
printf '%s\n' "$log"
echo "-----"
bad=0
failures=0

# expect_fail <what failed> <start of the failure> <the warning>: the failure
# line, with the warning on the line after it.
expect_fail() {
  failures=$((failures + 1))
  if ! grep -A1 -F "FAIL!  : tessaro::$1 $2" <<< "$log" | tail -n +2 | grep -qF -- "$3"; then
    echo "missing: $1 failing with \"$3\""
    bad=1
  fi
}

expect_pass() {
  if ! grep -qxF "PASS   : tessaro::$1" <<< "$log"; then
    echo "missing: $1 passing"
    bad=1
  fi
}

warning="Received a warning that resulted in a failure:"
critical="Received a critical message that resulted in a failure:"
outside() { echo "Received a message outside the test functions of $1 that resulted in a failure:"; }

expect_fail "UnknownTestFunc()" "$(outside tst_creation_first.qml)" "tst_creation_first.qml:10:5: Unable to assign QString to int"
expect_pass "CreationFirst::test_passes()"
expect_fail "UnknownTestFunc()" "$(outside tst_creation_second.qml)" "warned while created"
expect_pass "CreationSecond::test_passes()"
expect_fail "Faulty::test_missingRole(through model)" "$warning" "Unable to assign [undefined] to QString"
expect_fail "Faulty::test_missingRole(bare)" "$warning" "ReferenceError: label is not defined"
expect_fail "Faulty::test_stringToInt()" "$warning" "Unable to assign QString to int"
expect_fail "Faulty::test_missingImage()" "$warning" "QML Image: Cannot open: qrc:/no/such/picture.png"
expect_fail "Faulty::test_critical()" "$critical" "a critical message"
expect_pass "Faulty::test_namedWarning()"
# The scene on the real back end runs in a process of its own: each
# delegate's warning fails it there, and its run fails the runner's test.
expect_fail "WalletsReal::initTestCase()" "$warning" "Required property walletName was not initialized"
if ! grep -qF "FAIL!  : tessaro::RealScene::test_runsAlone(tst_wrongrole_real) tst_wrongrole_real: its own run failed" <<< "$log"; then
  echo "missing: the scene's own run failing"
  bad=1
fi
failures=$((failures + 1))

# The scene's other failures are its own run's, one per wallet row and the
# row count that follows from them; counted apart.
found=$(grep "^FAIL!  :" <<< "$log" | grep -vc "^FAIL!  : tessaro::WalletsReal::")
found=$((found + 1))
if [ "$found" -ne "$failures" ]; then
  echo "$found failures where $failures were expected"
  bad=1
fi
if [ "$status" -eq 0 ]; then
  echo "the runner succeeded"
  bad=1
fi
[ "$bad" -eq 0 ] && echo "every warning failed its test, and only those"
exit "$bad"
