// Debian's Chromium, headless, as the page's tests run it: a fresh profile,
// no network of its own, sound started only by a gesture as for a player.
import puppeteer from 'puppeteer-core';

export const chromiumPath = process.env.KELVARIN_CHROMIUM || '/usr/bin/chromium';

export function launchChromium(profileDir) {
    const args = [
        '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required',
    ];
    // Chromium's sandbox cannot start as root.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    return puppeteer.launch({
        executablePath: chromiumPath,
        headless: false,  // --headless above, as given
        userDataDir: profileDir,
        args,
    });
}
