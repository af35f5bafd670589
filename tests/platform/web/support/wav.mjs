// The sound of the replay tool's WAVs (16-bit stereo), for comparing with
// what the page played.

// The first `frames` stereo frames of a 16-bit WAV's bytes, interleaved.
export function wavFrames(wav, frames) {
    let at = 12;
    while (wav.toString('latin1', at, at + 4) !== 'data') at += 8 + wav.readUInt32LE(at + 4);
    const samples = [];
    for (let i = 0; i < frames * 2; i += 1) samples.push(wav.readInt16LE(at + 8 + i * 2));
    return samples;
}
