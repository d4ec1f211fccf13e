// Synthesises the machine's sounds from code into assets/sounds/*.wav (16-bit mono,
// 24 kHz) and writes their loudness into assets/sounds/NOTICE.md.
//   node tools/gen-assets/sounds.mjs           write them
//   node tools/gen-assets/sounds.mjs --check   fail if a committed file differs
// Nothing is sampled or recorded: every sound is oscillators, seeded noise and
// envelopes, so a rebuild gives byte-identical files.
import { readFileSync, writeFileSync, mkdirSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { ROOT } from './lib.mjs';

const RATE = 24000;
const OUT = join(ROOT, 'assets/sounds');
const TAU = 2 * Math.PI;

// --- building blocks ----------------------------------------------------------------

const buffer = (seconds) => new Float64Array(Math.round(seconds * RATE));

function rng(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const noteHz = (semitonesFromA4) => 440 * 2 ** (semitonesFromA4 / 12);
// Names to semitones from A4, for tunes written as notes.
const N = { C4: -9, D4: -7, E4: -5, F4: -4, G4: -2, A4: 0, B4: 2, C5: 3, D5: 5, E5: 7, F5: 8, G5: 10, A5: 12, B5: 14, C6: 15, D6: 17, E6: 19, G6: 22, A6: 24, B6: 26, C7: 27, E7: 31 };

// Attack in seconds, then an exponential decay with time constant `decay`, and a
// 5 ms release at `length` so nothing ends on a click.
function env(t, { attack = 0.003, decay = 0.2, length = Infinity, hold = 0 }) {
  if (t < 0 || t >= length) return 0;
  const a = t < attack ? t / attack : 1;
  const d = t < attack + hold ? 1 : Math.exp(-(t - attack - hold) / decay);
  const r = Math.min(1, (length - t) / 0.005);
  return a * d * r;
}

// A tone with harmonics (amplitudes by number), band-limited below the Nyquist rate.
function tone(out, start, { hz, harmonics = [1], glideTo = hz, vibrato = 0, vibratoHz = 6, gain = 1, ...e }) {
  const length = e.length ?? 1;
  const first = Math.round(start * RATE);
  let phase = 0;
  for (let i = 0; i < Math.round(length * RATE) && first + i < out.length; i++) {
    const t = i / RATE;
    const f0 = hz * (glideTo / hz) ** (t / length) * (1 + vibrato * Math.sin(TAU * vibratoHz * t));
    phase += TAU * f0 / RATE;
    let s = 0;
    harmonics.forEach((amp, k) => {
      if ((k + 1) * f0 < RATE / 2 - 500) s += amp * Math.sin((k + 1) * phase);
    });
    out[first + i] += gain * env(t, { ...e, length }) * s;
  }
}

// A two-operator FM bell: bright at its strike, mellow as it rings.
function bell(out, start, { hz, ratio = 3.5, index = 2.5, decay = 0.4, length = 1, gain = 1 }) {
  const first = Math.round(start * RATE);
  for (let i = 0; i < Math.round(length * RATE) && first + i < out.length; i++) {
    const t = i / RATE;
    const e = env(t, { attack: 0.002, decay, length });
    const mod = index * Math.exp(-t / (decay * 0.5)) * Math.sin(TAU * hz * ratio * t);
    out[first + i] += gain * e * Math.sin(TAU * hz * t + mod);
  }
}

// Noise through a one-pole low pass (`cutoff` Hz), shaped by an envelope.
function noise(out, start, { seed, cutoff = 3000, highpass = 0, gain = 1, ...e }) {
  const random = rng(seed);
  const length = e.length ?? 1;
  const first = Math.round(start * RATE);
  const k = 1 - Math.exp(-TAU * cutoff / RATE);
  const kh = 1 - Math.exp(-TAU * highpass / RATE);
  let low = 0, slow = 0;
  for (let i = 0; i < Math.round(length * RATE) && first + i < out.length; i++) {
    low += k * (random() * 2 - 1 - low);
    slow += kh * (low - slow);
    out[first + i] += gain * env(i / RATE, { ...e, length }) * (low - (highpass ? slow : 0));
  }
}

const brass = [1, 0.7, 0.5, 0.35, 0.25, 0.15, 0.1, 0.06];
const reed = [1, 0, 0.33, 0, 0.2, 0, 0.14, 0, 0.11];  // odd harmonics: a soft square
const flute = [1, 0.2, 0.08];

// --- the sounds -----------------------------------------------------------------------

// A reel stop: a short wooden knock, pitched per reel, quiet and soft-edged so an
// hour of them does not tire the ear.
function stop(hz) {
  const s = buffer(0.14);
  tone(s, 0, { hz: hz * 1.6, glideTo: hz, harmonics: [1, 0.15], attack: 0.002, decay: 0.03, length: 0.14 });
  noise(s, 0, { seed: hz, cutoff: 2500, highpass: 400, attack: 0.0005, decay: 0.006, length: 0.03, gain: 0.6 });
  return s;
}

const SOUNDS = {
  // The reels set off: a soft rising whirr under a few ratchet clicks that speed up.
  spin() {
    const s = buffer(0.42);
    noise(s, 0, { seed: 1, cutoff: 1800, highpass: 300, attack: 0.15, decay: 0.12, hold: 0.05, length: 0.42, gain: 0.5 });
    tone(s, 0, { hz: 220, glideTo: 440, harmonics: flute, attack: 0.12, decay: 0.12, hold: 0.05, length: 0.42, gain: 0.25 });
    [0, 0.09, 0.16, 0.21, 0.25, 0.285, 0.315].forEach((t, i) =>
      noise(s, t, { seed: 10 + i, cutoff: 5000, highpass: 1500, attack: 0.0005, decay: 0.004, length: 0.02, gain: 0.5 }));
    return s;
  },
  'stop-left': () => stop(523),
  'stop-right': () => stop(587),
  'stop-center': () => stop(440),
  // Left and right agree: a climbing four-note call, the top note held and trembling.
  reach() {
    const s = buffer(1.0);
    [N.C5, N.E5, N.G5].forEach((n, i) =>
      tone(s, i * 0.09, { hz: noteHz(n), harmonics: reed, attack: 0.004, decay: 0.08, length: 0.12, gain: 0.6 }));
    tone(s, 0.27, { hz: noteHz(N.C6), harmonics: reed, vibrato: 0.012, vibratoHz: 9, attack: 0.01, hold: 0.35, decay: 0.25, length: 0.73, gain: 0.6 });
    tone(s, 0.27, { hz: noteHz(N.G5), harmonics: reed, attack: 0.01, hold: 0.35, decay: 0.25, length: 0.73, gain: 0.3 });
    return s;
  },
  // Each slow step of a staged reach: a heartbeat, lub-dub, that keeps the pulse up.
  'reach-pulse'() {
    const s = buffer(0.32);
    tone(s, 0, { hz: 110, glideTo: 55, harmonics: [1, 0.3], attack: 0.004, decay: 0.05, length: 0.14 });
    tone(s, 0.13, { hz: 95, glideTo: 50, harmonics: [1, 0.3], attack: 0.004, decay: 0.06, length: 0.19, gain: 0.8 });
    return s;
  },
  // The weather notice: a bright run of bells up a pentatonic scale.
  weather() {
    const s = buffer(0.9);
    [N.C6, N.D6, N.E6, N.G6, N.A6].forEach((n, i) =>
      bell(s, i * 0.07, { hz: noteHz(n), ratio: 2, index: 1.2, decay: 0.25, length: 0.9 - i * 0.07, gain: 0.45 }));
    return s;
  },
  // The premium rain: falling droplets of bell over a hush of rain.
  rain() {
    const s = buffer(1.2);
    noise(s, 0, { seed: 7, cutoff: 6000, highpass: 2000, attack: 0.2, hold: 0.5, decay: 0.2, length: 1.2, gain: 0.35 });
    const random = rng(99);
    [N.E7, N.B6, N.G6, N.E6, N.B5, N.G5, N.E6, N.B6].forEach((n, i) =>
      bell(s, i * 0.11 + random() * 0.02, { hz: noteHz(n), ratio: 1.41, index: 1.8, decay: 0.18, length: 0.6, gain: 0.4 }));
    return s;
  },
  // The parade: a little march on a brass voice, ta-ta-ta-taa.
  parade() {
    const s = buffer(1.3);
    const tune = [[N.G4, 0, 0.14], [N.G4, 0.16, 0.14], [N.G4, 0.32, 0.14], [N.C5, 0.48, 0.5], [N.E5, 0.48, 0.5], [N.G5, 0.8, 0.5]];
    tune.forEach(([n, t, len]) =>
      tone(s, t, { hz: noteHz(n), harmonics: brass, attack: 0.015, hold: len * 0.6, decay: len * 0.5, length: len + 0.1, gain: 0.35 }));
    // A snare under each note.
    [0, 0.16, 0.32, 0.48, 0.8].forEach((t, i) =>
      noise(s, t, { seed: 30 + i, cutoff: 7000, highpass: 1200, attack: 0.001, decay: 0.03, length: 0.1, gain: 0.4 }));
    return s;
  },
  // The premium emblem lights: a shimmer swelling into a high chord of bells.
  emblem() {
    const s = buffer(1.0);
    noise(s, 0, { seed: 5, cutoff: 9000, highpass: 4000, attack: 0.25, decay: 0.04, length: 0.3, gain: 0.5 });
    [N.C6, N.E6, N.G6, N.C7].forEach((n, i) =>
      bell(s, 0.25 + i * 0.015, { hz: noteHz(n), ratio: 3, index: 2, decay: 0.3, length: 0.75, gain: 0.3 }));
    return s;
  },
  // A hit: a brass fanfare climbing to a held major chord, with a bell on top.
  jackpot() {
    const s = buffer(2.2);
    [[N.C5, 0], [N.E5, 0.12], [N.G5, 0.24], [N.C5, 0.42], [N.E5, 0.42], [N.G5, 0.42], [N.C6, 0.42]].forEach(([n, t]) => {
      const held = t > 0.3;
      tone(s, t, {
        hz: noteHz(n), harmonics: brass, vibrato: held ? 0.006 : 0, vibratoHz: 5.5,
        attack: 0.02, hold: held ? 0.9 : 0.06, decay: held ? 0.35 : 0.05, length: held ? 1.78 : 0.14, gain: 0.28,
      });
    });
    bell(s, 0.42, { hz: noteHz(N.C7), ratio: 2, index: 1.5, decay: 0.5, length: 1.5, gain: 0.25 });
    noise(s, 0.42, { seed: 3, cutoff: 8000, highpass: 3000, attack: 0.001, decay: 0.25, length: 0.8, gain: 0.3 });
    return s;
  },
  // Each flash of the payout: two coins ringing.
  payout() {
    const s = buffer(0.5);
    bell(s, 0, { hz: noteHz(N.B6), ratio: 2.76, index: 1.5, decay: 0.12, length: 0.4, gain: 0.45 });
    bell(s, 0.07, { hz: noteHz(N.E7), ratio: 2.76, index: 1.5, decay: 0.15, length: 0.43, gain: 0.45 });
    return s;
  },
  // Kakuhen mode begins: a fast run up two octaves and a bright held chord.
  'kakuhen-start'() {
    const s = buffer(1.7);
    const run = [N.C5, N.E5, N.G5, N.C6, N.E6, N.G6, N.C7];
    run.forEach((n, i) =>
      tone(s, i * 0.055, { hz: noteHz(n), harmonics: reed, attack: 0.003, decay: 0.06, length: 0.1, gain: 0.35 }));
    [N.C6, N.E6, N.G6].forEach((n) =>
      tone(s, 0.42, { hz: noteHz(n), harmonics: reed, vibrato: 0.01, vibratoHz: 8, attack: 0.01, hold: 0.6, decay: 0.3, length: 1.28, gain: 0.22 }));
    bell(s, 0.42, { hz: noteHz(N.C7), ratio: 2, index: 1.2, decay: 0.4, length: 1.2, gain: 0.25 });
    return s;
  },
  // Kakuhen mode ends: three soft notes going down.
  'kakuhen-end'() {
    const s = buffer(1.0);
    [[N.G5, 0], [N.E5, 0.18], [N.C5, 0.36]].forEach(([n, t]) =>
      tone(s, t, { hz: noteHz(n), harmonics: flute, attack: 0.01, decay: 0.2, length: 1.0 - t, gain: 0.6 }));
    return s;
  },
};

// --- loudness -------------------------------------------------------------------------

// ITU-R BS.1770 K-weighting (shelf, then high pass), its coefficients worked out for
// this sample rate as the standard's filters are defined.
function kWeighted(x) {
  const biquad = (inp, { b, a }) => {
    const y = new Float64Array(inp.length);
    let x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (let i = 0; i < inp.length; i++) {
      const v = b[0] * inp[i] + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2;
      x2 = x1; x1 = inp[i]; y2 = y1; y1 = v; y[i] = v;
    }
    return y;
  };
  const shelf = (() => {
    const G = 3.99984385397, Q = 0.7071752369554193, fc = 1681.974450955533;
    const K = Math.tan(Math.PI * fc / RATE), Vh = 10 ** (G / 20), Vb = Vh ** 0.499666774155;
    const a0 = 1 + K / Q + K * K;
    return { b: [(Vh + Vb * K / Q + K * K) / a0, 2 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0], a: [1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0] };
  })();
  const highpass = (() => {
    const Q = 0.5003270373253953, fc = 38.13547087613982, K = Math.tan(Math.PI * fc / RATE);
    const a0 = 1 + K / Q + K * K;
    return { b: [1, -2, 1], a: [1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0] };
  })();
  return biquad(biquad(x, shelf), highpass);
}

// Loudness over the whole sound, in LUFS: a cue is shorter than the standard's gating
// blocks matter for.
function loudness(x) {
  const k = kWeighted(x);
  let sum = 0;
  for (const v of k) sum += v * v;
  return -0.691 + 10 * Math.log10(sum / k.length);
}

const peakOf = (x) => x.reduce((m, v) => Math.max(m, Math.abs(v)), 0);
const dB = (v) => 20 * Math.log10(v);

// Every sound is brought to one loudness, never above a peak of -1 dBFS. The reel
// stops and the heartbeat sound hundreds of times an hour and sit 6 dB lower.
const TARGET_LUFS = -16;
const QUIET = new Set(['stop-left', 'stop-right', 'stop-center', 'reach-pulse', 'spin']);
const PEAK_CEILING = 10 ** (-1 / 20);

function normalised(name, x) {
  const target = TARGET_LUFS - (QUIET.has(name) ? 6 : 0);
  const gain = Math.min(10 ** ((target - loudness(x)) / 20), PEAK_CEILING / peakOf(x));
  return x.map((v) => v * gain);
}

function wav(x) {
  const data = Buffer.alloc(x.length * 2);
  x.forEach((v, i) => data.writeInt16LE(Math.max(-32768, Math.min(32767, Math.round(v * 32767))), i * 2));
  const h = Buffer.alloc(44);
  h.write('RIFF', 0); h.writeUInt32LE(36 + data.length, 4); h.write('WAVE', 8);
  h.write('fmt ', 12); h.writeUInt32LE(16, 16); h.writeUInt16LE(1, 20); h.writeUInt16LE(1, 22);
  h.writeUInt32LE(RATE, 24); h.writeUInt32LE(RATE * 2, 28); h.writeUInt16LE(2, 32); h.writeUInt16LE(16, 34);
  h.write('data', 36); h.writeUInt32LE(data.length, 40);
  return Buffer.concat([h, data]);
}

// --- output ---------------------------------------------------------------------------

const check = process.argv.includes('--check');
const files = [];
const rows = [];
let total = 0;
for (const [name, make] of Object.entries(SOUNDS)) {
  const x = normalised(name, make());
  const bytes = wav(x);
  files.push([`${name}.wav`, bytes]);
  total += bytes.length;
  rows.push(`| ${name} | ${(x.length / RATE).toFixed(2)} s | ${loudness(x).toFixed(1)} LUFS | ${dB(peakOf(x)).toFixed(1)} dBFS | ${bytes.length} |`);
}
const notice = `# Sound sources

Every sound under \`assets/sounds/\` is synthesised by \`tools/gen-assets/sounds.mjs\` from
oscillators, FM bells, seeded noise and envelopes written in that file: nothing is sampled or
recorded, and no third-party material is used. The sounds are the Sorayu project's own work
under the project's licence, MIT (\`../LICENSES/MIT-sorayu.txt\`).

16-bit mono WAV at ${RATE} Hz. Loudness is integrated over each whole sound with the K-weighting
of ITU-R BS.1770; every sound is brought to ${TARGET_LUFS} LUFS (the reel stops, the spin start and
the heartbeat of a reach, heard hundreds of times an hour, to ${TARGET_LUFS - 6} LUFS) unless its
peak would pass -1 dBFS, which then sets it.

| sound | length | loudness | peak | bytes |
| --- | --- | --- | --- | --- |
${rows.join('\n')}

All together: ${total} bytes.
`;
files.push(['NOTICE.md', Buffer.from(notice)]);

let bad = 0;
if (!check) mkdirSync(OUT, { recursive: true });
for (const [file, bytes] of files) {
  const path = join(OUT, file);
  if (check) {
    if (!existsSync(path) || !readFileSync(path).equals(bytes)) {
      console.error(`assets/sounds/${file} differs from what sounds.mjs makes`);
      bad++;
    }
  } else {
    writeFileSync(path, bytes);
  }
}
if (check) {
  console.log(`sounds: ${files.length - bad} up to date, ${bad} differ`);
  process.exit(bad ? 1 : 0);
}
console.log(`${files.length - 1} sounds, ${total} bytes, in assets/sounds`);
