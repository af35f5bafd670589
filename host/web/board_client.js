// The board (kelvarin-board) as the game's page meets it: a board at the
// page's own address (one that serves the site) or at the address the site
// was built with; a race sent to it, and its answer in words; an entry's
// recording fetched to be watched from a link of the board's page
// (#board=ID&lap=N, the lap the board found the best). Nothing is sent
// unless the player asks. Every text from the board is the page's to set
// as text, never as markup.
'use strict';

window.kelvarinBoard = (function () {
    // Written in by the build (site.cmake); empty: the page's own address.
    const kBuiltAddress = '@BOARD_ADDRESS@';
    const base = new URL(kBuiltAddress === '' ? './' : kBuiltAddress.replace(/\/?$/, '/'), location.href).href;
    const kNameKey = 'kelvarin.boardName';
    const kEntryLink = /^#board=([0-9a-f]{64})&lap=([1-9][0-9]{0,5})$/;

    class BoardProblem extends Error {}

    function sentence(text) {
        return text.charAt(0).toUpperCase() + text.slice(1) + '.';
    }

    // The recording gzipped where the browser can: a long race stays
    // within the board's megabyte.
    async function body(recording) {
        if (typeof CompressionStream !== 'function') return { bytes: recording, packed: false };
        const packed = new Blob([recording]).stream().pipeThrough(new CompressionStream('gzip'));
        return { bytes: await new Response(packed).blob(), packed: true };
    }

    return {
        BoardProblem,

        // The address of the board's table when a board answers there, or
        // null (none, or out of reach: the page plays as it does alone).
        // Asked without a body, so that the first visit stays small.
        async find() {
            try {
                const answer = await fetch(base + 'api/board', { method: 'HEAD' });
                const json = (answer.headers.get('Content-Type') || '').startsWith('application/json');
                return answer.ok && json ? base + 'board/' : null;
            } catch (error) {
                return null;
            }
        },

        // The name the player sends under, as kept; '' before the first.
        keptName() {
            try {
                return window.localStorage.getItem(kNameKey) || '';
            } catch (error) {
                return '';
            }
        },

        keepName(name) {
            try {
                window.localStorage.setItem(kNameKey, name);
            } catch (error) {
                // Asked again on the next visit.
            }
        },

        // The name as the board takes it, its spaces at either end trimmed,
        // or null: 1 to 16 letters, digits, spaces, - and _ (the board's
        // own rule).
        cleanName(text) {
            const name = text.replace(/^ +| +$/g, '');
            return /^[A-Za-z0-9 _-]{1,16}$/.test(name) ? name : null;
        },

        // Sends the recording under the name: { accepted, result, text }, the
        // text the board's reason and, when the player has an entry, its
        // rank.
        async send(recording, name) {
            let json;
            try {
                const { bytes, packed } = await body(recording);
                const headers = { 'Content-Type': 'text/plain' };
                if (packed) headers['Content-Encoding'] = 'gzip';
                const answer = await fetch(base + 'api/races?name=' + encodeURIComponent(name),
                                           { method: 'POST', headers, body: bytes });
                json = await answer.json();
            } catch (error) {
                return { accepted: false, result: 'unreachable', text: 'The board cannot be reached: try again later.' };
            }
            let text = sentence(String(json.why));
            if (json.entry) text += ` ${json.entry.name} is number ${json.entry.rank} on the board.`;
            return { accepted: json.accepted === true, result: String(json.result), text };
        },

        // Whether the page's address asks to watch an entry of the board.
        linkHasEntry(hash) {
            return hash.startsWith('#board=');
        },

        // The entry's recording to watch from its lap: { text, name, lap }.
        async fromLink(hash) {
            const link = kEntryLink.exec(hash);
            if (link === null) throw new BoardProblem('the link names no race of the board');
            let answer;
            try {
                answer = await fetch(base + 'api/races/' + link[1]);
            } catch (error) {
                throw new BoardProblem('the board cannot be reached');
            }
            if (answer.status === 404) throw new BoardProblem('this race is no longer on the board');
            if (!answer.ok) throw new BoardProblem(`the board did not give the race (HTTP ${answer.status})`);
            return { text: await answer.text(), name: 'the board\'s race', lap: Number(link[2]) };
        },
    };
})();
