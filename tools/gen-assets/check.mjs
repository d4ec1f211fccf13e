// Checks the generated pictures: size, whether they carry transparency as the program expects,
// and whether every caption of the face is readable on every background.
//   node tools/gen-assets/check.mjs   (needs ImageMagick's identify and convert)
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { ROOT, at2x } from './lib.mjs';
import { measureCaptions, contrastTable } from './contrast.mjs';

const pad = (n) => String(n).padStart(2, '0');
const want = [];
for (let n = 0; n < 14; n++) want.push([`assets/symbols/youso_${pad(n)}.png`, 200, 200, 'opaque']);
for (let n = 0; n < 20; n++) want.push([`assets/scenes/image1_${pad(n)}.jpg`, 710, n === 1 ? [708, 710] : 710, 'opaque']);
for (const e of ['niji_1', 'niji_2', 'hre_0', 'hre_1', 'ame_0', 'ame_1']) want.push([`assets/effects/${e}.png`, 200, 200, 'alpha']);
[[321, 177], [111, 285], [279, 177], [255, 165], [195, 303], [279, 189]].forEach(([w, h], i) => want.push([`assets/parade/gun_${i}.png`, w, h, 'alpha']));
for (const s of [16, 24, 32, 48, 64, 128, 256]) want.push([`assets/icon/sorayu_${s}.png`, s, s, 'alpha']);
// Symbols, scenes and rainbow frames also come at twice the pixels, with the same transparency.
for (const [rel, w, h, kind] of [...want]) {
  if (/symbols|scenes|niji/.test(rel)) want.push([at2x(rel), 2 * w, Array.isArray(h) ? h.map((v) => 2 * v) : 2 * h, kind]);
}

let passed = 0, failed = 0;
for (const [rel, w, h, kind] of want) {
  const [gw, gh, opaque, corner] = execFileSync('identify', ['-format', '%w %h %[opaque] %[pixel:p{0,0}]', join(ROOT, rel)]).toString().split(' ');
  const hs = Array.isArray(h) ? h : [h];
  const problems = [];
  if (+gw !== w || !hs.includes(+gh)) problems.push(`size ${gw}x${gh}, want ${w}x${hs.join('|')}`);
  if (kind === 'opaque' && opaque !== 'true') problems.push('has transparent pixels');
  if (kind === 'alpha' && !/,0\)$/.test(corner)) problems.push(`corner not transparent: ${corner}`);
  if (rel.includes('niji')) {
    const c = +gw / 2;
    const centre = execFileSync('identify', ['-format', `%[pixel:p{${c},${c}}]`, join(ROOT, rel)]).toString();
    if (!/,0\)$/.test(centre)) problems.push(`centre hole not transparent: ${centre}`);
  }
  if (problems.length) { failed++; console.log(`FAIL ${rel}: ${problems.join('; ')}`); } else passed++;
}

// Caption contrast: the lowest figure per background and caption group, then any caption that
// falls short of what it needs.
const { share, rows } = measureCaptions(want.filter(([rel]) => /scenes\/image1_\d+\.jpg$/.test(rel)).map(([rel]) => rel));
console.log(`\nCaption contrast (WCAG), reached by ${share * 100} % of each caption's glyph pixels:\n`);
console.log(contrastTable(rows) + '\n');
for (const r of rows) {
  if (r.figure >= r.need) { passed++; continue; }
  failed++;
  console.log(`FAIL ${r.scene}: ${r.caption} in (${r.colour.join(', ')}) reaches ${r.figure.toFixed(2)}:1, needs ${r.need}:1`);
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
