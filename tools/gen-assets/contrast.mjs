// How readable the face's captions are on each background: the WCAG contrast of each
// caption's colours against the background under its glyph pixels, as the window test
// measures it. Which pixels are whose glyphs, and what each caption needs, come from
// the maps that test takes from the painted face (tests/window/caption_glyphs).
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { ROOT, at2x } from './lib.mjs';

const GLYPHS = join(ROOT, 'tests/window/caption_glyphs');
export const glyphMapPath = (scale) => join(GLYPHS, scale === 1 ? 'glyphs.png' : `glyphs@${scale}x.png`);
export const captionNeeds = () => JSON.parse(readFileSync(join(GLYPHS, 'captions.json'), 'utf8'));
const BUTTON_FACE = [240, 240, 240]; // shows where a background ends inside the face

export const lin = Array.from({ length: 256 }, (_, v) => {
  const c = v / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
});
export const luminance = (r, g, b) => 0.2126 * lin[r] + 0.7152 * lin[g] + 0.0722 * lin[b];
const ratio = (a, b) => (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);

export function raw(path, format) {
  const [w, h] = execFileSync('identify', ['-format', '%w %h', path]).toString().split(' ').map(Number);
  return { w, h, data: execFileSync('convert', [path, '-depth', '8', `${format}:-`], { maxBuffer: 1 << 26 }) };
}

// The contrast that `share` of the values reach, as the window test takes it.
function reached(values, share) {
  if (!values.length) return 0;
  values.sort((a, b) => a - b);
  return values[values.length - Math.ceil(share * values.length)];
}

/**
 * Figures for every scene at 1x and 2x: the share of glyph pixels that must reach a caption's
 * need, and rows of { scene, scale, caption, group, colour, figure, need }.
 */
export function measureCaptions(scenes, scales = [1, 2]) {
  const { share, captions } = captionNeeds();
  const rows = [];
  for (const scale of scales) {
    const map = raw(glyphMapPath(scale), 'gray');
    // Each caption's glyph pixels as offsets into the map.
    const pixels = captions.map(() => []);
    for (let i = 0; i < map.data.length; i++) if (map.data[i]) pixels[map.data[i] - 1].push(i);
    for (const scene of scenes) {
      const rel = scale === 1 ? scene : at2x(scene);
      const bg = raw(join(ROOT, rel), 'rgb');
      const groundAt = (i) => {
        const x = i % map.w, y = Math.floor(i / map.w);
        if (x >= bg.w || y >= bg.h) return luminance(...BUTTON_FACE);
        const o = 3 * (y * bg.w + x);
        return luminance(bg.data[o], bg.data[o + 1], bg.data[o + 2]);
      };
      captions.forEach((c, k) => {
        const under = pixels[k].map(groundAt);
        for (const colour of c.colours) {
          const lf = luminance(...colour);
          rows.push({ scene: rel, scale, caption: c.name, group: c.group, colour, need: c.minContrast, figure: reached(under.map((lg) => ratio(lf, lg)), share) });
        }
      });
    }
  }
  return { share, rows };
}

/** The lowest figure per scene and caption group (titles per colour), as a Markdown table. */
export function contrastTable(rows) {
  const column = (r) => (r.group === 'titles' ? `titles ${r.colour.join(',')}` : r.group);
  const columns = [...new Set(rows.map(column))];
  const lowest = new Map();
  for (const r of rows) {
    const key = `${r.scene.replace('@2x', '')}|${column(r)}|${r.scale}`;
    lowest.set(key, Math.min(lowest.get(key) ?? Infinity, r.figure));
  }
  const needs = columns.map((c) => rows.find((r) => column(r) === c).need);
  const scenes = [...new Set(rows.filter((r) => r.scale === 1).map((r) => r.scene))];
  const lines = [`| background (1x / 2x) | ${columns.join(' | ')} |`, `|---|${columns.map(() => '---').join('|')}|`];
  lines.push(`| needed | ${needs.map((n) => n.toFixed(1)).join(' | ')} |`);
  for (const s of scenes) {
    const cells = columns.map((c) => [1, 2].map((k) => lowest.get(`${s}|${c}|${k}`).toFixed(2)).join(' / '));
    lines.push(`| ${s.replace(/^.*\//, '')} | ${cells.join(' | ')} |`);
  }
  return lines.join('\n');
}
