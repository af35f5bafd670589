// scripts/serve-web, the server of ./play --web: each file with its type,
// gzipped to a client that takes it, "304 Not Modified" for a file the
// client holds, 404 for what is not the site's; a clear message when the
// port is taken or is no port; IPv6; the addresses to open and the warning
// when served beyond this machine; nothing outside the site; idle and
// surplus connections closed.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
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

test('gzip only where the client allows it, and 304 for every way of naming the file held', async () => {
    const server = await serveFolder(site);
    try {
        const url = server.url + 'page.js';
        const encodings = [
            ['gzip', 'gzip'], ['gzip;q=0.5, br', 'gzip'], ['*', 'gzip'], ['br, *;q=0.1', 'gzip'],
            ['gzip;q=0', undefined], ['gzip; q=0.0, deflate', undefined], ['*;q=0', undefined],
            ['gzip;q=0, *', undefined], ['identity', undefined], ['', undefined],
        ];
        for (const [accepted, expected] of encodings) {
            const answer = await get(url, { 'Accept-Encoding': accepted });
            assert.equal(answer.status, 200, accepted);
            assert.equal(answer.headers['content-encoding'], expected, `Accept-Encoding: ${accepted}`);
        }
        const tag = (await get(url)).headers.etag;
        const held = [['*', 304], [tag, 304], [`W/${tag}`, 304], [`"other", ${tag}`, 304], [`"a",W/${tag} ,"b"`, 304],
                      ['"other"', 200], [`W/"other"`, 200], [tag.replace(/"$/, '-gzip"'), 200]];
        for (const [ifNoneMatch, status] of held) {
            assert.equal((await get(url, { 'If-None-Match': ifNoneMatch })).status, status, `If-None-Match: ${ifNoneMatch}`);
        }
    } finally {
        server.close();
    }
});

test('a port that is no port is named in one line, with no traceback', async () => {
    for (const port of ['99999', '-1', 'eighty']) {
        await assert.rejects(promisify(execFile)(serveWeb, ['--port', port, site]), (error) => {
            assert.equal(error.code, 2, port);
            assert.match(error.stderr, new RegExp(`'${port}' is not a port: give a number from 0 to 65535`), port);
            assert.doesNotMatch(error.stderr, /Traceback/, port);
            return true;
        });
    }
});

// A server started with these arguments, and what it said up to the first
// line that matches `last` (or its end).
async function startServing(args, last) {
    const server = spawn(serveWeb, [...args, site], { stdio: ['ignore', 'pipe', 'pipe'] });
    let said = '';
    let complaint = '';
    server.stderr.on('data', (chunk) => { complaint += chunk; });
    await new Promise((resolve) => {
        server.stdout.on('data', (chunk) => {
            said += chunk;
            if (said.split('\n').some((line) => last.test(line))) resolve();
        });
        server.on('exit', resolve);
    });
    return { server, said, complaint };
}

test('IPv6: --host ::1 serves the site at a bracketed address', async (t) => {
    const { server, said, complaint } = await startServing(['--host', '::1', '--port', '0'], /^Serving/);
    try {
        if (/Cannot assign requested address|Address family not supported/.test(complaint)) {
            t.skip('this machine has no IPv6 loopback');
            return;
        }
        const url = said.match(/^Serving the game on (http:\/\/\[::1\]:\d+\/)/m)?.[1];
        assert.ok(url, said + complaint);
        assert.equal((await get(url)).status, 200);
    } finally {
        server.kill();
    }
});

test('served to the whole network, it names addresses another device can open and warns', async () => {
    const { server, said } = await startServing(['--host', '0.0.0.0', '--port', '0'], /^Warning/);
    try {
        const lines = said.trimEnd().split('\n');
        const port = lines[0].match(/^Serving the game on http:\/\/0\.0\.0\.0:(\d+)\//)[1];
        assert.match(lines.at(-1), /^Warning: on 0\.0\.0\.0 the game can be reached by anyone on your network/);
        const named = lines.slice(1, -1).map((line) => {
            const [, host, shownPort] = line.match(/^On your network: http:\/\/([\d.]+|\[[0-9a-f:]+\]):(\d+)\/$/);
            assert.equal(shownPort, port);
            assert.doesNotMatch(host, /^(0\.0\.0\.0|127\.|\[::1?\])/, line);
            return host;
        });
        // Where the machine has an address of its own on a network, one of them is named.
        const own = Object.values(os.networkInterfaces()).flat()
            .filter((face) => face.family === 'IPv4' && !face.internal).map((face) => face.address);
        if (own.length > 0) assert.ok(named.some((host) => own.includes(host)), `${named} among ${own}`);
    } finally {
        server.kill();
    }
});

test('nothing outside the site is served, a symbolic link out of it included', async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvarin-serve-'));
    try {
        const folder = path.join(work, 'site');
        fs.mkdirSync(folder);
        fs.copyFileSync(path.join(site, 'index.html'), path.join(folder, 'index.html'));
        fs.writeFileSync(path.join(work, 'secret.js'), 'secret');
        fs.symlinkSync(path.join(work, 'secret.js'), path.join(folder, 'secret.js'));
        fs.symlinkSync(work, path.join(folder, 'up'));
        fs.writeFileSync(path.join(folder, 'own.js'), 'own');
        fs.symlinkSync(path.join(folder, 'own.js'), path.join(folder, 'alias.js'));
        const server = await serveFolder(folder);
        try {
            assert.equal((await get(server.url)).status, 200);
            assert.equal((await get(server.url + 'alias.js')).status, 200, 'a link inside the site');
            for (const url of ['secret.js', 'up/secret.js']) {
                assert.equal((await get(server.url + url)).status, 404, url);
            }
        } finally {
            server.close();
        }
    } finally {
        fs.rmSync(work, { recursive: true, force: true });
    }
});

// A connection opened to the server, and a promise of its end.
function openConnection(url) {
    const { hostname, port } = new URL(url);
    return new Promise((resolve, reject) => {
        const socket = net.connect(Number(port), hostname, () => {
            const ended = new Promise((done) => socket.on('close', done));
            resolve({ socket, ended });
        });
        socket.on('error', reject);
    });
}

test('a connection that says nothing is closed, and one beyond the 64 served is closed at once', async () => {
    const server = await serveFolder(site);
    try {
        const held = [];
        for (let i = 0; i < 64; ++i) held.push(await openConnection(server.url));
        // The 65th is closed without an answer, though it asks.
        const extra = await openConnection(server.url);
        let answered = '';
        extra.socket.on('data', (chunk) => { answered += chunk; });
        extra.socket.write('GET / HTTP/1.1\r\nHost: x\r\n\r\n');
        await extra.ended;
        assert.equal(answered, '');
        // The 64 held say nothing and are closed by the server.
        await Promise.all(held.map((connection) => connection.ended));
        assert.equal((await get(server.url)).status, 200);
    } finally {
        server.close();
    }
});
