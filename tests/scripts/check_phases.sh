#!/usr/bin/env bash
# ./check's phase machinery (scripts/check-phases) over phases made up for
# the test: steps that pass and fail, counted phases, a counted phase whose
# command fails without counting the failure. The table lists each, the last
# line sums them, and the status is 1 when anything failed, 0 otherwise.
# Phases started beside each other, their outputs made to alternate in
# time, are each shown whole and keep their rows in the order started.
#
# check_phases.sh SOURCE_DIR OUT_DIR
set -u
SOURCE="$1"
OUT="$2"
rm -rf "$OUT"
mkdir -p "$OUT"
fail() {
    echo "FAIL: $*" >&2
    sed 's/^/  | /' "$OUT/output.txt" >&2
    exit 1
}

bash -c "source '$SOURCE/scripts/check-phases'
phase 'A step that works' true
phase 'A step that fails' false
phase 'Tests' bash -c 'echo a test said this; echo \"5 passed, 0 failed\"'
phase 'Tests with skips' bash -c 'echo \"7 passed, 2 failed, 3 skipped\"; exit 1'
phase 'Counted, then crashed' bash -c 'echo \"4 passed, 0 failed\"; exit 2'
summary" > "$OUT/output.txt" 2>&1
status=$?
[ "$status" = 1 ] || fail "exit status $status with failures, expected 1"
[ "$(tail -n 1 "$OUT/output.txt")" = "16 passed, 4 failed, 3 skipped" ] || fail "wrong closing line"
grep -q '^a test said this$' "$OUT/output.txt" || fail "a phase's output is not shown"
expect_row() {
    grep -qE "^$1 +[0-9]+s +$2\$" "$OUT/output.txt" || fail "no row '$1 ... $2'"
}
expect_row 'A step that works' '- +0 +- +ok'
expect_row 'A step that fails' '- +1 +- +FAILED'
expect_row 'Tests' '5 +0 +0 +ok'
expect_row 'Tests with skips' '7 +2 +3 +FAILED'
expect_row 'Counted, then crashed' '4 +1 +0 +FAILED'

bash -c "source '$SOURCE/scripts/check-phases'
phase 'Tests' bash -c 'echo \"3 passed, 0 failed\"'
phase 'Build' true
summary" > "$OUT/output.txt" 2>&1
status=$?
[ "$status" = 0 ] || fail "exit status $status without failures, expected 0"
[ "$(tail -n 1 "$OUT/output.txt")" = "3 passed, 0 failed, 0 skipped" ] || fail "wrong closing line when all pass"
bash -c "source '$SOURCE/scripts/check-phases'
beside 'Beside, counted' bash -c 'echo counted one; touch $OUT/one-said
  until [ -f $OUT/other-said ]; do sleep 0.05; done; echo counted two; echo \"2 passed, 0 failed\"'
beside 'Beside, failing' bash -c 'until [ -f $OUT/one-said ]; do sleep 0.05; done
  echo failing one; touch $OUT/other-said; exit 3'
phase 'In front' true
summary" > "$OUT/output.txt" 2>&1
status=$?
[ "$status" = 1 ] || fail "exit status $status with a phase beside failing, expected 1"
[ "$(tail -n 1 "$OUT/output.txt")" = "2 passed, 1 failed, 0 skipped" ] || fail "wrong closing line with phases beside"
grep -A 1 '^counted one$' "$OUT/output.txt" | grep -q '^counted two$' || fail "a phase beside is not shown whole"
grep -q '^failing one$' "$OUT/output.txt" || fail "the failing phase's output is not shown"
rows="$(grep -E '^(Beside|In front)' "$OUT/output.txt" | sed 's/  .*//' | tr '\n' /)"
[ "$rows" = "Beside, counted/Beside, failing/In front/" ] || fail "rows not in the order started: $rows"
expect_row 'Beside, counted' '2 +0 +0 +ok'
expect_row 'Beside, failing' '- +1 +- +FAILED'
echo "PASS: phases counted, table and closing line right, status follows the failures, phases beside shown whole"
