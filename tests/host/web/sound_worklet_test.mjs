// The sound worklet's own arithmetic, run under node with the few globals an
// AudioWorkletGlobalScope gives it: frames pass through unchanged at equal
// rates, are interpolated linearly at another, missing frames are silence,
// the queue fills to its depth before it plays, and the first second it
// took comes back whole.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import vm from 'node:vm';

const source = fs.readFileSync(path.resolve(import.meta.dirname, '../../../host/web/sound_worklet.js'), 'utf8');
const kQuantum = 128;

// A worklet at the given output rate, its messages to the page collected.
function makeWorklet(outputRate) {
    const sent = [];
    let Processor = null;
    class AudioWorkletProcessor {
        constructor() {
            this.port = { postMessage: (message) => sent.push(message), onmessage: null };
        }
    }
    vm.runInNewContext(source, {
        sampleRate: outputRate,
        AudioWorkletProcessor,
        registerProcessor: (name, processor) => {
            assert.equal(name, 'kelvarin-sound');
            Processor = processor;
        },
    });
    const worklet = new Processor();
    const send = (message) => worklet.port.onmessage({ data: message });
    // Output quanta as [left..., right...] in 16-bit units.
    const render = (quanta) => {
        const left = [];
        const right = [];
        for (let q = 0; q < quanta; q += 1) {
            const outputs = [[new Float32Array(kQuantum), new Float32Array(kQuantum)]];
            assert.equal(worklet.process([], outputs), true);
            left.push(...Array.from(outputs[0][0], (v) => Math.round(v * 32768)));
            right.push(...Array.from(outputs[0][1], (v) => Math.round(v * 32768)));
        }
        return { left, right };
    };
    return { send, render, sent };
}

// Interleaved stereo: left rises by 3 a frame, right falls by 5.
function ramp(frames) {
    const samples = new Int16Array(frames * 2);
    for (let i = 0; i < frames; i += 1) {
        samples[i * 2] = i * 3;
        samples[i * 2 + 1] = -i * 5;
    }
    return samples;
}

test('at the game\'s own rate every frame passes through unchanged, in order', () => {
    const worklet = makeWorklet(22050);
    worklet.send({ rate: 22050, generation: 1, depth: 0 });
    worklet.send({ samples: ramp(300).subarray(0, 200) });
    worklet.send({ samples: ramp(300).subarray(200) });
    const { left, right } = worklet.render(3);
    // Two frames of delay at the start, then the frames as sent.
    const expectedLeft = [0, 0, ...Array.from({ length: 300 }, (_, i) => i * 3)];
    const expectedRight = [0, 0, ...Array.from({ length: 300 }, (_, i) => -i * 5 + 0)];
    while (expectedLeft.length < 3 * kQuantum) {
        expectedLeft.push(0);
        expectedRight.push(0);
    }
    assert.deepEqual(left, expectedLeft.slice(0, 3 * kQuantum));
    assert.deepEqual(right, expectedRight.slice(0, 3 * kQuantum));
});

test('at another rate the frames are interpolated linearly', () => {
    // 22050 into 44100: every other output frame lies halfway between two.
    const worklet = makeWorklet(44100);
    worklet.send({ rate: 22050, generation: 1, depth: 0 });
    worklet.send({ samples: ramp(200) });
    const { left, right } = worklet.render(2);
    for (let i = 4; i < 2 * kQuantum; i += 1) {
        const position = (i - 4) / 2;  // in game frames, after the start-up delay
        assert.equal(left[i], Math.round(position * 3) + 0, `left at ${i}`);
        assert.equal(right[i], Math.round(-position * 5) + 0, `right at ${i}`);
    }
});

test('the first second taken comes back whole, and the frames played are counted', () => {
    const worklet = makeWorklet(22050);
    worklet.send({ rate: 22050, generation: 1, depth: 0 });
    const second = ramp(22050);
    worklet.send({ samples: second.slice(0, 10000) });
    worklet.render(100);  // runs dry after 10000 frames: silence, nothing taken
    worklet.send({ samples: second.slice(10000) });
    worklet.render(200);
    const back = worklet.sent.find((message) => message.firstSecond);
    assert.ok(back, 'the first second never came back');
    assert.deepEqual(Array.from(back.firstSecond), Array.from(second));
    const played = worklet.sent.filter((message) => message.played !== undefined).at(-1).played;
    assert.equal(played, 22050);
});

test('closing drops what is queued', () => {
    const worklet = makeWorklet(22050);
    worklet.send({ rate: 22050, generation: 1, depth: 0 });
    worklet.send({ samples: ramp(1000) });
    worklet.render(1);
    worklet.send({ close: true });
    const { left } = worklet.render(2);
    assert.ok(left.slice(2).every((v) => v === 0), 'sound went on after closing');
});

test('a new opening of the output drops the old frames and counts afresh', () => {
    const worklet = makeWorklet(22050);
    worklet.send({ rate: 22050, generation: 1, depth: 0 });
    worklet.send({ samples: ramp(5000) });
    worklet.render(16);
    worklet.send({ rate: 22050, generation: 2, depth: 0 });
    worklet.send({ samples: ramp(100) });
    const { left } = worklet.render(8);
    assert.deepEqual(left.slice(2, 102), Array.from({ length: 100 }, (_, i) => i * 3));
    const last = worklet.sent.at(-1);
    assert.equal(last.played, 100);
    assert.equal(last.generation, 2);
});

test('the queue plays once it is deep enough, waits again when it runs dry, and drops beyond five times the depth', () => {
    const worklet = makeWorklet(22050);
    worklet.send({ rate: 22050, generation: 1, depth: 256 });
    worklet.send({ samples: ramp(200) });
    assert.ok(worklet.render(2).left.every((v) => v === 0), 'played before the queue was deep');
    worklet.send({ samples: ramp(100) });
    // 300 frames queued: played from the first, then dry: silence again
    // although 50 more frames come, fewer than the depth.
    let { left } = worklet.render(3);
    assert.deepEqual(left.slice(2, 202), Array.from({ length: 200 }, (_, i) => i * 3));
    assert.ok(left.slice(302).every((v) => v === 0), 'sound after the queue ran dry');
    worklet.send({ samples: ramp(50) });
    assert.ok(worklet.render(2).left.every((v) => v === 0), 'played a queue shallower than the depth');
    // 50 + 6 x 256 frames offered: the queue keeps what reaches 5 x 256.
    for (let i = 0; i < 6; i += 1) worklet.send({ samples: ramp(256) });
    ({ left } = worklet.render(20));
    const played = worklet.sent.filter((message) => message.played !== undefined).at(-1).played;
    assert.equal(played, 300 + 50 + 5 * 256);
});
