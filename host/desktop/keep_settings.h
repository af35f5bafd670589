#pragma once
// What the player changed is kept while the desktop host waits or runs
// (settings/run_settings.h): the settings once they are due, and at once
// when an ending signal has come (system/ending_signals.h), with the
// recording so far (recording/desktop_run.h), before that signal ends the
// program. Called at least every tenth of a second.
void KeepSettings();
