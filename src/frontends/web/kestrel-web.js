// The page services the web front-end calls from C++ (an emscripten
// --js-library): the persistent data directory in IndexedDB, the canvas's
// size and safe area in device pixels, vibration and the text layer drawn
// over the canvas.

mergeInto(LibraryManager.library, {
  // Mounts the browser's persistent storage at `path` and reads what it kept;
  // calls KestrelWebStart() once that is done (or has failed: the game then
  // starts with a new player and keeps writing, and says why in the console).
  kestrel_storage_mount__deps: ['$FS', '$IDBFS'],
  kestrel_storage_mount: function(pathPointer) {
    var path = UTF8ToString(pathPointer);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    var storage = Module['kestrelStorage'] = {path: path, loaded: false, flushing: false, again: false,
                                              flushes: 0, failure: ''};
    FS.syncfs(true, function(error) {
      if (error) {
        storage.failure = String(error);
        console.error('Kestrel: the saved progress could not be read from the browser storage: ' + error);
      }
      storage.loaded = true;
      Module['_KestrelWebStart']();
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

  // The text layer: a 2D canvas over the WebGL one. Texts are drawn in device
  // pixels with the origin at the bottom left, as the engine lays them out.
  kestrel_text_clear: function() {
    var layer = document.getElementById('text-layer');
    if (!layer) return;
    var canvas = Module['canvas'];
    if (layer.width !== canvas.width) layer.width = canvas.width;
    if (layer.height !== canvas.height) layer.height = canvas.height;
    layer.getContext('2d').clearRect(0, 0, layer.width, layer.height);
  },

  // Anchored at (x, y): across 0, 1, 2 puts the point at the text's left,
  // centre or right; upwards 0, 1, 2 at its bottom, middle or top. Lines
  // break at "\n". size is the font's pixel height; rgba packed 0xRRGGBBAA.
  kestrel_text_draw: function(textPointer, x, y, size, rgba, across, upwards) {
    var layer = document.getElementById('text-layer');
    if (!layer) return;
    var context = layer.getContext('2d');
    context.font = 'bold ' + Math.round(size) + 'px system-ui, -apple-system, "Segoe UI", Roboto, sans-serif';
    context.textAlign = ['left', 'center', 'right'][across];
    context.textBaseline = 'middle';
    context.fillStyle = 'rgba(' + ((rgba >>> 24) & 255) + ',' + ((rgba >>> 16) & 255) + ',' + ((rgba >>> 8) & 255) +
                        ',' + (rgba & 255) / 255 + ')';
    var lines = UTF8ToString(textPointer).split('\n');
    var lineHeight = size * 1.2;
    var height = lineHeight * lines.length;
    // The first line's middle, in the layer's own coordinates (y down).
    var top = layer.height - y - [height, height / 2, 0][upwards] + lineHeight / 2;
    for (var i = 0; i < lines.length; i++) context.fillText(lines[i], x, top + i * lineHeight);
  },

  kestrel_show_failure: function(whyPointer) {
    var why = UTF8ToString(whyPointer);
    Module['kestrelFailure'] = why;
    var message = document.getElementById('message');
    if (message) {
      message.textContent = 'The game cannot start: ' + why;
      message.hidden = false;
    }
  },

  // What the page's tests and tools read: a JSON text the front-end writes
  // after every frame (Module.kestrelState), and the first frame's time.
  kestrel_publish_state: function(jsonPointer) {
    Module['kestrelState'] = UTF8ToString(jsonPointer);
    if (!Module['kestrelFirstFrameAt']) {
      Module['kestrelFirstFrameAt'] = performance.now();
      console.log('Kestrel: first frame at ' + Math.round(Module['kestrelFirstFrameAt']) + ' ms');
    }
  },
});
