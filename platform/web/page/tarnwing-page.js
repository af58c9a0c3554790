// The page around the game. It downloads the game's data with a loading bar, starts the
// program with the page's parameters as its command line, and does what only a page may do:
// full screen, screenshots as downloads, keeping the game's keys from scrolling the page, and
// the line asking for a key or a click until the browser lets sound play.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const screen = document.getElementById('screen');
  const loading = document.getElementById('loading');
  const status = document.getElementById('status');
  const bar = document.querySelector('#bar div');
  const notice = document.getElementById('notice');
  const params = new URLSearchParams(location.search);

  // What the browser tests read: the program's exit code, when it started, whether sound
  // plays, and the game's state line (null before the game runs).
  const page = (window.tarnwing = {
    exitCode: undefined,
    startedAt: undefined,
    soundAllowed: false,
    state: () => (page.startedAt === undefined ? null
      : JSON.parse(Module.UTF8ToString(Module._tw_state_line()))),
  });

  // ?headless=1&seed=5&dump-every=500 is "--headless --seed 5 --dump-every 500". A switch is
  // on with any value but 0.
  const switches = new Set(['headless', 'autoplay', 'windowed']);
  function commandLine() {
    const args = [];
    for (const [name, value] of params) {
      if (switches.has(name)) {
        if (value !== '0') args.push('--' + name);
      } else {
        args.push('--' + name);
        if (value !== '') args.push(value);
      }
    }
    return args;
  }
  const headless = params.has('headless') && params.get('headless') !== '0';

  function show(text) {
    status.textContent = text;
    loading.hidden = false;
  }

  function screenshotName() {
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `Tarnwing ${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ` +
      `${two(d.getHours())}-${two(d.getMinutes())}-${two(d.getSeconds())}.png`;
  }

  function saveScreenshot() {
    canvas.toBlob((png) => {
      if (!png) return;
      const link = document.createElement('a');
      link.href = URL.createObjectURL(png);
      link.download = screenshotName();
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, 'image/png');
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (screen.requestFullscreen) screen.requestFullscreen().catch(() => {});
  }

  // The page's own keys never reach the game; the keys the game plays with never scroll.
  const scrollKeys = new Set(['Space', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
    'PageUp', 'PageDown', 'Home', 'End']);
  function pageKey(event) {
    if (event.code === 'F11' || (event.code === 'Enter' && event.altKey)) return toggleFullScreen;
    if (event.code === 'F12') return saveScreenshot;
    return null;
  }
  window.addEventListener('keydown', (event) => {
    const action = pageKey(event);
    if (action) {
      event.preventDefault();
      event.stopImmediatePropagation();
      if (!event.repeat) action();
    } else if (scrollKeys.has(event.code)) {
      event.preventDefault();
    }
  }, true);
  window.addEventListener('keyup', (event) => {
    if (pageKey(event)) {
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  }, true);
  document.getElementById('fullscreen').addEventListener('click', () => { toggleFullScreen(); canvas.focus(); });
  document.getElementById('screenshot').addEventListener('click', () => { saveScreenshot(); canvas.focus(); });
  canvas.addEventListener('mousedown', () => canvas.focus());

  let runtimeReady = false;
  let files = null;

  // The settings folder ($XDG_CONFIG_HOME) is the browser's database, mounted before the game
  // starts; the game syncs it back after each save.
  const settingsFolder = '/config';

  window.Module = {
    canvas: canvas,
    preRun: [() => { Module.ENV.XDG_CONFIG_HOME = settingsFolder; }],
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onRuntimeInitialized: () => {
      runtimeReady = true;
      start();
    },
    onSoundAllowed: () => {
      page.soundAllowed = true;
      notice.hidden = true;
    },
    onProgramEnd: (code) => {
      page.exitCode = code;
      console.log(`tarnwing: the program ended with code ${code}`);
      show(headless ? `The run ended with code ${code}.` : 'The game has ended. Reload the page to play again.');
      bar.parentElement.hidden = true;
      notice.hidden = true;
    },
  };

  function start() {
    if (!runtimeReady || !files) return;
    const fs = Module.FS;
    for (const file of files) {
      const slash = file.name.lastIndexOf('/');
      if (slash > 0) fs.mkdirTree('/' + file.name.slice(0, slash));
      fs.writeFile('/' + file.name, file.bytes);
    }
    files = null;
    fs.mkdirTree(settingsFolder);
    fs.mount(fs.filesystems.IDBFS, {}, settingsFolder);
    fs.syncfs(true, (error) => {
      if (error) console.error(`tarnwing: the settings kept in the browser could not be read: ${error}`);
      run();
    });
  }

  function run() {
    loading.hidden = true;
    if (headless) {
      show('Running without a person: the state lines go to the console.');
      bar.parentElement.hidden = true;
    } else if (!page.soundAllowed) {
      notice.textContent = 'click or press a key for sound';
      notice.hidden = false;
    }
    canvas.focus();
    page.startedAt = performance.now();
    Module.callMain(commandLine());
  }

  // Every data file, read whole, the bar moving with the bytes as they arrive.
  async function download() {
    const list = await (await fetch('data-files.json')).json();
    const total = list.reduce((sum, file) => sum + file.size, 0) || 1;
    let received = 0;
    const fetchOne = async (file) => {
      const response = await fetch(file.name);
      if (!response.ok) throw new Error(`${file.name}: ${response.status} ${response.statusText}`);
      const reader = response.body.getReader();
      const parts = [];
      let length = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        parts.push(value);
        length += value.length;
        received += value.length;
        bar.style.width = `${Math.min(100, (100 * received) / total)}%`;
      }
      const bytes = new Uint8Array(length);
      let at = 0;
      for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
      }
      return { name: file.name, bytes: bytes };
    };
    files = await Promise.all(list.map(fetchOne));
    status.textContent = 'Starting…';
    start();
  }

  show('Loading…');
  download().catch((error) => {
    console.error(`tarnwing: the game's data could not be loaded: ${error.message}`);
    show(`The game's data could not be loaded (${error.message}).`);
  });
  const program = document.createElement('script');
  program.src = 'tarnwing.js';
  program.onerror = () => show('The game could not be loaded.');
  document.body.appendChild(program);
})();
