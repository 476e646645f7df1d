// Runs the C++ big-number bench and break_infinity.js side by side. In every round each
// row (operation and digit range) is timed in C++ (ours and GMP) and then in node
// (Decimal objects and strings), the order of the two sides alternating from round to
// round, so that every ratio compares figures taken moments apart; the report takes
// the median of each ratio over the rounds, so that load swings do not decide it.
//   node run.js BENCH_BINARY OPERANDS_FILE [ROUNDS]
'use strict';
const {execFileSync} = require('child_process');
const {operations, readPairs, timer} = require('./bench');
const {report} = require('./report');

const [binary, operandsFile, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 5);
if (!binary || !operandsFile || !(rounds >= 1)) {
  console.error('usage: node run.js BENCH_BINARY OPERANDS_FILE [ROUNDS]');
  process.exit(2);
}

function cpp(args) {
  return execFileSync(binary, [`--operands=${operandsFile}`, ...args],
      {encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'], maxBuffer: 1 << 24});
}

// Listing the rows also writes the operand file when it is missing and checks that ours
// and GMP agree on every pair.
const rows = [...new Set(cpp(['--benchmark_list_tests']).trim().split('\n')
    .map((name) => name.replace(/\/(ours|gmp)$/, '')))];
const pairs = readPairs(operandsFile);

function timeCpp(row) {
  const out = cpp([`--benchmark_filter=^${row}/`, '--benchmark_min_time=0.1', '--benchmark_format=json']);
  const times = {};
  for (const b of JSON.parse(out).benchmarks) {
    if (b.time_unit !== 'ns') throw new Error(`${b.name}: time in ${b.time_unit}`);
    times[b.name.slice(row.length + 1)] = b.cpu_time;
  }
  return times;
}

const timers = {};
function timeJs(row) {
  const [op, range] = row.split('/');
  const times = {};
  for (const workload of ['objects', 'strings']) {
    const key = `${row}/${workload}`;
    timers[key] = timers[key] || timer(operations[op][workload]);
    const [as, bs] = pairs[range][workload];
    times[workload] = timers[key](as, bs, 0.1);
  }
  return times;
}

const measured = Object.fromEntries(rows.map((row) => [row, []]));
for (let round = 0; round < rounds; round++) {
  for (const row of rows) {
    const first = round % 2 === 0 ? timeCpp : timeJs;
    const second = round % 2 === 0 ? timeJs : timeCpp;
    measured[row].push({...first(row), ...second(row)});
  }
  process.stderr.write(`round ${round + 1} of ${rounds} done\n`);
}
report(measured);
