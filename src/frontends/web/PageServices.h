#pragma once

// The page's own services (kestrel-web.js), called from the web front-end.

extern "C" {

// Mounts the browser's persistent storage at path; KestrelWebStart(1) runs
// once what it kept has been read, KestrelWebStart(0) when it has not
// answered within waitMilliseconds.
void kestrel_storage_mount(const char* path, int waitMilliseconds);
// Copies the mounted directory to the browser's persistent storage.
void kestrel_storage_flush();

// Sizes the canvas to its CSS size times the device pixel ratio; writes
// width, height and the safe-area insets (top, right, bottom, left).
void kestrel_canvas_fit(int* sixInts);
double kestrel_device_pixel_ratio();

void kestrel_vibrate(int milliseconds);

// Sets one line of text in white at a pixel size (bold when asked) on the
// page's text canvas; writes its width and height in pixels (0 when the
// browser cannot set it).
void kestrel_text_rasterise(const char* text, int sizePixels, int bold, int* twoInts);
// Copies the text last set, as RGBA bytes from its top row (width * height * 4).
void kestrel_text_pixels(unsigned char* rgba);

// Tells the player the game cannot run here or cannot go on: the page shows
// `message` and keeps `why` (the reason alone) for tests.
void kestrel_show_failure(const char* message, const char* why);

// What tests and tools read after every frame.
void kestrel_publish_state(const char* json);

// Called by the page once the persistent storage is read (kept = 1), or
// given up (kept = 0: progress lives in memory only).
void KestrelWebStart(int kept);
}
