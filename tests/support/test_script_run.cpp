// The scenario tests' replay glue.
#include "tests/support/test_script_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/recording/script_reader.h"

std::vector<HeadlessPass> ParseTestScript(const std::string& text) {
    std::vector<HeadlessPass> script;
    std::istringstream in(text);
    std::string error;
    // EXPECT rather than ASSERT, which cannot be used in a function returning a value: the failure
    // is recorded and whatever was parsed is still returned.
    EXPECT_TRUE(ParseScript(in, "test script", script, error)) << error;
    return script;
}

ReplayRun RunTestScript(const std::string& script, ReplayOptions options) {
    options.script = ParseTestScript(script);
    std::ostringstream trace;
    ReplayRun run;
    run.exitCode = RunReplay(options, &trace);
    run.text = trace.str();
    run.trace = Trace::Parse(run.text);
    return run;
}

ReplayRun RunTestScriptWithSound(const std::string& script, std::string& wav) {
    std::stringstream sound;
    ReplayOptions options;
    // The copy of the options passed on holds the same pointer, so the sound lands in this local
    // stream, read once the run is over.
    options.audioOut = &sound;
    ReplayRun run = RunTestScript(script, options);
    wav = sound.str();
    return run;
}
