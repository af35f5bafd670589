// The board in the browser, in Debian's Chromium, headless, against a real
// kelvarin-board on 127.0.0.1 that serves the site and the board's page:
// the page's table shows the entries; "Watch" plays an entry in the game,
// its race four times as fast and unheard up to its best lap and the lap
// itself heard; the game's title links to the board, and its end notice
// sends the race under the player's name, asked once and kept: a race the
// board refuses says why, one it takes gets its rank; a site served apart
// from the board, built with its address, sends to it across origins.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

import { recordingOf, sendRace, serveBoard } from './support/board_server.mjs';
import { launchChromium } from './support/chromium.mjs';
import { clickPicture, passCount } from './support/page.mjs';
import { serveFolder } from './support/site_server.mjs';

const root = path.resolve(import.meta.dirname, '../../..');
const site = process.env.KELVARIN_SITE;
const kWait = { timeout: 20000, polling: 50 };
// The race before the best lap, a minute of it, watched four times as fast
// on a busy machine.
const kLapWait = { timeout: 180000, polling: 50 };
// Whole laps are this long in the car's distance (docs/replay.md, laps).
const kLapLength = 55000;

// A build without the board's libraries has no board to test.
const skip = fs.existsSync(process.env.KELVARIN_BOARD) ? false : 'kelvarin-board is not built';
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvarin-web-board-'));
let board = null;
let apart = null;  // the site served apart from the board
let browser = null;
// The entries the board starts with: Bo's two laps (the second the best)
// and Cy's one.
const twoLaps = { script: path.join(root, 'tests/track/two_laps.txt'), recording: null, answer: null };
const oneLap = { script: path.join(root, 'tests/track/full_lap.txt'), recording: null, answer: null };

test.before(async () => {
    if (skip) return;
    // The site apart, its origin the one the board lets call it: a copy
    // served, then made again as a build with KELVARIN_BOARD_ADDRESS makes
    // it (the same game, the board's address written in).
    const apartSite = path.join(work, 'apart-site');
    fs.cpSync(site, apartSite, { recursive: true });
    apart = await serveFolder(apartSite);
    board = await serveBoard(site, work, ['--allow-origin', apart.url.replace(/\/$/, '')]);
    execFileSync('cmake', [`-DSOURCE_DIR=${path.join(root, 'host/web')}`,
                           `-DGAME_DIR=${path.join(site, '../game')}`, `-DSITE_DIR=${apartSite}`,
                           `-DICON_DIR=${path.join(root, 'build/assets/icons')}`, `-DBOARD_ADDRESS=${board.url}`,
                           '-P', path.join(root, 'host/web/site.cmake')]);
    browser = await launchChromium(fs.mkdtempSync(path.join(work, 'profile-')));
    for (const [race, name] of [[twoLaps, 'Bo'], [oneLap, 'Cy']]) {
        race.recording = recordingOf(race.script);
        race.answer = await sendRace(board, race.recording, name);
        assert.equal(race.answer.accepted, true, JSON.stringify(race.answer));
    }
});

test.after(async () => {
    if (browser) await browser.close();
    if (board) board.close();
    if (apart) apart.close();
    fs.rmSync(work, { recursive: true, force: true });
});

async function newPage() {
    const page = await browser.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.setViewport({ width: 960, height: 720 });
    return page;
}

// The game's page at `address` (relative to the board), once it has shown
// a frame or a notice.
async function openGame(address) {
    const page = await newPage();
    await page.goto(board.url + address);
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0 ||
                               document.getElementById('notice').classList.contains('shown'), kWait);
    return page;
}

// The table as the page shows it: each row's cells, and its links.
function tableOf(page) {
    return page.evaluate(() => Array.from(document.querySelectorAll('#entries tr'), (row) => ({
        cells: Array.from(row.cells, (cell) => cell.textContent),
        links: Array.from(row.querySelectorAll('a'), (link) => ({ text: link.textContent, href: link.href })),
    })));
}

// The pass on which the native replay of `script` completes its first lap.
function firstLapPass(script) {
    const trace = execFileSync(process.env.KELVARIN_NATIVE_REPLAY, [script, '--trace', '-'],
                               { encoding: 'utf8', maxBuffer: 1 << 30 });
    for (const line of trace.split('\n')) {
        if (!line.includes('"mode":"race"')) continue;
        const pass = JSON.parse(line);
        if (pass.player.position >= kLapLength) return pass.pass;
    }
    assert.fail(`${script} completes no lap`);
}

test('the board\'s page shows its entries, best lap first, each to watch in the game', { skip }, async () => {
    const page = await newPage();
    await page.goto(board.url + 'board/');
    await page.waitForFunction(() => document.querySelectorAll('#entries a').length === 4, kWait);
    const rows = await tableOf(page);
    assert.deepEqual(rows.map((row) => row.cells.slice(0, 4)), [
        ['1', 'Bo', '0:52.561', '2'],
        ['2', 'Cy', '0:54.363', '1'],
    ]);
    const id = twoLaps.answer.entry.id;
    assert.deepEqual(rows[0].links, [
        { text: 'Watch', href: `${board.url}#board=${id}&lap=2` },
        { text: 'recording', href: `${board.url}api/races/${id}` },
    ]);
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('an entry watched from the table runs four times as fast and unheard up to its best lap, then is heard',
     { skip }, async (t) => {
    const page = await newPage();
    await page.goto(board.url + 'board/');
    await page.waitForFunction(() => document.querySelectorAll('#entries a').length === 4, kWait);
    await Promise.all([page.waitForNavigation(), page.click('#entries tr:first-child a')]);
    await page.waitForFunction(() => window.kelvarinPage.watching !== null, kWait);
    assert.equal(await page.evaluate(() => window.kelvarinPage.watching), 'the board\'s race');
    // A key lets the sound start, as a player's first gesture does.
    await page.keyboard.press('Shift');
    await page.waitForFunction(() => window.kelvarinPage.watchedLap.begunAtPass !== null, kLapWait);
    const lap = await page.evaluate(() => window.kelvarinPage.watchedLap);
    t.diagnostic(`lap ${lap.lap} began at pass ${lap.begunAtPass}`);
    // The pass after the one that completed the first lap: the lead ends
    // as the best lap starts, not a pass sooner or later.
    assert.equal(lap.lap, 2);
    assert.equal(lap.begunAtPass, firstLapPass(twoLaps.script) + 1);
    // Four times as fast is the faster watch, which renders its sound
    // unheard: nothing was sent to the output before the lap.
    assert.equal(lap.framesSentBefore, 0);
    await page.waitForFunction(() => window.kelvarinPage.sound.framesSent > 0, kWait);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.kelvarinPage.exitCode !== null, kWait);
    const notice = await page.evaluate(() => ({
        text: document.getElementById('notice').innerText,
        board: document.getElementById('notice-board').href,
    }));
    assert.match(notice.text, /The replay has ended\./);
    assert.doesNotMatch(notice.text, /Send to the board/);
    assert.equal(notice.board, board.url + 'board/');
    assert.deepEqual(page.errors, []);
    await page.close();

    // A link to an entry the board no longer has says so.
    const gone = await openGame(`#board=${'0'.repeat(64)}&lap=1`);
    await gone.waitForFunction(() => window.kelvarinPage.watchError !== null, kWait);
    assert.equal(await gone.evaluate(() => window.kelvarinPage.watchError), 'this race is no longer on the board');
    assert.deepEqual(gone.errors, []);
    await gone.close();
});

// A race run on the page for a few seconds, ended with the question's
// Enter: the end notice, once it shows.
async function raceBriefly(page) {
    await clickPicture(page);
    await page.waitForFunction(() => window.kelvarinPage.sound.state === 'open', kWait);
    assert.equal(await page.evaluate(() => document.getElementById('board-link').hidden), true,
                 'the board\'s link stays over the race');
    const passes = await passCount(page);
    await page.keyboard.down('ArrowUp');
    await page.waitForFunction((from) => window.kelvarinPage.passes > from + 60, kWait, passes);
    await page.keyboard.up('ArrowUp');
    await clickPicture(page);
    await page.waitForFunction(() => /END THE RACE\?/.test(window.kelvarinPage.overlayText), kWait);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.kelvarinPage.exitCode !== null, kWait);
}

function boardAnswerOf(page) {
    return page.evaluate(() => ({
        seen: window.kelvarinPage.boardAnswer,
        shown: document.getElementById('board-answer').textContent,
        refused: document.getElementById('board-answer').classList.contains('refused'),
    }));
}

test('the end notice sends the race under the name asked once: refused, it says why; taken, its rank',
     { skip }, async (t) => {
    const page = await openGame('');
    await page.waitForFunction(() => window.kelvarinPage.board !== null, kWait);
    const title = await page.evaluate(() => ({
        hidden: document.getElementById('board-link').hidden,
        href: document.getElementById('board-link').href,
    }));
    assert.deepEqual(title, { hidden: false, href: board.url + 'board/' });

    // A few seconds of racing complete no lap: the board replays it and
    // says so. The name is asked first, and only a name the board takes
    // is sent.
    await raceBriefly(page);
    assert.equal(await page.evaluate(() => document.getElementById('send-board').hidden), false);
    await page.click('#send-board');
    await page.waitForFunction(() => !document.getElementById('board-name-form').hidden, kWait);
    await page.type('#board-name', 'Ana!');
    await page.keyboard.press('Enter');
    assert.match((await boardAnswerOf(page)).shown, /1 to 16 letters, digits, spaces, - and _/);
    assert.equal(await page.evaluate(() => window.kelvarinPage.boardAnswer), null, 'a bad name was sent');
    await page.click('#board-name', { clickCount: 3 });
    await page.type('#board-name', '  Ana ');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.kelvarinPage.boardAnswer !== null, kWait);
    const refused = await boardAnswerOf(page);
    t.diagnostic(refused.shown);
    assert.equal(refused.seen.result, 'no_lap');
    assert.equal(refused.shown, 'No lap completed: the replay of this race ends before its first lap.');
    assert.equal(refused.refused, true);
    assert.equal(await page.evaluate(() => localStorage.getItem('kelvarin.boardName')), 'Ana');

    // The next race goes under the kept name at once. A lap takes a minute
    // of exact driving, more than keys sent to a page can hold to: the
    // page's recording of this race is swapped for a lap's, each pass a
    // millisecond longer than the lap script's (a slower lap than Bo's and
    // Cy's).
    await page.click('#restart');
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, kWait);
    await raceBriefly(page);
    const slow = fs.readFileSync(oneLap.script, 'utf8').split('\n')
        .map((line) => line.replace(/^(\d+)/, (dt) => String(Number(dt) + 1))).join('\n');
    fs.writeFileSync(path.join(work, 'slow_lap.txt'), slow);
    await page.evaluate((text) => { window.kelvarinPage.recording = text; },
                        recordingOf(path.join(work, 'slow_lap.txt')));
    await page.click('#send-board');
    await page.waitForFunction(() => document.getElementById('send-board').textContent !== 'Sending…', kWait);
    const taken = await boardAnswerOf(page);
    t.diagnostic(taken.shown);
    assert.equal(await page.evaluate(() => document.getElementById('board-name-form').hidden), true);
    assert.equal(taken.seen.accepted, true);
    assert.match(taken.shown, /^A best lap of 0:\d\d\.\d{3}, Ana's first on the board\. Ana is number 3 on the board\.$/);
    assert.equal(taken.refused, false);
    const table = await (await fetch(board.url + 'api/board')).json();
    assert.deepEqual(table.entries.map((entry) => entry.name), ['Bo', 'Cy', 'Ana']);
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('a site served apart from the board, built with its address, links to it and sends to it', { skip }, async () => {
    const page = await newPage();
    await page.goto(apart.url);
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0 && window.kelvarinPage.board !== null, kWait);
    assert.equal(await page.evaluate(() => document.getElementById('board-link').href), board.url + 'board/');
    // Another origin keeps its own name: asked again.
    await raceBriefly(page);
    await page.click('#send-board');
    await page.waitForFunction(() => !document.getElementById('board-name-form').hidden, kWait);
    await page.type('#board-name', 'Di');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.kelvarinPage.boardAnswer !== null, kWait);
    assert.equal((await boardAnswerOf(page)).seen.result, 'no_lap');
    assert.deepEqual(page.errors, []);
    await page.close();
});
