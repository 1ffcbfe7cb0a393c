# Sourced by the test scripts that need a tool the machine may lack.
#
# ts_skip <reason>: ends the test as skipped (77, the tests' SKIP_RETURN_CODE).
# Under CI=true it ends the test as failed instead: CI installs everything
# the tests need (scripts/install-deps.sh), so a test that cannot run there
# has lost what it checks, and must not pass unseen.
ts_skip() {
  if [[ "${CI:-}" == "true" ]]; then
    echo "$1: failed (under CI=true no test may be skipped)"
    exit 1
  fi
  echo "$1: skipped"
  exit 77
}
