// Serves the built web page (./run web serve): the files at the top of the
// page folder and nothing else, on 127.0.0.1 unless told another address.
//
//   node serve.mjs PAGE_DIR [--host ADDRESS] [--port PORT]
//
// Prints "serving http://ADDRESS:PORT/" once it listens (port 0 picks a free
// one, which the line then names).

import { createServer } from 'node:http';
import { readdirSync, readFileSync, statSync } from 'node:fs';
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

function parseArguments(args) {
  const options = { dir: null, host: '127.0.0.1', port: 8080 };
  for (let i = 0; i < args.length; i++) {
    const arg = args[i];
    if (arg === '--host' || arg === '--port') {
      if (i + 1 >= args.length) throw new Error(`${arg} needs a value`);
      const value = args[++i];
      if (arg === '--host') options.host = value;
      else options.port = Number(value);
    } else if (arg.startsWith('--')) {
      throw new Error(`unknown option ${arg}`);
    } else if (options.dir === null) {
      options.dir = arg;
    } else {
      throw new Error(`unexpected argument ${arg}`);
    }
  }
  if (options.dir === null) throw new Error('the page folder is missing');
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535)
    throw new Error('--port takes a number from 0 to 65535');
  return options;
}

// The page's files by URL path: only regular files at the top of the folder,
// read when asked, so a rebuild is served without a restart.
function pageFiles(dir) {
  const files = new Map();
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (kTypes[extname(name)] && statSync(path).isFile()) files.set('/' + name, path);
  }
  return files;
}

function serve({ dir, host, port }) {
  const root = resolve(dir);
  const server = createServer((request, response) => {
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
    const file = pageFiles(root).get(path);
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
      return;
    }
    let body;
    try {
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[extname(file)],
      'Content-Length': body.length,
      // A rebuilt page is fetched anew on reload.
      'Cache-Control': 'no-cache',
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  });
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
    }
  });
  return server;
}

try {
  serve(parseArguments(process.argv.slice(2)));
} catch (error) {
  console.error(`serve: ${error.message}\nusage: node serve.mjs PAGE_DIR [--host ADDRESS] [--port PORT]`);
  process.exit(2);
}
