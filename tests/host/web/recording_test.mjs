// The page's races recorded, saved, shared and watched, in Debian's
// Chromium, headless: a race played with keys for about fifteen seconds is
// saved by the end notice's "Save replay"; the native replay tool plays the
// downloaded recording and writes the same trace as the page wrote of the
// live race (every frame's CRC among it) and the same sound; its link plays
// it in a fresh page, four times as fast while the right arrow is held,
// with the same trace again, and no record changed; a recording dropped on
// the title is watched, and Escape stops it even while paused; one with a
// minute and a half before its race is watched from the race; the last race
// kept and offered, with the best; links and files that are not recordings
// the game can play say why in the page.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import zlib from 'node:zlib';

import { launchChromium } from './support/chromium.mjs';
import { clickPicture, passCount, sleep } from './support/page.mjs';
import { passDts } from './support/scripts.mjs';
import { serveFolder } from './support/site_server.mjs';
import { wavFrameCount, wavFrames } from './support/wav.mjs';

const nativeReplay = process.env.KELVARIN_NATIVE_REPLAY;
const site = process.env.KELVARIN_SITE;
const kWait = { timeout: 20000, polling: 50 };
const kPauseMs = 3000;

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvarin-web-recording-'));
const downloads = path.join(work, 'downloads');
let server = null;
let browser = null;
// The race of the first test: its recording as downloaded, the page's trace
// of it, how long it took, the link that plays it.
const race = { file: null, text: null, trace: null, ms: 0, link: null };

test.before(async () => {
    server = await serveFolder(site);
    browser = await launchChromium(fs.mkdtempSync(path.join(work, 'profile-')));
    fs.mkdirSync(downloads);
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
});

test.after(async () => {
    if (browser) await browser.close();
    if (server) server.close();
    fs.rmSync(work, { recursive: true, force: true });
});

// The page at `address` (relative to the site), once it has shown a frame
// or a notice.
async function openPage(address) {
    const page = await browser.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.setViewport({ width: 960, height: 720 });
    await page.goto(server.url + address);
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0 ||
                               document.getElementById('notice').classList.contains('shown'), kWait);
    return page;
}

// The trace's pass lines, and the CRCs of the frames among them.
function passLines(trace) {
    return trace.split('\n').filter((line) => line.startsWith('{"pass"') && line.includes('"mode"'));
}
function frameCrcs(trace) {
    return passLines(trace).map((line) => JSON.parse(line).frameCrc32);
}

// The native replay's trace, the first `frames` stereo frames of its sound
// and how many frames of sound it made.
function nativeReplayOf(recording, frames) {
    const trace = path.join(work, 'native.jsonl');
    const wav = path.join(work, 'native.wav');
    execFileSync(nativeReplay, [recording, '--trace', trace, '--audio-out', wav]);
    const sound = fs.readFileSync(wav);
    return { trace: fs.readFileSync(trace, 'utf8'), sound: wavFrames(sound, frames), soundFrames: wavFrameCount(sound) };
}

async function downloaded() {
    for (let tries = 0; tries < 200; tries += 1) {
        const done = fs.readdirSync(downloads).filter((name) => name.endsWith('.txt'));
        if (done.length > 0) return path.join(downloads, done[0]);
        await sleep(50);
    }
    assert.fail('no recording was downloaded');
}

test('a race played in the page is saved as a recording whose native replay has the page\'s trace', async (t) => {
    const page = await openPage('?trace');
    await clickPicture(page);
    const started = Date.now();
    await page.waitForFunction(() => window.kelvarinPage.sound.state === 'open', kWait);
    // About twelve seconds of driving, a pause among them (the game never
    // sees it).
    await page.keyboard.down('ArrowUp');
    await sleep(5000);
    await page.keyboard.down('ArrowLeft');
    await sleep(1200);
    await page.keyboard.up('ArrowLeft');
    await page.keyboard.press('KeyP');
    const passesBeforePause = await passCount(page);
    await sleep(kPauseMs);
    assert.equal(await passCount(page), passesBeforePause, 'passes ran while paused');
    await page.keyboard.press('KeyP');
    await page.keyboard.down('ArrowRight');
    await sleep(2500);
    await page.keyboard.up('ArrowRight');
    await sleep(1000);
    await page.keyboard.up('ArrowUp');
    await sleep(2500);
    await clickPicture(page);
    await page.waitForFunction(() => /END THE RACE\?/.test(window.kelvarinPage.overlayText), kWait);
    // A click answers once the question has been in sight half a second.
    await sleep(600);
    await clickPicture(page);
    await page.waitForFunction(() => window.kelvarinPage.exitCode !== null, kWait);
    race.ms = Date.now() - started;

    const seen = await page.evaluate(() => ({
        recording: window.kelvarinPage.recording,
        trace: window.kelvarinPage.trace,
        notice: document.getElementById('notice').innerText,
        sound: window.kelvarinPage.sound,
    }));
    assert.match(seen.notice, /Save replay/);
    assert.match(seen.recording, /^# kelvarin-recording 1\n# program kelvarin \S+\n# host browser\n/);
    // The pause is not in the game's time: the first pass after it counts
    // only the time the game ran (a few tens of milliseconds), never the
    // pause. Other passes may be long on a busy machine (the first counts
    // the page's start-up).
    const overPause = passDts(seen.recording)[passesBeforePause];
    assert.ok(overPause < kPauseMs / 2, `the pass after the ${kPauseMs} ms pause counts ${overPause} ms`);
    await page.click('#save-replay');
    race.file = await downloaded();
    race.text = fs.readFileSync(race.file, 'utf8');
    assert.equal(race.text, seen.recording);
    assert.match(path.basename(race.file), /^kelvarin-race-\d{8}-\d{6}\.txt$/);

    race.trace = seen.trace;
    const native = nativeReplayOf(race.file, seen.sound.gameRate);
    const live = passLines(race.trace);
    t.diagnostic(`${live.length} passes in ${race.ms} ms, ${frameCrcs(race.trace).length} frames; ` +
                 `the recording is ${race.text.length} bytes`);
    assert.ok(live.length > 300, `only ${live.length} passes`);
    assert.deepEqual(frameCrcs(native.trace), frameCrcs(race.trace));
    assert.equal(native.trace, race.trace);
    // Its sound too: the first second the page played is the replay's, and
    // the page made as many frames of sound as the replay, pass by pass
    // (however late the output played them).
    assert.ok(seen.sound.firstSecond !== null, 'the page played no second of sound');
    assert.deepEqual(seen.sound.firstSecond, native.sound);
    assert.equal(seen.sound.framesSent, native.soundFrames);

    // The link that plays it.
    await page.click('#share-replay');
    await page.waitForFunction(() => !document.getElementById('share-link').hidden, kWait);
    race.link = await page.evaluate(() => document.getElementById('share-link').value);
    t.diagnostic(`the link is ${race.link.length} characters`);
    assert.ok(race.link.startsWith(server.url + '?trace#replay='), race.link.slice(0, 80));
    assert.deepEqual(page.errors, []);
    await page.close();
});

// "Watch a replay", from a notice: the file chooser, through the offers of
// the races kept when there are any.
async function chooseReplayFile(page) {
    const chooserShown = page.waitForFileChooser();
    await page.click('#watch-replay');
    if (await page.evaluate(() => !document.getElementById('watch-choices').hidden)) await page.click('#watch-from-file');
    return chooserShown;
}

// The page keeps the last race run live, and as the best only the records'
// race (the desktop's rule for best-race.txt): the first test's race, which
// completed no lap, is no records' race. Kept races are offered beside a
// file and played; with none kept, the file is asked for at once.
test('the page keeps its last and its best race, and "Watch a replay" offers them beside a file', async () => {
    assert.ok(race.text, 'the first test saved no recording');
    const page = await openPage('#replay=');
    const kept = () => page.evaluate(() => [localStorage.getItem('kelvarin.lastRace'),
                                            localStorage.getItem('kelvarin.bestRace')]);
    assert.deepEqual(await kept(), [race.text, null]);
    await page.click('#watch-replay');
    const offered = () => page.evaluate(() => ['watch-last', 'watch-best', 'watch-from-file'].filter(
        (id) => document.getElementById(id).getClientRects().length > 0));
    assert.deepEqual(await offered(), ['watch-last', 'watch-from-file']);
    // A best race kept by an earlier visit.
    await page.evaluate((text) => localStorage.setItem('kelvarin.bestRace', text), race.text);
    await page.click('#watch-replay');
    assert.deepEqual(await offered(), []);
    await page.click('#watch-replay');
    assert.deepEqual(await offered(), ['watch-last', 'watch-best', 'watch-from-file']);
    for (const [id, name] of [['#watch-best', 'your best race'], ['#watch-last', 'your last race']]) {
        if (id === '#watch-last') await page.click('#watch-replay');
        await page.click(id);
        await page.waitForFunction((wanted) => window.kelvarinPage.watching === wanted &&
                                   window.kelvarinPage.sound.state === 'open', kWait, name);
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => window.kelvarinPage.exitCode !== null, kWait);
        assert.match(await page.evaluate(() => document.getElementById('notice').innerText), /The replay has ended\./);
    }
    assert.deepEqual(await kept(), [race.text, race.text], 'watching changed the races kept');
    await page.evaluate(() => {
        localStorage.removeItem('kelvarin.lastRace');
        localStorage.removeItem('kelvarin.bestRace');
    });
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#watch-replay')]);
    await chooser.cancel();
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('the race\'s link plays it in a fresh page, four times as fast with the right arrow held, the same trace', async (t) => {
    assert.ok(race.link, 'the first test made no link');
    const page = await openPage(race.link.slice(server.url.length));
    assert.equal(await page.evaluate(() => window.kelvarinPage.watching), 'replay link');
    // Records the race beats (the last place): a watched race is not the
    // player's and changes none of them.
    const kRecords = 'most_laps = none\nbest_lap_ms = none\nbest_position = 33\nbest_final_position = 33\n';
    await page.evaluate((records) => localStorage.setItem('kelvarin.records', records), kRecords);
    const started = Date.now();
    await page.keyboard.down('ArrowRight');
    await page.waitForFunction(() => window.kelvarinPage.exitCode !== null, { timeout: 60000, polling: 50 });
    const ms = Date.now() - started;
    await page.keyboard.up('ArrowRight');
    t.diagnostic(`watched in ${ms} ms; played live in ${race.ms} ms`);
    assert.ok(ms < race.ms / 2, `watching took ${ms} ms`);
    const seen = await page.evaluate(() => ({
        trace: window.kelvarinPage.trace,
        recording: window.kelvarinPage.recording,
        notice: document.getElementById('notice').innerText,
    }));
    assert.match(seen.notice, /The replay has ended\./);
    assert.doesNotMatch(seen.notice, /Save replay/);
    assert.equal(seen.recording, null, 'watching recorded a race');
    assert.equal(await page.evaluate(() => localStorage.getItem('kelvarin.records')), kRecords);
    assert.doesNotMatch(seen.notice, /RECORD/);
    assert.equal(seen.trace, race.trace);
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('a recording dropped on the title is watched; Escape stops it, paused too', async () => {
    assert.ok(race.text, 'the first test saved no recording');
    const page = await openPage('');
    await page.evaluate((text) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([text], 'friend.txt', { type: 'text/plain' }));
        document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, race.text);
    await page.waitForFunction(() => window.kelvarinPage.watching === 'friend.txt' && window.kelvarinPage.starts === 2,
                               kWait);
    await page.waitForFunction(() => window.kelvarinPage.sound.state === 'open', kWait);
    await page.keyboard.press('KeyP');
    await page.waitForFunction(() => window.kelvarinPage.overlayText === 'PAUSED\n', kWait);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.kelvarinPage.exitCode !== null, kWait);
    assert.match(await page.evaluate(() => document.getElementById('notice').innerText), /The replay has ended\./);
    assert.deepEqual(page.errors, []);
    await page.close();
});

// A script that holds 30 s in its first pass, as a recording made after
// racing again does, and a minute of the title: watched, the time before
// the title's last second runs at once, and the game sees it all the same.
test('a recording with a long wait before its race is watched from the race', async (t) => {
    const lines = ['30000 -', ...Array(1818).fill('33 -'), '33 - tap', ...Array(60).fill('33 A')];
    const text = lines.join('\n') + '\n';
    const file = path.join(work, 'waited.txt');
    fs.writeFileSync(file, text);
    const page = await openPage('?trace');
    const started = Date.now();
    await page.evaluate((text) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([text], 'waited.txt', { type: 'text/plain' }));
        document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, text);
    // Had the time before the race been waited for, it would take more than
    // a minute; half of that is a bound no busy machine reaches.
    await page.waitForFunction(() => window.kelvarinPage.watching === 'waited.txt' &&
                               window.kelvarinPage.exitCode !== null, { timeout: 30000, polling: 50 });
    t.diagnostic(`watched in ${Date.now() - started} ms`);
    const trace = await page.evaluate(() => window.kelvarinPage.trace);
    assert.equal(trace, nativeReplayOf(file, 0).trace);
    assert.deepEqual(page.errors, []);
    await page.close();
});

function linkData(text) {
    return zlib.deflateRawSync(Buffer.from(text)).toString('base64url');
}

test('links and files that are not recordings the game can play say why in the page', async (t) => {
    assert.ok(race.text, 'the first test saved no recording');
    const lines = race.text.split('\n');
    const firstPass = lines.findIndex((line) => !line.startsWith('#'));
    const edited = lines.slice();
    edited[firstPass] = edited[firstPass].replace(/^\d+/, (dt) => String(Number(dt) + 1));
    const whole = linkData(race.text);
    const cases = [
        { link: '#replay=not*base64', why: /^the link is damaged \(it has letters/ },
        { link: '#replay=' + whole.slice(0, whole.length >> 1), why: /^the link is damaged|^replay link:\d+: / },
        // Base64 of no whole number of bytes (a length of 4n + 1).
        { link: '#replay=' + whole.slice(0, (whole.length >> 3 << 2) + 1), why: /^the link is damaged \(part of it is missing\)/ },
        { link: '#replay=' + linkData('hello\n'), why: /^replay link:1: DT must be whole milliseconds/ },
        { link: '#replay=' + linkData(race.text.replace('# kelvarin-recording 1', '# kelvarin-recording 7')),
          why: /^replay link:1: a recording in format 7, newer than the format 1 this program reads/ },
        { file: 'edited.txt', text: edited.join('\n'), why: /^edited\.txt:\d+: the passes do not match/ },
        { file: 'cut.txt', text: lines.slice(0, firstPass + 20).join('\n') + '\n',
          why: /^cut\.txt:\d+: the recording is cut short: it has no end line/ },
        { file: 'picture.png', bytes: [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13],
          why: /^picture\.png is not a recording \(it is not text\)/ },
    ];
    for (const wrong of cases) {
        let page;
        if (wrong.link) {
            page = await openPage(wrong.link);
        } else {
            // Chosen with the notice's "Watch a replay", the notice of a
            // link that was not one.
            page = await openPage('#replay=');
            await page.waitForFunction(() => window.kelvarinPage.watchError !== null, kWait);
            const file = path.join(work, wrong.file);
            fs.writeFileSync(file, wrong.text !== undefined ? wrong.text : Buffer.from(wrong.bytes));
            const chooser = await chooseReplayFile(page);
            await chooser.accept([file]);
        }
        await page.waitForFunction((name) => window.kelvarinPage.watchError !== null &&
                                   window.kelvarinPage.watchError.startsWith(name || ''), kWait, wrong.file);
        const shown = await page.evaluate(() => ({
            why: window.kelvarinPage.watchError,
            page: document.body.innerText,
        }));
        t.diagnostic(`${wrong.file || wrong.link.slice(0, 24)}: ${shown.why}`);
        assert.match(shown.why, wrong.why);
        assert.match(shown.page, /This replay cannot be watched/);
        assert.ok(shown.page.includes(shown.why), 'the page does not say why');
        assert.deepEqual(page.errors, []);
        await page.close();
    }
});
