#!/usr/bin/env python3
"""Synthesises Kestrel's sounds into content/sounds/ (16-bit PCM mono WAV).

Every sound is made here from sine waves and seeded noise, so running the
script again gives the same files byte for byte:

    python3 tools/make-sounds.py [output folder]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def envelope(t, attack, length):
    """Quick rise, then an exponential-like fall that reaches 0 at length."""
    if t < attack:
        return t / attack
    return max(0.0, 1.0 - (t - attack) / (length - attack)) ** 2


def lowpass(samples, amount):
    """One-pole low-pass; amount in (0, 1], smaller is darker."""
    out, last = [], 0.0
    for s in samples:
        last += amount * (s - last)
        out.append(last)
    return out


def normalise(samples, peak=0.8):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def whoosh(rng):
    length = 0.35
    n = int(RATE * length)
    noise = [rng.uniform(-1, 1) for _ in range(n)]
    out, last = [], 0.0
    for i, s in enumerate(noise):
        t = i / RATE
        # The filter opens and closes: air rushing past.
        amount = 0.05 + 0.4 * math.sin(math.pi * t / length)
        last += amount * (s - last)
        out.append(last * math.sin(math.pi * t / length) ** 2)
    return normalise(out, 0.6)


def hit(rng, pitch, length):
    n = int(RATE * length)
    out = []
    for i in range(n):
        t = i / RATE
        body = math.sin(2 * math.pi * pitch * t * (1 - 0.4 * t / length))
        click = rng.uniform(-1, 1) * math.exp(-t * 90)
        out.append((0.8 * body + 0.5 * click) * envelope(t, 0.003, length))
    return normalise(lowpass(out, 0.5), 0.8)


def truck_enter(rng):
    length = 0.5
    n = int(RATE * length)
    noise = lowpass([rng.uniform(-1, 1) for _ in range(n)], 0.08)
    out = []
    for i in range(n):
        t = i / RATE
        rumble = math.sin(2 * math.pi * (55 + 30 * t) * t) * (0.6 + 0.4 * math.sin(2 * math.pi * 18 * t))
        out.append((rumble + 2.0 * noise[i]) * envelope(t, 0.05, length))
    return normalise(out, 0.7)


def jingle():
    notes = [523.25, 659.25, 783.99, 1046.5]  # C E G C
    step, tail = 0.16, 0.5
    length = step * len(notes) + tail
    n = int(RATE * length)
    out = [0.0] * n
    for k, f in enumerate(notes):
        start = int(k * step * RATE)
        note_length = length - k * step
        for i in range(start, n):
            t = (i - start) / RATE
            tone = math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t)
            out[i] += tone * envelope(t, 0.005, note_length) * 0.5
    return normalise(out, 0.8)


def ambient(rng):
    """A seamless loop: soft wind whose length is whole cycles of its swell."""
    length = 3.0
    n = int(RATE * length)
    noise = [rng.uniform(-1, 1) for _ in range(n)]
    dark = lowpass(noise + noise, 0.02)[n:]  # filtered twice around, so the ends meet
    out = []
    for i in range(n):
        t = i / RATE
        swell = 0.6 + 0.4 * math.sin(2 * math.pi * t / length)
        out.append(dark[i] * swell)
    return normalise(out, 0.35)


def write(folder, name, samples):
    path = os.path.join(folder, name + ".wav")
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    return path


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "sounds")
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(1224)
    sounds = {
        "start-whoosh": whoosh(rng),
        "hit-1": hit(rng, 180, 0.14),
        "hit-2": hit(rng, 150, 0.16),
        "hit-3": hit(rng, 210, 0.12),
        "truck-enter": truck_enter(rng),
        "end-level": jingle(),
        "ambient-loop": ambient(rng),
    }
    for name, samples in sounds.items():
        print(write(folder, name, samples))


if __name__ == "__main__":
    main()
