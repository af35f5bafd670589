// The replay tool's videos in Debian's Chromium, headless: an MP4 and a WebM
// written by the native tool play to their end in a <video>, at the size
// and length they were made with, and their sound is decoded too.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';

import puppeteer from 'puppeteer-core';

import { writeAccelerateScript } from './support/scripts.mjs';

const nativeReplay = process.env.KELVARIN_NATIVE_REPLAY;
const chromium = process.env.KELVARIN_CHROMIUM || '/usr/bin/chromium';
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvarin-web-video-'));
// A native tool built without FFmpeg's libraries has no video to play.
const videoBuiltIn = spawnSync(nativeReplay, ['--help'], { encoding: 'utf8' }).stdout.includes('--video');
let browser = null;

test.before(async () => {
    if (!videoBuiltIn) return;
    browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
    });
});

test.after(async () => {
    if (browser !== null) await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
});

// Plays the file to its end (four times as fast) from a blob: URL; what the
// element says of it then.
async function play(file, type) {
    const page = await browser.newPage();
    await page.goto('about:blank');
    const played = await page.evaluate(async (base64, mime) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const video = document.createElement('video');
        video.muted = true;
        video.src = URL.createObjectURL(new Blob([bytes], { type: mime }));
        document.body.append(video);
        const ended = new Promise((resolve, reject) => {
            video.onended = resolve;
            video.onerror = () => reject(new Error(video.error.message || `media error ${video.error.code}`));
        });
        await video.play();
        video.playbackRate = 4;
        await ended;
        return {
            width: video.videoWidth,
            height: video.videoHeight,
            duration: video.duration,
            frames: video.getVideoPlaybackQuality().totalVideoFrames,
            soundBytes: video.webkitAudioDecodedByteCount,
        };
    }, fs.readFileSync(file).toString('base64'), type);
    await page.close();
    return played;
}

// The title, the tap and three seconds of race: 3.03 s, 91 video frames.
const kPasses = 92;
const kSeconds = (kPasses * 33) / 1000;

for (const [name, extension, type] of [['an MP4', 'mp4', 'video/mp4'], ['a WebM', 'webm', 'video/webm']]) {
    test(`${name} written by the replay tool plays in Chromium`, { skip: !videoBuiltIn }, async () => {
        const script = path.join(work, 'race.txt');
        writeAccelerateScript(script, kPasses - 2);
        const video = path.join(work, `race.${extension}`);
        execFileSync(nativeReplay, [script, '--video', video]);
        const played = await play(video, type);
        assert.equal(played.width, 640);
        assert.equal(played.height, 480);
        assert.ok(Math.abs(played.duration - kSeconds) < 0.05, `${played.duration} s`);
        assert.ok(played.frames >= 85, `${played.frames} frames decoded`);
        assert.ok(played.soundBytes > 0, 'no sound decoded');
    });
}
