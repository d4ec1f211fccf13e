// Leaves room for the face's captions on a background, the way a poster designer does for
// type: where a caption falls, the picture's luminance is brought into the range the
// caption's colours read on (a darker foreground under the scoreboard, an even, deeper
// sky under the titles, a light ground under the blue lines). The scenes are drawn to be
// close already; this settles what a cloud edge or a lit window would still spoil. Hue is kept.
import { captionNeeds, glyphMapPath, lin, raw } from './contrast.mjs';

// Captions measured as one area, so one tone carries across them: the board's rows, and the
// premium counters.
const AREAS = { board: 'board', 'board red': 'board', premium: 'premium' };
// Beyond the need, so JPEG's rounding and chroma subsampling cannot take a glyph below it.
const MARGIN = { titles: 1.04, other: 1.08 };
// Soft edges, in 1x pixels: the board's shade fades out like a vignette.
const PAD = 4, FEATHER = { board: 48, kakuhen: 24, other: 12 };

const lum = (r, g, b) => 0.2126 * r + 0.7152 * g + 0.0722 * b; // linear channels
const toByte = (c) => {
  const v = c <= 0.0031308 ? 12.92 * c : 1.055 * c ** (1 / 2.4) - 0.055;
  return Math.max(0, Math.min(255, Math.round(v * 255)));
};

// Luminances a ground may have for a caption in colour `lf` to reach `need`: below one bound
// or above the other.
function allowed(lf, need) {
  const out = [];
  const dark = (lf + 0.05) / need - 0.05, light = need * (lf + 0.05) - 0.05;
  if (dark >= 0) out.push([0, dark]);
  if (light <= 1) out.push([light, 1]);
  return out;
}
function intersect(a, b) {
  const out = [];
  for (const [a0, a1] of a) for (const [b0, b1] of b) if (Math.max(a0, b0) <= Math.min(a1, b1)) out.push([Math.max(a0, b0), Math.min(a1, b1)]);
  return out;
}

// One area per caption (or per group in AREAS): its box in device pixels and the ranges it allows.
function areas(scale) {
  const { captions } = captionNeeds();
  const map = raw(glyphMapPath(scale), 'gray');
  const boxes = captions.map(() => [Infinity, Infinity, -Infinity, -Infinity]);
  for (let i = 0; i < map.data.length; i++) {
    const v = map.data[i];
    if (!v) continue;
    const b = boxes[v - 1], x = i % map.w, y = Math.floor(i / map.w);
    b[0] = Math.min(b[0], x); b[1] = Math.min(b[1], y); b[2] = Math.max(b[2], x); b[3] = Math.max(b[3], y);
  }
  const byName = new Map();
  captions.forEach((c, k) => {
    const name = AREAS[c.group] ?? c.name, b = boxes[k];
    const margin = c.group === 'titles' ? MARGIN.titles : MARGIN.other;
    const ranges = c.colours.reduce((acc, rgb) => intersect(acc, allowed(lum(...rgb.map((v) => lin[v])), c.minContrast * margin)), [[0, 1]]);
    const a = byName.get(name);
    if (!a) {
      byName.set(name, { box: [...b], ranges, feather: (FEATHER[AREAS[c.group]] ?? FEATHER[c.group] ?? FEATHER.other) * scale });
    } else {
      a.box = [Math.min(a.box[0], b[0]), Math.min(a.box[1], b[1]), Math.max(a.box[2], b[2]), Math.max(a.box[3], b[3])];
      a.ranges = intersect(a.ranges, ranges);
    }
  });
  for (const a of byName.values()) a.box = a.box.map((v, i) => v + (i < 2 ? -PAD : PAD) * scale);
  return [...byName.values()];
}

// 1 inside the box, easing to 0 `feather` pixels outside it.
function weight(box, feather, x, y) {
  const dx = Math.max(box[0] - x, 0, x - box[2]), dy = Math.max(box[1] - y, 0, y - box[3]);
  const d = Math.hypot(dx, dy);
  if (d >= feather) return 0;
  const t = 1 - d / feather;
  return t * t * (3 - 2 * t);
}

/** Shapes an RGB buffer (w x h, 8 bits a channel) of a background drawn at `scale` in place. */
export function shapeForCaptions(data, w, h, scale) {
  const list = areas(scale);
  const owner = new Int16Array(w * h).fill(-1), strength = new Float32Array(w * h);
  list.forEach((a, k) => {
    const f = a.feather;
    for (let y = Math.max(0, a.box[1] - f); y <= Math.min(h - 1, a.box[3] + f); y++) {
      for (let x = Math.max(0, a.box[0] - f); x <= Math.min(w - 1, a.box[2] + f); x++) {
        const s = weight(a.box, f, x, y), i = y * w + x;
        if (s > strength[i]) { strength[i] = s; owner[i] = k; }
      }
    }
  });
  // For each area, one factor that brings the brightest of it (a dark ground) or the darkest
  // (a light ground) into range keeps its texture; what still lies outside is then clamped.
  const L = (i) => lum(lin[data[3 * i]], lin[data[3 * i + 1]], lin[data[3 * i + 2]]);
  const plans = list.map((a, k) => {
    const inside = [];
    for (let y = Math.max(0, a.box[1]); y <= Math.min(h - 1, a.box[3]); y++) for (let x = Math.max(0, a.box[0]); x <= Math.min(w - 1, a.box[2]); x++) if (owner[y * w + x] === k) inside.push(L(y * w + x));
    inside.sort((p, q) => p - q);
    const median = inside[Math.floor(inside.length / 2)] ?? 0;
    // The range nearest to what the picture has there.
    const [lo, hi] = a.ranges.reduce((best, r) => (Math.abs(Math.min(Math.max(median, r[0]), r[1]) - median) < Math.abs(Math.min(Math.max(median, best[0]), best[1]) - median) ? r : best));
    const p98 = inside[Math.floor(inside.length * 0.98)] ?? 0, p02 = inside[Math.floor(inside.length * 0.02)] ?? 0;
    const darken = hi < 1 && lo === 0 && p98 > hi ? hi / p98 : 1;
    const lighten = lo > 0 && hi === 1 && p02 < lo ? (lo - p02) / (1 - p02) : 0;
    return { lo, hi, darken, lighten };
  });
  for (let i = 0; i < w * h; i++) {
    const k = owner[i];
    if (k < 0) continue;
    const { lo, hi, darken, lighten } = plans[k];
    let c = [lin[data[3 * i]], lin[data[3 * i + 1]], lin[data[3 * i + 2]]];
    c = c.map((v) => (v * darken) + (1 - v * darken) * lighten);
    const l = lum(...c);
    if (l > hi) c = c.map((v) => (v * hi) / l);
    else if (l < lo) c = c.map((v) => v + ((1 - v) * (lo - l)) / (1 - l));
    const s = strength[i];
    for (let ch = 0; ch < 3; ch++) {
      const v0 = lin[data[3 * i + ch]];
      data[3 * i + ch] = toByte(v0 + s * (c[ch] - v0));
    }
  }
}
