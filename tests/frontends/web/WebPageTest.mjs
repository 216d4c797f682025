// The game's web page on a phone-sized headless Chromium, as a new player
// meets it: builds the page (./run web), serves it on 127.0.0.1, plays the
// tutorial with touch drags, checks that the first level is drawn (each
// vehicle's paint where it stands, lit), plays it to the end with touch drags
// (the swipes the game's own solver finds), checking after every turn that
// the vehicles' colours are where they stopped, then reloads the page and
// checks that the saved progress was kept: the game resumes at the level
// after the first, not at the tutorial. On the way: sound starts only with
// the first touch, every vibration the game asks for reaches the browser,
// the hint button answers (also when asked during a turn), a notched
// screen's safe area reaches the engine and keeps the buttons inside it, an
// arrow key swipes, and a level that cannot be built is told on the page.
//
//   node WebPageTest.mjs --source ROOT --kestrel KESTREL_PROGRAM [--no-build]
//
// Exits 0 when all holds, 1 on a failure, 77 (skipped) where Chromium or
// emscripten is not installed.

import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { DevToolsPipe } from './DevToolsPipe.mjs';
import { decodePng } from './PngPixels.mjs';

const kSkipped = 77;
// A common phone in portrait: 360 x 740 CSS pixels at 3 device pixels each.
const kPhone = { width: 360, height: 740, deviceScaleFactor: 3, mobile: true };
// A drag long enough for the swipe detector (the page asks for 500 / 3 CSS pixels) in every direction.
const kDragCss = 240;
// Still long enough, though shorter.
const kShortDragCss = 200;
// The vehicles' paint (the game's VehicleColors), in bytes.
const kPalette = {
  Red: [213, 94, 0],
  Green: [0, 158, 115],
  Blue: [0, 114, 178],
  Yellow: [240, 228, 66],
  Black: [31, 31, 31],
  White: [237, 237, 237],
  Pink: [204, 121, 167],
};
// What else a vehicle's place could show were it not drawn there: the
// board's ground tiles, kerb, fences and floor, the haze and the background.
const kBoardColours = {
  'light ground': [179, 189, 186],
  'dark ground': [163, 173, 173],
  kerb: [77, 87, 97],
  floor: [107, 158, 179],
  fence: [245, 184, 51],
  haze: [158, 204, 224],
  'background top': [140, 194, 219],
  'background bottom': [84, 140, 168],
};
// The renderer lights its surfaces: a vehicle's sunlit bonnet shows its
// paint a little darker or brighter. A colour is compared at the brightness
// within this range that matches the pixel best.
const kLightRange = [0.8, 1.2];
// Every channel of the round buttons' dark blue-grey is below this.
const kDarkButton = 90;
// How far a drawn colour may be from the lit palette's (antialiasing, rounding).
const kColourTolerance = 24;
const kSecond = 1000;
// How often, and how many times, a running turn is looked at.
const kLookInterval = 150;
const kLooksDuringATurn = 6;

function parseArguments(args) {
  const options = { source: null, kestrel: null, build: true };
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--source') options.source = args[++i];
    else if (args[i] === '--kestrel') options.kestrel = args[++i];
    else if (args[i] === '--no-build') options.build = false;
    else throw new Error(`unknown argument ${args[i]}`);
  }
  if (!options.source || !options.kestrel) throw new Error('usage: WebPageTest.mjs --source ROOT --kestrel PROGRAM');
  return options;
}

function which(program) {
  const found = spawnSync('sh', ['-c', `command -v ${program}`], { encoding: 'utf8' });
  return found.status === 0 ? found.stdout.trim() : null;
}

function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(kSkipped);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class Failure extends Error {}

function check(condition, message) {
  if (!condition) throw new Failure(message);
}

// Starts the page's own server on a free port; answers its URL and process.
async function startServer(source) {
  const server = spawn(process.execPath, [join(source, 'src/frontends/web/serve.mjs'), join(source, 'build/web'),
                                          '--host', '127.0.0.1', '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk.toString();
      const found = out.match(/serving (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (found) resolve(found[1]);
    });
    server.on('exit', (code) => reject(new Error(`the page server exited (${code}) before serving`)));
    setTimeout(() => reject(new Error('the page server did not start within 10 s')), 10 * kSecond);
  });
  return { url, server };
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];
    browser.onEvent((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Runtime.consoleAPICalled')
        this.console.push(message.params.args.map((arg) => arg.value ?? arg.description).join(' '));
      if (message.method === 'Runtime.exceptionThrown')
        this.console.push('exception: ' + JSON.stringify(message.params.exceptionDetails).slice(0, 400));
    });
  }

  send(method, params) {
    return this.browser.send(method, params, this.sessionId);
  }

  async evaluate(expression) {
    const answer = await this.send('Runtime.evaluate', { expression, returnByValue: true });
    if (answer.exceptionDetails) throw new Error(`${expression}: ${answer.exceptionDetails.text}`);
    return answer.result.value;
  }

  async state() {
    const text = await this.evaluate('window.Module && Module.kestrelState || null');
    return text ? JSON.parse(text) : null;
  }

  // Polls the published state until `holds(state)`; answers that state.
  async waitFor(what, holds, seconds) {
    const until = Date.now() + seconds * kSecond;
    let state = null;
    while (Date.now() < until) {
      state = await this.state();
      if (state && holds(state)) return state;
      const failure = await this.evaluate('window.Module && Module.kestrelFailure || ""');
      check(!failure, `the game failed: ${failure}`);
      await sleep(50);
    }
    throw new Failure(`${what} within ${seconds} s; last state: ${JSON.stringify(state)}\n` +
                      `console:\n  ${this.console.slice(-20).join('\n  ')}`);
  }

  async screenshot() {
    const shot = await this.send('Page.captureScreenshot', { format: 'png' });
    return decodePng(Buffer.from(shot.data, 'base64'));
  }

  // A finger down and up at a point (CSS pixels).
  async tap(x, y) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await sleep(50);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // One finger dragged `length` CSS pixels across the screen in the swipe's direction.
  async swipe(letter, length = kDragCss) {
    const step = { U: [0, -1], D: [0, 1], L: [-1, 0], R: [1, 0] }[letter];
    const start = { x: kPhone.width / 2 - (step[0] * length) / 2, y: kPhone.height / 2 - (step[1] * length) / 2 };
    const point = (share) => [{ x: start.x + step[0] * length * share, y: start.y + step[1] * length * share }];
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) });
    for (let i = 1; i <= 8; i++) {
      await sleep(16);
      await this.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(i / 8) });
    }
    await sleep(16);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
}

function colourDistance(a, b) {
  return Math.max(...a.map((value, i) => Math.abs(value - b[i])));
}

// The distance to a colour under the light that matches best.
function litDistance(seen, colour) {
  let best = Infinity;
  for (let light = kLightRange[0]; light <= kLightRange[1] + 1e-6; light += 0.01)
    best = Math.min(best, colourDistance(seen, colour.map((value) => Math.min(255, value * light))));
  return best;
}

// The palette or board colour nearest to a pixel, and how near.
function nearestColour(seen) {
  let nearest = { name: null, distance: Infinity };
  for (const [name, colour] of [...Object.entries(kPalette), ...Object.entries(kBoardColours)]) {
    const distance = litDistance(seen, colour);
    if (distance < nearest.distance) nearest = { name, distance };
  }
  return nearest;
}

// The hint button's dark disc is drawn where the page says it is (beside its
// "?", which is white), over whatever the scene shows.
function checkHintButtonDrawn(picture, state, when) {
  const { x, y, radius } = state.hintButton;
  const disc = picture.at((x - radius * 0.65) * kPhone.deviceScaleFactor, y * kPhone.deviceScaleFactor);
  check(disc.every((value) => value < kDarkButton),
        `${when}: the hint button is drawn as rgb(${disc}) beside its "?", not as its dark disc`);
}

// Every vehicle on the board shows its own paint where its bonnet is drawn:
// of the vehicle colours and the board's own, its colour is the nearest.
async function checkVehiclesDrawn(page, state, when) {
  const picture = await page.screenshot();
  check(picture.width === kPhone.width * kPhone.deviceScaleFactor,
        `the screenshot is ${picture.width} pixels wide, not the phone's ${kPhone.width * kPhone.deviceScaleFactor}`);
  const onBoard = state.vehicles.filter((vehicle) => vehicle.onBoard);
  for (const vehicle of onBoard) {
    check(kPalette[vehicle.color], `vehicle ${vehicle.id} has the unknown colour ${vehicle.color}`);
    const x = vehicle.x * kPhone.deviceScaleFactor, y = vehicle.y * kPhone.deviceScaleFactor;
    check(x >= 0 && y >= 0 && x < picture.width && y < picture.height,
          `${when}: vehicle ${vehicle.id} is drawn at (${x}, ${y}), outside the screen`);
    const seen = picture.at(x, y);
    const nearest = nearestColour(seen);
    check(nearest.name === vehicle.color && nearest.distance <= kColourTolerance,
          `${when}: vehicle ${vehicle.id} (${vehicle.color}) at row ${vehicle.row}, column ${vehicle.column} ` +
          `is drawn as rgb(${seen}) where it stands, nearest to ${nearest.name} (by ${nearest.distance})`);
  }
  checkHintButtonDrawn(picture, state, when);
  // And the board is not simply painted over: the screen's corner is background.
  const corner = picture.at(2, picture.height - 3);
  for (const vehicle of onBoard)
    check(litDistance(corner, kPalette[vehicle.color]) > kColourTolerance,
          `${when}: the screen's corner has the colour of vehicle ${vehicle.id}`);
  return onBoard.length;
}

function solve(options, file) {
  const out = execFileSync(options.kestrel, ['level', 'solve', join(options.source, 'content', file)],
                           { encoding: 'utf8' });
  const found = out.match(/: ([UDLR]+) \(/);
  check(found, `the solver found no swipes for ${file}: ${out}`);
  return found[1];
}

// Plays the scene shown to its end; answers the state once the next scene
// shows. Windows drawn over the board (the tutorial's) hide its colours, so
// `checkColours` is only asked of levels.
async function playScene(page, options, state, checkColours) {
  const swipes = solve(options, state.file);
  const scene = state.scene;
  console.log(`playing ${scene} (${state.file}) with ${swipes}`);
  for (const letter of swipes) {
    const before = state.turns;
    await page.swipe(letter);
    state = await page.waitFor(`the swipe ${letter} starting a turn in ${scene}`, (s) => s.turns > before, 10);
    // While vehicles move and the scene's interface changes, the buttons stay drawn.
    for (let look = 0; look < kLooksDuringATurn && state.turnRunning; look++) {
      checkHintButtonDrawn(await page.screenshot(), state, `${scene} during swipe ${letter}`);
      await sleep(kLookInterval);
      state = await page.state();
    }
    state = await page.waitFor(`the turn of swipe ${letter} ending in ${scene}`, (s) => !s.turnRunning, 30);
    if (checkColours && !state.complete && state.scene === scene) {
      await checkVehiclesDrawn(page, state, `${scene} after swipe ${letter}`);
      check(state.hint === undefined, `the hint "${state.hint}" still shows after the swipe ${letter}`);
    }
  }
  return page.waitFor(`the scene after ${scene}`, (s) => s.scene !== scene && s.vehicles, 30);
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const chromium = process.env.KESTREL_CHROMIUM || which('chromium');
  if (!chromium) skip('Chromium is not installed (apt-get install chromium); the web page was not tried');
  if (!which('emcc')) skip('emscripten is not installed (apt-get install emscripten node-acorn); no page to try');
  if (options.build) {
    const built = spawnSync(join(options.source, 'run'), ['web'], { stdio: 'inherit' });
    check(built.status === 0, `./run web failed (${built.status ?? built.signal})`);
  }

  const { url, server } = await startServer(options.source);
  const profile = mkdtempSync(join(tmpdir(), 'kestrel-web-test-'));
  const flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--no-first-run', '--no-default-browser-check', '--mute-audio', '--disable-dev-shm-usage',
                 `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');  // Chromium refuses root otherwise
  const browser = new DevToolsPipe(chromium, [...flags, 'about:blank']);
  try {
    const target = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId: target.targetId, flatten: true });
    const page = new Page(browser, sessionId);
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride', kPhone);
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });

    // The page's vibrations are counted instead of felt.
    await page.send('Page.addScriptToEvaluateOnNewDocument', {
      source: 'window.kestrelVibrations = []; navigator.vibrate = (pattern) => { kestrelVibrations.push(pattern); return true; };',
    });
    await page.send('Page.navigate', { url });
    let state = await page.waitFor('the game shown', (s) => s.frames > 2 && s.vehicles, 60);
    const firstFrame = await page.evaluate('Module.kestrelFirstFrameAt');
    console.log(`first frame ${Math.round(firstFrame)} ms after the page began loading`);
    check(state.scene === 'Tutorial', `a new player is shown ${state.scene}, not the tutorial`);
    check(!state.soundOpen, 'the sound started before the player touched the page');
    state = await playScene(page, options, state, false);
    check(state.soundOpen, 'the sound did not start with the first touch');

    const firstLevel = state.scene;
    const drawn = await checkVehiclesDrawn(page, state, `${firstLevel} at its start`);
    check(drawn > 0, `the first level ${firstLevel} shows no vehicle`);
    // The hint button answers with a swipe; the swipe that follows clears it.
    await page.tap(state.hintButton.x, state.hintButton.y);
    state = await page.waitFor('a hint after a tap on the hint button', (s) => /^Hint: swipe /.test(s.hint || ''), 10);
    console.log(`${state.hint}`);
    state = await playScene(page, options, state, true);
    const reached = state.scene;
    console.log(`${firstLevel} is complete; the game moved on to ${reached}`);
    // Both read between two frames, so they tell of the same moment.
    const [vibrations, asked] = await page.evaluate('[kestrelVibrations.length, JSON.parse(Module.kestrelState).vibrations]');
    check(vibrations === asked, `the game asked for ${asked} vibrations but the browser was asked for ${vibrations}`);
    console.log(`${state.soundsStarted} sounds started, ${vibrations} vibrations`);

    const storageSettled = async () =>
      page.evaluate('Module.kestrelStorage && !Module.kestrelStorage.flushing && Module.kestrelStorage.flushes');
    for (const until = Date.now() + 10 * kSecond; !(await storageSettled());) {
      check(Date.now() < until, 'the browser storage was never written');
      await sleep(50);
    }

    await page.send('Page.reload', { ignoreCache: true });
    await sleep(200);
    state = await page.waitFor('the page reloaded', (s) => s.frames > 2 && s.vehicles, 60);
    check(state.scene === reached,
          `after a reload the game shows ${state.scene}, not ${reached} where the player had got to`);
    await checkVehiclesDrawn(page, state, `${reached} after the reload`);
    console.log(`after the reload the game resumed at ${state.scene}`);

    // A notched phone's safe area (the page's env(safe-area-inset-*) values)
    // reaches the engine, and the buttons keep inside it.
    const notch = { top: 44, right: 0, bottom: 34, left: 0 };
    await page.evaluate(`document.getElementById('safe-area').style.padding = ` +
                        `'${notch.top}px ${notch.right}px ${notch.bottom}px ${notch.left}px'`);
    const expected = [notch.left, notch.top, kPhone.width - notch.left - notch.right,
                      kPhone.height - notch.top - notch.bottom];
    const near = (a, b) => a.every((value, i) => Math.abs(value - b[i]) < 1);
    state = await page.waitFor('the safe area of a notched phone in the engine', (s) => near(s.safeArea, expected), 5);
    const buttonBottom = state.hintButton.y + state.hintButton.radius;
    check(buttonBottom <= kPhone.height - notch.bottom,
          `the hint button reaches ${buttonBottom}, below the safe area's bottom ${kPhone.height - notch.bottom}`);

    // A desktop browser's arrow keys swipe too.
    const turnsBefore = state.turns;
    const solution = solve(options, state.file);
    const key = { U: ['ArrowUp', 38], D: ['ArrowDown', 40], L: ['ArrowLeft', 37], R: ['ArrowRight', 39] }[solution[0]];
    await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: key[0], code: key[0], windowsVirtualKeyCode: key[1] });
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: key[0], code: key[0], windowsVirtualKeyCode: key[1] });
    await page.waitFor(`the key ${key[0]} starting a turn`, (s) => s.turns > turnsBefore, 10);

    // On a screen of one device pixel per CSS pixel (a desktop browser) a
    // drag as long as on the phone swipes too: the swipe detector's distance
    // follows the device pixel ratio (500 device pixels would be longer than
    // this screen is wide).
    const keyed = state.scene;
    state = await page.waitFor(`the level after ${keyed}`, (s) => s.scene !== keyed && s.vehicles && !s.turnRunning, 30);
    await page.send('Emulation.setDeviceMetricsOverride', { ...kPhone, deviceScaleFactor: 1 });
    state = await page.waitFor('the page at one device pixel per CSS pixel', (s) => s.frames > state.frames + 2, 10);
    const sideways = solve(options, state.file)[0];
    const dragged = state.turns;
    await page.swipe(sideways, kShortDragCss);
    await page.waitFor(`a ${kShortDragCss}-pixel drag ${sideways} starting a turn at one device pixel per CSS pixel`,
                       (s) => s.turns > dragged, 10);

    // A hint asked for while a turn runs is for the board the turn leaves.
    const shortDragged = state.scene;
    state = await page.waitFor(`the level after ${shortDragged}`,
                               (s) => s.scene !== shortDragged && s.vehicles && !s.turnRunning, 30);
    const longer = solve(options, state.file);
    check(longer.length >= 2, `${state.file} needs ${longer.length} swipe, too few to ask for a hint between two`);
    const turnsThen = state.turns;
    await page.swipe(longer[0], kShortDragCss);
    state = await page.waitFor(`the swipe ${longer[0]} starting a turn in ${state.scene}`, (s) => s.turns > turnsThen, 10);
    await page.tap(state.hintButton.x, state.hintButton.y);
    const toGo = `, ${longer.length - 1} to go`;
    state = await page.waitFor(`a hint asked for during the turn of ${longer[0]}, ending "${toGo}"`,
                               (s) => (s.hint || '').startsWith('Hint: swipe ') && s.hint.endsWith(toGo), 10);
    console.log(`during a turn: ${state.hint}`);

    // A level the game cannot build (every other level file is gone) is
    // told on the page and in the console, and the frames stop.
    const lastPlayable = state.scene;
    await page.evaluate(`for (const file of FS.readdir('/content/levels'))
                           if (file.endsWith('.json') && file !== '${lastPlayable}.json') FS.unlink('/content/levels/' + file)`);
    await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'n', code: 'KeyN', windowsVirtualKeyCode: 78 });
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'n', code: 'KeyN', windowsVirtualKeyCode: 78 });
    let refusal = '';
    for (const until = Date.now() + 10 * kSecond; !refusal && Date.now() < until; await sleep(50))
      refusal = await page.evaluate('Module.kestrelFailure || ""');
    check(/^a scene the game asked for could not be built: .*levels\/\d\d-/.test(refusal),
          `skipping past ${lastPlayable} with the next level file gone is told as "${refusal}"`);
    const shown = await page.evaluate("document.getElementById('message').hidden ? '' : " +
                                      "document.getElementById('message').textContent");
    check(shown === `The game cannot go on: ${refusal}`, `the page shows "${shown}"`);
    check(page.console.some((line) => line.includes(`the game cannot go on: ${refusal}`)),
          'the console was not told why the game cannot go on');
    const framesThen = (await page.state()).frames;
    await sleep(300);
    check((await page.state()).frames === framesThen, 'the frames went on after the game could not go on');
    console.log(`refused: ${refusal}`);

    // A browser whose storage never answers (its database never opens): the
    // page says it is loading, then plays on with the progress in memory and
    // tells the player it will not be kept.
    const silentTarget = await browser.send('Target.createTarget', { url: 'about:blank' });
    const silent = new Page(browser, (await browser.send('Target.attachToTarget',
                                                        { targetId: silentTarget.targetId, flatten: true })).sessionId);
    await silent.send('Runtime.enable');
    await silent.send('Page.enable');
    await silent.send('Emulation.setDeviceMetricsOverride', kPhone);
    await silent.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    await silent.send('Page.addScriptToEvaluateOnNewDocument', {
      source: 'indexedDB.open = function() { window.kestrelDatabaseAsked = true; return {}; };',
    });
    await silent.send('Page.navigate', { url });
    const loadingUntil = Date.now() + 10 * kSecond;
    let databaseAsked = false;
    while (!databaseAsked && Date.now() < loadingUntil) {
      await sleep(50);
      databaseAsked = await silent.evaluate('window.kestrelDatabaseAsked === true');
    }
    check(databaseAsked, 'the page never asked the browser for its storage');
    const loading = await silent.evaluate("document.getElementById('message').hidden ? '' : " +
                                          "document.getElementById('message').textContent");
    check(loading === 'Loading…', `while the storage is silent the page shows "${loading}", not that it is loading`);
    check(await silent.state() === null, 'the game drew before the storage answered or was given up');
    const kNotKept = "The browser's storage did not answer: progress will not be kept after this page closes";
    let silentState = await silent.waitFor('the game playing on with the notice that progress is not kept',
                                           (s) => s.frames > 2 && s.vehicles && (s.notices || []).includes(kNotKept), 20);
    check(silentState.scene === 'Tutorial', `without storage a new player is shown ${silentState.scene}`);
    const message = await silent.evaluate("document.getElementById('message').hidden");
    check(message, 'the loading message stays over the game');
    check(silent.console.some((line) => line.includes('did not answer')), 'the console was not told the storage is silent');
    const silentTurns = silentState.turns;
    await silent.swipe('D');
    silentState = await silent.waitFor('a swipe played without storage', (s) => s.turns > silentTurns, 10);
    console.log(`without storage: ${silentState.notices.join('; ')}`);
    console.log('the web page plays, and keeps the progress over a reload');
  } finally {
    await browser.close();
    server.kill();
    // The browser's helpers may still be writing the profile for a moment.
    try {
      rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    } catch (error) {
      console.log(`the browser profile ${profile} is left behind: ${error.message}`);
    }
  }
}

main().catch((error) => {
  console.error(error instanceof Failure ? `FAILED: ${error.message}` : error.stack);
  process.exit(1);
});
