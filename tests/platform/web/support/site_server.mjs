// Serves a folder of static files on 127.0.0.1, on a port the system picks
// free. Only files inside the folder are served; anything else is 404.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
};

export async function serveFolder(folder) {
    const root = fs.realpathSync(folder);
    const server = http.createServer((request, response) => {
        let file = null;
        try {
            const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
            const wanted = path.resolve(root, '.' + (name.endsWith('/') ? name + 'index.html' : name));
            const real = fs.realpathSync(wanted);
            if (real.startsWith(root + path.sep) && fs.statSync(real).isFile()) file = real;
        } catch {
            file = null;
        }
        if (file === null || request.method !== 'GET') {
            response.writeHead(404);
            response.end();
            return;
        }
        response.writeHead(200, {
            'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
            'Cache-Control': 'no-store',
        });
        fs.createReadStream(file).pipe(response);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}
