// What the page's tests do alike with a page open in Chromium: wait, find
// an element's middle, click the game's picture, count the passes.

export function sleep(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
}

// The middle of the element `selector`, in the page's CSS pixels.
export async function elementCentre(page, selector) {
    return page.evaluate((wanted) => {
        const box = document.querySelector(wanted).getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    }, selector);
}

export function canvasCentre(page) {
    return elementCentre(page, '#screen');
}

// A mouse click in the middle of the game's picture.
export async function clickPicture(page) {
    const centre = await canvasCentre(page);
    await page.mouse.click(centre.x, centre.y);
}

// How many passes the page has run.
export function passCount(page) {
    return page.evaluate(() => window.kelvarinPage.passes);
}
