// The replay tool built for WebAssembly, run under node, against the native
// one: the same scripts give byte-identical traces and WAVs. The trace
// carries every frame's CRC, so the pictures are compared too.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

import { writeRandomScript } from './support/scripts.mjs';

const nativeReplay = process.env.KELVARIN_NATIVE_REPLAY;
const wasmReplay = process.env.KELVARIN_WASM_REPLAY;
const sourceRoot = path.resolve(import.meta.dirname, '../../..');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvarin-web-replay-'));
test.after(() => fs.rmSync(work, { recursive: true, force: true }));

function runBoth(name, script) {
    const outputs = {};
    for (const [kind, command, prefix] of [
        ['native', nativeReplay, []],
        ['wasm', process.execPath, [wasmReplay]],
    ]) {
        const trace = path.join(work, `${name}-${kind}.jsonl`);
        const audio = path.join(work, `${name}-${kind}.wav`);
        execFileSync(command, [...prefix, script, '--trace', trace, '--audio-out', audio], { stdio: 'inherit' });
        outputs[kind] = { trace: fs.readFileSync(trace), audio: fs.readFileSync(audio) };
    }
    return outputs;
}

function assertIdentical(name, outputs) {
    assert.ok(outputs.native.trace.length > 0, `${name}: the native trace is empty`);
    assert.ok(outputs.native.trace.equals(outputs.wasm.trace), `${name}: the traces differ`);
    assert.ok(outputs.native.audio.equals(outputs.wasm.audio), `${name}: the WAVs differ`);
}

// The full lap; the race line, whose collisions take their side from the
// game's random numbers and whose rivals stand level (equal depths in
// qsort()); a long random script with irregular DTs.
const cases = [
    ['the full lap', () => path.join(sourceRoot, 'tests/track/full_lap.txt')],
    ['the race line', () => path.join(sourceRoot, 'tests/cars/scripts/race_line.txt')],
    ['a long random script with irregular DTs', () => {
        const script = path.join(work, 'random.txt');
        writeRandomScript(script, 6000, 0x4b454c56);
        return script;
    }],
];
for (const [name, script] of cases) {
    test(`${name} replays byte for byte as on the desktop`, () => {
        const label = name.replaceAll(' ', '-');
        assertIdentical(name, runBoth(label, script()));
    });
}

// The browser build has no FFmpeg: --video is bad use there, refused before
// anything runs.
test('--video is refused where video export is not built in', () => {
    const video = path.join(work, 'race.mkv');
    const run = spawnSync(process.execPath,
        [wasmReplay, path.join(sourceRoot, 'tests/cars/scripts/race_line.txt'), '--video', video],
        { encoding: 'utf8' });
    assert.equal(run.status, 2);
    assert.equal(run.stderr, 'kelvarin-replay: --video: video export is not built into this kelvarin-replay'
        + " (it needs FFmpeg's libraries at build time)\n");
    assert.ok(!fs.existsSync(video));
});

// --progress into a pipe is lines of their own, as on the desktop: to the
// C library under node every standard stream is a terminal, which would
// have drawn the bar there.
test('--progress into a pipe writes lines, the last one the end of the run', () => {
    const run = spawnSync(process.execPath, [path.resolve(wasmReplay), 'race_line.txt', '--progress'],
        { cwd: path.join(sourceRoot, 'tests/cars/scripts'), encoding: 'utf8' });
    assert.equal(run.status, 0);
    assert.equal(run.stdout, '');
    assert.ok(!run.stderr.includes('\r'), `redrawn in a pipe: ${JSON.stringify(run.stderr)}`);
    const lines = run.stderr.split('\n');
    assert.equal(lines.pop(), '', 'every line ended');
    assert.match(lines.at(-1), /^kelvarin-replay: 'race_line\.txt' 100% pass (\d+)\/\1, race \d+:\d\d, done in /);
});
