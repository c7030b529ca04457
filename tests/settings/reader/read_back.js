// Reads the plug-in's Cabrillo log with the "cabrillo" package from the npm
// registry (a reader written by another project, for the standard QSO
// template) and checks that every QSO line gives back its fields.
//
// usage: node read_back.js LOG_FILE
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { cabrilloToObject } = require('cabrillo');

// The contacts of the run that the log keeps, in log order, as the module
// must write them: kHz cut from Hz, the Cabrillo mode codes, the time
// rounded to the second with the seconds left off. The RTTY contact of the
// run is refused and has no line.
const expected = [
  ['14025', 'CW', '2026-12-06', '0905', '599', '001', 'QQ2DEF', '599', '017'],
  ['3650', 'PH', '2026-12-06', '0908', '59', '002', 'QQ3GHI', '57', '1234'],
  ['7035', 'PM', '2026-12-06', '0910', '599', '003', 'QQ5M', '599', '0777'],
  ['28120', 'PM', '2026-12-06', '0912', '599', '004', 'QQ4JKL', '589', '345'],
  ['1830', 'CW', '2026-12-06', '0915', '579', '005', 'QQ6MNO', '599', '0012'],
];

const text = fs.readFileSync(process.argv[2], 'latin1');
const log = cabrilloToObject(text);
const value = (tag) => (log[tag] || '').trim();

let checks = 0;
function check(actual, wanted, what) {
  assert.equal(actual, wanted, what);
  checks++;
}

check(value('CABRILLO-VERSION'), '3.0', 'START-OF-LOG');
check(value('CONTEST'), 'ZMT CUP', 'CONTEST');
check(value('CALLSIGN'), 'QQ1ABC/P', 'CALLSIGN');
check(value('CLAIMED-SCORE'), '4321', 'CLAIMED-SCORE');
check(value('CATEGORY-OPERATOR'), 'A1 SOAB HP', 'CATEGORY-OPERATOR');

const lines = text.split('\r\n').filter((line) => line.startsWith('QSO:'));
check(lines.length, expected.length, 'QSO lines in the file');
check(log.QSO.length, expected.length, 'QSO lines the reader found');
expected.forEach((fields, i) => {
  const [freq, mo, date, time, sentrst, sentexch, rcvdcall, rcvdrst,
    rcvdexch] = fields;
  const qso = log.QSO[i];
  const wanted = {
    freq, mo, date, time, sentcall: 'QQ1ABC/P', sentrst, sentexch, rcvdcall,
    rcvdrst, rcvdexch, t: '',
  };
  for (const [field, want] of Object.entries(wanted)) {
    check(qso[field], want, `QSO ${i + 1} ${field}`);
  }
});
console.log(`${checks} passed, 0 failed`);
