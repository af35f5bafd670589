// The sound of the replay tool's WAVs (16-bit stereo), for comparing with
// what the page played.

// Where the samples of a WAV's bytes start, and how many stereo frames
// there are.
function dataChunk(wav) {
    let at = 12;
    while (wav.toString('latin1', at, at + 4) !== 'data') at += 8 + wav.readUInt32LE(at + 4);
    return { start: at + 8, frames: wav.readUInt32LE(at + 4) / 4 };
}

// The first `frames` stereo frames of a 16-bit WAV's bytes, interleaved.
export function wavFrames(wav, frames) {
    const { start } = dataChunk(wav);
    const samples = [];
    for (let i = 0; i < frames * 2; i += 1) samples.push(wav.readInt16LE(start + i * 2));
    return samples;
}

// How many stereo frames a 16-bit WAV's bytes hold.
export function wavFrameCount(wav) {
    return dataChunk(wav).frames;
}
