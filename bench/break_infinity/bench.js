// Times break_infinity.js on the operand pairs of the C++ big-number bench and prints
// one JSON object: nanoseconds per operation, keyed "operation/range/workload".
//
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

const ops = {
  addition: {objects: (a, b) => a.add(b), strings: (a, b) => new Decimal(a).add(new Decimal(b)).toString()},
  subtraction: {objects: (a, b) => a.sub(b).abs(),
    strings: (a, b) => new Decimal(a).sub(new Decimal(b)).abs().toString()},
  multiplication: {objects: (a, b) => a.mul(b), strings: (a, b) => new Decimal(a).mul(new Decimal(b)).toString()},
  comparison: {objects: (a, b) => a.lt(b), strings: (a, b) => new Decimal(a).lt(new Decimal(b))},
  abbreviation: {objects: (a) => abbreviate(a), strings: (a) => abbreviate(new Decimal(a))},
};

function time(fn, as, bs) {
  const mask = as.length - 1;
  let sink = 0;
  const consume = (r) => {
    sink += typeof r === 'object' ? r.exponent : typeof r === 'string' ? r.length : (r ? 1 : 0);
  };
  for (let i = 0; i < 300000; i++) consume(fn(as[i & mask], bs[i & mask]));  // warm-up
  let best = Infinity;
  for (let round = 0; round < 5; round++) {
    const n = 1000000;
    const start = process.hrtime.bigint();
    for (let i = 0; i < n; i++) consume(fn(as[i & mask], bs[i & mask]));
    best = Math.min(best, Number(process.hrtime.bigint() - start) / n);
  }
  if (sink === -1) console.error(sink);
  return best;
}

const pairs = {};
for (const line of fs.readFileSync(process.argv[2], 'utf8').split('\n')) {
  const [range, a, b] = line.split(' ');
  if (!b) continue;
  (pairs[range] = pairs[range] || {a: [], b: []});
  pairs[range].a.push(a);
  pairs[range].b.push(b);
}

const result = {};
for (const [range, p] of Object.entries(pairs)) {
  const objA = p.a.map((s) => new Decimal(s));
  const objB = p.b.map((s) => new Decimal(s));
  for (const [name, op] of Object.entries(ops)) {
    result[`${name}/${range}/objects`] = time(op.objects, objA, objB);
    result[`${name}/${range}/strings`] = time(op.strings, p.a, p.b);
  }
}
console.log(JSON.stringify(result, null, 1));
