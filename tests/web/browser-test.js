// The browser tests: the browser build (a folder such as build-web/) served on a free local
// port and played in Debian's headless Chromium through puppeteer-core.
//   node tests/web/browser-test.js CASE SITE_FOLDER [NATIVE_GAME]
// Cases:
//   intro      the page loads without errors and its canvas shows the intro's picture
//   keys       Enter and the arrow keys reach a game, and the arrows move the player; the
//              page's F11 and F12; the pause when the page loses the focus
//   settings   a setting changed in the menu is there again when the page is opened again
//   autoplay   the headless page with the built-in player finishes a game, and its state
//              lines are the native game's (NATIVE_GAME run with the same options)
//   measure    prints the start time, the frames per second and screenshots; checks nothing
// Pictures of the canvas go to TW_WEB_SHOTS (default: the system's temporary folder).
'use strict';
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../scripts/web-serve.js');

const [testCase, siteFolder, nativeGame] = process.argv.slice(2);
const shots = process.env.TW_WEB_SHOTS || os.tmpdir();
const chromium = process.env.TW_CHROMIUM || '/usr/bin/chromium';

// How Chromium runs on a machine without a display, a GPU or a network.
const chromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--autoplay-policy=document-user-activation-required'];

// Runs `test(page, url)` against a fresh browser and the site on a free port.
async function withPage(test) {
  const server = await serve(siteFolder, 0);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tw-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: [...chromiumFlags, `--user-data-dir=${profile}`],
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 800 });
  const messages = { lines: [], errors: [] };
  page.on('console', (message) => {
    const text = message.text();
    if (message.type() === 'error') messages.errors.push(text);
    else messages.lines.push(text);
  });
  page.on('pageerror', (error) => messages.errors.push(String(error)));
  try {
    await test(page, `http://127.0.0.1:${server.address().port}/`, messages);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function until(what, check, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`gave up after ${seconds} s waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// What the canvas shows: distinct colours (of a sample) and the mean brightness, 0 to 255.
function canvasStatistics(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const colours = new Set();
    let sum = 0;
    for (let i = 0; i < data.length; i += 4) {
      sum += data[i] + data[i + 1] + data[i + 2];
      if (i % 64 === 0) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    }
    return { colours: colours.size, brightness: sum / (3 * (data.length / 4)) };
  });
}

function showsAPicture(stats) {
  return stats.colours >= 64 && stats.brightness >= 8;
}

async function saveCanvas(page, name) {
  const canvas = await page.$('#canvas');
  const file = path.join(shots, name);
  await canvas.screenshot({ path: file });
  console.log(`saved ${file}`);
}

async function state(page) {
  return page.evaluate(() => window.tarnwing.state && window.tarnwing.state());
}

async function press(page, key, times = 1) {
  for (let i = 0; i < times; ++i) {
    await page.keyboard.press(key);
    await new Promise((resolve) => setTimeout(resolve, 150));
  }
}

const cases = {
  async intro() {
    await withPage(async (page, url, messages) => {
      await page.goto(url);
      const stats = await until('the intro picture', async () => {
        const s = await canvasStatistics(page);
        return showsAPicture(s) && s;
      }, 60);
      const shownAfter = await page.evaluate(() => performance.now());
      console.log(`the intro picture showed ${(shownAfter / 1000).toFixed(2)} s after the page opened ` +
        `(${stats.colours} colours, brightness ${stats.brightness.toFixed(1)})`);
      // The browser holds sound back until a key (unless it lets this page play at once): the
      // page says so while it does, and the game plays on.
      const notice = () => page.$eval('#notice', (n) => (n.hidden ? '' : n.textContent));
      const framesBefore = await page.evaluate(() => Module.framesShown);
      await new Promise((resolve) => setTimeout(resolve, 500));
      assert.ok(await page.evaluate(() => Module.framesShown) > framesBefore, 'the game runs on');
      if (!(await page.evaluate(() => window.tarnwing.soundAllowed))) {
        assert.strictEqual(await notice(), 'click or press a key for sound', messages.errors.join('\n'));
        await press(page, 'Shift');
        await until('the sound to be allowed', () => page.evaluate(() => window.tarnwing.soundAllowed), 10);
      }
      assert.strictEqual(await notice(), '');
      await saveCanvas(page, 'web-intro.png');
      assert.deepStrictEqual(messages.errors, []);
    });
  },

  async keys() {
    await withPage(async (page, url, messages) => {
      await page.goto(url);
      await until('the game to run', () => state(page), 60);
      await page.focus('#canvas');
      await press(page, 'ArrowDown', 2);
      assert.strictEqual((await state(page)).menuCursor, 2, 'the arrow keys move the menu cursor');
      await press(page, 'ArrowUp', 2);
      await press(page, 'Enter'); // start a game
      await press(page, 'Enter'); // at the first difficulty
      const playing = await until('a game', async () => {
        const s = await state(page);
        return !s.inMenu && s.player && s;
      }, 60);
      const before = playing.player.animX;
      await page.keyboard.down('ArrowRight');
      await new Promise((resolve) => setTimeout(resolve, 1500));
      await page.keyboard.up('ArrowRight');
      const after = (await state(page)).player.animX;
      assert.ok(after > before, `the right arrow moves the player (from ${before} to ${after})`);
      const scrolls = await page.evaluate(() => [window.scrollX, window.scrollY]);
      assert.deepStrictEqual(scrolls, [0, 0], 'the keys never scroll the page');
      await saveCanvas(page, 'web-game.png');

      // The page's keys: F12 downloads the picture as a PNG, F11 shows the game full screen;
      // neither reaches the game, which plays on.
      const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'tw-downloads-'));
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      await press(page, 'F12');
      const shot = await until('the screenshot download', () => {
        const names = fs.readdirSync(downloads).filter((name) => name.endsWith('.png'));
        return names.length === 1 && path.join(downloads, names[0]);
      }, 20);
      const png = fs.readFileSync(shot);
      assert.deepStrictEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [640, 480], 'a 640 x 480 picture');
      assert.match(path.basename(shot), /^Tarnwing \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png$/);
      fs.rmSync(downloads, { recursive: true, force: true });
      await press(page, 'F11');
      await until('full screen', () => page.evaluate(() => document.fullscreenElement?.id === 'screen'), 10);
      assert.strictEqual((await state(page)).paused, false, 'the page keys do not pause the game');

      // Leaving the page pauses the game.
      await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
      await until('the pause', async () => (await state(page)).paused, 10);
      assert.deepStrictEqual(messages.errors, []);
    });
  },

  async settings() {
    await withPage(async (page, url, messages) => {
      await page.goto(url);
      await until('the game to run', () => state(page), 60);
      await new Promise((resolve) => setTimeout(resolve, 16000)); // the intro hands over to the menu
      await page.focus('#canvas');
      // Options, the sound volume two steps down, and back to the main menu, which saves.
      for (const key of ['ArrowDown', 'ArrowDown', 'Enter', 'ArrowUp', 'ArrowLeft', 'ArrowLeft', 'Escape'])
        await press(page, key);
      assert.strictEqual((await state(page)).music.soundVolume, 80);
      await new Promise((resolve) => setTimeout(resolve, 1000));
      await page.reload();
      const volume = await until('the game to run again', async () => {
        const s = await state(page);
        return s && s.music.soundVolume;
      }, 60);
      assert.strictEqual(volume, 80, 'the browser kept the settings');
      assert.deepStrictEqual(messages.errors, []);
    });
  },

  async autoplay() {
    const options = { seed: '5', lag: '0.01', 'dump-every': '500' };
    const query = new URLSearchParams({ headless: '1', autoplay: '1', ...options });
    let browserLines;
    await withPage(async (page, url, messages) => {
      await page.goto(`${url}?${query}`);
      const started = Date.now();
      let told = started;
      await until('the end of the run', async () => {
        if (Date.now() - told > 30000) { // a line now and then for whoever watches the run
          told = Date.now();
          console.log(`${messages.lines.length} state lines after ${((told - started) / 1000).toFixed(0)} s`);
        }
        return page.evaluate(() => window.tarnwing.exitCode !== undefined);
      }, 1500);
      const code = await page.evaluate(() => window.tarnwing.exitCode);
      console.log(`the run took ${((Date.now() - started) / 1000).toFixed(1)} s`);
      assert.strictEqual(code, 0, `the run ended with code ${code}: ${messages.errors.join('\n')}`);
      browserLines = messages.lines.filter((line) => line.startsWith('{'));
    });
    assert.ok(browserLines.length > 0, 'the page printed state lines');
    assert.ok(browserLines.some((line) => line.includes('Congratulations Vardo Fighter Ridu')),
      'the built-in player finished the game');
    const args = ['--headless', '--autoplay'];
    for (const [name, value] of Object.entries(options)) args.push(`--${name}`, value);
    const nativeLines = execFileSync(nativeGame, args, { maxBuffer: 1 << 30 }).toString().trimEnd().split('\n');
    const firstDifference = nativeLines.findIndex((line, i) => line !== browserLines[i]);
    assert.ok(firstDifference < 0 && nativeLines.length === browserLines.length,
      `the browser's state lines differ from the native game's from line ${firstDifference + 1}:\n` +
      `native:  ${nativeLines[firstDifference]}\nbrowser: ${browserLines[firstDifference]}`);
    console.log(`${browserLines.length} state lines, the same as the native game's`);
  },

  async measure() {
    await withPage(async (page, url) => {
      await page.goto(url);
      await until('the intro picture', async () => showsAPicture(await canvasStatistics(page)), 60);
      console.log(`first intro picture ${(await page.evaluate(() => performance.now()) / 1000).toFixed(2)} s after opening`);
      await saveCanvas(page, 'web-intro.png');
      const frames = () => page.evaluate(() => Module.framesShown || 0);
      const sample = async (what, seconds) => {
        const first = await frames();
        const start = Date.now();
        await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
        const fps = ((await frames()) - first) / ((Date.now() - start) / 1000);
        console.log(`${what}: ${fps.toFixed(1)} frames per second`);
      };
      await sample('intro', 5);
      await page.focus('#canvas');
      await press(page, 'Enter');
      await press(page, 'Enter');
      await until('a game', async () => {
        const s = await state(page);
        return !s.inMenu && s.player;
      }, 60);
      await page.keyboard.type('falcondrifts'); // the immortality code: the player lives while it is measured
      await page.keyboard.down('ArrowRight');
      await sample('game', 10);
      await page.keyboard.up('ArrowRight');
      await saveCanvas(page, 'web-game.png');
    });
  },
};

if (!cases[testCase] || !siteFolder) {
  console.error(`usage: node tests/web/browser-test.js ${Object.keys(cases).join('|')} SITE_FOLDER [NATIVE_GAME]`);
  process.exit(2);
}
cases[testCase]().then(
  () => console.log(`${testCase}: passed`),
  (error) => {
    console.error(`${testCase}: FAILED: ${error.stack || error}`);
    process.exit(1);
  });
