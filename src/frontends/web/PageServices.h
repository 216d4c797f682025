#pragma once

// The page's own services (kestrel-web.js), called from the web front-end.

extern "C" {

// Mounts the browser's persistent storage at path; KestrelWebStart() runs
// once what it kept has been read.
void kestrel_storage_mount(const char* path);
// Copies the mounted directory to the browser's persistent storage.
void kestrel_storage_flush();

// Sizes the canvas to its CSS size times the device pixel ratio; writes
// width, height and the safe-area insets (top, right, bottom, left).
void kestrel_canvas_fit(int* sixInts);
double kestrel_device_pixel_ratio();

void kestrel_vibrate(int milliseconds);

// The text layer over the canvas (device pixels, origin bottom left).
void kestrel_text_clear();
// Anchored at (x, y): across 0, 1, 2 is the text's left, centre or right;
// upwards 0, 1, 2 its bottom, middle or top. Lines break at '\n'.
void kestrel_text_draw(const char* text, float x, float y, float size, unsigned rgba, int across, int upwards);

// Tells the player the game cannot run here (the page shows it).
void kestrel_show_failure(const char* why);

// What tests and tools read after every frame.
void kestrel_publish_state(const char* json);

// Called by the page once the persistent storage is read.
void KestrelWebStart();
}
