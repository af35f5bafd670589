// Reads the PNGs the replay tool writes: 8-bit RGB or RGBA, not interlaced.
// Returns { width, height, rgb } with 3 bytes a pixel.
import fs from 'node:fs';
import zlib from 'node:zlib';

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

export function readPng(path) {
    const file = fs.readFileSync(path);
    if (!file.subarray(0, 8).equals(kSignature)) throw new Error(`${path}: not a PNG`);
    let width = 0;
    let height = 0;
    let channels = 0;
    const data = [];
    for (let at = 8; at + 8 <= file.length;) {
        const length = file.readUInt32BE(at);
        const type = file.toString('latin1', at + 4, at + 8);
        const body = file.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const depth = body[8];
            const colour = body[9];
            if (depth !== 8 || (colour !== 2 && colour !== 6) || body[12] !== 0) {
                throw new Error(`${path}: only 8-bit RGB or RGBA without interlacing is read`);
            }
            channels = colour === 2 ? 3 : 4;
        } else if (type === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    if (raw.length !== height * (stride + 1)) throw new Error(`${path}: image data of the wrong size`);
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; y += 1) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const row = pixels.subarray(y * stride, (y + 1) * stride);
        const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
        for (let i = 0; i < stride; i += 1) {
            const left = i >= channels ? row[i - channels] : 0;
            const upLeft = i >= channels ? up[i - channels] : 0;
            const predictors = [0, left, up[i], (left + up[i]) >> 1, paeth(left, up[i], upLeft)];
            if (filter > 4) throw new Error(`${path}: unknown row filter ${filter}`);
            row[i] = (line[i] + predictors[filter]) & 0xff;
        }
    }
    if (channels === 3) return { width, height, rgb: pixels };
    const rgb = Buffer.alloc(width * height * 3);
    for (let p = 0; p < width * height; p += 1) pixels.copy(rgb, p * 3, p * 4, p * 4 + 3);
    return { width, height, rgb };
}
