// The page's replay links (host/web/replays.js: fromLink) over arbitrary
// fragments: the page's own code, run in node, which has the same atob,
// Blob and DecompressionStream. Whatever the fragment, the answer is a
// recording's text within the largest recording, or a ReplayProblem that
// says why: any other error, or an answer that never comes, is a fault.
//
//   node tests/fuzz/link_target.mjs SECONDS   mutates the seeds for that long
//   node tests/fuzz/link_target.mjs            runs each seed once
//
// The seeds are the fragments in tests/fuzz/seeds/link/ and a link made of
// each script seed (tests/fuzz/seeds/script/). A fragment that fails is
// kept in tests/fuzz/seeds/link/ (a seed from then on) and the program ends
// with 1.
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

const root = path.resolve(import.meta.dirname, '../..');
const kLargestRecording = 64 * 1024 * 1024;
const kAnswerWithin = 10000;  // milliseconds for one fragment

// The page's replays.js in a context of its own, with what it uses.
export function loadReplays() {
    const context = { Blob, CompressionStream, DecompressionStream, TextDecoder, atob, btoa, Uint8Array, Error };
    context.window = context;
    vm.createContext(context);
    vm.runInContext(fs.readFileSync(path.join(root, 'host/web/replays.js'), 'utf8'), context);
    return context.kelvarinReplays;
}

// A fault in how the page answers `fragment`, or null.
export async function faultOf(replays, fragment) {
    let timer;
    const late = new Promise((resolve) => { timer = setTimeout(() => resolve('late'), kAnswerWithin); });
    try {
        const answer = await Promise.race([replays.fromLink(fragment), late]);
        if (answer === 'late') return `no answer within ${kAnswerWithin} ms`;
        if (typeof answer.text !== 'string' || answer.text.length > kLargestRecording) return 'an answer too large';
        return null;
    } catch (error) {
        return error instanceof replays.ReplayProblem ? null : `${error?.name}: ${error?.message}`;
    } finally {
        clearTimeout(timer);
    }
}

export async function seedFragments(replays) {
    const seeds = [];
    const linkSeeds = path.join(root, 'tests/fuzz/seeds/link');
    for (const name of fs.readdirSync(linkSeeds).sort()) {
        seeds.push(fs.readFileSync(path.join(linkSeeds, name), 'utf8').trim());
    }
    const scriptSeeds = path.join(root, 'tests/fuzz/seeds/script');
    for (const name of fs.readdirSync(scriptSeeds).sort()) {
        const link = await replays.linkFor(fs.readFileSync(path.join(scriptSeeds, name), 'utf8'), 'https://x/');
        if (link !== null) seeds.push(link.slice(link.indexOf('#')));
    }
    return seeds;
}

// A small generator of its own, so that a run can be repeated from its seed.
export function randomNumbers(seed) {
    let state = seed >>> 0 || 1;
    return (below) => {
        state ^= state << 13;
        state ^= state >>> 17;
        state ^= state << 5;
        state >>>= 0;
        return state % below;
    };
}

const kLetters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';

// One mutation of a fragment: its letters changed, cut, repeated or joined
// with another seed's, now and then a letter no link has.
export function mutated(fragment, seeds, random) {
    const prefix = '#replay=';
    let body = fragment.startsWith(prefix) ? fragment.slice(prefix.length) : fragment;
    const steps = 1 + random(4);
    for (let i = 0; i < steps; ++i) {
        const at = random(body.length + 1);
        switch (random(6)) {
        case 0: body = body.slice(0, at) + kLetters[random(kLetters.length)] + body.slice(at + 1); break;
        case 1: body = body.slice(0, at); break;
        case 2: body = body.slice(0, at) + body.slice(at, at + random(64)).repeat(1 + random(8)) + body.slice(at); break;
        case 3: {
            const other = seeds[random(seeds.length)];
            body = body.slice(0, at) + other.slice(other.indexOf('=') + 1 + random(16));
            break;
        }
        case 4: body = body.slice(0, at) + String.fromCharCode(random(256)) + body.slice(at); break;
        default: body = body.slice(0, at) + body.slice(at + 1 + random(8)); break;
        }
    }
    return random(16) === 0 ? body : prefix + body;
}

async function main() {
    const seconds = Number(process.argv[2] ?? 0);
    const replays = loadReplays();
    const seeds = await seedFragments(replays);
    const failed = path.join(root, 'tests/fuzz/seeds/link');
    let runs = 0;
    let faults = 0;
    const report = async (fragment) => {
        ++runs;
        const fault = await faultOf(replays, fragment);
        if (fault === null) return;
        ++faults;
        fs.mkdirSync(failed, { recursive: true });
        const file = path.join(failed, `fault-${Date.now()}-${runs}.txt`);
        fs.writeFileSync(file, fragment + '\n');
        console.log(`link: ${fault} (kept as ${path.relative(root, file)})`);
    };
    for (const seed of seeds) await report(seed);
    const random = randomNumbers(Date.now());
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end && faults === 0) await report(mutated(seeds[random(seeds.length)], seeds, random));
    console.log(`link: ${runs} fragments, ${faults} faults`);
    process.exitCode = faults === 0 ? 0 : 1;
}

if (process.argv[1] === import.meta.filename) await main();
