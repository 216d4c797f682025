// Serves the built web page (./run web serve): the files at the top of the
// page folder and nothing else, on 127.0.0.1 unless told another address.
//
//   node serve.mjs PAGE_DIR [--host ADDRESS] [--port PORT] [--idle-seconds S]
//
// Prints "serving http://ADDRESS:PORT/" once it listens (port 0 picks a free
// one, which the line then names).
//
// It stays small whatever clients do: each file is read once and its bytes
// are shared by every reply (read again only when the file changes, so a
// rebuild is served without a restart); at most kMaxConnections connections
// are open at once; a connection that asks for more than kMaxQueuedReplies
// replies before reading them is closed; and one that neither sends nor reads
// for the idle time (10 s unless told) is closed.

import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import { networkInterfaces } from 'node:os';
import { extname, join, resolve } from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
};

// A phone opens a handful of connections; this is many phones at once.
const kMaxConnections = 128;
// Browsers do not pipeline; a client that queues this many replies unread
// only wants the server's memory.
const kMaxQueuedReplies = 32;
const kDefaultIdleSeconds = 10;

const kUsage = 'usage: node serve.mjs PAGE_DIR [--host ADDRESS] [--port PORT] [--idle-seconds S]';

function parseArguments(args) {
  const options = { dir: null, host: '127.0.0.1', port: 8080, idleSeconds: kDefaultIdleSeconds };
  for (let i = 0; i < args.length; i++) {
    const arg = args[i];
    if (arg === '--host' || arg === '--port' || arg === '--idle-seconds') {
      if (i + 1 >= args.length) throw new Error(`${arg} needs a value`);
      const value = args[++i];
      if (arg === '--host') options.host = value;
      else if (arg === '--port') options.port = value === '' ? NaN : Number(value);
      else options.idleSeconds = value === '' ? NaN : Number(value);
    } else if (arg.startsWith('--')) {
      throw new Error(`unknown option ${arg}`);
    } else if (options.dir === null) {
      options.dir = arg;
    } else {
      throw new Error(`unexpected argument ${arg}`);
    }
  }
  if (options.dir === null) throw new Error('the page folder is missing');
  // Node takes an empty host for every interface: only an address said in full does that.
  if (options.host.trim() === '')
    throw new Error('--host needs an address (0.0.0.0 to listen on every interface of this computer)');
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535)
    throw new Error('--port takes a number from 0 to 65535');
  if (!Number.isFinite(options.idleSeconds) || options.idleSeconds <= 0 || options.idleSeconds > 3600)
    throw new Error('--idle-seconds takes a number of seconds above 0, at most 3600');
  return options;
}

// The page's files by URL path: regular files at the top of the folder with
// a type of the page, each read once while it stays the same file.
class PageFiles {
  constructor(dir) {
    this.dir = dir;
    this.read = new Map();  // URL path -> { stamp, body, type }
  }

  // The file for the path, or null when the page has none there.
  get(path) {
    const name = path.slice(1);
    if (!/^[^/\\\0]+$/.test(name) || name.startsWith('.') || !kTypes[extname(name)]) return null;
    const file = join(this.dir, name);
    let status;
    try {
      status = statSync(file);
    } catch {
      this.read.delete(path);
      return null;
    }
    if (!status.isFile()) return null;
    const stamp = `${status.mtimeMs}:${status.size}:${status.ino}`;
    const known = this.read.get(path);
    if (known && known.stamp === stamp) return known;
    let body;
    try {
      body = readFileSync(file);
    } catch {
      return null;
    }
    const entry = { stamp, body, type: kTypes[extname(name)] };
    this.read.set(path, entry);
    return entry;
  }
}

function serve({ dir, host, port, idleSeconds }) {
  const files = new PageFiles(resolve(dir));
  const waiting = new WeakMap();  // socket -> replies asked for and not yet finished

  const server = createServer((request, response) => {
    const socket = request.socket;
    const queued = (waiting.get(socket) ?? 0) + 1;
    waiting.set(socket, queued);
    response.on('close', () => waiting.set(socket, (waiting.get(socket) ?? 1) - 1));
    if (queued > kMaxQueuedReplies) {
      socket.destroy();
      return;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path === '/') path = '/index.html';
    const file = files.get(path);
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': file.type,
      'Content-Length': file.body.length,
      // A rebuilt page is fetched anew on reload.
      'Cache-Control': 'no-cache',
    });
    response.end(request.method === 'HEAD' ? undefined : file.body);
  });
  server.maxConnections = kMaxConnections;
  // No byte in or out for this long: the connection is closed, whatever it waits for.
  server.setTimeout(idleSeconds * 1000, (socket) => socket.destroy());
  server.keepAliveTimeout = Math.min(5, idleSeconds) * 1000;
  server.headersTimeout = idleSeconds * 1000 + 1000;
  server.requestTimeout = idleSeconds * 1000 + 1000;
  server.on('clientError', (error, socket) => socket.destroy());
  server.on('error', (error) => {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  });
  server.listen(port, host, () => {
    const address = server.address();
    const shown = address.family === 'IPv6' ? `[${address.address}]` : address.address;
    console.log(`serving http://${shown}:${address.port}/`);
    // Listening on every address: name the ones a phone on the same network can open.
    if (address.address === '0.0.0.0' || address.address === '::') {
      for (const [name, entries] of Object.entries(networkInterfaces()))
        for (const entry of entries)
          if (!entry.internal && entry.family === 'IPv4')
            console.log(`  on ${name}: http://${entry.address}:${address.port}/`);
      console.log('  (every computer that can reach these addresses can load the page)');
    }
  });
  return server;
}

try {
  serve(parseArguments(process.argv.slice(2)));
} catch (error) {
  console.error(`serve: ${error.message}\n${kUsage}`);
  process.exit(2);
}
