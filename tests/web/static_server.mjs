// A plain static web server for the page's folder on the loopback interface, as
// any web host would serve it: the folder's files with their types, and the
// folder's index.html for the folder itself. It can be stopped, which cuts
// the network for pages that came from it.

import { readFileSync, statSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export class StaticServer {
  // Serves `folder` on a free port of 127.0.0.1.
  static async start(folder) {
    const server = new StaticServer(folder);
    await new Promise((resolve) => server.server.listen(0, '127.0.0.1', resolve));
    return server;
  }

  constructor(folder) {
    this.folder = path.resolve(folder);
    this.requests = [];
    this.server = http.createServer((request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      this.requests.push(name);
      const file = path.join(this.folder, name.endsWith('/') ? `${name}index.html` : name);
      try {
        if (!file.startsWith(this.folder + path.sep) || !statSync(file).isFile()) throw new Error('not a file');
        response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream' });
        response.end(readFileSync(file));
      } catch {
        response.writeHead(404).end();
      }
    });
  }

  get origin() {
    return `http://127.0.0.1:${this.server.address().port}`;
  }

  // Stops answering: the server closes and drops every open connection.
  async stop() {
    const closed = new Promise((resolve) => this.server.close(resolve));
    this.server.closeAllConnections();
    await closed;
  }
}
