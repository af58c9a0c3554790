// Serves the browser build (a folder such as build-web/) on 127.0.0.1, compressed for browsers
// that accept it: the program and its data download in a fraction of their size.
//   node scripts/web-serve.js [FOLDER [PORT]]   (defaults: build-web, 8000)
// The browser tests use serve() on a free port.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
};

// Compressed copies, made once per file and kept while the file is unchanged; null for a file
// that does not get smaller (the game's data and songs are compressed already).
const compressed = new Map();
function gzipped(file, stat) {
  const known = compressed.get(file);
  if (known && known.mtimeMs === stat.mtimeMs && known.size === stat.size) return known.body;
  const body = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
  const worth = body.length < stat.size * 0.9 ? body : null;
  compressed.set(file, { mtimeMs: stat.mtimeMs, size: stat.size, body: worth });
  return worth;
}

function handle(root, request, response) {
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    };
    const accepts = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const zipped = accepts ? gzipped(file, stat) : null;
    const body = zipped || fs.readFileSync(file);
    if (zipped) headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
}

// Starts serving `folder`; resolves to the server once it listens (port 0: any free port).
function serve(folder, port, host = '127.0.0.1') {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => handle(root, request, response));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const folder = process.argv[2] || 'build-web';
  const port = Number(process.argv[3] || 8000);
  serve(folder, port).then(
    () => console.log(`Tarnwing is served on http://127.0.0.1:${port}/ (Ctrl+C stops it)`),
    (error) => {
      console.error(`web-serve: cannot serve on 127.0.0.1:${port}: ${error.message}`);
      process.exit(1);
    });
}
