// Replay scripts the web tests make and read (see docs/replay.md for the
// format).
import fs from 'node:fs';

// A 32-bit generator with a fixed seed, so a script is the same every run.
function generator(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

// The title for a few passes, the tap that starts the race, then `passes`
// passes with irregular DTs (1 to 120 ms, now and then a long stall) and
// keys changing every few passes. No second tap: that would end the race.
export function writeRandomScript(file, passes, seed) {
    const next = generator(seed);
    const keySets = ['-', 'A', 'LA', 'RA', 'L', 'R', 'A', 'A'];
    const lines = ['33 -', '33 -', '33 - tap'];
    let keys = 'A';
    for (let i = 0; i < passes; i += 1) {
        if (next() < 0.15) keys = keySets[Math.floor(next() * keySets.length)];
        const dt = next() < 0.01 ? 250 + Math.floor(next() * 750) : 1 + Math.floor(next() * 120);
        lines.push(`${dt} ${keys}`);
    }
    fs.writeFileSync(file, lines.join('\n') + '\n');
}

// The title, the tap, then `passes` passes at 33 ms with the accelerator held.
export function writeAccelerateScript(file, passes) {
    const lines = ['33 -', '33 - tap'];
    for (let i = 0; i < passes; i += 1) lines.push('33 A');
    fs.writeFileSync(file, lines.join('\n') + '\n');
}

// The DT of each pass line of a script or recording, in order: the first
// is that of pass 1.
export function passDts(script) {
    return script.split('\n').filter((line) => /^\d/.test(line)).map((line) => parseInt(line, 10));
}
