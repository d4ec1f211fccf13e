// Shared drawing helpers: seeded randomness, icon import, SVG building blocks and rendering.
import { readFileSync, writeFileSync, mkdirSync, existsSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const HERE = dirname(fileURLToPath(import.meta.url));
export const ROOT = join(HERE, '..', '..');

// mulberry32: tiny and stable, so a rebuild draws exactly the same picture.
export function rng(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  next.range = (lo, hi) => lo + (hi - lo) * next();
  next.pick = (arr) => arr[Math.floor(next() * arr.length)];
  return next;
}

export const f = (n) => (Math.round(n * 100) / 100).toString();

// ---------- icons ----------
const sets = {};
function loadSet(name) {
  if (!sets[name]) {
    const p = join(HERE, 'node_modules', '@iconify-json', name, 'icons.json');
    sets[name] = JSON.parse(readFileSync(p, 'utf8'));
  }
  return sets[name];
}

// Every icon used is recorded so NOTICE.md can say which picture uses what.
export const usage = new Map(); // picture -> Set of "set:icon (change)"
let currentPicture = '';
export function setPicture(name) { currentPicture = name; }

function hexToRgb(h) {
  h = h.replace('#', '');
  if (h.length === 3) h = h.split('').map((c) => c + c).join('');
  return [parseInt(h.slice(0, 2), 16), parseInt(h.slice(2, 4), 16), parseInt(h.slice(4, 6), 16)];
}
const toHex = (r, g, b) => '#' + [r, g, b].map((v) => Math.max(0, Math.min(255, Math.round(v))).toString(16).padStart(2, '0')).join('');
export function rgbToHsl(r, g, b) {
  r /= 255; g /= 255; b /= 255;
  const mx = Math.max(r, g, b), mn = Math.min(r, g, b);
  let h = 0, s = 0; const l = (mx + mn) / 2;
  if (mx !== mn) {
    const d = mx - mn;
    s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx === r) h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx === g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    h *= 60;
  }
  return [h, s, l];
}
export function hslToRgb(h, s, l) {
  h = ((h % 360) + 360) % 360 / 360;
  if (s === 0) return [l * 255, l * 255, l * 255];
  const q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
  const t = (x) => {
    if (x < 0) x += 1; if (x > 1) x -= 1;
    if (x < 1 / 6) return p + (q - p) * 6 * x;
    if (x < 1 / 2) return q;
    if (x < 2 / 3) return p + (q - p) * (2 / 3 - x) * 6;
    return p;
  };
  return [t(h + 1 / 3) * 255, t(h) * 255, t(h - 1 / 3) * 255];
}
export const hsl = (h, s, l) => toHex(...hslToRgb(h, s / 100, l / 100));

// fn receives [h,s,l] (h degrees, s/l 0..1) and returns a new [h,s,l].
export function recolorBody(body, fn) {
  return body.replace(/#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b/g, (m) => {
    const [h, s, l] = rgbToHsl(...hexToRgb(m));
    const [h2, s2, l2] = fn(h, s, l);
    return hsl(h2, s2 * 100, l2 * 100);
  });
}

let idCounter = 0;
/**
 * Places an icon as a nested <svg>. opts: x, y, size (or w/h), recolor fn, note (what was changed),
 * flip (mirror horizontally), rotate (deg around centre), opacity.
 */
export function icon(setName, name, opts = {}) {
  const set = loadSet(setName);
  let data = set.icons[name];
  if (!data && set.aliases && set.aliases[name]) data = set.icons[set.aliases[name].parent];
  if (!data) throw new Error(`icon ${setName}:${name} not found`);
  const vw = data.width || set.width || 16, vh = data.height || set.height || 16;
  const left = data.left || 0, top = data.top || 0;
  let body = data.body;
  const pre = `i${++idCounter}_`;
  // Icons in one SVG must not share gradient/clip ids.
  body = body.replace(/id="([^"]+)"/g, `id="${pre}$1"`)
    .replace(/url\(#([^)]+)\)/g, `url(#${pre}$1)`)
    .replace(/href="#([^"]+)"/g, `href="#${pre}$1"`);
  if (opts.recolor) body = recolorBody(body, opts.recolor);
  const w = opts.w ?? opts.size ?? vw, h = opts.h ?? opts.size ?? vh;
  const x = opts.x ?? 0, y = opts.y ?? 0;
  const key = `${name} (${setName === 'noto' ? 'Noto Emoji, @iconify-json/noto' : 'Fluent Emoji Flat, @iconify-json/fluent-emoji-flat'})` +
    (opts.note ? ` — ${opts.note}` : ' — scaled and placed');
  if (currentPicture) {
    if (!usage.has(currentPicture)) usage.set(currentPicture, new Set());
    usage.get(currentPicture).add(key);
  }
  let inner = `<svg x="${f(x)}" y="${f(y)}" width="${f(w)}" height="${f(h)}" viewBox="${left} ${top} ${vw} ${vh}" preserveAspectRatio="xMidYMid meet" overflow="visible">${body}</svg>`;
  const tr = [];
  if (opts.flip) tr.push(`translate(${f(2 * x + w)} 0) scale(-1 1)`);
  if (opts.rotate) tr.push(`rotate(${f(opts.rotate)} ${f(x + w / 2)} ${f(y + h / 2)})`);
  const op = opts.opacity != null ? ` opacity="${opts.opacity}"` : '';
  if (tr.length || op) inner = `<g${tr.length ? ` transform="${tr.join(' ')}"` : ''}${op}>${inner}</g>`;
  return inner;
}

// ---------- SVG building blocks ----------
let gid = 0;
export const uid = (p = 'g') => `${p}${++gid}`;

export function svgDoc(w, h, defs, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">` +
    `<defs>${defs.join('')}</defs>${body.join('')}</svg>`;
}

/** Collects defs and body parts for one picture. */
export class Pic {
  constructor(w, h) { this.w = w; this.h = h; this.defs = []; this.body = []; }
  add(...s) { this.body.push(...s); return this; }
  def(s) { this.defs.push(s); return this; }
  lin(stops, x1 = 0, y1 = 0, x2 = 0, y2 = 1) {
    const id = uid('lg');
    this.defs.push(`<linearGradient id="${id}" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}">` +
      stops.map(([o, c, a]) => `<stop offset="${o}" stop-color="${c}"${a != null ? ` stop-opacity="${a}"` : ''}/>`).join('') + '</linearGradient>');
    return `url(#${id})`;
  }
  linU(stops, x1, y1, x2, y2) {
    const id = uid('lu');
    this.defs.push(`<linearGradient id="${id}" gradientUnits="userSpaceOnUse" x1="${f(x1)}" y1="${f(y1)}" x2="${f(x2)}" y2="${f(y2)}">` +
      stops.map(([o, c, a]) => `<stop offset="${o}" stop-color="${c}"${a != null ? ` stop-opacity="${a}"` : ''}/>`).join('') + '</linearGradient>');
    return `url(#${id})`;
  }
  rad(stops, cx = 0.5, cy = 0.5, r = 0.5, fx, fy) {
    const id = uid('rg');
    this.defs.push(`<radialGradient id="${id}" cx="${cx}" cy="${cy}" r="${r}"${fx != null ? ` fx="${fx}" fy="${fy}"` : ''}>` +
      stops.map(([o, c, a]) => `<stop offset="${o}" stop-color="${c}"${a != null ? ` stop-opacity="${a}"` : ''}/>`).join('') + '</radialGradient>');
    return `url(#${id})`;
  }
  radU(stops, cx, cy, r) {
    const id = uid('ru');
    this.defs.push(`<radialGradient id="${id}" gradientUnits="userSpaceOnUse" cx="${f(cx)}" cy="${f(cy)}" r="${f(r)}">` +
      stops.map(([o, c, a]) => `<stop offset="${o}" stop-color="${c}"${a != null ? ` stop-opacity="${a}"` : ''}/>`).join('') + '</radialGradient>');
    return `url(#${id})`;
  }
  blur(sd) {
    const id = uid('bl');
    this.defs.push(`<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${sd}"/></filter>`);
    return `url(#${id})`;
  }
  clip(inner) {
    const id = uid('cp');
    this.defs.push(`<clipPath id="${id}">${inner}</clipPath>`);
    return `url(#${id})`;
  }
  rect(x, y, w, h, fill, extra = '') { return this.add(`<rect x="${f(x)}" y="${f(y)}" width="${f(w)}" height="${f(h)}" fill="${fill}" ${extra}/>`); }
  circle(cx, cy, r, fill, extra = '') { return this.add(`<circle cx="${f(cx)}" cy="${f(cy)}" r="${f(r)}" fill="${fill}" ${extra}/>`); }
  ellipse(cx, cy, rx, ry, fill, extra = '') { return this.add(`<ellipse cx="${f(cx)}" cy="${f(cy)}" rx="${f(rx)}" ry="${f(ry)}" fill="${fill}" ${extra}/>`); }
  path(d, fill, extra = '') { return this.add(`<path d="${d}" fill="${fill}" ${extra}/>`); }
  svg() { return svgDoc(this.w, this.h, this.defs, this.body); }
}

// Ridge line as a closed path down to `bottom`, from a sum of seeded sines.
export function ridge(r, { w, base, amp, bottom, steps = 40, waves = 3, x0 = 0 }) {
  const ph = Array.from({ length: waves }, () => [r.range(0.5, 3.5), r.range(0, 6.28), r.range(0.3, 1)]);
  const pts = [];
  for (let i = 0; i <= steps; i++) {
    const x = x0 + (w * i) / steps;
    let y = 0;
    for (const [fr, p, a] of ph) y += Math.sin((i / steps) * fr * Math.PI * 2 + p) * a;
    pts.push([x, base - (y / waves) * amp]);
  }
  return smoothPath(pts) + ` L${f(x0 + w)} ${f(bottom)} L${f(x0)} ${f(bottom)} Z`;
}

// Catmull-Rom through points, as cubic Béziers.
export function smoothPath(pts, close = false) {
  let d = `M${f(pts[0][0])} ${f(pts[0][1])}`;
  for (let i = 0; i < pts.length - 1; i++) {
    const p0 = pts[Math.max(0, i - 1)], p1 = pts[i], p2 = pts[i + 1], p3 = pts[Math.min(pts.length - 1, i + 2)];
    const c1 = [p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6];
    const c2 = [p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6];
    d += ` C${f(c1[0])} ${f(c1[1])} ${f(c2[0])} ${f(c2[1])} ${f(p2[0])} ${f(p2[1])}`;
  }
  return close ? d + ' Z' : d;
}

// ---------- rendering ----------
// `name@2x.ext` beside `name.ext`, as Qt names high-resolution variants: the same
// drawing rendered at twice the pixels.
export const at2x = (rel) => rel.replace(/(\.[a-z]+)$/, '@2x$1');

const TMP = join(HERE, '.build');
const CONVERT = existsSync('/usr/bin/convert') ? '/usr/bin/convert' : 'convert';

export function writeSvg(name, svg) {
  mkdirSync(TMP, { recursive: true });
  const p = join(TMP, name.replace(/[\/]/g, '_') + '.svg');
  writeFileSync(p, svg);
  return p;
}

/**
 * kind: 'rgba' PNG, 'opaque' PNG (no alpha channel) or 'jpg'. `shape(rgb)`, for a JPEG, changes
 * the rendered pixels (w x h, 8-bit RGB) in place before they are compressed.
 */
export function render(svg, outRel, w, h, kind = 'rgba', shape = null) {
  const out = join(ROOT, outRel);
  mkdirSync(dirname(out), { recursive: true });
  const src = writeSvg(outRel, svg);
  if (kind === 'rgba') {
    execFileSync('rsvg-convert', ['-w', String(w), '-h', String(h), '-o', out, src]);
    return out;
  }
  const tmpPng = src.replace(/\.svg$/, '.png');
  execFileSync('rsvg-convert', ['-w', String(w), '-h', String(h), '-b', 'white', '-o', tmpPng, src]);
  // -strip and no date chunks: the output must not change between identical builds.
  const common = ['-strip', '-define', 'png:exclude-chunks=date,time'];
  if (kind === 'opaque') {
    execFileSync(CONVERT, [tmpPng, '-alpha', 'off', ...common, 'PNG24:' + out]);
    return out;
  }
  let source = [tmpPng, '-alpha', 'off'], input;
  if (shape) {
    input = execFileSync(CONVERT, [tmpPng, '-alpha', 'off', '-depth', '8', 'rgb:-'], { maxBuffer: 1 << 26 });
    shape(input);
    source = ['-size', `${w}x${h}`, '-depth', '8', 'rgb:-'];
  }
  execFileSync(CONVERT, [...source, ...common, '-sampling-factor', '4:2:0', '-quality', '88', out], { input });
  return out;
}

export const FONT = "'Noto Sans CJK JP'";
