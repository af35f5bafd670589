// Serves a folder of the site as ./play --web does (scripts/serve-web), on
// 127.0.0.1 and a port the system picks free.
import { spawn } from 'node:child_process';
import path from 'node:path';
import readline from 'node:readline';

const serveWeb = path.resolve(import.meta.dirname, '../../../../scripts/serve-web');

export async function serveFolder(folder) {
    const server = spawn(serveWeb, ['--port', '0', folder], { stdio: ['ignore', 'pipe', 'inherit'] });
    const lines = readline.createInterface({ input: server.stdout });
    const url = await new Promise((resolve, reject) => {
        server.on('exit', (code) => reject(new Error(`serve-web ended with ${code}`)));
        lines.once('line', (line) => {
            const found = line.match(/http:\/\/\S+\//);
            if (found) resolve(found[0]);
            else reject(new Error(`serve-web said: ${line}`));
        });
    });
    return { url, close: () => server.kill() };
}
