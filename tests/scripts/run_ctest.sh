#!/usr/bin/env bash
# scripts/run-ctest over a small CTest project made for the test: a passing
# test with a name far too long for a line, a failing one, a skipped one.
# Every line CTest prints fits 100 columns (the failing test's own output is
# left as it is), and the last line counts 1 passed, 1 failed, 1 skipped;
# the same through the project's workflow preset, and a workflow whose build
# fails counts one failure, not the tests of the run before.
#
# run_ctest.sh SOURCE_DIR OUT_DIR
set -u
SOURCE="$1"
OUT="$2"
rm -rf "$OUT"
mkdir -p "$OUT/project"
fail() {
    echo "FAIL: $*" >&2
    sed 's/^/  | /' "$OUT/output.txt" >&2
    exit 1
}
long="EveryCase/ATestSuiteWithAVeryLongName.ATestWhoseNameGoesOnAndOnPastAnyLineWidth/the_case_name"
long_output="$(printf 'x%.0s' $(seq 150))"
cat > "$OUT/project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(run_ctest_fixture NONE)
enable_testing()
add_test(NAME $long COMMAND true)
add_test(NAME failing COMMAND sh -c "echo $long_output; exit 1")
add_test(NAME skipped COMMAND sh -c "echo SKIP-ME")
set_tests_properties(skipped PROPERTIES SKIP_REGULAR_EXPRESSION SKIP-ME)
if(BREAK_THE_BUILD)
  add_custom_target(broken ALL COMMAND false)
endif()
CMAKE
cat > "$OUT/project/CMakePresets.json" <<'JSON'
{
  "version": 6,
  "configurePresets": [
    { "name": "tests", "binaryDir": "${sourceDir}/../workflow-build", "cacheVariables": { "BREAK_THE_BUILD": "OFF" } },
    { "name": "broken", "inherits": "tests", "cacheVariables": { "BREAK_THE_BUILD": "ON" } }
  ],
  "buildPresets": [{ "name": "tests", "configurePreset": "tests" }, { "name": "broken", "configurePreset": "broken" }],
  "testPresets": [{ "name": "tests", "configurePreset": "tests", "output": { "outputJUnitFile": "ctest-junit.xml" } }],
  "workflowPresets": [
    { "name": "tests", "steps": [{ "type": "configure", "name": "tests" }, { "type": "build", "name": "tests" },
                                 { "type": "test", "name": "tests" }] },
    { "name": "broken", "steps": [{ "type": "configure", "name": "broken" }, { "type": "build", "name": "broken" }] }
  ]
}
JSON
# The build folder's path is longer than a line, as a deep checkout's can be.
build="$OUT/build-in-a-folder-whose-path-alone-is-wider-than-the-hundred-columns-a-line-of-the-check-may-take"
cmake -S "$OUT/project" -B "$build" > "$OUT/cmake.log" 2>&1 || { cat "$OUT/cmake.log"; exit 1; }

bash "$SOURCE/scripts/run-ctest" "$build" > "$OUT/output.txt" 2>&1
status=$?
[ "$status" != 0 ] || fail "exit status 0 with a failing test"
[ "$(tail -n 1 "$OUT/output.txt")" = "1 passed, 1 failed, 1 skipped" ] || fail "wrong counts"
wide="$(grep -v "^$long_output\$" "$OUT/output.txt" | awk 'length($0) > 100')"
[ -z "$wide" ] || fail "lines wider than 100 columns: $wide"
grep -q "^$long_output\$" "$OUT/output.txt" || fail "the failing test's output was changed"
grep -qE '^ +1/3 Passed .*EveryCase/ATestSuite.*\.\.\..*/the_case_name$' "$OUT/output.txt" ||
    fail "the long name does not keep its start and its case"

bash "$SOURCE/scripts/run-ctest" "$OUT/no-such-build" > "$OUT/output.txt" 2>&1
status=$?
[ "$status" != 0 ] || fail "exit status 0 for a build without tests"
[ "$(tail -n 1 "$OUT/output.txt")" = "0 passed, 1 failed, 0 skipped" ] || fail "a build without tests is no failure"

(cd "$OUT/project" && bash "$SOURCE/scripts/run-ctest" --workflow tests) > "$OUT/output.txt" 2>&1
status=$?
[ "$status" != 0 ] || fail "exit status 0 for a workflow with a failing test"
[ "$(tail -n 1 "$OUT/output.txt")" = "1 passed, 1 failed, 1 skipped" ] || fail "wrong counts from the workflow"
grep -qE '^ +1/3 Passed .*\.\.\..*/the_case_name$' "$OUT/output.txt" || fail "the workflow's lines are not narrowed"

(cd "$OUT/project" && bash "$SOURCE/scripts/run-ctest" --workflow broken) > "$OUT/output.txt" 2>&1
status=$?
[ "$status" != 0 ] || fail "exit status 0 for a workflow whose build fails"
[ "$(tail -n 1 "$OUT/output.txt")" = "0 passed, 1 failed, 0 skipped" ] ||
    fail "a workflow that stops before its tests counted the last run's report"
echo "PASS: CTest's lines fit 100 columns; counts 1 passed, 1 failed, 1 skipped, by build folder and by workflow"
