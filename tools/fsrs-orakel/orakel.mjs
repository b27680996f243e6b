// Writes random answer histories with the memory state ts-fsrs computes after every answer:
// the reference the program's memory model (src/review/Gedaechtnismodell) is compared with
// by tests/review/tst_gedaechtnismodell. It calls ts-fsrs's model functions one by one
// (FSRSAlgorithm), not its scheduler, which adds learning steps and fuzz the program does
// not have.
//
//   cd tools/fsrs-orakel && npm ci && node orakel.mjs > ../../tests/data/fsrs-orakel.txt
//
// The output depends only on the seed below and the pinned ts-fsrs version.
import { FSRSAlgorithm, FSRSVersion, generatorParameters, Rating, roundTo } from 'ts-fsrs';

// A small generator of its own, so that the histories do not depend on Math.random.
function mulberry32(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = seed;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const zufall = mulberry32(20261213);
const ganz = (von, bis) => von + Math.floor(zufall() * (bis - von + 1));

function bewertung() {
  const x = zufall();
  if (x < 0.22) return Rating.Again;
  if (x < 0.35) return Rating.Hard;
  if (x < 0.85) return Rating.Good;
  return Rating.Easy;
}

// Days since the previous answer: the same day, the due day, early, late or long after.
function abstand(faellig) {
  const x = zufall();
  if (x < 0.15) return 0;
  if (x < 0.5) return faellig;
  if (x < 0.7) return ganz(1, Math.max(1, faellig));
  if (x < 0.9) return faellig + ganz(1, 2 * faellig + 3);
  return ganz(1, 3000);
}

function naechsterZustand(f, zustand, t, g) {
  if (zustand === null)
    return { s: f.init_stability(g), d: Math.min(Math.max(f.init_difficulty(g), 1), 10), r: null };
  const r = f.forgetting_curve(t, zustand.s);
  let s;
  if (t === 0) {
    s = f.next_short_term_stability(zustand.s, g);
  } else if (g === Rating.Again) {
    const w = f.parameters.w;
    const vergessen = f.next_forget_stability(zustand.d, zustand.s, r);
    const hoechstens = roundTo(zustand.s / Math.exp(w[17] * w[18]), 8);
    s = Math.min(Math.max(hoechstens, 0.001), vergessen);
  } else {
    s = f.next_recall_stability(zustand.d, zustand.s, r, g);
  }
  return { s, d: f.next_difficulty(zustand.d, g), r };
}

const historien = 1200;
const zeilen = [];
zeilen.push(`# ts-fsrs ${FSRSVersion}: FSRSAlgorithm with its default weights, no fuzz, same-day answers on`);
zeilen.push('# H <desired retention> <maximum interval>: one history; then one line per answer:');
zeilen.push('# <days since the previous answer> <rating 1-4> <recall probability before it, or -> <S> <D> <interval>');
let schritte = 0;
for (let h = 0; h < historien; ++h) {
  const quote = ganz(70, 97) / 100;
  const laengster = zufall() < 0.7 ? 36500 : ganz(1, 400);
  const f = new FSRSAlgorithm(
    generatorParameters({ request_retention: quote, maximum_interval: laengster, enable_fuzz: false, enable_short_term: true }),
  );
  zeilen.push(`H ${quote} ${laengster}`);
  let zustand = null;
  let faellig = 0;
  const laenge = ganz(1, 25);
  for (let i = 0; i < laenge; ++i) {
    const t = zustand === null ? 0 : abstand(faellig);
    const g = bewertung();
    const neu = naechsterZustand(f, zustand, t, g);
    // The combined step of ts-fsrs itself must agree with the single functions.
    const gesamt = f.next_state(zustand === null ? null : { stability: zustand.s, difficulty: zustand.d }, t, g);
    if (gesamt.stability !== neu.s || gesamt.difficulty !== neu.d)
      throw new Error(`next_state disagrees in history ${h}, answer ${i}`);
    faellig = f.next_interval(neu.s, t);
    zeilen.push(`${t} ${g} ${neu.r === null ? '-' : neu.r} ${neu.s} ${neu.d} ${faellig}`);
    zustand = neu;
    ++schritte;
  }
}
zeilen.push(`# ${historien} histories, ${schritte} answers`);
process.stdout.write(zeilen.join('\n') + '\n');
