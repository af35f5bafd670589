// The board's page: the table of best laps, each watched in the browser
// game when the board serves it (its best lap from the start of the lap,
// what comes before four times as fast: the game's page does that from the
// link), and a recording sent from a file the player chose. Every text from
// the board is set as text, never as markup.
'use strict';

(function () {
    const api = '../api/';

    // A lap as the game's card shows it: M:SS.mmm.
    function lapText(ms) {
        const minutes = Math.floor(ms / 60000);
        const seconds = Math.floor(ms / 1000) % 60;
        return minutes + ':' + String(seconds).padStart(2, '0') + '.' + String(ms % 1000).padStart(3, '0');
    }

    function cell(row, text, figure) {
        const td = row.insertCell();
        td.textContent = text;
        if (figure) td.className = 'figure';
        return td;
    }

    // Whether the board serves the browser game beside its page.
    async function gameServed() {
        try {
            return (await fetch('../kelvarin.js', { method: 'HEAD' })).ok;
        } catch (problem) {
            return false;
        }
    }

    function link(text, address) {
        const a = document.createElement('a');
        a.href = address;
        a.textContent = text;
        return a;
    }

    async function showBoard() {
        const body = document.getElementById('entries');
        let entries;
        let watchable;
        try {
            const answer = await fetch(api + 'board');
            [entries, watchable] = await Promise.all([answer.json().then((json) => json.entries), gameServed()]);
        } catch (problem) {
            body.replaceChildren();
            cell(body.insertRow(), 'The board cannot be reached.').colSpan = 6;
            return;
        }
        body.replaceChildren();
        if (entries.length === 0) cell(body.insertRow(), 'No lap yet: be the first.').colSpan = 6;
        for (const entry of entries) {
            const row = body.insertRow();
            cell(row, String(entry.rank), true);
            cell(row, entry.name);
            cell(row, lapText(entry.lap_ms), true);
            cell(row, String(entry.laps), true);
            cell(row, entry.date.slice(0, 10));
            const links = row.insertCell();
            if (watchable) {
                links.append(link('Watch', '../#board=' + encodeURIComponent(entry.id) + '&lap=' + entry.best_lap), ' ');
            }
            const recording = link('recording', api + 'races/' + encodeURIComponent(entry.id));
            recording.download = 'kelvarin-' + entry.rank + '.txt';
            links.append(recording);
        }
    }

    // The file's bytes, gzipped when the browser can.
    async function body(file) {
        if (typeof CompressionStream !== 'function') return { bytes: file, packed: false };
        const packed = file.stream().pipeThrough(new CompressionStream('gzip'));
        return { bytes: await new Response(packed).blob(), packed: true };
    }

    async function send(event) {
        event.preventDefault();
        const status = document.getElementById('answer');
        const file = document.getElementById('recording').files[0];
        const name = document.getElementById('name').value;
        status.className = '';
        status.textContent = 'Replaying the race…';
        try {
            const { bytes, packed } = await body(file);
            const headers = { 'Content-Type': 'text/plain' };
            if (packed) headers['Content-Encoding'] = 'gzip';
            const answer = await fetch(api + 'races?name=' + encodeURIComponent(name), {
                method: 'POST', headers: headers, body: bytes,
            });
            const json = await answer.json();
            status.className = json.accepted ? '' : 'refused';
            let text = json.why.charAt(0).toUpperCase() + json.why.slice(1) + '.';
            if (json.entry) text += ' ' + json.entry.name + ' is number ' + json.entry.rank + '.';
            status.textContent = text;
        } catch (problem) {
            status.className = 'refused';
            status.textContent = 'The race could not be sent: ' + problem.message;
        }
        showBoard();
    }

    document.getElementById('send').addEventListener('submit', send);
    showBoard();
})();
