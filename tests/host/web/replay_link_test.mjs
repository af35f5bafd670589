// The page's replay links over damaged fragments (tests/fuzz/link_target.mjs,
// which the fuzzing phase runs for longer): each seed and a fixed run of
// their mutations is answered with a recording or a ReplayProblem that says
// why, never another error; and a good link gives back its recording.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';

import { faultOf, loadReplays, mutated, randomNumbers, seedFragments } from '../../fuzz/link_target.mjs';

const root = path.resolve(import.meta.dirname, '../../..');

test('a link gives back the recording it was made of', async () => {
    const replays = loadReplays();
    const recording = fs.readFileSync(path.join(root, 'tests/fuzz/seeds/script/recorded_race.recording'), 'utf8');
    const link = await replays.linkFor(recording, 'https://example.invalid/');
    assert.deepEqual({ ...(await replays.fromLink(link.slice(link.indexOf('#')))) },
                     { text: recording, name: 'replay link' });
});

test('every seed and 3000 of their mutations are answered with a recording or why not', async () => {
    const replays = loadReplays();
    const seeds = await seedFragments(replays);
    assert.ok(seeds.length >= 5, `${seeds.length} seeds`);
    const random = randomNumbers(20270104);
    const fragments = [...seeds];
    for (let i = 0; i < 3000; ++i) fragments.push(mutated(seeds[random(seeds.length)], seeds, random));
    for (const fragment of fragments) assert.equal(await faultOf(replays, fragment), null, fragment);
});
