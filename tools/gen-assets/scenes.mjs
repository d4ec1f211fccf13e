// Seasonal background scenes, 710x710, shown behind the reels.
// Kept calm and fairly open in the middle so reels and text stay readable.
import { Pic, rng, f, icon, ridge, smoothPath } from './lib.mjs';
import * as M from './motifs.mjs';

const W = 710;

function field(p, y, c1, c2) { p.rect(0, y, W, W - y, p.lin([[0, c1], [1, c2]])); }

function rows(p, y0, vx, vy, n, color, op = 0.25, width = 3) {
  // Furrows converging on a vanishing point (vx, vy).
  const parts = [];
  for (let i = -n; i <= n * 2; i++) {
    const xb = (W * i) / n;
    parts.push(`<path d="M${f(vx + (xb - vx) * ((y0 - vy) / (W - vy)))} ${f(y0)} L${f(xb)} ${f(W)}" stroke="${color}" stroke-width="${width}" opacity="${op}"/>`);
  }
  p.add(`<g clip-path="${p.clip(`<rect x="0" y="${y0}" width="${W}" height="${W - y0}"/>`)}">${parts.join('')}</g>`);
}

function road(p, vx, vy, wBottom, color = '#5a5a60', line = '#f0f0e0') {
  p.path(`M${f(vx - 3)} ${vy} L${f(vx + 3)} ${vy} L${f(W / 2 + wBottom / 2)} ${W} L${f(W / 2 - wBottom / 2)} ${W} Z`, p.lin([[0, '#8a8a90'], [1, color]]));
  const parts = [];
  for (let i = 0; i < 14; i++) {
    const t0 = Math.pow(i / 14, 2), t1 = Math.pow((i + 0.5) / 14, 2);
    const y0 = vy + (W - vy) * t0, y1 = vy + (W - vy) * t1;
    const x0 = vx + (W / 2 - vx) * t0, x1 = vx + (W / 2 - vx) * t1;
    const w0 = 1 + 8 * t0, w1 = 1 + 8 * t1;
    parts.push(`<path d="M${f(x0 - w0 / 2)} ${f(y0)} L${f(x0 + w0 / 2)} ${f(y0)} L${f(x1 + w1 / 2)} ${f(y1)} L${f(x1 - w1 / 2)} ${f(y1)} Z" fill="${line}"/>`);
  }
  p.add(parts.join(''));
}

function cow(p, x, y, s, flip) { p.add(icon('noto', 'cow', { x, y, size: s, flip, note: 'scaled, some mirrored' })); }

function birch(p, r, x, yb, h, w) {
  // White bark with a grey shaded side, black horizontal marks, dark scars where branches left.
  p.path(`M${f(x - w / 2)} ${f(yb)} L${f(x - w * 0.15)} ${f(yb - h)} L${f(x + w * 0.15)} ${f(yb - h)} L${f(x + w / 2)} ${f(yb)} Z`, p.lin([[0, '#ffffff'], [0.55, '#eeeae2'], [1, '#a9a69e']], 0, 0, 1, 0));
  for (let i = 0; i < h / 12; i++) {
    const y = yb - r.range(0, h * 0.9), ww = w * (1 - 0.7 * (yb - y) / h);
    p.rect(x - ww / 2 + r.range(0, ww * 0.4), y, ww * r.range(0.3, 0.6), Math.max(1, w * r.range(0.05, 0.12)), '#1e1b18', 'opacity="0.9"');
  }
  for (let i = 0; i < h / 80; i++) {
    const y = yb - r.range(h * 0.2, h * 0.85), ww = w * (1 - 0.7 * (yb - y) / h), k = ww * 0.35, side = r() < 0.5 ? -1 : 1;
    p.path(`M${f(x + side * ww / 2)} ${f(y)} L${f(x + side * (ww / 2 - k))} ${f(y + k * 0.5)} L${f(x + side * ww / 2)} ${f(y + k)} Z`, '#1e1b18');
  }
  // thin dark twigs at the crown
  const twigs = [];
  for (let i = 0; i < 10; i++) {
    const y0 = yb - h * r.range(0.55, 0.98), side = i % 2 ? 1 : -1, l = h * r.range(0.04, 0.1);
    twigs.push(`M${f(x)} ${f(y0)} q${f(side * l * 0.5)} ${f(-l * 0.3)} ${f(side * l)} ${f(-l * 0.8)}`);
  }
  p.add(`<path d="${twigs.join(' ')}" stroke="#3a3230" stroke-width="${f(Math.max(0.7, w * 0.07))}" fill="none" stroke-linecap="round" opacity="0.85"/>`);
}

function signpost(p, x, yb) {
  p.rect(x - 7, yb - 260, 14, 260, p.lin([[0, '#8a6440'], [1, '#5a3e26']], 0, 0, 1, 0));
  const boards = [[-1, 50, -8], [1, 95, 6], [-1, 140, 4], [1, 180, -5]];
  for (const [dir, dy, rot] of boards) {
    const y = yb - 260 + dy, len = 120;
    const x0 = dir < 0 ? x - len : x, tip = dir < 0 ? x0 - 18 : x0 + len + 18;
    const d = dir < 0
      ? `M${x0} ${y} L${x} ${y} L${x} ${y + 28} L${x0} ${y + 28} L${tip} ${y + 14} Z`
      : `M${x0} ${y} L${x0 + len} ${y} L${tip} ${y + 14} L${x0 + len} ${y + 28} L${x0} ${y + 28} Z`;
    p.add(`<g transform="rotate(${rot} ${x} ${y + 14})"><path d="${d}" fill="#c89a62" stroke="#6a4a2a" stroke-width="2"/>` +
      `<rect x="${dir < 0 ? x0 + 14 : x0 + 16}" y="${y + 10}" width="${len - 36}" height="4" fill="#4a3018" opacity="0.7"/>` +
      `<rect x="${dir < 0 ? x0 + 14 : x0 + 16}" y="${y + 17}" width="${len - 60}" height="3" fill="#4a3018" opacity="0.5"/></g>`);
  }
  p.path(`M${x - 9} ${yb - 264} L${x} ${yb - 276} L${x + 9} ${yb - 264} Z`, '#5a3e26');
}

// A distant forest: a solid band whose skyline is made of small conifer tips.
function treeline(p, r, base, bottom, color, k = 9) {
  let d = `M0 ${base}`;
  for (let x = 0; x <= W + k; x += k) d += ` L${f(x + k / 2)} ${f(base - k * r.range(1.2, 2.4))} L${f(x + k)} ${f(base + r.range(-2, 2))}`;
  p.path(`${d} L${W + k} ${bottom} L0 ${bottom} Z`, color);
}

function festivalBanner(p, x, y, h) {
  p.rect(x - 3, y - 20, 6, h + 40, '#3a2818');
  p.path(`M${x + 3} ${y} L${x + 70} ${y} L${x + 70} ${y + h} L${x + 3} ${y + h} Z`, p.lin([[0, '#e8281e'], [1, '#a8140e']]));
  p.rect(x + 3, y, 67, 14, '#ffffff');
  p.rect(x + 28, y + 30, 16, h - 60, '#ffffff', 'opacity="0.85"');
  p.rect(x + 3, y + 6, 70, 3, '#3a2818');
}

// Hot-air balloon seen from below and a little to the side, drawn as a real surface of revolution so
// the gores run down and converge on the mouth; basket hangs below, nearest to the viewer.
// Fitted between y = top and y = bottom, centred on cx.
function balloonFromBelow(p, cx, top, bottom) {
  // envelope profile (radius, height), mouth at the bottom
  const prof = [[0.2, -1.28], [0.32, -1.1], [0.52, -0.84], [0.76, -0.52], [0.93, -0.2], [1, 0.1], [0.96, 0.4], [0.84, 0.66], [0.62, 0.87], [0.34, 1], [0, 1.04]];
  const ring = [];
  for (let i = 0; i < prof.length - 1; i++) {
    const p0 = prof[Math.max(0, i - 1)], p1 = prof[i], p2 = prof[i + 1], p3 = prof[Math.min(prof.length - 1, i + 2)];
    for (let t = 0; t < 0.999; t += 0.125) {
      const cr = (k) => 0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t * t + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t * t * t);
      ring.push([cr(0), cr(1)]);
    }
  }
  ring.push(prof[prof.length - 1]);
  const beta = 1.15, cb = Math.cos(beta), sb = Math.sin(beta), D = 3.4;
  // rotate about the x axis so the bottom comes toward the viewer, then a mild perspective
  const proj = ([x, y, z]) => {
    const y2 = y * cb + z * sb, z2 = -y * sb + z * cb, k = D / (D - z2);
    return [x * k, -y2 * k, z2];
  };
  const gores = 16, sub = 4, colors = ['#e8321e', '#ffd23a', '#2a6ae8', '#ffffff', '#3ab85a', '#ff8a1e', '#8a3ad0', '#ffffff'];
  const light = [-0.5, 0.55, 0.67];
  const quads = [];
  for (let g = 0; g < gores * sub; g++) {
    const a0 = (g / (gores * sub)) * Math.PI * 2 + 0.15, a1 = ((g + 1) / (gores * sub)) * Math.PI * 2 + 0.15;
    const base = colors[Math.floor(g / sub) % colors.length];
    for (let i = 0; i < ring.length - 1; i++) {
      const pt = ([rr, y], a) => [rr * Math.cos(a), y, rr * Math.sin(a)];
      const w = [pt(ring[i], a0), pt(ring[i], a1), pt(ring[i + 1], a1), pt(ring[i + 1], a0)];
      // outward normal from the profile slope, rotated like the points
      const am = (a0 + a1) / 2, dr = ring[i + 1][0] - ring[i][0], dy = ring[i + 1][1] - ring[i][1];
      const n = [dy * Math.cos(am), -dr, dy * Math.sin(am)], nl = Math.hypot(...n) || 1;
      const nr = [n[0] / nl, (n[1] * cb + n[2] * sb) / nl, (-n[1] * sb + n[2] * cb) / nl];
      if (nr[2] <= -0.02) continue;
      const lam = Math.max(0, nr[0] * light[0] + nr[1] * light[1] + nr[2] * light[2]);
      const sp = w.map(proj);
      quads.push([sp.reduce((s2, q) => s2 + q[2], 0) / 4, sp, base, lam, g % sub === 0]);
    }
  }
  quads.sort((u, v) => u[0] - v[0]);
  // fit to the frame: the basket (added below) hangs 0.62 under the mouth
  const basketY = -1.9, bh = 0.2, bs = 0.17;
  const box = [];
  for (const [x, y, z] of [[-bs, basketY, -bs], [bs, basketY, -bs], [bs, basketY, bs], [-bs, basketY, bs], [-bs, basketY - bh, -bs], [bs, basketY - bh, -bs], [bs, basketY - bh, bs], [-bs, basketY - bh, bs]]) box.push(proj([x, y, z]));
  let ymin = Infinity, ymax = -Infinity;
  for (const q of quads) for (const v of q[1]) { ymin = Math.min(ymin, v[1]); ymax = Math.max(ymax, v[1]); }
  for (const v of box) ymax = Math.max(ymax, v[1]);
  const sc = (bottom - top) / (ymax - ymin), oy = top - ymin * sc;
  const X = (v) => f(cx + v[0] * sc), Y = (v) => f(oy + v[1] * sc);
  const shadeOf = (hex, lam) => {
    const c = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
    const k = 0.62 + 0.48 * lam;
    return '#' + c.map((v) => Math.max(0, Math.min(255, Math.round(v * k + (lam > 0.85 ? (lam - 0.85) * 300 : 0)))).toString(16).padStart(2, '0')).join('');
  };
  p.add(quads.map(([, sp, base, lam]) => {
    const c = shadeOf(base, lam);
    return `<path d="M${sp.map((v) => `${X(v)} ${Y(v)}`).join(' L')} Z" fill="${c}" stroke="${c}" stroke-width="0.8" stroke-linejoin="round"/>`;
  }).join(''));
  // load tapes along the gore seams
  p.add(`<g stroke="#3a2a2a" stroke-width="1.6" opacity="0.35" fill="none">` + quads.filter((q) => q[4]).map(([, sp]) => `<path d="M${X(sp[0])} ${Y(sp[0])} L${X(sp[3])} ${Y(sp[3])}"/>`).join('') + '</g>');
  // mouth: dark opening lit by the burner
  const mouth = [];
  for (let i = 0; i < 32; i++) { const a = (i / 32) * Math.PI * 2; mouth.push(proj([0.2 * Math.cos(a), -1.28, 0.2 * Math.sin(a)])); }
  const mc = proj([0, -1.28, 0]);
  p.add(`<path d="M${mouth.map((v) => `${X(v)} ${Y(v)}`).join(' L')} Z" fill="${p.radU([[0, '#fff2b0'], [0.35, '#ffa030'], [0.75, '#a83a10'], [1, '#3a1a10']], +X(mc), +Y(mc), 0.24 * sc)}" stroke="#2a1a12" stroke-width="4"/>`);
  // burner frame and flame just under the mouth
  const bu = proj([0, -1.5, 0]);
  p.add(`<ellipse cx="${X(bu)}" cy="${Y(bu)}" rx="${f(0.1 * sc)}" ry="${f(0.05 * sc)}" fill="#8a9098" stroke="#3a3e44" stroke-width="3"/>`);
  p.add(`<path d="M${f(+X(bu) - 0.05 * sc)} ${Y(bu)} Q${X(bu)} ${f(+Y(bu) - 0.35 * sc)} ${f(+X(bu) + 0.05 * sc)} ${Y(bu)} Z" fill="${p.lin([[0, '#fff6c0'], [0.5, '#ffb030'], [1, '#ff5a10']], 0, 1, 0, 0)}"/>`);
  // ropes from the mouth rim to the basket corners
  const rim = [20, 28, 4, 12].map((i) => mouth[i]);
  const corners = [box[0], box[1], box[2], box[3]];
  const ropes = [];
  rim.forEach((m, i) => { ropes.push(`M${X(m)} ${Y(m)} L${X(corners[i])} ${Y(corners[i])}`); ropes.push(`M${X(m)} ${Y(m)} L${X(bu)} ${Y(bu)}`); });
  p.add(`<path d="${ropes.join(' ')}" stroke="#4a3222" stroke-width="3" fill="none"/>`);
  // wicker basket: the side turned toward the viewer and the bottom
  const face = (idx, fill) => `<path d="M${idx.map((i) => `${X(box[i])} ${Y(box[i])}`).join(' L')} Z" fill="${fill}" stroke="#4a2a12" stroke-width="3" stroke-linejoin="round"/>`;
  p.def(`<pattern id="wicker" width="10" height="10" patternUnits="userSpaceOnUse"><rect width="10" height="10" fill="#b07a3a"/><path d="M0 5 Q2.5 2 5 5 T10 5" stroke="#7a4a1e" stroke-width="2" fill="none"/><path d="M2 0 L2 10 M7 0 L7 10" stroke="#d8a868" stroke-width="1" opacity="0.6"/></pattern>`);
  p.add(face([3, 2, 6, 7], 'url(#wicker)'));
  p.add(face([4, 5, 6, 7], 'url(#wicker)') + face([4, 5, 6, 7], '#3a1a08" opacity="0.35'));
  p.add(`<path d="M${X(box[3])} ${Y(box[3])} L${X(box[2])} ${Y(box[2])}" stroke="#5a3418" stroke-width="8" fill="none" stroke-linecap="round"/>`);
}

export const sceneDrawers = [
  // 0 cherry trees in bloom
  (p, r) => {
    M.sky(p, [[0, '#7ab8ea'], [1, '#e8f3fb']], 460);
    M.cloud(p, 140, 110, 40); M.cloud(p, 560, 80, 30);
    M.hill(p, r, { w: W, base: 420, amp: 30, bottom: 520, fill: '#9cc48a', fill2: '#7aa86a' });
    field(p, 470, '#8ccc6a', '#3f7a34');
    const blossom = (x, y, s) => {
      p.path(`M${x - 10} ${y} L${x - 5} ${y - s * 0.7} L${x + 5} ${y - s * 0.7} L${x + 10} ${y} Z`, '#5a3a2a');
      for (let i = 0; i < 16; i++) {
        const a = r.range(0, Math.PI * 2), d = r.range(0, s * 0.5);
        p.circle(x + Math.cos(a) * d * 1.3, y - s * 0.95 + Math.sin(a) * d * 0.7, s * r.range(0.18, 0.3), r.pick(['#ffd1dc', '#ffb8cb', '#fde4ea', '#f7a6bd']));
      }
    };
    blossom(120, 560, 190); blossom(600, 540, 170); blossom(360, 500, 110);
    for (let i = 0; i < 6; i++) p.add(icon('noto', 'cherry-blossom', { x: r.range(20, 680), y: r.range(560, 680), size: r.range(16, 28), rotate: r.range(0, 90), note: 'scaled, rotated, scattered as fallen petals' }));
    for (let i = 0; i < 40; i++) p.circle(r.range(0, W), r.range(200, 700), r.range(2, 4), '#ffd1dc', 'opacity="0.8"');
  },
  // 1 wooden signpost with place-name boards at a hilltop viewpoint
  (p, r) => {
    M.sky(p, [[0, '#3f8fe0'], [1, '#d8eefa']], 480);
    M.cloud(p, 520, 120, 46); M.cloud(p, 150, 70, 30);
    M.hill(p, r, { w: W, base: 430, amp: 40, bottom: 560, fill: '#8fb0c8', fill2: '#7a9ab8' });
    M.hill(p, r, { w: W, base: 470, amp: 30, bottom: 560, fill: '#6f9a6a', fill2: '#5a8456' });
    p.path('M0 520 Q300 470 710 540 L710 710 L0 710 Z', p.lin([[0, '#7cbf5a'], [1, '#3f7a30']]));
    signpost(p, 470, 640);
  },
  // 2 straight country road
  (p, r) => {
    M.sky(p, [[0, '#3f8ee0'], [1, '#e0f0fb']], 400);
    M.cloud(p, 180, 120, 40); M.cloud(p, 560, 160, 28);
    M.hill(p, r, { w: W, base: 380, amp: 20, bottom: 420, fill: '#8aaec0', fill2: '#7fa0b0' });
    field(p, 390, '#a8d27a', '#4f8a3a');
    rows(p, 390, 355, 390, 12, '#3f7a2a', 0.22, 4);
    road(p, 355, 390, 420);
    for (const x of [150, 250, 470, 560]) M.roundTree(p, r, x, 410 + (x < 355 ? 0 : 2), 40);
  },
  // 3 fireworks over a crowd
  (p, r) => {
    M.sky(p, [[0, '#040826'], [0.7, '#14204f'], [1, '#2a2450']]);
    M.burst(p, r, 200, 330, 120, '#ff5a7a', 40);
    M.burst(p, r, 500, 300, 110, '#ffd23a', 36);
    M.burst(p, r, 380, 430, 70, '#5ac8ff', 30);
    M.burst(p, r, 620, 440, 60, '#9aff7a', 24);
    p.rect(0, 540, W, 170, '#0a0c1c');
    M.crowd(p, r, -10, 720, 520, 40, ['#0c0e20', '#121530', '#161a38']);
    M.crowd(p, r, -30, 720, 590, 56, ['#06070f', '#0a0b18']);
  },
  // 4 autumn park
  (p, r) => {
    M.sky(p, [[0, '#5a9ee0'], [1, '#f2e8d4']], 420);
    field(p, 400, '#b8b060', '#6a6a2a');
    p.path('M260 710 C300 560 400 470 420 400 L450 400 C440 480 420 580 470 710 Z', '#d8c8a0');
    const cols = [['#a8180e', '#e8401e', '#b0200e'], ['#c86a0a', '#ffa21e', '#d05a0e'], ['#c89a0a', '#ffd23a', '#d0a00e']];
    for (const [x, y, s] of [[80, 520, 200], [230, 460, 130], [560, 500, 190], [650, 430, 110], [400, 420, 80]]) M.roundTree(p, r, x, y, s, r.pick(cols), '#4a2e1e');
    for (let i = 0; i < 24; i++) p.add(icon('noto', 'maple-leaf', { x: r.range(0, 690), y: r.range(540, 690), size: r.range(14, 24), rotate: r.range(0, 360), note: 'scaled, rotated, scattered on the ground' }));
    p.rect(520, 560, 120, 10, '#6a4a2a'); p.rect(530, 570, 8, 26, '#4a3020'); p.rect(622, 570, 8, 26, '#4a3020'); p.rect(520, 540, 120, 8, '#6a4a2a');
  },
  // 5 snow field with a distant balloon
  (p, r) => {
    M.sky(p, [[0, '#4a8ad8'], [1, '#e8f2fb']], 470);
    p.path(ridge(r, { w: W, base: 440, amp: 40, bottom: 500 }), '#b8c8dd');
    treeline(p, r, 404, 480, '#2a4238');
    field(p, 470, '#ffffff', '#c8d8ec');
    p.path('M0 560 Q300 520 710 580 L710 710 L0 710 Z', '#dbe6f3', 'opacity="0.7"');
    M.balloon(p, 480, 210, 34, ['#e83a2a', '#ffffff', '#2a6ae8', '#ffffff']);
    for (let i = 0; i < 8; i++) M.conifer(p, 40 + i * 18 + r.range(-5, 5), 480, r.range(40, 60), '#3a5a4a', '#2a4238');
  },
  // 6 dairy cows before hay bales
  (p, r) => {
    M.sky(p, [[0, '#5aa0e6'], [1, '#e6f3fb']], 420);
    M.cloud(p, 560, 110, 40);
    M.hill(p, r, { w: W, base: 400, amp: 26, bottom: 440, fill: '#7fb86a', fill2: '#6aa258' });
    field(p, 420, '#9fd27a', '#3f7f30');
    M.hayBale(p, 520, 440, 44); M.hayBale(p, 620, 450, 44); M.hayBale(p, 160, 430, 34);
    cow(p, 250, 440, 170, false); cow(p, 430, 480, 150, true);
  },
  // 7 winter sunset
  (p, r) => {
    M.sky(p, [[0, '#2a2f6a'], [0.4, '#8a5a8a'], [0.7, '#f08a5a'], [1, '#ffd08a']], 470);
    M.sunGlow(p, 470, 392, 34, '#fff0c0', '#ffa050');
    p.path(ridge(r, { w: W, base: 455, amp: 20, bottom: 500 }), '#5a4a6a');
    treeline(p, r, 404, 480, '#2a2440', 11);
    field(p, 470, '#f2d8d8', '#8a9ac0');
    p.path('M300 470 L540 470 L710 560 L710 590 Z', '#ffd0a0', 'opacity="0.4"');
    for (let i = 0; i < 12; i++) M.conifer(p, 20 + i * 55 + r.range(-10, 10), 480, r.range(60, 90), '#2a2440', '#1a1830');
  },
  // 8 volcano above a lake
  (p, r) => {
    M.sky(p, [[0, '#3a88dc'], [1, '#dcecf8']], 420);
    M.cloud(p, 150, 90, 36);
    p.path('M130 420 L300 190 C320 170 390 170 410 190 L590 420 Z', p.lin([[0, '#7a6a6a'], [1, '#4a4a50']]));
    p.path('M300 190 C320 170 390 170 410 190 L380 220 L355 205 L330 222 Z', '#e8e0e0');
    for (let i = 0; i < 5; i++) p.circle(350 + i * 14, 150 - i * 22, 18 + i * 6, '#eef0f4', 'opacity="0.8"');
    M.hill(p, r, { w: W, base: 410, amp: 20, bottom: 440, fill: '#3f7a40', fill2: '#2a5a30' });
    p.rect(0, 430, W, 280, p.lin([[0, '#5a98d0'], [1, '#1f4f80']]));
    p.add(`<g opacity="0.35" transform="translate(0 860) scale(1 -1)"><path d="M130 420 L300 190 C320 170 390 170 410 190 L590 420 Z" fill="#6a5a5a"/></g>`);
    M.water(p, r, 430, 710, '#5a98d0', '#1f4f80', 0);
    p.rect(0, 430, W, 280, p.lin([[0, '#ffffff', 0.05], [1, '#0a2a5a', 0.4]]));
    for (let i = 0; i < 40; i++) p.rect(r.range(0, 680), r.range(440, 700), r.range(20, 80), 1.5, '#ffffff', 'opacity="0.25"');
  },
  // 9 mountain lake
  (p, r) => {
    M.sky(p, [[0, '#2f7ed8'], [1, '#d6ecfa']], 400);
    M.cloud(p, 520, 90, 40);
    const mtn = 'M0 400 L140 180 L230 300 L340 140 L470 330 L560 230 L710 400 Z';
    p.path(mtn, p.lin([[0, '#8a9ab0'], [1, '#4a5a70']]));
    p.path('M140 180 L110 228 L140 220 L160 236 L175 230 Z M340 140 L300 200 L330 190 L350 206 L378 196 Z M560 230 L540 262 L560 256 L590 268 Z', '#ffffff');
    M.hill(p, r, { w: W, base: 390, amp: 20, bottom: 410, fill: '#2f6a3a', fill2: '#1f4a2a' });
    p.rect(0, 400, W, 310, '#3a7ab8');
    p.add(`<g opacity="0.45" transform="translate(0 800) scale(1 -1)"><path d="${mtn}" fill="#5a6a80"/></g>`);
    p.rect(0, 400, W, 310, p.lin([[0, '#4a90c8', 0.3], [1, '#0f3a66', 0.8]]));
    for (let i = 0; i < 40; i++) p.rect(r.range(0, 680), r.range(410, 700), r.range(20, 80), 1.5, '#ffffff', 'opacity="0.25"');
  },
  // 10 winding mountain road
  (p, r) => {
    M.sky(p, [[0, '#4a90e0'], [1, '#e0f0fb']], 300);
    M.hill(p, r, { w: W, base: 240, amp: 60, bottom: 400, fill: '#7a9ab8', fill2: '#6a8aa0' });
    M.hill(p, r, { w: W, base: 330, amp: 50, bottom: 710, fill: '#5f9a52', fill2: '#2f6a2a' });
    p.path('M250 330 C420 360 520 400 380 450 C200 510 160 560 330 610 C450 650 500 680 520 710', 'none', 'stroke="#6a6a6a" stroke-width="34" stroke-linecap="round"');
    p.path('M250 330 C420 360 520 400 380 450 C200 510 160 560 330 610 C450 650 500 680 520 710', 'none', 'stroke="#f0f0e0" stroke-width="2.5" stroke-dasharray="12 12"');
    for (let i = 0; i < 12; i++) M.conifer(p, r.range(0, 710), r.range(380, 700), r.range(40, 80), '#2a5a34', '#1a3a24');
  },
  // 11 field of lupins
  (p, r) => {
    M.sky(p, [[0, '#5aa2e8'], [1, '#e8f4fb']], 400);
    M.cloud(p, 200, 110, 40);
    M.hill(p, r, { w: W, base: 380, amp: 30, bottom: 420, fill: '#6a9a5a', fill2: '#5a8a4a' });
    field(p, 400, '#6aa84a', '#2a5a24');
    const tones = [(h, s, l) => [285, s, l], (h, s, l) => [320, s * 0.9, Math.min(0.92, l * 1.08)], (h, s, l) => [255, s, l], (h, s, l) => [300, s * 0.4, Math.min(0.95, l * 1.2)]];
    const spikes = [];
    for (let i = 0; i < 70; i++) {
      const y = r.range(400, 700), k = 30 + (y - 400) * 0.35;
      spikes.push([r.range(-20, 700), y, k]);
    }
    spikes.sort((a, b) => a[1] - b[1]);
    for (const [x, y, k] of spikes) p.add(icon('noto', 'hyacinth', { x, y: y - k, size: k, recolor: r.pick(tones), note: 'recoloured into lupin purples/pinks, scaled, repeated' }));
  },
  // 12 avenue of autumn trees
  (p, r) => {
    M.sky(p, [[0, '#5a9ee0'], [1, '#f4ead0']], 380);
    field(p, 370, '#c8b870', '#6a6030');
    road(p, 355, 370, 360, '#8a7a60', '#d8c8a0');
    const cols = [['#c86a0a', '#ffb21e', '#d0700e'], ['#a8300e', '#f0601e', '#b8300e']];
    for (let i = 6; i >= 0; i--) {
      const t = Math.pow(i / 6, 1.6), y = 380 + (W - 380) * t, s = 30 + 260 * t;
      M.roundTree(p, r, 355 - (40 + 330 * t), y, s, cols[i % 2], '#3a2618');
      M.roundTree(p, r, 355 + (40 + 330 * t), y, s, cols[(i + 1) % 2], '#3a2618');
    }
    for (let i = 0; i < 16; i++) {
      const y = r.range(560, 690), x = r.pick([r.range(0, 230), r.range(480, 690)]);
      p.add(icon('fluent-emoji-flat', r() < 0.5 ? 'maple-leaf' : 'fallen-leaf', { x, y, size: r.range(16, 26), rotate: r.range(0, 360), note: 'scaled, rotated, scattered on the ground' }));
    }
  },
  // 13 striped hot-air balloon from below
  (p, r) => {
    // Looking up, the sky deepens toward the zenith.
    p.rect(0, 0, W, W, p.lin([[0, '#2a6fc8'], [0.72, '#3272be'], [1, '#8cc0ec']]));
    M.cloud(p, 110, 640, 46); M.cloud(p, 230, 470, 30);
    balloonFromBelow(p, 540, 200, 660);
  },
  // 14 forested ridges at dusk
  (p, r) => {
    M.sky(p, [[0, '#2a3a7a'], [0.55, '#b87aa0'], [1, '#ffc08a']], 420);
    M.sunGlow(p, 520, 360, 24, '#fff0c0', '#ffb070');
    const layers = [['#8a6a9a', 300], ['#6a5080', 370], ['#4a3a66', 440], ['#2f2a4a', 520], ['#1c1a30', 610]];
    layers.forEach(([c, base], li) => {
      const ph = [r.range(0, 6), r.range(0, 6)], amp = 30 + li * 6;
      const yAt = (x) => base - amp * (Math.sin(x / 130 + ph[0]) * 0.6 + Math.sin(x / 57 + ph[1]) * 0.4);
      // Skyline made of small conifer tips so the ridges read as forest.
      const k = 7 + li * 4;
      let d = `M0 ${f(yAt(0))}`;
      for (let x = 0; x <= W + k; x += k) {
        const y = yAt(x) + r.range(-2, 2);
        d += ` L${f(x + k / 2)} ${f(y - k * r.range(1.2, 2))} L${f(x + k)} ${f(yAt(x + k))}`;
      }
      d += ` L${W + k} 710 L0 710 Z`;
      p.path(d, c);
      p.rect(0, base - amp - k * 2, W, 710, p.lin([[0, '#ffd0a0', 0], [1, '#000000', 0.12]]), 'opacity="0.8"');
    });
  },
  // 15 lone tree in a green field
  (p, r) => {
    M.sky(p, [[0, '#2f86e0'], [1, '#e2f2fb']], 450);
    M.cloud(p, 150, 120, 46); M.cloud(p, 560, 200, 32);
    p.path('M0 460 Q355 400 710 460 L710 710 L0 710 Z', p.lin([[0, '#8fd060'], [1, '#3f8a30']]));
    M.roundTree(p, r, 430, 440, 230, ['#2f7a2a', '#5ab040', '#2a6a24']);
    p.ellipse(430, 446, 120, 14, '#2a5a1a', 'opacity="0.35"');
  },
  // 16 birches along a snowy road
  (p, r) => {
    M.sky(p, [[0, '#5d8ec8'], [1, '#dbe7f3']], 380);
    // distant dark forest so the white trunks stand out
    p.path(ridge(r, { w: W, base: 350, amp: 14, bottom: 380, steps: 60, waves: 4 }), '#6a7d96');
    field(p, 370, '#ffffff', '#d6e2f0');
    road(p, 355, 370, 300, '#9aa4b2', '#ffffff');
    // snow banks ploughed up along both road edges, shaded blue underneath
    for (const side of [-1, 1]) {
      const pts = [];
      for (let i = 0; i <= 20; i++) {
        const t = Math.pow(i / 20, 1.4), y = 372 + (W - 372) * t, x = 355 + side * (4 + 150 * t);
        pts.push([x, y - 4 - 46 * t * (0.8 + 0.2 * Math.sin(i * 1.7))]);
      }
      const edge = smoothPath(pts);
      p.path(`${edge} L${f(355 + side * 360)} ${W} L${f(355 + side * 4)} 372 Z`, p.lin([[0, '#ffffff'], [0.7, '#e6eef8'], [1, '#b4c6de']]));
      p.path(`M${f(355 + side * 4)} 374 L${f(355 + side * 156)} ${W} L${f(355 + side * 150)} ${W} Z`, '#9fb4d0', 'opacity="0.6"');
    }
    for (let i = 6; i >= 0; i--) {
      const t = Math.pow(i / 6, 1.5), yb = 384 + (W - 384) * t, h = 100 + 600 * t, w = 4 + 26 * t;
      birch(p, r, 355 - (40 + 320 * t), yb, h, w);
      birch(p, r, 355 + (40 + 320 * t), yb, h, w);
      p.ellipse(355 - (40 + 320 * t), yb, w * 1.4, w * 0.35, '#ffffff');
      p.ellipse(355 + (40 + 320 * t), yb, w * 1.4, w * 0.35, '#ffffff');
    }
    for (let i = 0; i < 80; i++) p.circle(r.range(0, W), r.range(0, W), r.range(1.5, 3.5), '#ffffff', 'opacity="0.8"');
  },
  // 17 night street festival
  (p, r) => {
    M.sky(p, [[0, '#0c0a28'], [1, '#3a1a40']]);
    p.rect(0, 200, 160, 380, '#1a1430'); p.rect(560, 180, 150, 400, '#1a1430');
    // Lit windows in a grid, some dark.
    for (const [x0, y0, x1] of [[14, 230, 150], [574, 210, 700]]) {
      for (let y = y0; y < 500; y += 56) for (let x = x0; x + 26 < x1; x += 44) if (r() < 0.7) p.rect(x, y, 26, 32, '#ffcf6a', `opacity="${f(r.range(0.25, 0.5))}"`);
    }
    p.path('M0 220 Q355 310 710 220', 'none', 'stroke="#3a2a20" stroke-width="3"');
    p.path('M0 300 Q355 380 710 300', 'none', 'stroke="#3a2a20" stroke-width="3"');
    for (let i = 0; i < 10; i++) M.lantern(p, 35 + i * 71, 220 + Math.sin((i / 9) * Math.PI) * 44 + 20, 22, i % 2 ? '#e8321e' : '#f06a1e');
    for (let i = 0; i < 8; i++) M.lantern(p, 80 + i * 80, 300 + Math.sin((i / 7) * Math.PI) * 40 + 20, 16, i % 2 ? '#f06a1e' : '#e8321e');
    festivalBanner(p, 180, 340, 190);
    p.rect(0, 560, W, 150, p.lin([[0, '#3a2a40'], [1, '#120a18']]));
    M.crowd(p, r, -20, 730, 520, 46, ['#120a18', '#1a0f22', '#22132a']);
  },
  // 18 green pasture
  (p, r) => {
    M.sky(p, [[0, '#3a90e4'], [1, '#e6f4fb']], 420);
    M.cloud(p, 520, 120, 44); M.cloud(p, 160, 180, 30);
    M.hill(p, r, { w: W, base: 380, amp: 40, bottom: 460, fill: '#86c060', fill2: '#6aa850' });
    M.hill(p, r, { w: W, base: 440, amp: 30, bottom: 710, fill: '#7cc052', fill2: '#3a8030' });
    for (let x = 0; x < W; x += 60) p.rect(x, 470 + Math.sin(x / 100) * 6, 6, 50, '#8a6a4a');
    p.path(`M0 ${480} ${Array.from({ length: 13 }, (_, i) => `L${i * 60} ${480 + Math.sin((i * 60) / 100) * 6}`).join(' ')}`, 'none', 'stroke="#8a6a4a" stroke-width="3"');
    cow(p, 460, 380, 90, true);
    for (let i = 0; i < 5; i++) M.roundTree(p, r, 40 + i * 30, 440, 50);
  },
  // 19 field of beans
  (p, r) => {
    M.sky(p, [[0, '#4a98e6'], [1, '#eef6fb']], 380);
    M.cloud(p, 200, 100, 40); M.cloud(p, 560, 160, 26);
    M.hill(p, r, { w: W, base: 360, amp: 20, bottom: 400, fill: '#8ab070', fill2: '#7a9a60' });
    field(p, 380, '#a88a5a', '#6a4a2a');
    // Crop rows running to the horizon, leafy bumps growing with nearness.
    const vx = 355, vy = 380, parts = [];
    for (let k = -26; k <= 26; k++) {
      const xb = vx + k * 120, hw = 44;
      parts.push(`<path d="M${vx - 0.6} ${vy} L${vx + 0.6} ${vy} L${f(xb + hw)} ${W} L${f(xb - hw)} ${W} Z" fill="${p.lin([[0, '#6aa84a'], [1, '#2f6e2a']])}"/>`);
      for (let t = 0.02; t < 1; t += 0.025 + t * 0.05) {
        const y = vy + (W - vy) * t, x = vx + (xb - vx) * t, rr = hw * t * r.range(0.7, 1);
        parts.push(`<circle cx="${f(x + r.range(-0.3, 0.3) * rr)}" cy="${f(y - rr * 0.4)}" r="${f(rr)}" fill="${r.pick(['#4f9a3a', '#5fae44', '#3f862e', '#70bc52'])}"/>`);
      }
    }
    p.add(`<g clip-path="${p.clip(`<rect x="0" y="${vy}" width="${W}" height="${W - vy}"/>`)}">${parts.join('')}</g>`);
    // Front row: big bean plants with trifoliate leaves and hanging pods.
    const leaflet = (x, y, rot, s, c) => `<g transform="translate(${f(x)} ${f(y)}) rotate(${f(rot)}) scale(${f(s)})"><path d="M0 0 C-13 -10 -13 -34 0 -44 C13 -34 13 -10 0 0 Z" fill="${c}"/><path d="M0 -2 L0 -40" stroke="#c8eaa0" stroke-width="1.6" opacity="0.7"/></g>`;
    const pod = (x, y, rot, s) => `<g transform="translate(${f(x)} ${f(y)}) rotate(${f(rot)}) scale(${f(s)})"><path d="M-3 0 C4 12 7 34 3 54 C1 60 -5 59 -5 53 C-2 36 -5 16 -9 3 Z" fill="${p.lin([[0, '#b8e070'], [1, '#6aa83a']], 0, 0, 1, 0)}"/>` +
      [14, 28, 42].map((yy) => `<ellipse cx="${f(-1 + yy * 0.04)}" cy="${yy}" rx="3.6" ry="6" fill="#d8f4a0" opacity="0.55"/>`).join('') + `<path d="M-6 2 L-3 -6" stroke="#5a8a2a" stroke-width="2"/></g>`;
    const plant = (x, y, s) => {
      const q = [`<path d="M${f(x)} ${f(y)} C${f(x - 4 * s)} ${f(y - 50 * s)} ${f(x + 6 * s)} ${f(y - 90 * s)} ${f(x)} ${f(y - 120 * s)}" stroke="#4a8a2a" stroke-width="${f(4 * s)}" fill="none"/>`];
      for (const [dx, dy, base] of [[-1, -100, -50], [1, -80, 40], [-1, -60, -70], [0, -124, 0]]) {
        const lx = x + dx * 6 * s, ly = y + dy * s;
        const c = r.pick(['#4f9a3a', '#5fae44', '#3f862e']);
        q.push(leaflet(lx, ly, base - 35, s * 0.95, c), leaflet(lx, ly, base + 35, s * 0.95, c), leaflet(lx, ly, base, s * 1.1, r.pick(['#5fae44', '#70bc52'])));
      }
      for (const [dx, dy, rot] of [[-6, -70, 14], [2, -68, -6], [8, -66, -20], [-4, -44, 8], [6, -42, -14]]) q.push(pod(x + dx * s, y + dy * s, rot, s * 0.9));
      p.add(q.join(''));
    };
    for (const [x, y, s] of [[40, 700, 1.6], [200, 690, 1.4], [520, 696, 1.5], [680, 704, 1.7], [360, 680, 1.1]]) plant(x, y, s);
  },
];

// The tones each scene leaves for the face's captions: the sky at the very top and behind the
// title lights, and the dark foliage of the foreground and of a hedge in the distance below the
// centre reel (left out where the scene is dark there already).
const DAY = { top: '#6cb2e8', band: '#4696d7', foliage: ['#1f3a1c', '#17301a', '#27441f'], hedge: true };
const DUSK = { ...DAY, top: '#c0a0d0', band: '#9a86c8', foliage: ['#1e1a30', '#16142a', '#262040'] };
const NIGHT = { ...DUSK, hedge: false };
const SPRUCE = ['#1c3a34', '#142c28', '#24463c'];
const looks = {
  3: { ...NIGHT, top: '#d6a8c8', band: '#cd73af' },
  5: { ...DAY, foliage: SPRUCE, hedge: false },
  7: { ...DUSK, foliage: SPRUCE, hedge: false },
  9: { ...DAY, hedge: false },
  10: { ...DAY, hedge: false },
  13: { ...DAY, hedge: false },
  14: NIGHT,
  16: { ...DAY, foliage: SPRUCE },
  17: { ...NIGHT, top: '#e8b4a0', band: '#d07890' },
};

// Room for the face's captions, as a poster leaves room for type: an even sky of the middle tone
// under the title lights (on it both their blue and their light cyan read), lighter at the very
// top where the blue lines run, a bright cloud behind the red premium counters, a dark hedge in
// the distance below the centre reel where the kakuhen notice shows, and dark foliage in the
// foreground under the scoreboard.
function captionRoom(p, r, look) {
  // The sky ends in haze just above the reels.
  p.rect(0, 0, W, 262, p.linU([[0, look.top], [0.09, look.top], [0.13, look.band], [0.7, look.band], [1, look.band, 0]], 0, 0, 0, 262));
  const cloud = p.lin([[0, '#ffffff'], [1, '#eef3fa']]);
  p.add(`<g fill="${cloud}"><rect x="158" y="24" width="162" height="49" rx="22"/>` +
    [[190, 28, 16], [226, 22, 20], [266, 25, 17], [300, 32, 14], [318, 49, 23]].map(([x, y, rr]) => `<circle cx="${x}" cy="${y}" r="${rr}"/>`).join('') + '</g>');
  if (look.hedge) {
    p.rect(298, 404, 116, 30, look.foliage[0], 'rx="8"');
    for (let x = 300; x <= 412; x += r.range(8, 12)) p.circle(x, 410 + r.range(-3, 3), r.range(11, 16), r.pick(look.foliage));
  }
  // Foliage along the bottom-left: a bumpy crown line, leaf clumps in three dark tones.
  const edge = [];
  for (let x = 0; x <= 360; x += 24) edge.push([x, 506 + r.range(-8, 8) + (x > 300 ? (x - 300) * 0.6 : 0)]);
  p.path(`${smoothPath(edge)} L430 710 L0 710 Z`, look.foliage[0]);
  for (let i = 0; i < 90; i++) {
    const x = r.range(-10, 380), y = r.range(500, 710);
    if (y < 500 + (x > 300 ? (x - 300) * 1.6 : 0)) continue;
    p.circle(x, y, r.range(7, 16), r.pick(look.foliage));
  }
}

export function drawScene(n) {
  const p = new Pic(W, W);
  const r = rng(2000 + n);
  sceneDrawers[n](p, r);
  captionRoom(p, r, looks[n] ?? DAY);
  return p.svg();
}
