// A real board for the page's tests: the native kelvarin-board serving the
// site and the board's page on 127.0.0.1 and a port the system picks free,
// its entries in an SQLite file of the test's, and races made for it from
// replay scripts (recording_of_script, with this build's pictures and
// music).
import { execFileSync, spawn } from 'node:child_process';
import path from 'node:path';
import readline from 'node:readline';

// `more`: further options of serve (--allow-origin ORIGIN).
export async function serveBoard(site, folder, more = []) {
    const args = ['serve', '--listen', '127.0.0.1:0', '--database', path.join(folder, 'board.sqlite'), '--site', site,
                  '--page', process.env.KELVARIN_BOARD_PAGE, ...more];
    const server = spawn(process.env.KELVARIN_BOARD, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    // Its log, a line per request, read all along so that it never blocks.
    const lines = readline.createInterface({ input: server.stderr });
    const url = await new Promise((resolve, reject) => {
        server.on('exit', (code) => reject(new Error(`kelvarin-board ended with ${code}`)));
        lines.on('line', (line) => {
            const found = line.match(/serving (http:\/\/\S+\/)/);
            if (found) resolve(found[1]);
        });
    });
    return { url, close: () => server.kill() };
}

// The recording of the replay script `script`, as a player's game writes it.
export function recordingOf(script) {
    return execFileSync(process.env.KELVARIN_RECORDING_OF_SCRIPT, [script], { encoding: 'utf8' });
}

// Sends a recording as the board's API takes it: its JSON answer.
export async function sendRace(board, recording, name) {
    const answer = await fetch(board.url + 'api/races?name=' + encodeURIComponent(name), {
        method: 'POST', headers: { 'Content-Type': 'text/plain' }, body: recording,
    });
    return answer.json();
}
