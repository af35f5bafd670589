// The game's pace in the page on the title and while racing, in Debian's
// Chromium, headless:
//   node tests/host/web/measure_pace.mjs SITE_FOLDER [SECONDS] [RUNS]
// For each run a fresh page (960 x 720) shows the title for SECONDS
// (default 10), is tapped, and after a second of the race the accelerator
// is held for SECONDS; for both it prints the passes a second, the game's
// own work per pass (window.kelvarinPage's passWorkMs), the frames shown a
// second and the time each took to turn upright and draw (presentMs), the
// page's main thread busy a second (Chromium's TaskDuration), and while
// racing the spread of the times between the ends of passes (when the
// page hears of them). A measurement for docs/performance.md, not a test.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium } from './support/chromium.mjs';
import { sleep } from './support/page.mjs';
import { serveFolder } from './support/site_server.mjs';

const site = process.argv[2];
const seconds = Number(process.argv[3] || 10);
const runs = Number(process.argv[4] || 3);
if (!site) {
    console.error('usage: node measure_pace.mjs SITE_FOLDER [SECONDS] [RUNS]');
    process.exit(2);
}

// The page's clock at every pass the game reports, kept in window.passEnds:
// page.js's hook for it is wrapped as createKelvarin hands it to the game.
function notePassEnds() {
    let create = null;
    window.passEnds = [];
    Object.defineProperty(window, 'createKelvarin', {
        configurable: true,
        set(value) {
            create = value;
        },
        get() {
            return (settings) => {
                const passDone = settings.page.passDone;
                settings.page.passDone = (workMs) => {
                    window.passEnds.push(performance.now());
                    passDone(workMs);
                };
                return create(settings);
            };
        },
    });
}

const figures = () => [window.kelvarinPage.passes, window.kelvarinPage.passWorkMs, performance.now(),
    window.kelvarinPage.presents, window.kelvarinPage.presentMs];

// The figures over the next SECONDS.
async function over(page) {
    const [passesBefore, workBefore, from, presentsBefore, presentBefore] = await page.evaluate(figures);
    const busyBefore = (await page.metrics()).TaskDuration;
    await sleep(seconds * 1000);
    const [passesAfter, workAfter, until, presentsAfter, presentAfter] = await page.evaluate(figures);
    const busyAfter = (await page.metrics()).TaskDuration;
    const passes = passesAfter - passesBefore;
    const presents = presentsAfter - presentsBefore;
    return {
        from,
        passesPerSecond: (passes * 1000 / (until - from)).toFixed(2),
        workMs: ((workAfter - workBefore) / passes).toFixed(3),
        // Each frame shown: turned upright and drawn, in the frame callback.
        presentsPerSecond: (presents * 1000 / (until - from)).toFixed(2),
        presentMs: presents === 0 ? '-' : ((presentAfter - presentBefore) / presents).toFixed(3),
        busyPerSecond: ((busyAfter - busyBefore) * 1000 / (until - from)).toFixed(3),
    };
}

async function measure(browser, url) {
    const page = await browser.newPage();
    await page.setViewport({ width: 960, height: 720 });
    await page.evaluateOnNewDocument(notePassEnds);
    await page.goto(url);
    await page.waitForFunction(() => window.kelvarinPage.framesShown > 0, { timeout: 15000 });
    const title = await over(page);
    delete title.from;
    await page.mouse.click(480, 360);
    await sleep(1000);
    await page.keyboard.down('ArrowUp');
    const racing = await over(page);
    const ends = await page.evaluate((start) => window.passEnds.filter((t) => t >= start), racing.from);
    delete racing.from;
    await page.close();

    const gaps = ends.slice(1).map((end, i) => end - ends[i]).sort((a, b) => a - b);
    const quantile = (share) => gaps[Math.max(Math.ceil(gaps.length * share), 1) - 1];
    racing.intervalMs = { p50: quantile(0.5).toFixed(1), p99: quantile(0.99).toFixed(1), least: gaps[0].toFixed(1) };
    return { title, racing };
}

const server = await serveFolder(site);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvarin-pace-'));
const browser = await launchChromium(profile);
try {
    for (let run = 0; run < runs; run += 1) console.log(JSON.stringify(await measure(browser, server.url)));
} finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
}
