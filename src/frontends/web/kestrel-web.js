// The page services the web front-end calls from C++ (an emscripten
// --js-library): the persistent data directory in IndexedDB, the canvas's
// size and safe area in device pixels, vibration, and texts set by the
// browser for the renderer.

mergeInto(LibraryManager.library, {
  // Mounts the browser's persistent storage at `path` and reads what it kept;
  // calls KestrelWebStart(1) once that is done (or has failed: the game then
  // starts with a new player and keeps writing, and says why in the console).
  // Storage that has not answered after `waitMilliseconds` (a browser that
  // never opens its database) is given up: KestrelWebStart(0) plays on with
  // the progress in memory only, and the game says it will not be kept.
  kestrel_storage_mount__deps: ['$FS', '$IDBFS'],
  kestrel_storage_mount: function(pathPointer, waitMilliseconds) {
    var path = UTF8ToString(pathPointer);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    var storage = Module['kestrelStorage'] = {path: path, loaded: false, flushing: false, again: false,
                                              flushes: 0, failure: '', givenUp: false};
    // A page hidden (another tab, the phone locked) or closed may never come
    // back: what the game holds for analytics goes now.
    var leave = function() { Module['_KestrelWebLeave'](); };
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') leave();
    });
    window.addEventListener('pagehide', leave);
    var waiting = setTimeout(function() {
      storage.givenUp = true;
      storage.failure = 'no answer within ' + waitMilliseconds + ' ms';
      console.warn('Kestrel: the browser storage did not answer within ' + waitMilliseconds +
                   ' ms; the game plays on without keeping its progress');
      Module['_KestrelWebStart'](0);
    }, waitMilliseconds);
    FS.syncfs(true, function(error) {
      // Once given up, the game plays on in memory: a late answer is not written over it.
      if (storage.givenUp) return;
      clearTimeout(waiting);
      if (error) {
        storage.failure = String(error);
        console.error('Kestrel: the saved progress could not be read from the browser storage: ' + error);
      }
      storage.loaded = true;
      Module['_KestrelWebStart'](1);
    });
  },

  // Copies the data directory to the browser's persistent storage. One copy
  // runs at a time; a flush asked for meanwhile runs after it, so the last
  // write is always kept.
  kestrel_storage_flush: function() {
    var storage = Module['kestrelStorage'];
    if (!storage || !storage.loaded) return;
    if (storage.flushing) {
      storage.again = true;
      return;
    }
    storage.flushing = true;
    var done = function(error) {
      if (error) {
        storage.failure = String(error);
        console.error('Kestrel: the progress could not be written to the browser storage: ' + error);
      }
      if (storage.again) {
        storage.again = false;
        FS.syncfs(false, done);
        return;
      }
      storage.flushing = false;
      storage.flushes++;
    };
    FS.syncfs(false, done);
  },

  // Sizes the canvas's drawing buffer to its CSS size times the device pixel
  // ratio and writes six ints at `out`: width, height and the safe-area
  // insets (top, right, bottom, left), all in device pixels.
  kestrel_canvas_fit: function(out) {
    var canvas = Module['canvas'];
    var ratio = window.devicePixelRatio || 1;
    var rect = canvas.getBoundingClientRect();
    var width = Math.max(1, Math.round(rect.width * ratio));
    var height = Math.max(1, Math.round(rect.height * ratio));
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    var inset = [0, 0, 0, 0];
    var probe = document.getElementById('safe-area');
    if (probe) {
      var style = getComputedStyle(probe);
      inset = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft].map(function(value) {
        return Math.round((parseFloat(value) || 0) * ratio);
      });
    }
    HEAP32[(out >> 2) + 0] = width;
    HEAP32[(out >> 2) + 1] = height;
    for (var i = 0; i < 4; i++) HEAP32[(out >> 2) + 2 + i] = inset[i];
  },

  kestrel_device_pixel_ratio: function() {
    return window.devicePixelRatio || 1;
  },

  // Vibrates for `milliseconds` where the browser can (navigator.vibrate).
  kestrel_vibrate: function(milliseconds) {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
  },

  // The renderer's texts: one line set in white on a 2D canvas of its own,
  // sized to the text (the font's ascent and descent high), read back as RGBA
  // pixels by kestrel_text_pixels. Writes width and height at `out`.
  kestrel_text_rasterise: function(textPointer, size, bold, out) {
    var canvas = Module['kestrelTextCanvas'];
    if (!canvas) canvas = Module['kestrelTextCanvas'] = document.createElement('canvas');
    var context = canvas.getContext('2d', {willReadFrequently: true});
    var font = (bold ? 'bold ' : '') + size + 'px system-ui, -apple-system, "Segoe UI", Roboto, "DejaVu Sans", sans-serif';
    var text = UTF8ToString(textPointer);
    context.font = font;
    var metrics = context.measureText(text);
    var ascent = Math.ceil(metrics.fontBoundingBoxAscent || size * 0.93);
    var descent = Math.ceil(metrics.fontBoundingBoxDescent || size * 0.24);
    // Glyphs may reach past the advance on either side.
    var left = Math.max(0, Math.ceil(metrics.actualBoundingBoxLeft || 0));
    var width = left + Math.ceil(Math.max(metrics.width, metrics.actualBoundingBoxRight || 0));
    var height = ascent + descent;
    if (!text || width <= 0 || height <= 0 || width > 16384 || height > 16384) {
      HEAP32[(out >> 2) + 0] = 0;
      HEAP32[(out >> 2) + 1] = 0;
      return;
    }
    canvas.width = width;  // resizing clears the canvas and resets its state
    canvas.height = height;
    context.font = font;
    context.fillStyle = '#fff';
    context.textBaseline = 'alphabetic';
    context.fillText(text, left, ascent);
    HEAP32[(out >> 2) + 0] = width;
    HEAP32[(out >> 2) + 1] = height;
  },

  kestrel_text_pixels: function(out) {
    var canvas = Module['kestrelTextCanvas'];
    if (!canvas) return;
    var pixels = canvas.getContext('2d', {willReadFrequently: true}).getImageData(0, 0, canvas.width, canvas.height);
    HEAPU8.set(pixels.data, out);
  },

  kestrel_show_failure: function(messagePointer, whyPointer) {
    Module['kestrelFailure'] = UTF8ToString(whyPointer);
    var message = document.getElementById('message');
    if (message) {
      message.textContent = UTF8ToString(messagePointer);
      message.hidden = false;
    }
  },

  // What the page's tests and tools read: a JSON text the front-end writes
  // after every frame (Module.kestrelState), and the first frame's time.
  kestrel_publish_state: function(jsonPointer) {
    Module['kestrelState'] = UTF8ToString(jsonPointer);
    if (!Module['kestrelFirstFrameAt']) {
      Module['kestrelFirstFrameAt'] = performance.now();
      var message = document.getElementById('message');
      if (message) message.hidden = true;  // "Loading…" until the game is drawn
      console.log('Kestrel: first frame at ' + Math.round(Module['kestrelFirstFrameAt']) + ' ms');
    }
  },
});
