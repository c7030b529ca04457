// Opens the report pages in headless Chromium and checks what a reader
// sees against what page_fixtures worked out apart from the pages: the
// module's own results text, a direct run's counts and the simulated
// contest's truth. Saves screenshots of the pages beside them.
//
// usage: node check_pages.js OUT_DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const out = path.resolve(process.argv[2]);
const failures = [];
let checks = 0;
function expectEqual(name, want, got) {
  checks++;
  if (JSON.stringify(want) !== JSON.stringify(got)) {
    failures.push(`${name}: expected ${JSON.stringify(want)}, got ${JSON.stringify(got)}`);
  }
}

// The band rows of the module's results text: band and six numbers.
function moduleRows(text) {
  const lines = text.split('\r\n');
  const total = lines.findIndex((l) => l.startsWith('Total\t'));
  return lines.slice(3, total + 1).map((l) =>
    l.split('\t').map((cell, i) => (i === 0 ? cell : Number(cell.trim()))));
}

async function openPage(browser, file, scheme) {
  const page = await browser.newPage();
  await page.setViewportSize({ width: 900, height: 1200 });
  await page.emulateMedia({ colorScheme: scheme });
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('request', (r) => {
    if (!r.url().startsWith('file:')) errors.push('network request: ' + r.url());
  });
  await page.goto(require('url').pathToFileURL(file).href);
  return { page, errors };
}

async function checkOperator(browser) {
  const expected = JSON.parse(fs.readFileSync(path.join(out, 'expected-operator.json')));
  const rows = moduleRows(fs.readFileSync(path.join(out, 'module-results.txt'), 'utf8'));
  for (const scheme of ['light', 'dark']) {
    const { page, errors } = await openPage(browser, path.join(out, 'operator.html'), scheme);
    const table = await page.$$eval('#band-table tbody tr', (trs) =>
      trs.map((tr) => [...tr.querySelectorAll('td')].map((td, i) =>
        (i === 0 ? td.textContent.replace(/ m$/, '') : Number(td.textContent)))));
    expectEqual(`${scheme}: band table holds the module's rows`, rows, table);
    expectEqual(`${scheme}: score`, String(expected.score),
                await page.getAttribute('#score', 'data-score'));
    const bars = await page.$$eval('#rate-by-band rect.bar', (r) =>
      r.map((x) => Number(x.dataset.value)));
    expectEqual(`${scheme}: band bars, one per hour and band worked`,
                expected.bandBars, bars.length);
    expectEqual(`${scheme}: band bars add up to the accepted contacts`,
                expected.acceptedWithTime, bars.reduce((a, b) => a + b, 0));
    const modeBars = await page.$$eval('#rate-by-mode rect.bar', (r) =>
      r.map((x) => Number(x.dataset.value)));
    expectEqual(`${scheme}: mode bars, one per hour and mode worked`,
                expected.modeBars, modeBars.length);
    expectEqual(`${scheme}: mode bars add up to the accepted contacts`,
                expected.acceptedWithTime, modeBars.reduce((a, b) => a + b, 0));
    const points = await page.$$eval('#score-over-time circle.point', (c) =>
      c.map((x) => Number(x.dataset.value)));
    expectEqual(`${scheme}: one score point per hour`, expected.scorePoints, points.length);
    expectEqual(`${scheme}: the last point is the module's score`,
                expected.score, points[points.length - 1]);
    const legend = await page.$$eval('#rate-by-band .legend text', (t) =>
      t.map((x) => x.textContent));
    expectEqual(`${scheme}: a legend entry per band`,
                rows.length - 1, legend.length);
    expectEqual(`${scheme}: no console errors or requests`, [], errors);
    await page.screenshot({ path: path.join(out, `operator-${scheme}.png`), fullPage: true });
    if (scheme === 'light') {
      await page.emulateMedia({ media: 'print' });
      await page.pdf({ path: path.join(out, 'operator.pdf'), format: 'A4' });
    }
    await page.close();
  }
}

async function checkCommittee(browser) {
  const expected = JSON.parse(fs.readFileSync(path.join(out, 'expected-committee.json')));
  const dir = path.join(out, 'committee');
  const { page, errors } = await openPage(browser, path.join(dir, 'index.html'), 'light');
  const malformed = await page.$$eval('#malformed tbody tr', (trs) =>
    trs.map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent)));
  expectEqual('malformed logs listed by file', expected.malformed,
              malformed.map((r) => r[0]));
  for (const row of malformed) {
    checks++;
    if (!/(record \d+|header) \(line \d+\)(, field [A-Z_]+)?: /.test(row[1])) {
      failures.push(`malformed log's error names no record, line and field: ${row[1]}`);
    }
  }
  const ranked = await page.$$eval('table.ranking tbody tr', (trs) =>
    trs.map((tr) => [tr.dataset.call, Number(tr.dataset.score)]));
  expectEqual('every scored log ranked with the module\'s score',
              Object.entries(expected.scores).sort(),
              ranked.slice().sort());
  let links = await page.$$eval('a[href^="check-"]', (a) => a.map((x) => x.getAttribute('href')));
  expectEqual('a check page link per readable log', expected.checkPages.slice().sort(),
              [...new Set(links)].sort());
  const chartBars = await page.$$eval('#findings-by-log rect.bar', (r) =>
    r.reduce((sum, x) => sum + Number(x.dataset.value), 0));
  expectEqual('the findings chart adds up to the findings', expected.findings, chartBars);
  expectEqual('results page: no console errors or requests', [], errors);
  await page.screenshot({ path: path.join(out, 'committee.png'), fullPage: true });
  const dark = await openPage(browser, path.join(dir, 'index.html'), 'dark');
  await dark.page.screenshot({ path: path.join(out, 'committee-dark.png'), fullPage: true });
  await dark.page.close();
  await page.close();

  let findings = 0, bustedRows = 0, miscopiedHere = 0;
  for (const name of expected.checkPages) {
    const check = await openPage(browser, path.join(dir, name), 'light');
    const rows = await check.page.$$eval('#findings tr.finding', (trs) =>
      trs.map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent)));
    findings += rows.length;
    const busts = rows.filter((r) => r[5] === 'Busted call');
    bustedRows += busts.length;
    miscopiedHere += busts.filter((r) => r[6].startsWith('this log miscopied the call')).length;
    expectEqual(`${name}: no console errors or requests`, [], check.errors);
    if (rows.length > 0 && !fs.existsSync(path.join(out, 'check.png'))) {
      await check.page.screenshot({ path: path.join(out, 'check.png'), fullPage: true });
    }
    if (busts.length > 0 && !fs.existsSync(path.join(out, 'check-busted.png'))) {
      await check.page.screenshot({ path: path.join(out, 'check-busted.png'), fullPage: true });
    }
    await check.page.close();
  }
  expectEqual('the check pages list every injected fault', expected.findings, findings);
  expectEqual('a busted call on both logs', expected.bustedRows, bustedRows);
  expectEqual('one side of each says it miscopied', expected.miscopiedHere, miscopiedHere);
}

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zmt-report-chromium-'));
  // A fresh profile (Chromium's --user-data-dir) for every run.
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
           '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  try {
    await checkOperator(browser);
    await checkCommittee(browser);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  for (const f of failures) console.error('FAILED: ' + f);
  console.log(`${checks - failures.length} passed, ${failures.length} failed`);
  process.exit(failures.length === 0 ? 0 : 1);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
