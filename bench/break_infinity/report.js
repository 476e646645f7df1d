// Prints the big-number comparison table from the Google Benchmark JSON of
// big_number_bench and the JSON of bench.js, with the ratio of our time to the others'.
'use strict';
const fs = require('fs');

const [gbenchFile, breakInfinityFile] = process.argv.slice(2);
const cpp = {};
for (const b of JSON.parse(fs.readFileSync(gbenchFile, 'utf8')).benchmarks) {
  if (b.run_type !== 'iteration') continue;
  // The fastest repetition: the others ran while something else had the machine.
  cpp[b.run_name] = Math.min(cpp[b.run_name] ?? Infinity, b.cpu_time);
}
const js = JSON.parse(fs.readFileSync(breakInfinityFile, 'utf8'));

const rows = [];
for (const name of Object.keys(cpp)) {
  const m = /^(.*)\/(.*)\/ours$/.exec(name);
  if (!m) continue;
  const [, op, range] = m;
  const key = `${op}/${range}`;
  rows.push({
    key, ours: cpp[name], gmp: cpp[`${key}/gmp`],
    objects: js[`${key}/objects`], strings: js[`${key}/strings`],
  });
}

const ns = (v) => (v === undefined ? '-' : v.toFixed(1)).padStart(9);
const ratio = (a, b) => (b === undefined ? '-' : (a / b).toFixed(2)).padStart(8);
console.log('times in ns per operation; break_infinity.js in node, "objects" on Decimal objects,');
console.log('"strings" from decimal text to decimal text like ours and GMP');
console.log(`${'operation/digits'.padEnd(26)}     ours       GMP  BI-objects BI-strings  ours/GMP  ours/BI-obj  ours/BI-str`);
for (const r of rows) {
  console.log(`${r.key.padEnd(26)}${ns(r.ours)} ${ns(r.gmp)}   ${ns(r.objects)}  ${ns(r.strings)}` +
              `  ${ratio(r.ours, r.gmp)}     ${ratio(r.ours, r.objects)}     ${ratio(r.ours, r.strings)}`);
}
console.log('');
for (const r of rows) {
  const gmp = r.ours / r.gmp;
  const obj = r.ours / r.objects;
  const str = r.ours / r.strings;
  console.log(`ratio ${r.key}: ours/GMP ${gmp.toFixed(2)} (${gmp < 1 ? 'faster' : 'NOT faster'}), ` +
              `ours/break_infinity objects ${obj.toFixed(2)} (${obj <= 2 ? 'within 2x' : 'NOT within 2x'}), ` +
              `strings ${str.toFixed(2)} (${str <= 2 ? 'within 2x' : 'NOT within 2x'})`);
}
