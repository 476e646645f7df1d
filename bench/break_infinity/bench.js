// break_infinity.js on the operand pairs of the C++ big-number bench: its operations and
// their timer, for run.js. Two workloads for each operation:
//   objects: operands already held as Decimal objects, the result a Decimal (the way
//            a game built on this library keeps its amounts);
//   strings: decimal text in, decimal text out (the way the amounts of our game live
//            in its database and labels, and the workload GMP is timed on).
'use strict';
const fs = require('fs');
const Decimal = require('break_infinity.js');

const SUFFIXES = ['K', 'M', 'B', 't', 'q', 'Q', 's', 'S', 'o', 'n', 'd',
  'U', 'D', 'T', 'Qt', 'Qd', 'Sd', 'St', 'O', 'N', 'v'];

// The money label: three significant digits cut, a power-of-a-thousand suffix.
function abbreviate(d) {
  const total = d.exponent + 1;
  if (total <= 3) return String(Math.floor(d.toNumber()));
  const rest = total % 3;
  const whole = rest === 0 ? 3 : rest;
  const thousands = Math.floor(total / 3) - (rest === 0 ? 1 : 0);
  const lead = String(Math.floor(d.mantissa * 10 ** (whole + 1)));
  const text = lead.slice(0, whole) + '.' + lead.slice(whole, whole + 2);
  return thousands <= 21 ? text + SUFFIXES[thousands - 1] : text + 'e' + total;
}

const operations = {
  addition: {objects: (a, b) => a.add(b), strings: (a, b) => new Decimal(a).add(new Decimal(b)).toString()},
  subtraction: {objects: (a, b) => a.sub(b).abs(),
    strings: (a, b) => new Decimal(a).sub(new Decimal(b)).abs().toString()},
  multiplication: {objects: (a, b) => a.mul(b), strings: (a, b) => new Decimal(a).mul(new Decimal(b)).toString()},
  comparison: {objects: (a, b) => a.lt(b), strings: (a, b) => new Decimal(a).lt(new Decimal(b))},
  abbreviation: {objects: (a) => abbreviate(a), strings: (a) => abbreviate(new Decimal(a))},
};

// The pairs of each digit range, as text and as Decimal objects.
function readPairs(file) {
  const pairs = {};
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const [range, a, b] = line.split(' ');
    if (!b) continue;
    const p = (pairs[range] = pairs[range] || {strings: [[], []], objects: [[], []]});
    p.strings[0].push(a);
    p.strings[1].push(b);
    p.objects[0].push(new Decimal(a));
    p.objects[1].push(new Decimal(b));
  }
  return pairs;
}

// The timing loop is compiled once per operation and workload, so that the call in it
// sees one function only and V8 can inline it, as it would in a game.
const loopBody = `
  const mask = as.length - 1;
  let sink = 0;
  for (let i = 0; i < n; i++) {
    const r = fn(as[i & mask], bs[i & mask]);
    sink += typeof r === 'object' ? r.exponent : typeof r === 'string' ? r.length : (r ? 1 : 0);
  }
  return sink;`;

// A timer for fn: timer(as, bs, seconds) gives CPU nanoseconds per call over about
// `seconds` of CPU time (the C++ side reports CPU time too). The first use warms it up.
function timer(fn) {
  const loop = new Function('fn', 'as', 'bs', 'n', loopBody);
  const cpu = () => {
    const u = process.cpuUsage();
    return (u.user + u.system) * 1000;
  };
  let warm = false;
  return (as, bs, seconds) => {
    if (!warm) loop(fn, as, bs, 300000);
    warm = true;
    const batch = 20480;
    let calls = 0;
    let sink = 0;
    const start = cpu();
    let now = start;
    while (now - start < seconds * 1e9) {
      sink += loop(fn, as, bs, batch);
      calls += batch;
      now = cpu();
    }
    if (sink === -1) console.error(sink);
    return (now - start) / calls;
  };
}

module.exports = {operations, readPairs, timer};
