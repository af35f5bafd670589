// The game's page in Debian's Chromium, headless, served from 127.0.0.1:
// the title as the native replay draws it, taps by mouse and by touch, the
// accelerator by key and by the on-screen control, the music, the question
// before a race ends and the result in the end notice, the records kept
// for the next visit, a new start, the clock standing still while the page
// is hidden; the keyboard alone, the desktop's pace, its pause (P, the
// focus lost), mute and volume kept for the next visit, and full screen by
// key; the picture's size and the controls' place on a desktop and phones
// held either way; a frame the canvas shows already is not drawn again.
// What the HUD shows is read by matching its number cells
// against those of a native replay whose trace says what they show.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

import { launchChromium } from './support/chromium.mjs';
import { canvasCentre, clickPicture, elementCentre, passCount, sleep } from './support/page.mjs';
import { readPng } from './support/png.mjs';
import { passDts, writeAccelerateScript } from './support/scripts.mjs';
import { wavFrames } from './support/wav.mjs';
import { serveFolder } from './support/site_server.mjs';

const nativeReplay = process.env.KELVARIN_NATIVE_REPLAY;
const site = process.env.KELVARIN_SITE;
const figuresFile = process.env.KELVARIN_WEB_FIGURES;
// Where to keep screenshots of the page (the README's), when given.
const screenshots = process.env.KELVARIN_WEB_SCREENSHOTS;

const kFrameWidth = 320;
const kFrameHeight = 240;
const kWait = { timeout: 15000, polling: 50 };
// The HUD's number cells: where the digits are drawn, with room for the
// widest of them; the rest of each cell is the panel, the same every frame.
const kCells = {
    minutes: { x: 56, y: 9, width: 28, height: 14 },
    seconds: { x: 84, y: 9, width: 28, height: 14 },
    speed: { x: 173, y: 8, width: 42, height: 14 },
};

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvarin-web-browser-'));
const figures = {};
let server = null;
let browser = null;
let native = null;

function cellOf(rgb, cell) {
    const bytes = Buffer.alloc(cell.width * cell.height * 3);
    for (let row = 0; row < cell.height; row += 1) {
        const from = ((cell.y + row) * kFrameWidth + cell.x) * 3;
        rgb.copy(bytes, row * cell.width * 3, from, from + cell.width * 3);
    }
    return bytes.toString('base64');
}

// The native replay: the title frame, and each cell's pictures with the
// numbers they show, from ten seconds of accelerating; its music's start.
function nativeReference() {
    const titleScript = path.join(work, 'title.txt');
    fs.writeFileSync(titleScript, '33 -\n');
    execFileSync(nativeReplay, [titleScript, '--frames-dir', path.join(work, 'title')]);
    const script = path.join(work, 'accelerate.txt');
    writeAccelerateScript(script, 300);
    const frames = path.join(work, 'race');
    const trace = path.join(work, 'race.jsonl');
    const wav = path.join(work, 'race.wav');
    execFileSync(nativeReplay, [script, '--frames-dir', frames, '--trace', trace, '--audio-out', wav]);

    const cells = { minutes: new Map(), seconds: new Map(), speed: new Map() };
    for (const line of fs.readFileSync(trace, 'utf8').split('\n')) {
        if (!line.includes('"mode":"race"')) continue;
        const pass = JSON.parse(line);
        const picture = readPng(path.join(frames, `frame-${String(pass.frame).padStart(6, '0')}.png`));
        const shown = {
            minutes: pass.track.minutes,
            seconds: pass.track.seconds,
            speed: pass.player.speed >= 0 ? 4 * pass.player.speed : 0,
        };
        for (const name of Object.keys(kCells)) cells[name].set(cellOf(picture.rgb, kCells[name]), shown[name]);
    }
    return { title: readPng(path.join(work, 'title', 'title.png')).rgb, cells, wav: fs.readFileSync(wav) };
}

// A phone held sideways, at twice the CSS pixels in device pixels.
const kPhoneSideways = { width: 780, height: 360, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// A page of 960 x 720 (the frame three times), or of the viewport given.
async function openPage(options = {}) {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.setViewport(options.viewport || { width: 960, height: 720 });
    await page.goto(server.url);
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, kWait);
    page.errors = errors;
    return page;
}

async function canvasRgb(page) {
    const rgba = await page.evaluate(() => {
        const canvas = document.getElementById('screen');
        return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
    });
    const rgb = Buffer.alloc(kFrameWidth * kFrameHeight * 3);
    for (let p = 0; p < kFrameWidth * kFrameHeight; p += 1) {
        rgb[p * 3] = rgba[p * 4];
        rgb[p * 3 + 1] = rgba[p * 4 + 1];
        rgb[p * 3 + 2] = rgba[p * 4 + 2];
    }
    return rgb;
}

// How many pixels of two RGB frames differ.
function differingPixels(a, b) {
    let differing = 0;
    for (let p = 0; p < kFrameWidth * kFrameHeight; p += 1) {
        if (a.compare(b, p * 3, p * 3 + 3, p * 3, p * 3 + 3) !== 0) differing += 1;
    }
    return differing;
}

// What the HUD shows now: { minutes, seconds, speed }, each undefined where
// the cell matches no native picture.
async function readHud(page) {
    const rgb = await canvasRgb(page);
    const shown = {};
    for (const name of Object.keys(kCells)) shown[name] = native.cells[name].get(cellOf(rgb, kCells[name]));
    return shown;
}

// Waits until the HUD reads as the first seconds of a race.
async function waitForRaceStart(page) {
    for (let tries = 0; tries < 100; tries += 1) {
        const hud = await readHud(page);
        if (hud.minutes === 0 && hud.seconds !== undefined && hud.seconds < 10) return hud;
        await sleep(100);
    }
    assert.fail('the HUD never showed 00:0x');
}

// Reads the HUD until every cell matches (a frame may be read mid-way
// between two of the game's passes only in theory: each pass draws whole).
async function readWholeHud(page) {
    for (let tries = 0; tries < 50; tries += 1) {
        const hud = await readHud(page);
        if (hud.minutes !== undefined && hud.seconds !== undefined && hud.speed !== undefined) return hud;
        await sleep(50);
    }
    assert.fail('the HUD cells match no native picture');
}

// What the overlay over the picture says, once it says it.
const kAsking = /END THE RACE\?/;
// A click answers the question once it has been in sight this long, and a
// moment more (milliseconds).
const kQuestionBeforeTap = 600;
async function waitForOverlay(page, pattern) {
    await page.waitForFunction((source, flags) => new RegExp(source, flags).test(window.kelvarinPage.overlayText), kWait,
                               pattern.source, pattern.flags);
}

// The result card's lines in the end notice: each figure beside the record
// it is held against, each that beat it marked; the first race says it has
// no records instead.
const kTime = '\\d+:\\d\\d\\.\\d\\d\\d';
const kPlace = '\\d+(ST|ND|RD|TH)';
const kCardLines = [/^(FIRST RACE: NO RECORDS YET| +RACE +RECORD)$/, new RegExp(`^TIME +${kTime}$`),
                    /^LAPS +\d+( +\d+)?(  NEW RECORD)?$/,
                    new RegExp(`^BEST LAP +(NONE|${kTime})( +(NONE|${kTime}))?(  NEW RECORD)?$`),
                    new RegExp(`^BEST POS +${kPlace}( +(NONE|${kPlace}))?(  NEW RECORD)?$`),
                    new RegExp(`^LAST POS +${kPlace}( +(NONE|${kPlace}))?(  NEW RECORD)?$`)];
async function endNoticeResult(page) {
    await page.waitForFunction(() => window.kelvarinPage.exitCode !== null, kWait);
    const shown = await page.evaluate(() => ({
        exitCode: window.kelvarinPage.exitCode,
        result: window.kelvarinPage.result,
        notice: document.getElementById('notice').innerText,
    }));
    assert.equal(shown.exitCode, 0);
    assert.match(shown.notice, /The game has ended\./);
    assert.equal(shown.result.length, kCardLines.length, shown.result.join('\n'));
    shown.result.forEach((line, i) => {
        assert.match(line, kCardLines[i]);
        assert.ok(shown.notice.includes(line), `the notice does not show ${line}`);
    });
    return shown.result;
}

test.before(async () => {
    native = nativeReference();
    server = await serveFolder(site);
    browser = await launchChromium(fs.mkdtempSync(path.join(work, 'profile-')));
});

test.after(async () => {
    if (browser) await browser.close();
    if (server) server.close();
    fs.rmSync(work, { recursive: true, force: true });
    if (figuresFile) fs.writeFileSync(figuresFile, JSON.stringify(figures, null, 2) + '\n');
});

test('the first frame is the title, pixel for pixel as the native replay draws it, at a whole-number scale', async (t) => {
    const page = await openPage();
    const differing = differingPixels(await canvasRgb(page), native.title);
    assert.equal(differing, 0, `${differing} pixels differ from the native title`);
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'web-title.png') });
    const timing = await page.evaluate(() => ({
        firstFrameMs: window.kelvarinPage.firstFrameMs,
        loadEventEndMs: performance.getEntriesByType('navigation')[0].loadEventEnd,
    }));
    figures.firstFrameMs = timing.firstFrameMs;
    figures.loadEventEndMs = timing.loadEventEndMs;
    t.diagnostic(`first frame ${timing.firstFrameMs.toFixed(0)} ms after navigation start ` +
                 `(load event ended at ${timing.loadEventEndMs.toFixed(0)} ms)`);
    // Whole-number magnification, centred.
    const box = await page.evaluate(() => {
        const r = document.getElementById('screen').getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    assert.deepEqual(box, { left: 0, top: 0, width: 960, height: 720 });
    // A smaller window: the next whole number down, centred on black.
    await page.setViewport({ width: 700, height: 500 });
    await page.waitForFunction(() => document.getElementById('screen').style.width === '640px', kWait);
    const smaller = await page.evaluate(() => {
        const r = document.getElementById('screen').getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    assert.deepEqual(smaller, { left: 30, top: 10, width: 640, height: 480 });
    assert.deepEqual(page.errors, []);
    await page.close();
});

// The frames the page has drawn on the canvas: each a turn and an upload.
function framesShown(page) {
    return page.evaluate(() => window.kelvarinPage.framesShown);
}

// Until the game has run `count` passes more.
async function waitPasses(page, count) {
    const until = await passCount(page) + count;
    await page.waitForFunction((passes) => window.kelvarinPage.passes >= passes, kWait, until);
}

// Until the browser has painted `count` frames more.
function waitPaints(page, count) {
    return page.evaluate((wanted) => new Promise((done) => {
        let painted = 0;
        const next = () => {
            painted += 1;
            if (painted >= wanted) done();
            else requestAnimationFrame(next);
        };
        requestAnimationFrame(next);
    }), count);
}

test('a frame the canvas shows already is not drawn again: the title, with a message over it, and paused; ' +
     'a new size and a new frame are', async () => {
    const page = await openPage();
    await waitPasses(page, 30);
    assert.equal(await framesShown(page), 1, 'the title was drawn again');
    // The sound level over the title: the overlay changes, the frame does not.
    for (const [key, level] of [['Minus', /^VOLUME 90%$/m], ['Equal', /^VOLUME 100%$/m]]) {
        await page.keyboard.press(key);
        await waitForOverlay(page, level);
        await waitPasses(page, 10);
    }
    assert.equal(await framesShown(page), 1, 'the title was drawn again under the sound level');
    // A canvas sized anew is drawn anew, as it was.
    await page.setViewport({ width: 700, height: 500 });
    await page.waitForFunction(() => window.kelvarinPage.framesShown === 2, kWait);
    assert.equal(differingPixels(await canvasRgb(page), native.title), 0, 'the title drawn anew differs');
    await waitPasses(page, 10);
    assert.equal(await framesShown(page), 2, 'the title was drawn again after the new size');
    // Racing, each pass draws a new frame; paused, none.
    await startRace(page);
    await page.keyboard.down('ArrowUp');
    const racing = await framesShown(page);
    await waitPasses(page, 10);
    assert.ok(await framesShown(page) >= racing + 5, 'the race\'s frames were not drawn');
    await page.keyboard.press('KeyP');
    await waitForOverlay(page, /^PAUSED$/m);
    const paused = await framesShown(page);
    const picture = await canvasRgb(page);
    await waitPaints(page, 30);
    assert.equal(await framesShown(page), paused, 'a frame was drawn while paused');
    assert.ok((await canvasRgb(page)).equals(picture), 'the picture changed while paused');
    // Going on, the frames are drawn again, and they are the race's.
    await page.keyboard.press('KeyP');
    await page.waitForFunction((frames) => window.kelvarinPage.framesShown > frames + 5, kWait, paused);
    await page.keyboard.up('ArrowUp');
    const hud = await readWholeHud(page);
    assert.ok(hud.speed > 0, `the HUD reads ${JSON.stringify(hud)}`);
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('a mouse tap starts the race, the accelerator key raises the speed, the music plays, a tap ends the game, a new start plays again',
     async (t) => {
    const page = await openPage();
    const title = await canvasRgb(page);
    const centre = await canvasCentre(page);
    await page.mouse.click(centre.x, centre.y);
    const start = await waitForRaceStart(page);
    assert.ok(!(await canvasRgb(page)).equals(title), 'the picture did not change');
    t.diagnostic(`race started: 00:0${start.seconds}`);

    const before = await readWholeHud(page);
    await page.keyboard.down('ArrowUp');
    await sleep(1500);
    const held = await readWholeHud(page);
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'web-race.png') });
    await page.keyboard.up('ArrowUp');
    assert.ok(held.speed > before.speed, `speed ${before.speed} became ${held.speed} with the accelerator held`);

    // The music: the first second the sound node pulled is the song's start.
    await page.waitForFunction(() => window.kelvarinPage.sound.firstSecond !== null, kWait);
    const sound = await page.evaluate(() => window.kelvarinPage.sound);
    assert.equal(sound.gameRate, 22050);
    const expected = wavFrames(native.wav, sound.gameRate);
    assert.ok(sound.firstSecond.some((sample) => sample !== 0), 'the first second of sound is silent');
    const matching = sound.firstSecond.filter((sample, i) => sample === expected[i]).length;
    t.diagnostic(`sound context at ${sound.contextRate} Hz; ${matching} of ${expected.length} samples ` +
                 'of the first second equal the native WAV');
    assert.deepEqual(sound.firstSecond, expected);
    // The sound follows the passes: its queue starts a fifth of a second
    // deep and never grows beyond the worklet's limit (five times that and
    // one pass's sound), however long the race has run. It is a fifth of a
    // second and two passes deep while the output keeps time; a machine so
    // loaded that the output itself stalls deepens it, up to the limit.
    const { framesSent, framesPlayed, framesQueued } = await page.evaluate(() => window.kelvarinPage.sound);
    t.diagnostic(`${framesSent} frames of sound sent, ${framesPlayed} played, ${framesQueued} queued`);
    const passFrames = Math.ceil(sound.gameRate * 0.034);
    assert.ok(framesSent >= framesPlayed + framesQueued, `${framesSent} frames sent, ${framesPlayed} played`);
    assert.ok(framesQueued <= sound.gameRate + passFrames, `${framesQueued} frames queued`);

    const passes = await page.evaluate(() => [window.kelvarinPage.passes, window.kelvarinPage.passWorkMs]);
    figures.passes = passes[0];
    figures.averagePassMs = passes[1] / passes[0];
    t.diagnostic(`${passes[0]} passes, ${figures.averagePassMs.toFixed(2)} ms of work each on average`);

    // A tap in the race asks first, the game held still; the same tap
    // again ends it, and the notice shows the result.
    await page.mouse.click(centre.x, centre.y);
    await waitForOverlay(page, kAsking);
    assert.equal(await page.evaluate(() => window.kelvarinPage.sound.held), true);
    assert.equal(await page.evaluate(() => window.kelvarinPage.exitCode), null);
    // A click answers once the question has been in sight half a second.
    await sleep(kQuestionBeforeTap);
    await page.mouse.click(centre.x, centre.y);
    const result = await endNoticeResult(page);
    t.diagnostic(result.join(' | '));
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'web-result.png') });
    assert.match(await page.evaluate(() => document.getElementById('notice').innerText), /Start again/);

    // Starting again gives a fresh game at its title.
    await page.click('#restart');
    await page.waitForFunction(() => window.kelvarinPage.starts === 2 && window.kelvarinPage.framesShown > 0, kWait);
    await page.waitForFunction(() => !document.getElementById('notice').classList.contains('shown'), kWait);
    assert.ok((await canvasRgb(page)).equals(native.title), 'the new start does not show the title');
    // ... whose race has its music from the start again.
    await page.mouse.click(centre.x, centre.y);
    await waitForRaceStart(page);
    await page.waitForFunction(() => window.kelvarinPage.sound.firstSecond !== null, kWait);
    assert.deepEqual(await page.evaluate(() => window.kelvarinPage.sound.firstSecond), expected,
                     'the second race\'s first second of sound');
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('a touch tap starts the race and the on-screen control accelerates', async () => {
    const page = await openPage({ viewport: kPhoneSideways });
    const centre = await canvasCentre(page);
    await page.touchscreen.tap(centre.x, centre.y);
    await waitForRaceStart(page);
    assert.ok(await page.evaluate(() => document.body.classList.contains('touch')), 'no on-screen controls');

    const before = await readWholeHud(page);
    const pedal = await elementCentre(page, '#accelerate');
    await page.touchscreen.touchStart(pedal.x, pedal.y);
    await sleep(1500);
    const held = await readWholeHud(page);
    await page.touchscreen.touchEnd();
    assert.ok(held.speed > before.speed, `speed ${before.speed} became ${held.speed} with the control held`);
    // The control is no tap; a touch on the picture asks, a second one ends
    // the race.
    assert.equal(await page.evaluate(() => window.kelvarinPage.overlayText), '');
    await page.touchscreen.tap(centre.x, centre.y);
    await waitForOverlay(page, kAsking);
    await sleep(kQuestionBeforeTap);
    await page.touchscreen.tap(centre.x, centre.y);
    await endNoticeResult(page);
    assert.deepEqual(page.errors, []);
    await page.close();
});

// Ends the race with a click and a click on its question; the DT of each
// pass line of the race's recording.
async function endRaceForPassDts(page) {
    await clickPicture(page);
    await waitForOverlay(page, kAsking);
    await sleep(kQuestionBeforeTap);
    await clickPicture(page);
    await endNoticeResult(page);
    return passDts(await page.evaluate(() => window.kelvarinPage.recording));
}

test('the race clock stands still while the page is hidden', async () => {
    const page = await openPage();
    await startRace(page);
    // Hides or shows the page; the passes done and the page's clock at once.
    const setHidden = (hidden) => page.evaluate((value) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
        Object.defineProperty(document, 'visibilityState', {
            configurable: true, get: () => (value ? 'hidden' : 'visible'),
        });
        document.dispatchEvent(new Event('visibilitychange'));
        return [window.kelvarinPage.passes, performance.now()];
    }, hidden);

    const [passes] = await setHidden(true);
    const hud = await readWholeHud(page);  // the last frame before the page was hidden
    await sleep(3000);
    assert.equal(await passCount(page), passes, 'passes ran while hidden');
    // The clock goes on from where it stood, as after a pause.
    const [, shownAgain] = await setHidden(false);
    await sleep(1200);
    const later = await readWholeHud(page);
    const since = (await page.evaluate(() => performance.now()) - shownAgain) / 1000;
    const elapsed = (later.minutes * 60 + later.seconds) - (hud.minutes * 60 + hud.seconds);
    assert.ok(elapsed >= 1 && elapsed <= Math.ceil(since + 0.1),
              `the clock went on ${elapsed} s over ${since.toFixed(2)} s after 3 s hidden`);
    // As the HUD's clock takes at most a second from a pass, the race's
    // recording shows it: the first pass after the page came back counts
    // only the time the game ran.
    const overHidden = (await endRaceForPassDts(page))[passes];
    assert.ok(overHidden < 1500, `the pass after 3 s hidden counts ${overHidden} ms`);
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('the keyboard alone: on the title Escape does nothing and the keypad\'s Enter starts, W accelerates, ' +
     'Escape asks and Enter ends the race', async () => {
    const page = await openPage();
    await page.keyboard.press('Escape');
    await sleep(500);
    assert.equal(await page.evaluate(() => window.kelvarinPage.exitCode), null, 'Escape ended the game');
    assert.ok((await canvasRgb(page)).equals(native.title), 'Escape left the title');
    await page.keyboard.press('NumpadEnter');
    await waitForRaceStart(page);
    const before = await readWholeHud(page);
    await page.keyboard.down('KeyW');
    await sleep(1500);
    const held = await readWholeHud(page);
    await page.keyboard.up('KeyW');
    assert.ok(held.speed > before.speed, `speed ${before.speed} became ${held.speed} with W held`);
    await page.keyboard.press('Escape');
    await waitForOverlay(page, kAsking);
    await page.keyboard.press('Enter');
    await endNoticeResult(page);
    assert.deepEqual(page.errors, []);
    await page.close();
});

// Taps the title and waits for the race's first seconds.
async function startRace(page) {
    await clickPicture(page);
    await waitForRaceStart(page);
}

test('while racing the passes keep the desktop\'s pace: 29.5 to 31.5 a second', async (t) => {
    const page = await openPage();
    await startRace(page);
    await page.keyboard.down('ArrowUp');
    const from = await page.evaluate(() => [window.kelvarinPage.passes, performance.now()]);
    await sleep(3000);
    const until = await page.evaluate(() => [window.kelvarinPage.passes, performance.now()]);
    await page.keyboard.up('ArrowUp');
    const rate = (until[0] - from[0]) * 1000 / (until[1] - from[1]);
    figures.passesPerSecond = rate;
    t.diagnostic(`${rate.toFixed(2)} passes a second`);
    assert.ok(rate >= 29.5 && rate <= 31.5, `${rate.toFixed(2)} passes a second`);
    assert.deepEqual(page.errors, []);
    await page.close();
});

// Each way of pausing holds the picture, the clock and the sound still and
// shows "PAUSED", or the question whether to end the race; its counterpart
// goes on, the race's end not come.
const pauses = [
    ['P pauses and P goes on', /^PAUSED$/m, (page) => page.keyboard.press('KeyP'),
     (page) => page.keyboard.press('KeyP')],
    ['losing the focus pauses and the focus back goes on', /^PAUSED$/m,
     (page) => page.evaluate(() => window.dispatchEvent(new FocusEvent('blur'))),
     (page) => page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')))],
    ['a click asks and Escape goes on', kAsking, clickPicture, (page) => page.keyboard.press('Escape')],
    ['Escape asks and P goes on', kAsking, (page) => page.keyboard.press('Escape'),
     (page) => page.keyboard.press('KeyP')],
];
for (const [name, shown, pause, goOn] of pauses) {
    test(`${name}: the picture, the clock and the sound stand still meanwhile`, async () => {
        const page = await openPage();
        await startRace(page);
        await pause(page);
        await waitForOverlay(page, shown);
        await page.waitForFunction(() => window.kelvarinPage.sound.held, kWait);
        // The last pass's frame is drawn at the browser's next frame, which
        // a busy machine may hold back past the pause: it is waited for.
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
        const picture = await canvasRgb(page);
        const hud = await readWholeHud(page);
        const passes = await passCount(page);
        await sleep(3000);
        assert.equal(await passCount(page), passes, 'passes ran while paused');
        assert.ok((await canvasRgb(page)).equals(picture), 'the picture changed while paused');
        // The clock goes on from where it stood: by the time since going on
        // (measured generously, however slow the machine, and a pass more),
        // never by the 3 s paused as well.
        const wentOn = await page.evaluate(() => performance.now());
        await goOn(page);
        await page.waitForFunction(() => !window.kelvarinPage.overlayShown && !window.kelvarinPage.sound.held, kWait);
        await sleep(1200);
        const later = await readWholeHud(page);
        const since = (await page.evaluate(() => performance.now()) - wentOn) / 1000;
        const elapsed = (later.minutes * 60 + later.seconds) - (hud.minutes * 60 + hud.seconds);
        assert.ok(elapsed >= 1 && elapsed <= Math.ceil(since + 0.1),
                  `the clock went on ${elapsed} s over ${since.toFixed(2)} s after the pause`);
        assert.equal(await page.evaluate(() => window.kelvarinPage.exitCode), null, 'the game ended');
        // As the HUD's clock takes at most a second from a pass, the race's
        // recording shows it: the first pass after going on counts only
        // the time the game ran.
        const overPause = (await endRaceForPassDts(page))[passes];
        assert.ok(overPause < 1500, `the pass after 3 s paused counts ${overPause} ms`);
        assert.deepEqual(page.errors, []);
        await page.close();
    });
}

// A race raced and ended on a visit of its own (localStorage of its own).
async function raceAndEnd(page, accelerateMs) {
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, kWait);
    await page.keyboard.press('Enter');
    await waitForRaceStart(page);
    if (accelerateMs > 0) {
        await page.keyboard.down('ArrowUp');
        await sleep(accelerateMs);
        await page.keyboard.up('ArrowUp');
    }
    await page.keyboard.press('Escape');
    await waitForOverlay(page, kAsking);
    await page.keyboard.press('Enter');
    return endNoticeResult(page);
}

test('the records are kept for the next visit, which shows whether it beat them', async (t) => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 960, height: 720 });
    await page.goto(server.url);
    // The first race has no records to beat, and says so; its figures are
    // kept as the records.
    const first = await raceAndEnd(page, 4000);
    t.diagnostic(first.join(' | '));
    assert.equal(first[0], 'FIRST RACE: NO RECORDS YET');
    for (const line of first) assert.doesNotMatch(line, /NEW RECORD/);
    const kept = await page.evaluate(() => localStorage.getItem('kelvarin.records'));
    const bestPosition = Number(first[4].match(/(\d+)(ST|ND|RD|TH)/)[1]);
    assert.match(kept, new RegExp(`^best_position = ${bestPosition}$`, 'm'));

    // A second visit's race, ended at its start, beats none of them.
    await page.reload();
    const second = await raceAndEnd(page, 0);
    t.diagnostic(second.join(' | '));
    assert.match(second[0], / +RACE +RECORD$/);
    assert.match(second[4], new RegExp(` ${bestPosition}(ST|ND|RD|TH)$`), 'the record held against');
    for (const line of second) assert.doesNotMatch(line, /NEW RECORD/);
    assert.equal(await page.evaluate(() => localStorage.getItem('kelvarin.records')), kept);
    await context.close();
});

test('M mutes the sound output and - and = step the volume, kept for the next visit', async () => {
    const page = await openPage();
    await startRace(page);
    const peakOver = async (ms) => {
        let peak = 0;
        for (let end = Date.now() + ms; Date.now() < end; await sleep(20)) {
            peak = Math.max(peak, await page.evaluate(() => window.kelvarinPage.outputPeak()));
        }
        return peak;
    };
    await page.waitForFunction(() => window.kelvarinPage.outputPeak() > 0, kWait);
    await page.keyboard.press('KeyM');
    await sleep(50);
    assert.equal(await peakOver(500), 0, 'the muted output is not silent');
    assert.ok(await page.evaluate(() => window.kelvarinPage.overlayShown), 'no "MUTED" over the picture');
    await page.keyboard.press('KeyM');
    assert.ok(await peakOver(500) > 0, 'the output stayed silent after M again');
    for (const key of ['Minus', 'Minus', 'NumpadSubtract', 'Equal']) await page.keyboard.press(key);
    assert.equal(await page.evaluate(() => window.kelvarinPage.sound.gain), 0.8);
    await page.keyboard.press('KeyM');

    await page.reload();
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, kWait);
    const kept = await page.evaluate(() => [window.kelvarinPage.sound.gain, localStorage.getItem('kelvarin.volume'),
                                             localStorage.getItem('kelvarin.mute')]);
    assert.deepEqual(kept, [0, '80', '1']);
    await page.keyboard.press('KeyM');
    assert.equal(await page.evaluate(() => window.kelvarinPage.sound.gain), 0.8);
    await page.evaluate(() => localStorage.clear());
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('F11 and Alt+Enter each turn full screen on and off', async () => {
    const page = await openPage();
    const fullscreen = () => page.evaluate(() => document.fullscreenElement !== null);
    for (const press of [() => page.keyboard.press('F11'), async () => {
        await page.keyboard.down('Alt');
        await page.keyboard.press('Enter');
        await page.keyboard.up('Alt');
    }]) {
        // The label follows the fullscreenchange event, a moment after the
        // full screen itself.
        await press();
        await page.waitForFunction(() => document.fullscreenElement !== null, kWait);
        await page.waitForFunction(() => document.getElementById('fullscreen').textContent === 'Leave full screen', kWait);
        await press();
        await page.waitForFunction(() => document.fullscreenElement === null, kWait);
        await page.waitForFunction(() => document.getElementById('fullscreen').textContent === 'Full screen', kWait);
        assert.equal(await fullscreen(), false);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
});

// Each screen shows the largest whole number of its own pixels a frame
// pixel that fits, never a fraction of one: upright where one fits, else
// turned as the handheld showed it (240 x 320: the display as it is, one
// device pixel a pixel). Nothing is cropped; the touch controls (the sound
// button and its panel among them) are beside or under the picture, never
// over it, but where the picture takes the whole screen (320 x 240 held
// sideways, 240 x 320 turned): there they lie over it, turned with it.
// Upright, the picture is at the top.
const screens = [
    ['a desktop at 150 %', { width: 1280, height: 720, deviceScaleFactor: 1.5 }, 4],
    ['a phone sideways at 2x', kPhoneSideways, 3],
    ['a phone sideways at 3x', { ...kPhoneSideways, deviceScaleFactor: 3 }, 4],
    ['a phone upright at 2x', { ...kPhoneSideways, width: 360, height: 780 }, 2],
    ['a phone upright at 3x', { ...kPhoneSideways, width: 360, height: 780, deviceScaleFactor: 3 }, 3],
    ['a phone upright at 2.625x', { ...kPhoneSideways, width: 412, height: 915, deviceScaleFactor: 2.625 }, 3],
    ['240 x 320', { width: 240, height: 320 }, 1, { turned: true }],
    ['240 x 320 by touch', { width: 240, height: 320, hasTouch: true, isMobile: true }, 1, { turned: true, over: true }],
    ['320 x 240 by touch', { width: 320, height: 240, hasTouch: true, isMobile: true }, 1, { over: true }],
];
for (const [name, viewport, scale, { turned = false, over = false } = {}] of screens) {
    test(`${name}: the picture at ${scale} device pixels a frame pixel${turned ? ', turned' : ''}, whole, sharp, ` +
         `${over ? 'the controls over it' : 'no control over it'}`, async () => {
        const page = await openPage({ viewport });
        if (viewport.hasTouch) await page.click('#sound');
        const shown = await page.evaluate(() => {
            const box = (element) => {
                const r = element.getBoundingClientRect();
                return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
            };
            const visible = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
            const screen = document.getElementById('screen');
            return {
                picture: box(screen),
                overlay: box(document.getElementById('overlay')),
                rendering: getComputedStyle(screen).imageRendering,
                placed: window.kelvarinPage.picture,
                controls: Array.from(document.querySelectorAll('button')).filter(visible).map(
                    (button) => ({ id: button.id, ...box(button) })),
            };
        });
        const { picture } = shown;
        const ratio = viewport.deviceScaleFactor || 1;
        const [across, down] = turned ? [kFrameHeight, kFrameWidth] : [kFrameWidth, kFrameHeight];
        const deviceWidth = (picture.right - picture.left) * ratio;
        // Layout rounds to 1/64 of a CSS pixel.
        assert.ok(Math.abs(deviceWidth - across * scale) < ratio / 32, `the picture is ${deviceWidth} device pixels wide`);
        assert.ok(Math.abs((picture.bottom - picture.top) * across - (picture.right - picture.left) * down) < 10);
        assert.deepEqual(shown.placed, { turned, over, arrangement: shown.placed.arrangement });
        assert.deepEqual(shown.overlay, picture);
        assert.equal(shown.rendering, 'pixelated');
        assert.ok(picture.left >= 0 && picture.top >= 0 && picture.right <= viewport.width + 0.01 &&
                  picture.bottom <= viewport.height + 0.01, `the picture is cropped: ${JSON.stringify(picture)}`);
        if (viewport.height > viewport.width && !turned) assert.equal(picture.top, 0);
        const ids = shown.controls.map((control) => control.id);
        if (viewport.hasTouch) {
            for (const id of ['steer-left', 'steer-right', 'accelerate', 'pause', 'sound', 'sound-mute', 'sound-softer',
                              'sound-louder']) {
                assert.ok(ids.includes(id), `no ${id}`);
            }
        }
        for (const control of shown.controls) {
            const overPicture = control.right > picture.left && control.left < picture.right &&
                control.bottom > picture.top && control.top < picture.bottom;
            if (!over) assert.ok(!overPicture, `${control.id} is over the picture`);
            assert.ok(control.left >= 0 && control.top >= 0 && control.right <= viewport.width + 0.01 &&
                      control.bottom <= viewport.height + 0.01, `${control.id} is off the screen`);
            for (const other of shown.controls) {
                const overOther = other !== control && control.right > other.left && control.left < other.right &&
                    control.bottom > other.top && control.top < other.bottom;
                assert.ok(!overOther, `${control.id} is over ${other.id}`);
            }
        }
        if (screenshots && name.startsWith('a phone') && ratio === 3) {
            const file = viewport.height > viewport.width ? 'web-phone-upright.png' : 'web-phone-sideways.png';
            await page.click('#sound');
            await startRace(page);
            await sleep(1500);
            await page.screenshot({ path: path.join(screenshots, file) });
        }
        assert.deepEqual(page.errors, []);
        await page.close();
    });
}

// At 240 x 320 the screen shows the display as the handheld did, one
// device pixel a pixel: screen pixel (x, y) is frame pixel (319 - y, x),
// wherever the overlay's layer lets the picture through; a tap on it
// starts the race.
test('240 x 320: the picture turned, pixel for pixel', async () => {
    const page = await openPage({ viewport: { width: 240, height: 320 } });
    const screenshot = path.join(work, 'turned.png');
    let differing = -1;
    for (let tries = 0; tries < 20 && differing !== 0; tries += 1) {
        const [frame, layer] = await page.evaluate(() => ['screen', 'overlay'].map((id) => {
            const canvas = document.getElementById(id);
            return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
        }));
        await page.screenshot({ path: screenshot });
        const shown = readPng(screenshot);
        assert.deepEqual([shown.width, shown.height], [kFrameHeight, kFrameWidth]);
        differing = 0;
        for (let y = 0; y < kFrameWidth; y += 1) {
            for (let x = 0; x < kFrameHeight; x += 1) {
                const at = ((x * kFrameWidth) + (kFrameWidth - 1 - y)) * 4;
                if (layer[at + 3] !== 0) continue;
                const seen = (y * kFrameHeight + x) * 3;
                if (shown.rgb[seen] !== frame[at] || shown.rgb[seen + 1] !== frame[at + 1] ||
                    shown.rgb[seen + 2] !== frame[at + 2]) {
                    differing += 1;
                }
            }
        }
    }
    assert.equal(differing, 0, `${differing} pixels are not the frame's, turned`);
    await page.mouse.click(200, 300);
    await waitForRaceStart(page);
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('the touch pause button pauses and goes on', async () => {
    const page = await openPage({ viewport: kPhoneSideways });
    const centre = await canvasCentre(page);
    await page.touchscreen.tap(centre.x, centre.y);
    await waitForRaceStart(page);
    const button = await elementCentre(page, '#pause');
    await page.touchscreen.tap(button.x, button.y);
    await page.waitForFunction(() => window.kelvarinPage.overlayShown && window.kelvarinPage.sound.held, kWait);
    await page.touchscreen.tap(button.x, button.y);
    await page.waitForFunction(() => !window.kelvarinPage.overlayShown && !window.kelvarinPage.sound.held, kWait);
    assert.equal(await page.evaluate(() => window.kelvarinPage.exitCode), null, 'a tap on the button ended the game');
    assert.deepEqual(page.errors, []);
    await page.close();
});

// A page of its own browser context (no cache, no service worker from the
// other tests), every request of which `answer` may answer instead of the
// site: it returns true when it did.
async function openIsolatedPage(answer) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.errors = errors;
    await page.setBypassServiceWorker(true);
    await page.setRequestInterception(true);
    page.on('request', async (request) => {
        if (!(await answer(request))) await request.continue();
    });
    page.closeAll = () => context.close();
    return page;
}

const wasmBytes = () => fs.readFileSync(path.join(site, 'kelvarin.wasm'));
const named = (request, name) => new URL(request.url()).pathname === `/${name}`;

// What the page says when a file of the site does not come.
const failures = [
    ['kelvarin.wasm blocked', 'kelvarin.wasm', (request) => request.abort('blockedbyclient'),
     /kelvarin\.wasm could not be fetched/],
    ['kelvarin.wasm missing', 'kelvarin.wasm', (request) => request.respond({ status: 404, body: '' }),
     /kelvarin\.wasm could not be loaded \(HTTP 404\)/],
    ['kelvarin.wasm cut short', 'kelvarin.wasm',
     (request) => request.respond({ status: 200, contentType: 'application/wasm', body: wasmBytes().subarray(0, 300000) }),
     /kelvarin\.wasm is damaged or incomplete/],
    ['kelvarin.js missing', 'kelvarin.js', (request) => request.respond({ status: 404, body: '' }),
     /kelvarin\.js did not load/],
];
for (const [name, file, fail, message] of failures) {
    test(`${name}: the page says so, not only the console`, async () => {
        const page = await openIsolatedPage(async (request) => {
            if (!named(request, file)) return false;
            await fail(request);
            return true;
        });
        await page.setViewport({ width: 960, height: 720 });
        await page.goto(server.url);
        await page.waitForFunction(() => document.getElementById('notice').classList.contains('shown'), kWait);
        const shown = await page.evaluate(() => ({
            text: document.getElementById('notice').innerText,
            loading: !document.getElementById('loading').hidden,
        }));
        assert.match(shown.text, /The game could not start\./);
        assert.match(shown.text, message);
        assert.equal(shown.loading, false, 'the loading bar stays');
        await page.closeAll();
    });
}

// Browsers that cannot run it: without WebAssembly, and with WebAssembly
// but not its vector instructions (a module that uses one does not
// validate).
const lacking = [
    ['no WebAssembly', () => { delete window.WebAssembly; }, /it needs WebAssembly, which it lacks or has turned off/],
    ['no vector instructions', () => {
        const validate = WebAssembly.validate;
        WebAssembly.validate = (bytes) => !new Uint8Array(bytes).includes(0xfd) && validate(bytes);
    }, /it needs WebAssembly's vector instructions \(SIMD\).*Update the browser to play\./],
];
for (const [name, take, message] of lacking) {
    test(`a browser with ${name}: the page says it cannot run the game`, async () => {
        const page = await openIsolatedPage(async () => false);
        await page.evaluateOnNewDocument(take);
        await page.goto(server.url);
        await page.waitForFunction(() => document.getElementById('notice').classList.contains('shown'), kWait);
        const text = await page.evaluate(() => document.getElementById('notice').innerText);
        assert.match(text, /The game could not start\./);
        assert.match(text, message);
        assert.deepEqual(page.errors, []);
        await page.closeAll();
    });
}

test('without sound_worklet.js the game plays on without sound and says so once', async () => {
    const partial = fs.mkdtempSync(path.join(work, 'site-'));
    fs.cpSync(site, partial, { recursive: true });
    for (const name of ['sound_worklet.js', 'sound_worklet.js.gz']) fs.rmSync(path.join(partial, name));
    const partialServer = await serveFolder(partial);
    const page = await openIsolatedPage(async () => false);
    await page.setViewport({ width: 960, height: 720 });
    await page.goto(partialServer.url);
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, kWait);
    await startRace(page);
    await page.waitForFunction(() => window.kelvarinPage.soundError !== null, kWait);
    const note = await page.evaluate(() => document.getElementById('page-note').innerText);
    assert.match(note, /The sound could not start: sound_worklet\.js did not load .*The game plays without it\./);
    const passes = await passCount(page);
    await sleep(500);
    assert.ok(await passCount(page) > passes, 'the game stopped');
    assert.deepEqual(page.errors, []);
    await page.closeAll();
    partialServer.close();
});

test('a bar shows while kelvarin.wasm downloads, full when it is in', async () => {
    let release = null;
    const held = new Promise((resolve) => { release = resolve; });
    const page = await openIsolatedPage(async (request) => {
        if (!named(request, 'kelvarin.wasm')) return false;
        await held;
        await request.continue();
        return true;
    });
    await page.goto(server.url);
    await page.waitForFunction(() => typeof createKelvarin === 'function', kWait);
    const waiting = await page.evaluate(() => ({
        shown: !document.getElementById('loading').hidden,
        value: document.getElementById('loading-bar').value,
    }));
    assert.deepEqual(waiting, { shown: true, value: 0 });
    release();
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, kWait);
    const loaded = await page.evaluate(() => ({
        shown: !document.getElementById('loading').hidden,
        value: document.getElementById('loading-bar').value,
    }));
    assert.deepEqual(loaded, { shown: false, value: 1 });
    await page.closeAll();
});

test('the page\'s first visit, the race started, transfers at most 500,000 bytes, compressed', async (t) => {
    const page = await openIsolatedPage(async () => false);
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    const sizes = new Map();
    const urls = new Map();
    session.on('Network.responseReceived', (event) => urls.set(event.requestId, event.response.url));
    session.on('Network.loadingFinished', (event) => sizes.set(event.requestId, event.encodedDataLength));
    await page.setViewport({ width: 960, height: 720 });
    await page.goto(server.url);
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, kWait);
    await startRace(page);
    await page.waitForFunction(() => window.kelvarinPage.sound.firstSecond !== null, kWait);
    let total = 0;
    for (const [id, size] of sizes) {
        total += size;
        t.diagnostic(`${urls.get(id)}: ${size} bytes`);
    }
    figures.firstVisitBytes = total;
    t.diagnostic(`${total} bytes in all`);
    assert.ok(total <= 500000, `${total} bytes`);
    await page.closeAll();
});

test('the site is installable, and after one visit it starts with the network off', async () => {
    const page = await openPage();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, kWait);
    const session = await page.createCDPSession();
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);

    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, kWait);
    assert.ok((await canvasRgb(page)).equals(native.title), 'offline, the title is not shown');
    assert.equal(await page.evaluate(() => window.kelvarinPage.error), null);
    await page.setOfflineMode(false);
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('a controller (the Gamepad API, stubbed) starts the race with Start, accelerates with A, pauses with Back; ' +
     'Start in the race asks, naming its buttons, Back goes on; on the end notice Back closes it, Start plays again',
     async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    // One controller of the standard mapping, plugged in after the page
    // has started; its buttons are set by the test.
    await page.evaluateOnNewDocument(() => {
        const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
        window.testPad = { id: 'test pad', index: 0, connected: false, mapping: 'standard', timestamp: 0, buttons,
                           axes: [0, 0, 0, 0] };
        window.pressPad = (button, down) => {
            buttons[button].pressed = down;
            buttons[button].value = down ? 1 : 0;
        };
        navigator.getGamepads = () => (window.testPad.connected ? [window.testPad] : []);
    });
    await page.setViewport({ width: 960, height: 720 });
    await page.goto(server.url);
    // The focus, which the pages of other tests may have taken.
    await page.bringToFront();
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, kWait);
    // The page looks at its controllers from a timer, which the browser may
    // run late: a button is held until the page has seen it, then left up
    // for a few of the page's looks, so that the next press is a new one.
    const press = async (button, seen) => {
        await page.evaluate((b) => window.pressPad(b, true), button);
        await page.waitForFunction(seen, kWait);
        await page.evaluate((b) => window.pressPad(b, false), button);
        await sleep(100);
    };
    await page.evaluate(() => { window.testPad.connected = true; });
    await press(9, () => window.kelvarinPage.sound.state === 'open');
    await waitForRaceStart(page);
    const before = await readWholeHud(page);
    await page.evaluate(() => window.pressPad(0, true));
    await sleep(1500);
    const held = await readWholeHud(page);
    assert.ok(held.speed > before.speed, `speed ${before.speed} became ${held.speed} with A held`);
    await page.evaluate(() => window.pressPad(0, false));
    await press(8, () => window.kelvarinPage.overlayText === 'PAUSED\n' && window.kelvarinPage.sound.held);
    await press(8, () => window.kelvarinPage.overlayText === '' && !window.kelvarinPage.sound.held);
    // Start in the race asks before it ends, naming the controller's
    // buttons; Back goes on.
    await press(9, () => /END THE RACE\?/.test(window.kelvarinPage.overlayText));
    assert.equal(await page.evaluate(() => window.kelvarinPage.overlayText),
                 'END THE RACE?\nSTART OR ENTER: END\nBACK OR ESC: GO ON\n');
    await press(8, () => window.kelvarinPage.overlayText === '' && !window.kelvarinPage.sound.held);
    assert.equal(await page.evaluate(() => window.kelvarinPage.exitCode), null);
    // Start again ends it; the end notice names the buttons, Back closes
    // it (a click brings it back) and Start plays again.
    await press(9, () => /END THE RACE\?/.test(window.kelvarinPage.overlayText));
    await press(9, () => window.kelvarinPage.exitCode !== null);
    const noticeShown = () => document.getElementById('notice').classList.contains('shown');
    await page.waitForFunction(noticeShown, kWait);
    assert.match(await page.evaluate(() => document.getElementById('notice').innerText),
                 /On the controller: Start plays again, Back closes this\./);
    await press(8, () => !document.getElementById('notice').classList.contains('shown'));
    assert.equal(await page.evaluate(() => window.kelvarinPage.starts), 1);
    await page.mouse.click(10, 10);
    await page.waitForFunction(noticeShown, kWait);
    await press(9, () => window.kelvarinPage.starts === 2 && window.kelvarinPage.framesShown > 0);
    assert.ok(!(await page.evaluate(noticeShown)), 'the notice stayed');
    // The Start that started the game again is not the new game's tap: it
    // stays on its title, a second of passes later.
    const startedAt = await passCount(page);
    await page.waitForFunction((from) => window.kelvarinPage.passes > from + 30, kWait, startedAt);
    assert.equal(await page.evaluate(() => window.kelvarinPage.sound.state), 'closed', 'the race started at once');
    // Unplugged, the question names the tap again.
    await page.evaluate(() => { window.testPad.connected = false; });
    await clickPicture(page);
    await waitForRaceStart(page);
    await page.keyboard.press('Escape');
    await waitForOverlay(page, /TAP OR ENTER: END\nESC OR P: GO ON/);
    assert.deepEqual(page.errors, []);
    await context.close();
});

// The sound button on touch screens opens its panel, whose buttons mute and
// step the volume as M, - and = do, kept for the next visit.
test('the touch sound button mutes and sets the volume', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(kPhoneSideways);
    await page.goto(server.url);
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, kWait);
    const tap = async (selector) => {
        const at = await elementCentre(page, selector);
        await page.touchscreen.tap(at.x, at.y);
    };
    const centre = await canvasCentre(page);
    await page.touchscreen.tap(centre.x, centre.y);
    await waitForRaceStart(page);
    assert.ok(await page.evaluate(() => document.getElementById('sound-panel').hidden));
    await tap('#sound');
    await page.waitForFunction(() => !document.getElementById('sound-panel').hidden, kWait);
    const sound = () => page.evaluate(() => [window.kelvarinPage.sound.gain, window.kelvarinPage.sound.muted,
                                             document.getElementById('sound-mute').getAttribute('aria-pressed')]);
    await tap('#sound-mute');
    await waitForOverlay(page, /^MUTED\n$/);
    assert.deepEqual(await sound(), [0, true, 'true']);
    // Softer while muted: the sound comes on at the new level.
    await tap('#sound-softer');
    await waitForOverlay(page, /^VOLUME 90%\n$/);
    assert.deepEqual(await sound(), [0.9, false, 'false']);
    for (const selector of ['#sound-softer', '#sound-softer', '#sound-louder']) await tap(selector);
    await page.waitForFunction(() => window.kelvarinPage.sound.gain === 0.8, kWait);
    assert.equal(await page.evaluate(() => window.kelvarinPage.exitCode), null, 'a tap on the panel ended the game');
    assert.equal(await page.evaluate(() => window.kelvarinPage.overlayText.includes('END THE RACE')), false);
    // The panel closes with the sound button.
    await tap('#sound');
    await page.waitForFunction(() => document.getElementById('sound-panel').hidden, kWait);
    await page.reload();
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, kWait);
    assert.deepEqual(await page.evaluate(() => [window.kelvarinPage.sound.gain, localStorage.getItem('kelvarin.volume')]),
                     [0.8, '80']);
    await context.close();
});
