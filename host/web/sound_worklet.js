// The sound output's audio-thread half: plays the 16-bit stereo frames the
// game renders pass by pass (page.js posts them), resampled linearly to the
// context's rate when the browser did not allow the game's own. With equal
// rates every frame passes through unchanged. The frames wait in a queue:
// playing starts once it is `depth` frames deep (a fifth of a second, so
// that a late pass is not heard), and when it runs dry (the game was late)
// it waits in silence until it is that deep again; frames beyond five
// times that depth (the output stalled) are dropped. It reports how many
// frames it has played and how many wait, and hands back the first second
// of frames it took, for the tests.
'use strict';

class KelvarinSound extends AudioWorkletProcessor {
    constructor() {
        super();
        this.chunks = [];
        this.offset = 0;      // frames of chunks[0] already taken
        this.step = 1;        // game frames per output frame
        this.fraction = 0;    // position between frames a and b
        this.a = [0, 0];
        this.b = [0, 0];
        this.played = 0;
        this.queued = 0;      // frames in chunks not yet taken
        this.depth = 0;
        this.filling = true;  // silent until the queue is deep enough
        this.generation = 0;  // which opening of the output the counts belong to
        this.quanta = 0;
        this.firstSecond = null;
        this.recorded = 0;
        this.port.onmessage = (event) => this.receive(event.data);
    }

    receive(message) {
        if (message.rate) {
            // A new opening: nothing of the last one is played or counted.
            this.step = message.rate / sampleRate;
            this.generation = message.generation;
            this.depth = message.depth;
            this.chunks = [];
            this.offset = 0;
            this.queued = 0;
            this.filling = true;
            this.played = 0;
            this.firstSecond = new Int16Array(message.rate * 2);
            this.recorded = 0;
        }
        if (message.samples && (this.depth === 0 || this.queued < 5 * this.depth)) {
            this.chunks.push(message.samples);
            this.queued += message.samples.length / 2;
        }
        if (message.close) {
            this.chunks = [];
            this.queued = 0;
        }
    }

    // The next game frame, or silence while the queue fills.
    take() {
        if (this.filling && this.queued >= Math.max(this.depth, 1)) this.filling = false;
        if (this.queued === 0) this.filling = true;
        if (this.filling) return [0, 0];
        while (this.chunks.length > 0 && this.offset * 2 >= this.chunks[0].length) {
            this.chunks.shift();
            this.offset = 0;
        }
        const chunk = this.chunks[0];
        const left = chunk[this.offset * 2];
        const right = chunk[this.offset * 2 + 1];
        this.offset += 1;
        this.queued -= 1;
        this.played += 1;
        this.record(left, right);
        return [left, right];
    }

    record(left, right) {
        if (this.firstSecond === null || this.recorded * 2 >= this.firstSecond.length) return;
        this.firstSecond[this.recorded * 2] = left;
        this.firstSecond[this.recorded * 2 + 1] = right;
        this.recorded += 1;
        if (this.recorded * 2 === this.firstSecond.length) this.port.postMessage({ firstSecond: this.firstSecond, generation: this.generation });
    }

    process(inputs, outputs) {
        const output = outputs[0];
        const left = output[0];
        const right = output.length > 1 ? output[1] : output[0];
        for (let i = 0; i < left.length; i += 1) {
            left[i] = (this.a[0] + (this.b[0] - this.a[0]) * this.fraction) / 32768;
            right[i] = (this.a[1] + (this.b[1] - this.a[1]) * this.fraction) / 32768;
            this.fraction += this.step;
            while (this.fraction >= 1) {
                this.fraction -= 1;
                this.a = this.b;
                this.b = this.take();
            }
        }
        this.quanta += 1;
        if (this.quanta % 8 === 0) this.port.postMessage({ played: this.played, queued: this.queued, generation: this.generation });
        return true;
    }
}

registerProcessor('kelvarin-sound', KelvarinSound);
