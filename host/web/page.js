// The page around the game: starts a fresh game (kelvarin.js), shows its
// frames on the canvas and its overlay over them, carries its sound to an
// AudioWorklet through the player's gain, drives the on-screen touch
// controls and full screen, holds the sound while the page is hidden or the
// game paused, and says when the game has ended, with the race's result.
// It shows a bar while the game downloads and says in the page what went
// wrong when something could not load or start; it hands the site to its
// service worker for play without a network. window.kelvarinPage holds
// what the page has seen, for the tests and the curious.
// Every race is recorded by the game: the end notice saves it or makes a
// link of it (replays.js), and a recording chosen, dropped on the page or
// carried by the page's address is watched in a fresh game. Where a board
// answers (board_client.js) the title links to it, the end notice sends the
// race to it when the player asks, and a board's link watches an entry's
// best lap.
'use strict';

(function () {
    const kQueueSeconds = 0.2;         // how deep the sound's queue is before it plays
    const kPreferredRate = 22050;      // the game's own rate
    const kWasmBytes = @WASM_BYTES@;   // the size of kelvarin.wasm, written in by the build
    // The smallest module with a vector instruction: one function that
    // returns v128.const 0. kelvarin.wasm uses them (its pixel loops).
    const kVectorModule = new Uint8Array([
        0, 97, 115, 109, 1, 0, 0, 0,           // "\0asm", version 1
        1, 5, 1, 0x60, 0, 1, 0x7b,             // one type: () -> v128
        3, 2, 1, 0,                            // one function of it
        10, 22, 1, 20, 0, 0xfd, 0x0c, ...new Array(16).fill(0), 0x0b,  // its body: v128.const 0, end
    ]);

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
    const replays = window.kelvarinReplays;
    const saveButton = document.getElementById('save-replay');
    const shareButton = document.getElementById('share-replay');
    const shareLink = document.getElementById('share-link');
    const watchAgainButton = document.getElementById('watch-again');
    const watchFile = document.getElementById('watch-file');
    const watchChoices = document.getElementById('watch-choices');
    const board = window.kelvarinBoard;
    const boardLink = document.getElementById('board-link');
    const noticeBoardLink = document.getElementById('notice-board');
    const sendBoardButton = document.getElementById('send-board');
    const boardNameForm = document.getElementById('board-name-form');
    const boardName = document.getElementById('board-name');
    const boardAnswer = document.getElementById('board-answer');
    // The page's address asks for the run's trace (the tests do).
    const traceWanted = new URLSearchParams(location.search).has('trace');

    const seen = {
        starts: 0,
        framesShown: 0,         // by the game started last
        firstFrameMs: null,     // the page's first, since its navigation started
        passes: 0,
        passWorkMs: 0,          // the game's own work, its sleeps left out
        presents: 0,            // frames turned upright and drawn on the canvas
        presentMs: 0,           // the time that took, in the browser's frame callbacks
        error: null,
        soundError: null,
        exitCode: null,
        result: null,           // the result card's lines when the game ended after a race
        recording: null,        // the last live race's recording
        trace: null,            // the last run's trace, when the address asks for it
        watching: null,         // the name of the recording the game plays, or null
        watchError: null,       // why the last recording could not be watched
        // Watching a board's entry from its lap: { lap, begunAtPass, framesSentBefore }, the last two
        // null until the lap begins (the sound frames sent before it: none, it runs unheard).
        watchedLap: null,
        board: null,            // the address of the board's table when a board answers, or null
        boardAnswer: null,      // the board's answer to the race sent last: { accepted, result, text }
        sound: { state: 'closed', contextRate: null, gameRate: null, firstSecond: null, framesSent: 0,
                 framesPlayed: 0, framesQueued: 0, gain: 1, muted: false, held: false },
        overlayShown: false,    // a message over the picture: the pause, the question, the sound level
        overlayText: '',        // what the message says, a line each (the laps' lines are not among them)
        picture: null,          // how the picture is placed: { turned, over, arrangement }
        noticeClosed: false,    // a controller's Back closed the end notice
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

    // Sound. The AudioContext can only start in a user gesture: it is made
    // suspended and runs from the first one. The game renders each pass's
    // sound all the same; what comes before the worklet runs waits here.
    const sound = {
        context: null, node: null, gain: null, analyser: null, gameRate: 0, generation: 0,
        failed: false,
        // What the game rendered before the worklet could take it (it starts
        // at the first gesture), at most a second of it.
        waiting: [], waitingFrames: 0,
    };
    let watched = null;       // the recording the game started last plays: { text, name }
    let watchNext = null;     // the recording to watch once the game on its title has ended
    let gameRunning = false;

    function openWorklet() {
        sound.node.port.postMessage({ rate: sound.gameRate, generation: sound.generation,
                                      depth: Math.round(sound.gameRate * kQueueSeconds) });
    }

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
                if (event.data.played !== undefined) seen.sound.framesPlayed = event.data.played;
                if (event.data.queued !== undefined) seen.sound.framesQueued = event.data.queued;
                if (event.data.firstSecond) seen.sound.firstSecond = Array.from(event.data.firstSecond);
            };
            sound.gain = new GainNode(sound.context, { gain: seen.sound.gain });
            sound.analyser = new AnalyserNode(sound.context, { fftSize: 512 });
            node.connect(sound.gain).connect(sound.analyser).connect(sound.context.destination);
            sound.node = node;
            if (!sound.gameRate) return;
            openWorklet();
            for (const samples of sound.waiting) postSound(samples);
            sound.waiting = [];
            sound.waitingFrames = 0;
        }).catch((error) => soundFailed(`sound_worklet.js did not load (${error.message || error})`));
    }

    // Without sound the game plays on, its frames dropped; the page says so
    // once.
    function soundFailed(reason) {
        if (sound.failed) return;
        sound.failed = true;
        sound.waiting = [];
        seen.soundError = reason;
        notePage(`The sound could not start: ${reason}. The game plays without it.`);
    }

    // A line at the foot of the page for a few seconds.
    function notePage(text) {
        const note = document.getElementById('page-note');
        note.textContent = text;
        note.hidden = false;
        clearTimeout(notePage.timer);
        notePage.timer = setTimeout(() => { note.hidden = true; }, 8000);
    }

    // True where frames can only be dropped: no sound output in this browser.
    function soundDropped() {
        return sound.failed || !(window.AudioContext || window.webkitAudioContext);
    }

    function postSound(samples) {
        // Counted before the transfer empties the array here.
        seen.sound.framesSent += samples.length / 2;
        sound.node.port.postMessage({ samples: samples }, [samples.buffer]);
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
        // The room for the picture beside the touch controls, or (over) the
        // whole window, the controls over the picture.
        pictureRoom(side, over) {
            const room = over ? { width: window.innerWidth, height: window.innerHeight } : pictureRoom();
            return side === 0 ? room.width : room.height;
        },
        sizeCanvas(width, height, turned, over) {
            pictureSize = { width, height, turned: turned !== 0, over: over !== 0 };
            placePicture();
        },
        showOverlay(rgba, text) {
            seen.overlayShown = text !== '';
            seen.overlayText = text;
            overlay.textContent = text;
            if (rgba === null) {
                overlayPicture.data.fill(0);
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
        presented(ms) {
            seen.presents += 1;
            seen.presentMs += ms;
        },
        showError(caption, text) {
            seen.error = caption + '\n' + text;
            showNotice(caption, text);
        },
        gameEnded(exitCode, result) {
            gameRunning = false;
            seen.exitCode = exitCode;
            seen.result = result === '' ? null : result.trimEnd().split('\n');
            if (watchNext !== null) {
                const next = watchNext;
                watchNext = null;
                start(next);
                return;
            }
            if (seen.error !== null) {
                noticeText.textContent += '\n\nThe game has ended.';
                return;
            }
            showNotice(watched ? 'The replay has ended.' : 'The game has ended.', '');
            noticeResult.textContent = result;
            noticeResult.hidden = result === '';
            offerReplays(watched === null && seen.recording !== null);
        },
        openSound(rate) {
            sound.gameRate = rate;
            sound.generation += 1;
            sound.waiting = [];
            sound.waitingFrames = 0;
            seen.sound.framesSent = 0;
            seen.sound.framesPlayed = 0;
            seen.sound.gameRate = rate;
            seen.sound.state = 'open';
            seen.sound.firstSecond = null;
            if (sound.node) openWorklet();
            showBoardLink();
        },
        holdSound(held) {
            seen.sound.held = held;
            followSoundHold();
        },
        setSoundGain(gain, muted) {
            seen.sound.gain = gain;
            seen.sound.muted = muted !== 0;
            document.getElementById('sound-mute').setAttribute('aria-pressed', String(muted !== 0));
            if (sound.gain) sound.gain.gain.value = gain;
        },
        closeSound() {
            if (sound.node) sound.node.port.postMessage({ close: true });
            sound.gameRate = 0;
            seen.sound.state = 'closed';
        },
        queueSound(samples) {
            if (soundDropped()) return;
            if (sound.node) {
                postSound(samples);
            } else if (sound.waitingFrames < sound.gameRate) {
                sound.waiting.push(samples);
                sound.waitingFrames += samples.length / 2;
            }
        },
        // Of the recording to watch, its text (part 0) or its name; null
        // for a live game.
        watchedPart(part) {
            if (watched === null) return null;
            return part === 0 ? watched.text : watched.name;
        },
        // Of a board's entry, the lap to watch; 0 for the whole recording.
        watchedLap() {
            return watched !== null && watched.lap ? watched.lap : 0;
        },
        watchedLapBegins(pass) {
            seen.watchedLap.begunAtPass = pass;
            seen.watchedLap.framesSentBefore = seen.sound.framesSent;
        },
        traceWanted() {
            return traceWanted;
        },
        runEnded(recording, trace) {
            if (recording !== '') seen.recording = recording;
            seen.trace = trace === '' ? null : trace;
        },
        watchRefused(reason) {
            gameRunning = false;
            watched = null;
            watchRefusedBefore(reason);
        },
    };

    // A canvas whose drawing the browser lost (as when its GPU process
    // starts again) comes back clear; the game draws only pictures that
    // changed, so the page puts back the ones it drew last.
    canvas.addEventListener('contextrestored', () => {
        if (picture !== null) drawing.putImageData(picture, 0, 0);
    });
    overlay.addEventListener('contextrestored', () => overlayDrawing.putImageData(overlayPicture, 0, 0));

    // Where the picture goes: the whole window, less the touch controls'
    // room when they are shown: a column at each side on a screen held
    // sideways, a row under the picture on one held upright. The game sizes
    // the picture (pictureRoom, then sizeCanvas) and the page places it:
    // centred in its room, at the top when upright, on whole device pixels.
    // Where the room holds no whole picture, the picture takes the whole
    // window and the controls lie over it; turned as the handheld showed it
    // (where only that fits: a screen of 240 x 320), it is the canvas turned
    // a quarter turn, its top at the left, and the controls are laid out as
    // sideways in a layer turned with it (arrangement 'turned').
    const kSideRoom = 128;    // CSS pixels, each side
    const kBottomRoom = 136;  // CSS pixels
    let pictureSize = { width: canvas.width, height: canvas.height, turned: false, over: false };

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
        const { width, height, turned, over } = pictureSize;
        const room = over ? { x: 0, y: 0, width: window.innerWidth, height: window.innerHeight } : pictureRoom();
        // The picture as it is seen, and the canvas's own box, which a turn
        // about its centre makes that.
        const shownWidth = turned ? height : width;
        const shownHeight = turned ? width : height;
        const shown = arrangement() === 'desk' || !turned ? arrangement() : 'turned';
        const left = onDevicePixel(room.x + (room.width - shownWidth) / 2);
        const top = shown === 'upright' ? room.y : onDevicePixel(room.y + (room.height - shownHeight) / 2);
        const turn = (width - height) / 2;
        document.body.dataset.arrangement = shown;
        document.body.classList.toggle('over', over);
        document.body.style.setProperty('--picture-bottom', (top + shownHeight) + 'px');
        document.body.style.setProperty('--window-width', window.innerWidth + 'px');
        document.body.style.setProperty('--window-height', window.innerHeight + 'px');
        for (const layer of [canvas, overlay]) {
            layer.style.left = (turned ? left - turn : left) + 'px';
            layer.style.top = (turned ? top + turn : top) + 'px';
            layer.style.width = width + 'px';
            layer.style.height = height + 'px';
            layer.style.transform = turned ? 'rotate(-90deg)' : '';
        }
        seen.picture = { turned, over, arrangement: shown };
        // A button that would cover the picture (the desk's full screen
        // button when the picture fills the window) is left out.
        fullscreenButton.style.visibility = '';
        const button = fullscreenButton.getBoundingClientRect();
        const covers = button.right > left && button.left < left + shownWidth && button.bottom > top &&
            button.top < top + shownHeight;
        if (covers) fullscreenButton.style.visibility = 'hidden';
    }

    function showNotice(title, text) {
        noticeTitle.textContent = title;
        noticeText.textContent = text;
        notice.classList.add('shown');
        seen.noticeClosed = false;
        answerNoticeByPad();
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
        gameRunning = false;
        offerReplays(false);
        loading.hidden = true;
        seen.error = 'The game could not start.\n' + text;
        showNotice('The game could not start.', text);
        restartButton.textContent = 'Try again';
    }

    // The end notice's offers: saving and sharing the race just run, watching
    // a replay again.
    function offerReplays(raced) {
        saveButton.hidden = !raced;
        shareButton.hidden = !raced;
        shareButton.disabled = false;
        shareButton.textContent = 'Share link';
        shareLink.hidden = true;
        watchAgainButton.hidden = watched === null;
        offerBoard(raced);
    }

    // The board's link on the title of a live game, when a board answers.
    function showBoardLink() {
        boardLink.hidden = seen.board === null || !gameRunning || watched !== null || seen.sound.state === 'open';
    }

    // The end notice's board: a link to it, and sending the race just run.
    function offerBoard(raced) {
        showBoardLink();
        noticeBoardLink.hidden = seen.board === null;
        sendBoardButton.hidden = seen.board === null || !raced;
        sendBoardButton.disabled = false;
        sendBoardButton.textContent = 'Send to the board';
        boardNameForm.hidden = true;
        boardAnswer.hidden = true;
    }

    function showBoardAnswer(text, refused) {
        boardAnswer.textContent = text;
        boardAnswer.classList.toggle('refused', refused);
        boardAnswer.hidden = false;
    }

    // The race sent under the player's name; the board's answer shown. A
    // race the board took is not offered again.
    async function sendToBoard(name) {
        const recording = seen.recording;
        sendBoardButton.disabled = true;
        sendBoardButton.textContent = 'Sending…';
        showBoardAnswer(`The board is replaying ${name}'s race…`, false);
        const answer = await board.send(recording, name);
        seen.boardAnswer = answer;
        showBoardAnswer(answer.text, !answer.accepted);
        sendBoardButton.disabled = answer.accepted;
        sendBoardButton.textContent = answer.accepted ? 'Sent to the board' : 'Send to the board';
    }

    function watchRefusedBefore(reason) {
        seen.watching = null;
        seen.watchError = reason;
        showNotice('This replay cannot be watched.', reason);
        offerReplays(false);
    }

    // A fresh game: live, or playing the recording `watch` ({ text, name }).
    function start(watch) {
        watched = watch || null;
        seen.watching = watched === null ? null : watched.name;
        seen.watchError = null;
        gameRunning = true;
        notice.classList.remove('shown');
        watchChoices.hidden = true;
        noticeResult.hidden = true;
        restartButton.textContent = 'Start again';
        seen.error = null;
        seen.trace = null;
        seen.exitCode = null;
        seen.result = null;
        seen.framesShown = 0;
        seen.starts += 1;
        seen.watchedLap = watched !== null && watched.lap ?
            { lap: watched.lap, begunAtPass: null, framesSentBefore: null } : null;
        showBoardLink();
        if (typeof WebAssembly !== 'object' || !WebAssembly.instantiateStreaming) {
            loadFailed('This browser cannot run the game: it needs WebAssembly, which it lacks or has turned off.');
            return;
        }
        if (!WebAssembly.validate(kVectorModule)) {
            loadFailed('This browser cannot run the game: it needs WebAssembly\'s vector instructions (SIMD), ' +
                       'which came with Chrome 91, Firefox 89 and Safari 16.4. Update the browser to play.');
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

    // The sound's context and worklet are made at once, so that the worklet
    // is ready when the race opens the sound (otherwise the sound would lag
    // the race by as long as the worklet took to load); the browser keeps
    // the context suspended until the first gesture of any kind lets it
    // start.
    startSoundContext();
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
    // The sound button opens and closes its panel, whose buttons do what M,
    // - and = do.
    const soundButton = document.getElementById('sound');
    const soundPanel = document.getElementById('sound-panel');
    soundButton.addEventListener('click', () => {
        soundPanel.hidden = !soundPanel.hidden;
        soundButton.setAttribute('aria-expanded', String(!soundPanel.hidden));
        document.body.classList.toggle('sound-open', !soundPanel.hidden);
    });
    for (const [id, action] of [['sound-mute', 0], ['sound-softer', 1], ['sound-louder', 2]]) {
        document.getElementById(id).addEventListener('click', () => {
            if (game && gameRunning) game._WebSoundButton(action);
        });
    }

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
    function startAgain() {
        // A live game: the address no longer carries a replay.
        if (replays.linkHasReplay(location.hash) || board.linkHasEntry(location.hash)) {
            history.replaceState(null, '', location.pathname + location.search);
        }
        start(null);
    }
    restartButton.addEventListener('click', startAgain);

    // A game controller answers the end notice as it answers the desktop's
    // result card: Start starts again, Back closes the notice, to see the
    // last picture (a click, a touch or a key brings the notice back). The
    // page looks at the controllers itself while no game runs, from when
    // the notice comes; a button counts when it goes down after that (the
    // Start that ended the race may still be held). The notice names the
    // buttons while a controller is connected.
    const kPadBack = 8;   // the standard mapping's buttons
    const kPadStart = 9;
    const noticePad = document.getElementById('notice-pad');
    let padsLooked = false;  // a look is due at the next frame
    function answerNoticeByPad() {
        if (padsLooked) return;
        padsLooked = true;
        let wasDown = null;
        const look = () => {
            if (gameRunning) {
                padsLooked = false;
                return;
            }
            const pads = Array.from(navigator.getGamepads ? navigator.getGamepads() : []).filter(
                (pad) => pad && pad.connected && pad.mapping === 'standard');
            const held = (button) => pads.some((pad) => pad.buttons[button] && pad.buttons[button].pressed);
            const down = { start: held(kPadStart), back: held(kPadBack) };
            noticePad.hidden = pads.length === 0;
            const pressed = (button) => wasDown !== null && down[button] && !wasDown[button];
            const [start, back] = [pressed('start'), pressed('back')];
            wasDown = down;
            if (start) {
                padsLooked = false;
                startAgain();
                return;
            }
            if (back) closeNotice();
            requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    }
    function closeNotice() {
        notice.classList.remove('shown');
        seen.noticeClosed = true;
    }
    for (const type of ['pointerdown', 'keydown']) {
        document.addEventListener(type, () => {
            if (seen.noticeClosed && !gameRunning) {
                notice.classList.add('shown');
                seen.noticeClosed = false;
            }
        });
    }

    // Replays: saved, shared as a link, watched again, or chosen or dropped
    // as a file. A replay starts at once when no game runs, after the game
    // on its title has ended, and never in the middle of a race.
    saveButton.addEventListener('click', () => replays.save(seen.recording, new Date()));
    shareButton.addEventListener('click', async () => {
        const link = await replays.linkFor(seen.recording, location.href);
        if (link === null) {
            shareButton.disabled = true;
            shareButton.textContent = 'Too long for a link: save it';
            return;
        }
        shareLink.value = link;
        shareLink.hidden = false;
        shareLink.select();
        try {
            await navigator.clipboard.writeText(link);
            shareButton.textContent = 'Link copied';
        } catch (error) {
            shareButton.textContent = 'Copy the link below';
        }
    });
    watchAgainButton.addEventListener('click', () => start(watched));

    function watch(recording) {
        if (!gameRunning) {
            start(recording);
        } else if (seen.sound.state !== 'open' && game) {
            watchNext = recording;
            game._WebEndTitle();
        } else {
            notePage('A replay can be watched from the title or after the race.');
        }
    }

    async function watchFileOf(file) {
        try {
            watch(await replays.fromFile(file));
        } catch (error) {
            if (!(error instanceof replays.ReplayProblem)) throw error;
            if (!gameRunning) {
                watchRefusedBefore(error.message);
                return;
            }
            seen.watchError = error.message;
            notePage(`This replay cannot be watched: ${error.message}.`);
        }
    }
    // "Watch a replay" offers the races the game keeps in the page (the
    // last and the best, as the desktop keeps last-race.txt and
    // best-race.txt: kept_races.h) beside a file; with none kept, it asks
    // for the file at once.
    const keptRaces = [['watch-last', 'kelvarin.lastRace', 'your last race'],
                       ['watch-best', 'kelvarin.bestRace', 'your best race']];
    function keptRace(key) {
        try {
            return window.localStorage.getItem(key);
        } catch (error) {
            return null;
        }
    }
    document.getElementById('watch-replay').addEventListener('click', (event) => {
        let kept = false;
        for (const [id, key] of keptRaces) {
            document.getElementById(id).hidden = keptRace(key) === null;
            kept = kept || keptRace(key) !== null;
        }
        if (!kept) {
            watchFile.click();
            return;
        }
        watchChoices.hidden = !watchChoices.hidden;
        event.currentTarget.setAttribute('aria-expanded', String(!watchChoices.hidden));
    });
    for (const [id, key, name] of keptRaces) {
        document.getElementById(id).addEventListener('click', () => {
            const text = keptRace(key);
            if (text !== null) watch({ text, name });
        });
    }
    document.getElementById('watch-from-file').addEventListener('click', () => watchFile.click());
    watchFile.addEventListener('change', () => {
        if (watchFile.files.length > 0) watchFileOf(watchFile.files[0]);
        watchFile.value = '';
    });
    document.addEventListener('dragover', (event) => {
        if (event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files')) event.preventDefault();
    });
    document.addEventListener('drop', (event) => {
        if (!event.dataTransfer || event.dataTransfer.files.length === 0) return;
        event.preventDefault();
        watchFileOf(event.dataTransfer.files[0]);
    });

    // The site kept for play without a network (service_worker.js); where
    // the browser will not (a page from a file, a private window) it plays
    // from the network as before.
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('service_worker.js').catch(() => {});
    }

    // Sending to the board, the player's name asked the first time only.
    sendBoardButton.addEventListener('click', () => {
        const name = board.cleanName(board.keptName());
        if (name !== null) {
            sendToBoard(name);
            return;
        }
        sendBoardButton.hidden = true;
        boardNameForm.hidden = false;
        boardName.focus();
    });
    boardNameForm.addEventListener('submit', (event) => {
        event.preventDefault();
        const name = board.cleanName(boardName.value);
        if (name === null) {
            showBoardAnswer('A name on the board is 1 to 16 letters, digits, spaces, - and _.', true);
            return;
        }
        board.keepName(name);
        boardNameForm.hidden = true;
        sendBoardButton.hidden = false;
        sendToBoard(name);
    });
    board.find().then((page) => {
        seen.board = page;
        if (page === null) return;
        boardLink.href = page;
        noticeBoardLink.href = page;
        showBoardLink();
    });

    // A replay link opens the page watching it, and a board's link one of
    // its entries.
    if (replays.linkHasReplay(location.hash)) {
        replays.fromLink(location.hash).then((recording) => start(recording)).catch((error) => {
            watchRefusedBefore(error instanceof replays.ReplayProblem ? error.message : String(error));
        });
    } else if (board.linkHasEntry(location.hash)) {
        board.fromLink(location.hash).then((entry) => start(entry)).catch((error) => {
            watchRefusedBefore(error instanceof board.BoardProblem ? error.message : String(error));
        });
    } else {
        start(null);
    }
})();
