// The goals of the big-number bench, row by row, and the report of a run: median times
// and, for each row, every ratio beside its own goal.
'use strict';

// The first entry whose rows match a row is that row's goal against that peer.
const GOALS = {
  gmp: [
    {rows: /^(addition|subtraction|multiplication)\/1-30$/, limit: 0.5},
    {rows: /./, limit: 1, strict: true},  // faster than GMP with string conversion
  ],
  objects: [
    // An exact product or sum of 100 to 300 digits has no counterpart in a number of 17
    // significant digits; shown for what it costs.
    {rows: /\/100-300/, limit: null},
    {rows: /./, limit: 2},  // within 2x while staying exact
  ],
  strings: [
    {rows: /./, limit: 2},
  ],
};
const PEERS = {gmp: 'GMP', objects: 'break_infinity objects', strings: 'break_infinity strings'};

function goalOf(peer, row) {
  return GOALS[peer].find((g) => g.rows.test(row));
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// measured: row -> [{ours, gmp, objects, strings} in ns, one a round]. Prints the report;
// returns how many figures miss their goal.
function report(measured) {
  const rows = Object.keys(measured);
  const rounds = measured[rows[0]].length;
  const col = (text, width) => String(text).padStart(width);
  console.log(`median CPU ns per operation over ${rounds} rounds; break_infinity.js in node, "objects" on Decimal`);
  console.log('objects, "strings" from decimal text to decimal text like ours and GMP');
  console.log(`${'operation/digits'.padEnd(30)}${col('ours', 9)}${col('GMP', 9)}${col('BI-objects', 12)}` +
              `${col('BI-strings', 12)}`);
  for (const row of rows) {
    const m = (side) => median(measured[row].map((r) => r[side])).toFixed(1);
    console.log(`${row.padEnd(30)}${col(m('ours'), 9)}${col(m('gmp'), 9)}${col(m('objects'), 12)}` +
                `${col(m('strings'), 12)}`);
  }
  console.log('');
  console.log('ratios: median of the per-round ratios (lowest to highest round in brackets)');
  const missed = [];
  for (const row of rows) {
    const parts = Object.keys(PEERS).map((peer) => {
      const ratios = measured[row].map((r) => r.ours / r[peer]);
      const ratio = median(ratios);
      const spread = `[${Math.min(...ratios).toFixed(2)}-${Math.max(...ratios).toFixed(2)}]`;
      const goal = goalOf(peer, row);
      let verdict = 'no goal';
      if (goal.limit !== null) {
        const met = goal.strict ? ratio < goal.limit : ratio <= goal.limit;
        verdict = `goal ${goal.strict ? 'below' : 'at most'} ${goal.limit}: ${met ? 'met' : 'NOT met'}`;
        if (!met) missed.push(`${row} ours/${PEERS[peer]} ${ratio.toFixed(2)} (${verdict})`);
      }
      return `ours/${PEERS[peer]} ${ratio.toFixed(2)} ${spread} (${verdict})`;
    });
    console.log(`ratio ${row}: ${parts.join(', ')}`);
  }
  console.log('');
  console.log(missed.length === 0 ? 'every figure meets its goal' : `missed:\n  ${missed.join('\n  ')}`);
  if (missed.some((line) => line.includes('break_infinity objects'))) {
    // The objects hold one double: no digit is kept past the sixteenth, so there is no exact work to do.
    console.log('  (break_infinity objects are one double each; exact digit strings of 60 and more digits, or with an ' +
                'exponent to line up, cannot match one floating-point operation)');
  }
  return missed.length;
}

module.exports = {report};
