// Recordings of races as the player keeps and shares them: a download of
// the recording, a recording read from a chosen or dropped file, and a
// short recording as a link, the recording compressed (deflate) into the
// address's fragment, which the browser never sends to a server. Whether a
// text is a recording the game can play is the game's to say: it reads it
// as the replay tool does.
'use strict';

window.kelvarinReplays = (function () {
    // A recording of many hours is still a few megabytes; the game reads
    // no more than the desktop's does.
    const kLargestRecording = 64 * 1024 * 1024;
    // Links longer than this are not offered: some programs that carry
    // links cut them (a whole race is a few thousand characters).
    const kLongestLink = 16384;
    const kFragment = '#replay=';

    class ReplayProblem extends Error {}

    function base64Url(bytes) {
        let binary = '';
        for (let i = 0; i < bytes.length; i += 0x8000) {
            binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        }
        return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    }

    function bytesOfBase64Url(text) {
        if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new ReplayProblem('the link is damaged (it has letters a link of a replay never has)');
        let binary;
        try {
            binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
        } catch (error) {
            // A length that no whole number of bytes gives: the end is cut.
            throw new ReplayProblem('the link is damaged (part of it is missing)');
        }
        return Uint8Array.from(binary, (c) => c.charCodeAt(0));
    }

    // The whole of a stream, as long as it stays within the largest
    // recording: a small link must not unpack into gigabytes.
    async function readAll(stream, what) {
        const reader = stream.getReader();
        const parts = [];
        let size = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done) break;
            size += value.length;
            if (size > kLargestRecording) {
                await reader.cancel();
                throw new ReplayProblem(`${what} is larger than any recording (over ${kLargestRecording >> 20} MB)`);
            }
            parts.push(value);
        }
        const whole = new Uint8Array(size);
        let at = 0;
        for (const part of parts) {
            whole.set(part, at);
            at += part.length;
        }
        return whole;
    }

    // A recording's text; other text the game refuses, with the line where
    // it went wrong.
    function textOf(bytes, name) {
        if (bytes.includes(0)) throw new ReplayProblem(`${name} is not a recording (it is not text)`);
        return new TextDecoder('utf-8').decode(bytes);
    }

    function compressionWorks() {
        return typeof CompressionStream === 'function' && typeof DecompressionStream === 'function';
    }

    return {
        ReplayProblem,

        // Offers the recording as a download.
        save(recording, date) {
            const stamp = date.toISOString().slice(0, 19).replace(/[-:]/g, '').replace('T', '-');
            const link = document.createElement('a');
            link.href = URL.createObjectURL(new Blob([recording], { type: 'text/plain' }));
            link.download = `kelvarin-race-${stamp}.txt`;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        },

        // The link that plays the recording, or null when it would be too
        // long for a link (or this browser cannot compress).
        async linkFor(recording, pageAddress) {
            if (!compressionWorks()) return null;
            const packed = new Blob([recording]).stream().pipeThrough(new CompressionStream('deflate-raw'));
            const link = pageAddress.split('#')[0] + kFragment + base64Url(await readAll(packed, 'the recording'));
            return link.length <= kLongestLink ? link : null;
        },

        // Whether the page's address carries a recording.
        linkHasReplay(hash) {
            return hash.startsWith(kFragment);
        },

        // The recording a link carries: { text, name }.
        async fromLink(hash) {
            if (!compressionWorks()) throw new ReplayProblem('this browser cannot unpack a replay link');
            if (hash.length > kLongestLink) throw new ReplayProblem('the link is longer than any replay link');
            const bytes = bytesOfBase64Url(hash.slice(kFragment.length));
            const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
            try {
                return { text: textOf(await readAll(unpacked, 'the link'), 'the link'), name: 'replay link' };
            } catch (error) {
                if (error instanceof ReplayProblem) throw error;
                throw new ReplayProblem('the link is damaged (its data does not unpack: part of it may be missing)');
            }
        },

        // The recording in a file: { text, name }.
        async fromFile(file) {
            if (file.size > kLargestRecording) {
                throw new ReplayProblem(`${file.name} is larger than any recording (over ${kLargestRecording >> 20} MB)`);
            }
            return { text: textOf(new Uint8Array(await file.arrayBuffer()), file.name), name: file.name };
        },
    };
})();
