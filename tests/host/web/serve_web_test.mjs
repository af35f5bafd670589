// scripts/serve-web, the server of ./play --web: each file with its type,
// gzipped to a client that takes it, "304 Not Modified" for a file the
// client holds, 404 for what is not the site's; a clear message when the
// port is taken; the warning when served beyond this machine.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import test from 'node:test';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

import { serveFolder } from './support/site_server.mjs';

const site = process.env.KELVARIN_SITE;
const serveWeb = path.resolve(import.meta.dirname, '../../../scripts/serve-web');

function get(url, headers = {}) {
    return new Promise((resolve, reject) => {
        http.get(url, { headers }, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
                                               body: Buffer.concat(chunks) }));
        }).on('error', reject);
    });
}

test('each file goes out with its type, gzipped when the client takes it, 304 when it has it', async () => {
    const server = await serveFolder(site);
    try {
        const files = [
            ['', 'index.html', 'text/html; charset=utf-8'],
            ['page.js', 'page.js', 'text/javascript; charset=utf-8'],
            ['kelvarin.wasm', 'kelvarin.wasm', 'application/wasm'],
            ['manifest.webmanifest', 'manifest.webmanifest', 'application/manifest+json'],
            ['icon-192.png', 'icon-192.png', 'image/png'],
        ];
        for (const [url, file, type] of files) {
            const plain = await get(server.url + url);
            assert.equal(plain.status, 200, url);
            assert.equal(plain.headers['content-type'], type, url);
            assert.equal(plain.headers['content-encoding'], undefined, url);
            assert.ok(plain.body.equals(fs.readFileSync(path.join(site, file))), url);
            const packed = await get(server.url + url, { 'Accept-Encoding': 'gzip, deflate' });
            const body = packed.headers['content-encoding'] === 'gzip' ? zlib.gunzipSync(packed.body) : packed.body;
            assert.ok(body.equals(plain.body), url);
            if (!file.endsWith('.png')) assert.equal(packed.headers['content-encoding'], 'gzip', url);
            const again = await get(server.url + url, { 'Accept-Encoding': 'gzip', 'If-None-Match': packed.headers.etag });
            assert.equal(again.status, 304, url);
        }
        for (const url of ['missing.js', 'kelvarin.wasm.gz', '../CMakeLists.txt', '%2e%2e/play']) {
            assert.equal((await get(server.url + url)).status, 404, url);
        }
    } finally {
        server.close();
    }
});

test('a port in use is named in a message, with what to do, and no traceback', async () => {
    const server = await serveFolder(site);
    try {
        const port = new URL(server.url).port;
        const run = promisify(execFile)(serveWeb, ['--port', port, site]);
        await assert.rejects(run, (error) => {
            assert.equal(error.code, 1);
            assert.match(error.stderr, new RegExp(`port ${port} on 127\\.0\\.0\\.1 is in use by another program; ` +
                                                  'give another port \\(\\./play --web PORT\\)'));
            assert.doesNotMatch(error.stderr, /Traceback/);
            return true;
        });
    } finally {
        server.close();
    }
});

test('served beyond this machine (--host), it warns that others on the network can reach it', async () => {
    const server = spawn(serveWeb, ['--host', '0.0.0.0', '--port', '0', site], { stdio: ['ignore', 'pipe', 'inherit'] });
    try {
        let said = '';
        await new Promise((resolve) => server.stdout.on('data', (chunk) => {
            said += chunk;
            if (said.split('\n').length > 2) resolve();
        }));
        assert.match(said, /^Serving the game on http:\/\/0\.0\.0\.0:\d+\//);
        assert.match(said, /Warning: on 0\.0\.0\.0 the game can be reached by anyone on your network/);
    } finally {
        server.kill();
    }
});
