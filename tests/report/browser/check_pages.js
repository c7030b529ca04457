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

// What a reader at this size would see go wrong, measured in the page:
// elements that stick out of the viewport without a scrolling box of their
// own around them, chart texts that overlap one another or are cut by
// their chart's edge, chart texts drawn smaller than 10 px.
function layoutFaults({ minChartText, paper }) {
  const faults = [];
  const width = document.documentElement.clientWidth;
  const describe = (el) => {
    const id = el.id ? '#' + el.id : '';
    const cls = typeof el.className === 'string' && el.className ? '.' + el.className.split(' ')[0] : '';
    return el.tagName.toLowerCase() + id + cls;
  };
  const scrolls = (el) => {
    const o = getComputedStyle(el).overflowX;
    return o === 'auto' || o === 'scroll';
  };
  if (document.documentElement.scrollWidth > width + 1) {
    faults.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} > ${width}`);
  }
  for (const el of document.body.querySelectorAll('*')) {
    if (el.closest('svg') && el.tagName.toLowerCase() !== 'svg') continue;
    // Paper does not scroll: what a box would scroll on screen is cut there.
    if (paper && getComputedStyle(el).overflowX !== 'visible' && el.scrollWidth > el.clientWidth + 1) {
      faults.push(`${describe(el)} cuts ${el.scrollWidth - el.clientWidth} px in print`);
    }
    const r = el.getBoundingClientRect();
    if (r.width === 0 && r.height === 0) continue;
    if (r.left >= -1 && r.right <= width + 1) continue;
    let box = el.parentElement, inside = false;
    for (; box && box !== document.body; box = box.parentElement) {
      if (scrolls(box)) {
        const b = box.getBoundingClientRect();
        inside = b.left >= -1 && b.right <= width + 1;
        break;
      }
    }
    if (!inside) faults.push(`${describe(el)} is ${Math.round(r.width)} px wide, out of the ${width} px viewport`);
  }
  for (const svg of document.querySelectorAll('svg.chart')) {
    const s = svg.getBoundingClientRect();
    if (s.width === 0) continue;
    const scale = s.width / svg.viewBox.baseVal.width;
    const texts = [...svg.querySelectorAll('text')].filter((t) => t.textContent.trim() !== '');
    const boxes = texts.map((t) => t.getBoundingClientRect());
    texts.forEach((t, i) => {
      const r = boxes[i];
      if (r.left < s.left - 0.5 || r.right > s.right + 0.5 || r.top < s.top - 0.5 || r.bottom > s.bottom + 0.5) {
        faults.push(`${svg.id}: "${t.textContent}" is cut by the chart's edge`);
      }
      const size = parseFloat(getComputedStyle(t).fontSize) * scale;
      if (size < minChartText - 0.05) {
        faults.push(`${svg.id}: "${t.textContent}" is ${size.toFixed(1)} px`);
      }
    });
    for (let i = 0; i < boxes.length; i++) {
      for (let j = i + 1; j < boxes.length; j++) {
        const a = boxes[i], b = boxes[j];
        const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (w > 0.5 && h > 0.5) {
          faults.push(`${svg.id}: "${texts[i].textContent}" overlaps "${texts[j].textContent}"`);
        }
      }
    }
  }
  return faults;
}

// The measure must see each fault it looks for: a page with one of each.
async function checkTheMeasure(browser) {
  const page = await browser.newPage();
  await page.setViewportSize({ width: 400, height: 600 });
  await page.setContent(`<!DOCTYPE html><html><body style="margin:0">
    <table style="width:900px"><tr><td>wide</td></tr></table>
    <div style="overflow-x:auto"><table style="width:900px"><tr><td>boxed</td></tr></table></div>
    <svg class="chart" id="faulty" viewBox="0 0 760 100" style="width:380px">
      <text x="10" y="30" font-size="12">one</text><text x="14" y="30" font-size="12">two</text>
      <text x="740" y="60" font-size="24">cut</text></svg></body></html>`);
  const faults = await page.evaluate(layoutFaults, { minChartText: 10, paper: false });
  const seen = (pattern) => faults.some((f) => pattern.test(f));
  expectEqual('the measure sees a table wider than the viewport', true, seen(/^table is 900 px wide/));
  expectEqual('the measure passes a table in a scrolling box', false, faults.some((f) => /boxed/.test(f)));
  expectEqual('the measure sees overlapping chart texts', true, seen(/faulty: "one" overlaps "two"/));
  expectEqual('the measure sees a text cut by its chart', true, seen(/faulty: "cut" is cut/));
  expectEqual('the measure sees chart text under 10 px', true, seen(/faulty: "one" is 6\.0 px/));
  const onPaper = await page.evaluate(layoutFaults, { minChartText: 0, paper: true });
  expectEqual('the measure sees a scrolling box cut on paper', true,
              onPaper.some((f) => /^div cuts \d+ px in print/.test(f)));
  await page.close();
}

// A page at desktop and phone width and as printed on A4: its layout
// faults, screenshots, and the PDF's page count.
async function checkSizes(browser, file, name) {
  const pages = {};
  for (const [label, width] of [['desktop', 1280], ['phone', 400]]) {
    const { page, errors } = await openPage(browser, file, 'light');
    await page.setViewportSize({ width, height: 900 });
    const faults = await page.evaluate(layoutFaults, { minChartText: 10, paper: false });
    expectEqual(`${name} at ${width} px: layout faults`, [], faults.slice(0, 12));
    expectEqual(`${name} at ${width} px: no console errors or requests`, [], errors);
    await page.screenshot({ path: path.join(out, 'shots', `${name}-${label}.png`), fullPage: true });
    await page.close();
  }
  const { page } = await openPage(browser, file, 'light');
  await page.emulateMedia({ media: 'print' });
  // A4's width inside the page margins: 210 mm less 2 x 12 mm.
  await page.setViewportSize({ width: 703, height: 1000 });
  const faults = await page.evaluate(layoutFaults, { minChartText: 0, paper: true });
  expectEqual(`${name} in print: layout faults`, [], faults.slice(0, 12));
  const pdf = path.join(out, 'shots', `${name}.pdf`);
  await page.pdf({ path: pdf, format: 'A4', preferCSSPageSize: true });
  const count = (fs.readFileSync(pdf, 'latin1').match(/\/Type\s*\/Page[^s]/g) || []).length;
  pages[name] = count;
  console.log(`${name}: ${count} A4 pages in print`);
  await page.close();
  return count;
}

async function checkAllSizes(browser) {
  fs.mkdirSync(path.join(out, 'shots'), { recursive: true });
  const printed = {};
  // The simulated folder with a Cabrillo log (not scored) and broken logs,
  // and a check page of it with a busted call.
  const targets = [['operator-demo', path.join(out, 'operator.html')],
                   ['committee-12', path.join(out, 'committee', 'index.html')]];
  const busted = fs.readdirSync(path.join(out, 'committee')).filter((f) =>
    f.startsWith('check-') && /Busted call/.test(fs.readFileSync(path.join(out, 'committee', f), 'utf8')));
  if (busted.length > 0) targets.push(['committee-12-busted', path.join(out, 'committee', busted[0])]);
  if (fs.existsSync(path.join(out, 'operator-3000.html'))) {
    targets.push(['operator-3000', path.join(out, 'operator-3000.html')]);
  }
  for (const n of [2, 15, 100]) {
    const dir = path.join(out, `committee-${n}`, 'pages');
    targets.push([`committee-${n}`, path.join(dir, 'index.html')]);
    const checks = fs.readdirSync(dir).filter((f) => f.startsWith('check-')).sort();
    expectEqual(`committee of ${n}: a check page per log`, n, checks.length);
    // The check page with the most findings, the longest to lay out.
    let longest = checks[0], most = -1;
    for (const c of checks) {
      const rows = (fs.readFileSync(path.join(dir, c), 'utf8').match(/class="finding"/g) || []).length;
      if (rows > most) { most = rows; longest = c; }
    }
    targets.push([`committee-${n}-check`, path.join(dir, longest)]);
  }
  for (const [name, file] of targets) printed[name] = await checkSizes(browser, file, name);
  fs.writeFileSync(path.join(out, 'shots', 'print-pages.json'), JSON.stringify(printed, null, 2) + '\n');
  if (printed['operator-3000'] !== undefined) {
    checks++;
    if (printed['operator-3000'] > 8) {
      failures.push(`the 3,000-contact log prints on ${printed['operator-3000']} A4 pages, more than 8`);
    }
  }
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
    const refused = await page.$$eval('#refused tbody tr', (trs) =>
      trs.map((tr) => [Number(tr.cells[0].textContent), tr.cells[5].textContent]));
    expectEqual(`${scheme}: each refused contact by its record`, expected.refusedRecords,
                refused.map((r) => r[0]));
    expectEqual(`${scheme}: every refusal has its reason in words`, [],
                refused.filter((r) => !/^(mode .+ does not count|no exchange received)/.test(r[1])));
    const rates = await page.$$eval('#best-rates dd[data-minutes]', (dd) =>
      dd.map((d) => Number(d.dataset.minutes)));
    expectEqual(`${scheme}: best 60 and 10 minutes`, [60, 10], rates);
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
    await checkTheMeasure(browser);
    await checkAllSizes(browser);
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
