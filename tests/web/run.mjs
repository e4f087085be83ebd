// The browser build in the system's Chromium, driven headless by playwright-core: the page
// loads from a server on 127.0.0.1, reaches the main menu at a phone's size in both
// orientations, a tap on Play leaves the menu, the committed replay of 1-1 finishes in the
// page as it does on the desktop, and the save survives a reload. Exits non-zero on the
// first failure, naming it.
//
//   node run.mjs --page build/web/app --desktop build/release/app/quillorun [--shots DIR]
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

const options = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, word, i, all) => (word.startsWith('--') ? [...pairs, [word.slice(2), all[i + 1]]] : pairs), []),
);
const pageDir = resolve(options.page ?? 'build/web/app');
const desktop = options.desktop ? resolve(options.desktop) : null;
const shots = options.shots ? resolve(options.shots) : null;
if (shots) mkdirSync(shots, { recursive: true });

function fail(message) {
  console.error(`FAIL: ${message}`);
  process.exit(1);
}

// The system's Chromium: on PATH, or where QUILLORUN_CHROMIUM says.
function findChromium() {
  if (process.env.QUILLORUN_CHROMIUM) return process.env.QUILLORUN_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      /* next */
    }
  }
  fail('no Chromium on PATH (Debian: apt-get install chromium), or set QUILLORUN_CHROMIUM');
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
function serve(root) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = join(root, path === '/' ? 'index.html' : path);
    if (!file.startsWith(root) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

const phone = (width, height) => ({ viewport: { width, height }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });

async function waitForScene(page, scene, timeout = 30000) {
  try {
    await page.waitForFunction((name) => window.quillorun && window.quillorun.scene === name, scene, { timeout });
  } catch {
    const seen = await page.evaluate(() => (window.quillorun && window.quillorun.scenes) || []);
    fail(`the page never showed the scene "${scene}"; it showed ${JSON.stringify(seen.map((s) => s.scene))}`);
  }
}

// Where a point of the game's 1280 x 720 screen is on the page: the game's picture is the
// largest 16:9 box in the middle of the canvas (wider screens show more at the sides).
async function pagePoint(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { w: r.width, h: r.height };
  });
  const scale = Math.min(box.w / 1280, box.h / 720);
  return { x: (box.w - 1280 * scale) / 2 + x * scale, y: (box.h - 720 * scale) / 2 + y * scale };
}

const server = await serve(pageDir);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
});
const figures = {};
try {
  // 1. The menu at a phone's size, upright and sideways, and the time it takes to come.
  for (const [name, width, height] of [['portrait', 390, 844], ['landscape', 844, 390]]) {
    const context = await browser.newContext(phone(width, height));
    const page = await context.newPage();
    page.on('pageerror', (error) => fail(`${name}: the page threw: ${error.message}`));
    const started = Date.now();
    await page.goto(`${origin}/index.html`);
    await waitForScene(page, 'MainMenu');
    figures[`menu_ms_${name}`] = Date.now() - started;
    await page.waitForTimeout(1500);
    if (shots) await page.screenshot({ path: join(shots, `menu-${name}.png`) });
    await context.close();
  }

  // 2. A tap on Play (a touch, not a click) leaves the menu for the first-hero draw, and the
  //    save it made is in the browser's storage: after a reload the game reads it back.
  {
    const context = await browser.newContext(phone(844, 390));
    const page = await context.newPage();
    await page.goto(`${origin}/index.html`);
    await waitForScene(page, 'MainMenu');
    await page.waitForTimeout(1000);
    const play = await pagePoint(page, 900, 372);
    await page.touchscreen.tap(play.x, play.y);
    await waitForScene(page, 'FirstCharacter', 15000);
    await page.reload();
    await waitForScene(page, 'MainMenu');
    const kept = await page.evaluate(() => window.quillorun.output.find((line) => line.startsWith('data folder:')));
    const count = Number((/; (\d+) saved preferences/.exec(kept ?? '') ?? [])[1] ?? 0);
    if (!(count > 0)) fail(`after a reload the save was empty: "${kept}"`);
    figures.saved_preferences_after_reload = count;
    await context.close();
  }

  // 3. Load to menu, five times on one browser profile (the later ones with a save).
  {
    const context = await browser.newContext(phone(844, 390));
    const times = [];
    for (let i = 0; i < 5; ++i) {
      const page = await context.newPage();
      const started = Date.now();
      await page.goto(`${origin}/index.html`);
      await waitForScene(page, 'MainMenu');
      times.push(Date.now() - started);
      await page.close();
    }
    times.sort((a, b) => a - b);
    figures.menu_ms_each = times;
    figures.menu_ms_median_of_5 = times[2];
    await context.close();
  }

  // 4. 1-1 played in the page: the frames' own work, over five seconds of play.
  {
    const page = await (await browser.newContext(phone(844, 390))).newPage();
    await page.goto(`${origin}/index.html?play`);
    await waitForScene(page, 'MainGame');
    await page.waitForTimeout(1500);
    // The world-start panel greets the level: the keys alone start it (the first Enter
    // shows the focus, on PLAY, the second presses it), then right is held.
    await page.keyboard.press('Enter');
    await page.waitForTimeout(300);
    await page.keyboard.press('Enter');
    await page.waitForTimeout(1500);
    await page.keyboard.down('KeyD');
    await page.evaluate(() => { window.quillorun.work = []; });
    await page.waitForTimeout(5000);
    await page.keyboard.up('KeyD');
    const work = await page.evaluate(() => window.quillorun.work.slice());
    work.sort((a, b) => a - b);
    figures.level_frame_work_ms_median = Number(work[Math.floor(work.length / 2)].toFixed(2));
    figures.level_frame_work_ms_p95 = Number(work[Math.floor(work.length * 0.95)].toFixed(2));
    if (shots) await page.screenshot({ path: join(shots, 'level-1-1.png') });
  }

  // 5. The committed replay of 1-1, played by the page's program and by the desktop's.
  {
    const page = await (await browser.newContext(phone(844, 390))).newPage();
    await page.goto(`${origin}/index.html?replay=level1_1`);
    await page.waitForFunction(() => window.quillorun.output.some((line) => line.startsWith('{')), null, { timeout: 120000 });
    const inPage = await page.evaluate(() => window.quillorun.output.find((line) => line.startsWith('{')));
    if (desktop) {
      const onDesktop = execFileSync(desktop, ['replay', resolve('assets/replays/level1_1.replay')], { encoding: 'utf8' })
        .split('\n')
        .find((line) => line.startsWith('{'));
      if (JSON.parse(inPage).finished !== true) fail(`the replay did not finish in the page: ${inPage}`);
      const strip = (line) => JSON.stringify({ ...JSON.parse(line), file: undefined });
      if (strip(inPage) !== strip(onDesktop)) fail(`the page's replay outcome ${inPage} differs from the desktop's ${onDesktop}`);
    }
    figures.replay_outcome_in_page = JSON.parse(inPage);
  }
} finally {
  await browser.close();
  server.close();
}
for (const name of ['quillorun.wasm', 'quillorun.data', 'quillorun.js', 'index.html']) {
  figures[`bytes_${name}`] = statSync(join(pageDir, name)).size;
}
console.log(JSON.stringify(figures, null, 1));
console.log('PASS: the browser build');
