// Chromium driven through its DevTools protocol over --remote-debugging-pipe
// (messages as NUL-terminated JSON on the browser's file descriptors 3 and 4),
// so no WebSocket client and no debugging port are needed.

import { spawn } from 'node:child_process';

export class DevToolsPipe {
  // Starts the browser; `flags` are added to the pipe flag.
  constructor(executable, flags) {
    this.browser = spawn(executable, [...flags, '--remote-debugging-pipe'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'],
    });
    this.log = [];
    this.browser.stderr.on('data', (chunk) => {
      this.log.push(chunk.toString());
      if (this.log.length > 200) this.log.shift();
    });
    this.nextId = 0;
    this.waiting = new Map();
    this.listeners = [];
    this.exited = new Promise((resolve) => this.browser.on('exit', (code, signal) => resolve({ code, signal })));
    this.exited.then(({ code, signal }) => {
      for (const { reject } of this.waiting.values())
        reject(new Error(`the browser exited (${code ?? signal}) before answering`));
      this.waiting.clear();
    });
    let pending = '';
    this.browser.stdio[4].on('data', (chunk) => {
      pending += chunk.toString();
      for (let end = pending.indexOf('\0'); end >= 0; end = pending.indexOf('\0')) {
        const message = JSON.parse(pending.slice(0, end));
        pending = pending.slice(end + 1);
        this.dispatch(message);
      }
    });
  }

  dispatch(message) {
    if (message.id !== undefined && this.waiting.has(message.id)) {
      const { resolve, reject, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  // Sends a command (to a page when sessionId is given); answers its result.
  send(method, params = {}, sessionId = undefined) {
    const id = ++this.nextId;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.browser.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  onEvent(listener) {
    this.listeners.push(listener);
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((resolve) => setTimeout(resolve, 3000))]);
    } catch {
      // already gone
    }
    if (this.browser.exitCode === null && this.browser.signalCode === null) this.browser.kill('SIGKILL');
    await this.exited;
  }
}
