// The page's server (src/frontends/web/serve.mjs) against clients that do
// not play fair, over loopback, on a page folder of its own: it serves the
// page's files and nothing else, refuses an empty --host, stays small while
// 100 connections each pipeline 20 requests for a 3 MB file and never read
// the replies, still answers a new client meanwhile, closes connections that
// stay idle, keeps at most its bound of connections open and closes one that
// queues more replies than its bound. It stops by itself (a minute at most).
//
//   node ServeTest.mjs --source ROOT
//
// Exits 0 when all holds, 1 on a failure.

import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, readlinkSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const kSecond = 1000;
// The whole test, whatever happens.
const kDeadline = 60 * kSecond;
const kIdleSeconds = 1;
const kWasmBytes = 3 * 1024 * 1024;
const kConnections = 100;
const kPipelined = 20;
// What the server may grow by under the load: a few copies of the file, not
// one per request (100 x 20 x 3 MB would be 6 GB).
const kMostGrowth = 300 * 1024 * 1024;
// The server's bounds (serve.mjs), as a client sees them.
const kMaxConnections = 128;
const kMaxQueuedReplies = 32;

class Failure extends Error {}

function check(condition, message) {
  if (!condition) throw new Failure(message);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function parseArguments(args) {
  const options = { source: null };
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--source') options.source = args[++i];
    else throw new Error(`unknown argument ${args[i]}`);
  }
  if (!options.source) throw new Error('usage: ServeTest.mjs --source ROOT');
  return options;
}

// Resident memory of a process in bytes (Linux), or null where /proc has none.
function residentBytes(pid) {
  try {
    const found = readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmRSS:\s+(\d+) kB/);
    return found ? Number(found[1]) * 1024 : null;
  } catch {
    return null;
  }
}

// The sockets a process holds open (Linux), or null where /proc has none:
// its listening socket and one per connection it has not closed.
function socketsOf(pid) {
  try {
    let count = 0;
    for (const fd of readdirSync(`/proc/${pid}/fd`)) {
      try {
        if (readlinkSync(`/proc/${pid}/fd/${fd}`).startsWith('socket:')) count++;
      } catch {}
    }
    return count;
  } catch {
    return null;
  }
}

// Waits until the server holds at most `most` sockets; answers whether it did within `ms`.
async function serverHoldsAtMost(server, most, ms) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(100)) {
    const held = socketsOf(server.pid);
    if (held === null || held <= most) return true;
  }
  return false;
}

async function startServer(script, page, extra = []) {
  const server = spawn(process.execPath, [script, page, '--port', '0', ...extra], { stdio: ['ignore', 'pipe', 'pipe'] });
  let errors = '';
  server.stderr.on('data', (chunk) => (errors += chunk.toString()));
  const port = await new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk.toString();
      const found = out.match(/serving http:\/\/127\.0\.0\.1:(\d+)\//);
      if (found) resolve(Number(found[1]));
    });
    server.on('exit', (code) => reject(new Failure(`the server exited (${code}) before serving: ${errors}`)));
    setTimeout(() => reject(new Failure('the server did not start within 10 s')), 10 * kSecond);
  });
  return { server, port };
}

// One request on a connection of its own: the status, headers and body.
function get(port, path, method = 'GET') {
  return new Promise((resolve, reject) => {
    const socket = connect(port, '127.0.0.1');
    const chunks = [];
    socket.on('connect', () => socket.write(`${method} ${path} HTTP/1.1\r\nHost: page\r\nConnection: close\r\n\r\n`));
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('error', reject);
    socket.on('close', () => {
      const all = Buffer.concat(chunks);
      const end = all.indexOf('\r\n\r\n');
      if (end < 0) return reject(new Failure(`${method} ${path}: no reply`));
      const head = all.subarray(0, end).toString();
      resolve({ status: Number(head.split(' ')[1]), head, body: all.subarray(end + 4) });
    });
    setTimeout(() => reject(new Failure(`${method} ${path}: no reply within 10 s`)), 10 * kSecond);
  });
}

// Opens a connection; answers it with a promise of its close.
function open(port) {
  return new Promise((resolve, reject) => {
    const socket = connect(port, '127.0.0.1');
    const closed = new Promise((done) => socket.on('close', done));
    socket.on('error', () => {});
    socket.on('connect', () => resolve({ socket, closed }));
    setTimeout(() => reject(new Failure('a connection was not taken within 10 s')), 10 * kSecond);
  });
}

const within = (promise, ms) => Promise.race([promise.then(() => true), sleep(ms).then(() => false)]);

async function theEmptyHostIsRefused(script, page) {
  for (const host of ['', ' ']) {
    const run = spawnSync(process.execPath, [script, page, '--host', host, '--port', '0'], {
      encoding: 'utf8',
      timeout: 10 * kSecond,
    });
    check(run.status === 2, `--host '${host}' ended with ${run.status} (expected 2, refused): ${run.stdout}`);
    check(/--host needs an address/.test(run.stderr), `--host '${host}' said: ${run.stderr}`);
  }
}

async function onlyThePagesFilesAreServed(port, page, wasm) {
  const index = await get(port, '/');
  check(index.status === 200 && index.body.toString() === '<p>page</p>', `GET / answered ${index.status}`);
  check(/Content-Type: text\/html/.test(index.head), 'index.html is served as HTML');
  const file = await get(port, '/game.wasm');
  check(file.status === 200 && file.body.equals(wasm), 'GET /game.wasm answers the file');
  const head = await get(port, '/game.wasm', 'HEAD');
  check(head.status === 200 && head.body.length === 0, 'HEAD answers no body');
  for (const path of ['/secret.txt', '/../ServeTest.mjs', '/%2e%2e/etc/passwd', '/sub/game.js', '/.hidden.js', '/nothing.js'])
    check((await get(port, path)).status === 404, `${path} is not served`);
  check((await get(port, '/game.wasm', 'POST')).status === 405, 'POST is refused');
  // A rebuilt file is served without a restart.
  writeFileSync(join(page, 'index.html'), '<p>rebuilt page</p>');
  check((await get(port, '/')).body.toString() === '<p>rebuilt page</p>', 'a changed file is read again');
}

async function pipelinedRequestsThatAreNeverReadKeepTheServerSmall(port, server) {
  const before = residentBytes(server.pid);
  const connections = [];
  for (let i = 0; i < kConnections; i++) connections.push(await open(port));
  const request = 'GET /game.wasm HTTP/1.1\r\nHost: page\r\n\r\n'.repeat(kPipelined);
  let largest = before;
  for (const { socket } of connections) {
    socket.pause();  // the replies are never read
    socket.write(request);
  }
  // The memory while the server takes the requests in and fills the sockets.
  for (let look = 0; look < 20; look++) {
    await sleep(50);
    const now = residentBytes(server.pid);
    if (now !== null) largest = Math.max(largest, now);
    if (before !== null && largest - before > kMostGrowth) break;
  }
  if (before !== null)
    check(largest - before <= kMostGrowth,
          `the server grew by ${Math.round((largest - before) / 1048576)} MB under ${kConnections} x ${kPipelined} pipelined requests`);

  if (before !== null) console.log(`serve: grew by ${Math.round((largest - before) / 1048576)} MB under the load`);

  // A new client is still served meanwhile.
  const index = await get(port, '/');
  check(index.status === 200, 'GET / is answered while the unread replies wait');

  // Connections that neither read nor send are closed after the idle time:
  // the server is back to its listening socket and the few it has between
  // requests. (A paused client socket does not see its close.)
  const idle = (kIdleSeconds + 9) * kSecond;
  check(await serverHoldsAtMost(server, idleSockets, idle),
        `the server still held ${socketsOf(server.pid)} sockets ${idle / kSecond} s after its clients stopped reading`);
  for (const { socket } of connections) socket.destroy();
}

async function anIdleConnectionIsClosed(port) {
  const { closed } = await open(port);
  check(await within(closed, (kIdleSeconds + 9) * kSecond), 'a connection that sends nothing is left open');
}

async function connectionsAreBounded(port, server) {
  const connections = [];
  for (let i = 0; i < kMaxConnections + 40; i++) connections.push(await open(port));
  await sleep(300);
  const held = socketsOf(server.pid);
  if (held !== null) {
    check(held <= kMaxConnections + idleSockets, `the server holds ${held} sockets (at most ${kMaxConnections} connections)`);
    check(held >= kMaxConnections - 8, `the server took only ${held} connections`);
  }
  for (const c of connections) c.socket.destroy();
  check(await serverHoldsAtMost(server, idleSockets, 10 * kSecond), 'closed connections are let go');
}

async function aConnectionQueuingTooManyRepliesIsClosed(port, server) {
  const { socket } = await open(port);
  socket.pause();
  socket.write('GET /index.html HTTP/1.1\r\nHost: page\r\n\r\n'.repeat(kMaxQueuedReplies * 4));
  // Closed well before the idle time: the queue bound did it.
  check(await serverHoldsAtMost(server, idleSockets, kIdleSeconds * kSecond / 2),
        `a connection with ${kMaxQueuedReplies * 4} replies queued unread stays open`);
  socket.destroy();
}

async function main() {
  const { source } = parseArguments(process.argv.slice(2));
  const script = join(source, 'src/frontends/web/serve.mjs');
  const page = mkdtempSync(join(tmpdir(), 'kestrel-serve-'));
  const wasm = Buffer.alloc(kWasmBytes);
  for (let i = 0; i < wasm.length; i++) wasm[i] = (i * 7919) & 0xff;
  writeFileSync(join(page, 'index.html'), '<p>page</p>');
  writeFileSync(join(page, 'game.wasm'), wasm);
  writeFileSync(join(page, 'game.js'), 'console.log(1);');
  writeFileSync(join(page, 'secret.txt'), 'not of the page');
  try {
    await theEmptyHostIsRefused(script, page);
    const { server, port } = await startServer(script, page, ['--idle-seconds', String(kIdleSeconds)]);
    running = server;
    idleSockets = socketsOf(server.pid) ?? 0;
    await onlyThePagesFilesAreServed(port, page, wasm);
    await anIdleConnectionIsClosed(port);
    await pipelinedRequestsThatAreNeverReadKeepTheServerSmall(port, server);
    await connectionsAreBounded(port, server);
    await aConnectionQueuingTooManyRepliesIsClosed(port, server);
    check((await get(port, '/')).status === 200, 'the server still serves after all that');
    console.log('serve: all held');
    return 0;
  } catch (error) {
    console.error(error instanceof Failure ? `FAILED: ${error.message}` : error);
    return 1;
  } finally {
    running?.kill('SIGKILL');
    rmSync(page, { recursive: true, force: true });
  }
}

// The server under test, killed however the test ends, and the sockets it
// holds with no connection (the one it listens on, its output pipes).
let running = null;
let idleSockets = 0;

setTimeout(() => {
  console.error(`FAILED: the test did not end within ${kDeadline / kSecond} s`);
  running?.kill('SIGKILL');
  process.exit(1);
}, kDeadline).unref();
process.exit(await main());
