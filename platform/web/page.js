// The page around the game: starts a fresh game (kelvarin.js), shows its
// frames on the canvas and its overlay over them, carries its sound to an
// AudioWorklet through the player's gain, drives the on-screen touch
// controls and full screen, holds the sound while the page is hidden or the
// game paused, and says when the game has ended, with the race's result.
// It shows a bar while the game downloads and says in the page what went
// wrong when something could not load or start; it hands the site to its
// service worker for play without a network. window.kelvarinPage holds
// what the page has seen, for the tests and the curious.
'use strict';

(function () {
    const kTargetQueueSeconds = 0.2;   // sound the game renders ahead
    const kPreferredRate = 22050;      // the game's own rate
    const kWasmBytes = @WASM_BYTES@;   // the size of kelvarin.wasm, written in by the build

    const canvas = document.getElementById('screen');
    const drawing = canvas.getContext('2d');
    // The game's frame as a picture over the game's own memory (no copy),
    // made again only when that memory moves, as it does when it grows.
    let picture = null;
    const overlay = document.getElementById('overlay');
    const overlayDrawing = overlay.getContext('2d');
    const overlayPicture = overlayDrawing.createImageData(overlay.width, overlay.height);
    const notice = document.getElementById('notice');
    const noticeTitle = document.getElementById('notice-title');
    const noticeText = document.getElementById('notice-text');
    const noticeResult = document.getElementById('notice-result');
    const fullscreenButton = document.getElementById('fullscreen');
    const loading = document.getElementById('loading');
    const loadingBar = document.getElementById('loading-bar');

    const seen = {
        starts: 0,
        framesShown: 0,         // by the game started last
        firstFrameMs: null,     // the page's first, since its navigation started
        passes: 0,
        passWorkMs: 0,          // the game's own work, its sleeps left out
        error: null,
        soundError: null,
        exitCode: null,
        result: null,           // the result card's lines when the game ended after a race
        sound: { state: 'closed', contextRate: null, gameRate: null, firstSecond: null, framesSent: 0,
                 framesPlayed: 0, gain: 1, held: false },
        overlayShown: false,
        overlayText: '',        // what the overlay says, a line each
        // The loudest sample the page put out in the last few milliseconds,
        // after the player's gain: 0 when silent.
        outputPeak() {
            if (!sound.analyser) return 0;
            const samples = new Float32Array(sound.analyser.fftSize);
            sound.analyser.getFloatTimeDomainData(samples);
            return samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
        },
    };
    window.kelvarinPage = seen;

    let game = null;

    // Sound. The AudioContext can only start in a user gesture, so it is
    // made at the first one; until its worklet runs the game renders nothing
    // and the song waits.
    const sound = {
        context: null, node: null, gain: null, analyser: null, sent: 0, played: 0, gameRate: 0, generation: 0,
        silentSince: null, failed: false,
    };

    // The context runs while the page is shown and the game not paused.
    function followSoundHold() {
        if (sound.context === null) return;
        if (document.hidden || seen.sound.held) sound.context.suspend();
        else sound.context.resume();
    }

    function startSoundContext() {
        if (sound.context !== null) {
            if (sound.context.state === 'suspended') followSoundHold();
            return;
        }
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        try {
            sound.context = new Context({ sampleRate: kPreferredRate });
        } catch (error) {
            sound.context = new Context();
        }
        seen.sound.contextRate = sound.context.sampleRate;
        if (!sound.context.audioWorklet) {
            soundFailed('this browser has no AudioWorklet');
            return;
        }
        sound.context.audioWorklet.addModule('sound_worklet.js').then(() => {
            const node = new AudioWorkletNode(sound.context, 'kelvarin-sound', { outputChannelCount: [2] });
            node.port.onmessage = (event) => {
                // Counts of an earlier opening of the output are stale.
                if (event.data.generation !== sound.generation) return;
                if (event.data.played !== undefined) sound.played = event.data.played;
                if (event.data.firstSecond) seen.sound.firstSecond = Array.from(event.data.firstSecond);
                seen.sound.framesPlayed = sound.played;
            };
            sound.gain = new GainNode(sound.context, { gain: seen.sound.gain });
            sound.analyser = new AnalyserNode(sound.context, { fftSize: 512 });
            node.connect(sound.gain).connect(sound.analyser).connect(sound.context.destination);
            sound.node = node;
            if (sound.gameRate) node.port.postMessage({ rate: sound.gameRate, generation: sound.generation });
        }).catch((error) => soundFailed(`sound_worklet.js did not load (${error.message || error})`));
    }

    // Without sound the game plays on, its frames taken at the song's pace
    // and dropped; the page says so once.
    function soundFailed(reason) {
        if (sound.failed) return;
        sound.failed = true;
        sound.silentSince = performance.now();
        seen.soundError = reason;
        const note = document.getElementById('sound-note');
        note.textContent = `The sound could not start: ${reason}. The game plays without it.`;
        note.hidden = false;
        setTimeout(() => { note.hidden = true; }, 8000);
    }

    // True where frames can only be dropped: no sound output in this browser.
    function soundDropped() {
        return sound.failed || !(window.AudioContext || window.webkitAudioContext);
    }

    const pageHooks = {
        showFrame(rgba, width, height) {
            if (picture === null || picture.data.buffer !== rgba.buffer || picture.data.byteOffset !== rgba.byteOffset) {
                picture = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
            }
            drawing.putImageData(picture, 0, 0);
            seen.framesShown += 1;
            if (seen.framesShown > 1) return;
            if (seen.firstFrameMs === null) seen.firstFrameMs = performance.now();
            loading.hidden = true;
        },
        pictureRoom(side) {
            const room = pictureRoom();
            return side === 0 ? room.width : room.height;
        },
        sizeCanvas(width, height) {
            pictureSize = { width, height };
            placePicture();
        },
        showOverlay(rgba, text) {
            seen.overlayShown = rgba !== null;
            seen.overlayText = text;
            overlay.textContent = text;
            if (rgba === null) {
                overlayDrawing.clearRect(0, 0, overlay.width, overlay.height);
                return;
            }
            overlayPicture.data.set(rgba);
            overlayDrawing.putImageData(overlayPicture, 0, 0);
        },
        toggleFullscreen,
        passDone(workMs) {
            seen.passes += 1;
            seen.passWorkMs += workMs;
        },
        showError(caption, text) {
            seen.error = caption + '\n' + text;
            showNotice(caption, text);
        },
        gameEnded(exitCode, result) {
            seen.exitCode = exitCode;
            seen.result = result === '' ? null : result.trimEnd().split('\n');
            if (seen.error !== null) {
                noticeText.textContent += '\n\nThe game has ended.';
                return;
            }
            showNotice('The game has ended.', '');
            noticeResult.textContent = result;
            noticeResult.hidden = result === '';
        },
        openSound(rate) {
            sound.gameRate = rate;
            sound.generation += 1;
            sound.sent = 0;
            sound.played = 0;
            seen.sound.framesSent = 0;
            sound.silentSince = performance.now();
            seen.sound.gameRate = rate;
            seen.sound.state = 'open';
            seen.sound.firstSecond = null;
            if (sound.node) sound.node.port.postMessage({ rate: rate, generation: sound.generation });
        },
        holdSound(held) {
            seen.sound.held = held;
            followSoundHold();
        },
        setSoundGain(gain) {
            seen.sound.gain = gain;
            if (sound.gain) sound.gain.gain.value = gain;
        },
        closeSound() {
            if (sound.node) sound.node.port.postMessage({ close: true });
            sound.gameRate = 0;
            seen.sound.state = 'closed';
        },
        soundFramesWanted() {
            if (!sound.gameRate) return 0;
            if (soundDropped()) {
                // Taken at the song's own pace and dropped.
                const now = performance.now();
                const wanted = Math.floor((now - sound.silentSince) * sound.gameRate / 1000);
                sound.silentSince += wanted * 1000 / sound.gameRate;
                return wanted;
            }
            if (!sound.node || sound.context.state !== 'running') return 0;
            const queued = sound.sent - sound.played;
            return Math.max(0, Math.ceil(sound.gameRate * kTargetQueueSeconds) - queued);
        },
        queueSound(samples) {
            if (!sound.node) return;
            // Counted before the transfer empties the array here.
            sound.sent += samples.length / 2;
            seen.sound.framesSent = sound.sent;
            sound.node.port.postMessage({ samples: samples }, [samples.buffer]);
        },
    };

    // Where the picture goes: the whole window, less the touch controls'
    // room when they are shown: a column at each side on a screen held
    // sideways, a row under the picture on one held upright. The game sizes
    // the picture (pictureRoom, then sizeCanvas) and the page places it:
    // centred in its room, at the top when upright, on whole device pixels.
    const kSideRoom = 128;    // CSS pixels, each side
    const kBottomRoom = 136;  // CSS pixels
    let pictureSize = { width: canvas.width, height: canvas.height };

    function arrangement() {
        if (!document.body.classList.contains('touch')) return 'desk';
        return window.innerWidth >= window.innerHeight ? 'sideways' : 'upright';
    }

    function pictureRoom() {
        const width = window.innerWidth;
        const height = window.innerHeight;
        switch (arrangement()) {
        case 'sideways': return { x: kSideRoom, y: 0, width: Math.max(0, width - 2 * kSideRoom), height };
        case 'upright': return { x: 0, y: 0, width, height: Math.max(0, height - kBottomRoom) };
        default: return { x: 0, y: 0, width, height };
        }
    }

    function placePicture() {
        const ratio = window.devicePixelRatio || 1;
        const onDevicePixel = (value) => Math.round(value * ratio) / ratio;
        const room = pictureRoom();
        const { width, height } = pictureSize;
        const left = onDevicePixel(room.x + (room.width - width) / 2);
        const top = arrangement() === 'upright' ? room.y : onDevicePixel(room.y + (room.height - height) / 2);
        document.body.dataset.arrangement = arrangement();
        document.body.style.setProperty('--picture-bottom', (top + height) + 'px');
        for (const layer of [canvas, overlay]) {
            layer.style.left = left + 'px';
            layer.style.top = top + 'px';
            layer.style.width = width + 'px';
            layer.style.height = height + 'px';
        }
        // A button that would cover the picture (the desk's full screen
        // button when the picture fills the window) is left out.
        fullscreenButton.style.visibility = '';
        const button = fullscreenButton.getBoundingClientRect();
        const covers = button.right > left && button.left < left + width && button.bottom > top &&
            button.top < top + height;
        if (covers) fullscreenButton.style.visibility = 'hidden';
    }

    function showNotice(title, text) {
        noticeTitle.textContent = title;
        noticeText.textContent = text;
        notice.classList.add('shown');
    }

    // A load that failed, in words for the player.
    class LoadFailure extends Error {}

    // kelvarin.wasm, compiled as it streams in, the bar following the bytes.
    async function loadGame(imports) {
        let response;
        try {
            response = await fetch('kelvarin.wasm');
        } catch (error) {
            throw new LoadFailure(`kelvarin.wasm could not be fetched (${error.message}). Check the connection and ` +
                                  'reload the page.');
        }
        if (!response.ok) {
            throw new LoadFailure(`kelvarin.wasm could not be loaded (HTTP ${response.status}). ` +
                                  'The site is missing a file: reload the page, or tell whoever runs it.');
        }
        const reader = response.body.getReader();
        let received = 0;
        const counted = new ReadableStream({
            async pull(controller) {
                const { done, value } = await reader.read();
                if (done) {
                    controller.close();
                    return;
                }
                received += value.length;
                loadingBar.value = Math.min(received / kWasmBytes, 1);
                controller.enqueue(value);
            },
        });
        try {
            const wasm = new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
            return await WebAssembly.instantiateStreaming(wasm, imports);
        } catch (error) {
            throw new LoadFailure(`kelvarin.wasm is damaged or incomplete (${error.message}). Reload the page; ` +
                                  'if it stays so, the site\'s copy is broken.');
        }
    }

    function loadFailed(text) {
        loading.hidden = true;
        seen.error = 'The game could not start.\n' + text;
        showNotice('The game could not start.', text);
        restartButton.textContent = 'Try again';
    }

    function start() {
        notice.classList.remove('shown');
        noticeResult.hidden = true;
        restartButton.textContent = 'Start again';
        seen.error = null;
        seen.exitCode = null;
        seen.result = null;
        seen.framesShown = 0;
        seen.starts += 1;
        if (typeof WebAssembly !== 'object' || !WebAssembly.instantiateStreaming) {
            loadFailed('This browser cannot run the game: it needs WebAssembly, which it lacks or has turned off.');
            return;
        }
        if (typeof createKelvarin !== 'function') {
            loadFailed('kelvarin.js did not load. Check the connection and reload the page.');
            return;
        }
        loadingBar.value = 0;
        if (seen.firstFrameMs === null) loading.hidden = false;
        createKelvarin({
            page: pageHooks,
            instantiateWasm(imports, receive) {
                loadGame(imports).then((result) => receive(result.instance, result.module)).catch((error) => {
                    loadFailed(error instanceof LoadFailure ? error.message : String(error));
                });
                return {};
            },
            onAbort(what) {
                loadFailed(`The game stopped with an error (${what}). Reload the page to play again.`);
            },
        }).then((instance) => {
            game = instance;
        });
    }

    // The first gesture of any kind lets the sound start.
    for (const type of ['pointerdown', 'touchstart', 'keydown']) {
        document.addEventListener(type, startSoundContext, { capture: true, passive: true });
    }
    document.addEventListener('visibilitychange', followSoundHold);

    // On-screen controls: shown on touch screens, each held while a finger
    // rests on it.
    // The controls' room changes the picture's: the game sizes it again.
    function showTouchControls() {
        if (document.body.classList.contains('touch')) return;
        document.body.classList.add('touch');
        window.dispatchEvent(new Event('resize'));
    }
    if (window.matchMedia('(pointer: coarse)').matches) document.body.classList.add('touch');
    document.addEventListener('touchstart', showTouchControls, { passive: true });
    for (const button of document.querySelectorAll('.control')) {
        const control = Number(button.dataset.control);
        const hold = (down) => {
            button.classList.toggle('held', down);
            if (game) game._WebHoldControl(control, down ? 1 : 0);
        };
        button.addEventListener('pointerdown', (event) => {
            event.preventDefault();
            button.setPointerCapture(event.pointerId);
            hold(true);
        });
        for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
            button.addEventListener(type, () => hold(false));
        }
        button.addEventListener('contextmenu', (event) => event.preventDefault());
    }
    document.getElementById('pause').addEventListener('pointerdown', (event) => {
        event.preventDefault();
        if (game) game._WebPauseButton();
    });

    function toggleFullscreen() {
        if (!document.documentElement.requestFullscreen) return;
        if (document.fullscreenElement) document.exitFullscreen();
        else document.documentElement.requestFullscreen().catch(() => {});
    }
    if (!document.documentElement.requestFullscreen) fullscreenButton.hidden = true;
    fullscreenButton.addEventListener('click', toggleFullscreen);
    document.addEventListener('fullscreenchange', () => {
        fullscreenButton.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
    });
    const restartButton = document.getElementById('restart');
    restartButton.addEventListener('click', start);

    // The site kept for play without a network (service_worker.js); where
    // the browser will not (a page from a file, a private window) it plays
    // from the network as before.
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('service_worker.js').catch(() => {});
    }

    start();
})();
