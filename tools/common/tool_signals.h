#pragma once
// The signals a tool's outputs meet. A write to a pipe whose reader has gone
// (SIGPIPE) or past the file-size limit (SIGXFSZ) fails as a write, with
// EPIPE or EFBIG, and is reported as such instead of ending the tool without
// a word. SIGINT, SIGTERM and SIGHUP remove the temporary files of the
// outputs being written and then end the tool by the same signal, as they
// would have; a signal the tool was started with ignored stays ignored.
void HandleToolSignals();
