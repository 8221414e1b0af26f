#!/usr/bin/python3
"""Synthesises Pellmire's music loops and sound effects and writes the sound
list Assets/SoundPath.txt. Effects are 16-bit mono WAV; music is rendered to
WAV and encoded to Ogg Vorbis with sox. Deterministic: every random choice
comes from a generator seeded by the sound's name, and the Ogg stream serial
number is fixed after encoding.

Usage: /usr/bin/python3 tools/make_audio.py [--only ALIAS ...]
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "Assets")
MEDIA = os.path.join(ASSETS, "media")
SR = 22050
TAU = 2 * math.pi


def seeded(name):
    return random.Random(sum((i + 1) * ord(c) for i, c in enumerate(name)))


def midi_hz(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


# ---------------------------------------------------------------------------
# Voices: each returns a list of float samples for one note.


def env_ad(i, n, attack, decay_rate):
    t = i / SR
    a = min(1.0, t / attack) if attack > 0 else 1.0
    # Short fade at the very end so no note ends with a step.
    tail = min(1.0, (n - i) / (0.004 * SR))
    return a * math.exp(-t * decay_rate) * tail


def bell(freq, dur, vol=1.0, decay=5.0):
    n = int(dur * SR)
    out = [0.0] * n
    parts = ((1.0, 1.0), (2.0, 0.35), (3.01, 0.15), (4.2, 0.06))
    for i in range(n):
        t = i / SR
        s = 0.0
        for mul, amp in parts:
            s += amp * math.sin(TAU * freq * mul * t)
        out[i] = vol * 0.6 * s * env_ad(i, n, 0.003, decay)
    return out


def pluck(freq, dur, vol=1.0, rng=None, damp=0.996):
    n = int(dur * SR)
    period = max(2, int(SR / freq))
    rng = rng or random.Random(int(freq * 100))
    buf = [rng.uniform(-1, 1) for _ in range(period)]
    out = [0.0] * n
    for i in range(n):
        k = i % period
        nxt = buf[(k + 1) % period]
        v = buf[k]
        out[i] = vol * 0.7 * v * min(1.0, (n - i) / (0.005 * SR))
        buf[k] = damp * 0.5 * (v + nxt)
    return out


def tri(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def bass(freq, dur, vol=1.0):
    n = int(dur * SR)
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        s = tri(freq * t) * 0.8 + 0.3 * math.sin(TAU * freq * 0.5 * t)
        rel = min(1.0, (n - i) / (0.03 * SR))
        out[i] = vol * 0.7 * s * min(1.0, t / 0.006) * rel * \
            (0.6 + 0.4 * math.exp(-t * 6))
    return out


def pad(freq, dur, vol=1.0):
    n = int(dur * SR)
    out = [0.0] * n
    det = (0.996, 1.0, 1.005)
    for i in range(n):
        t = i / SR
        s = sum(tri(freq * d * t + 0.3 * k) for k, d in enumerate(det)) / 3
        a = min(1.0, t / 0.12) * min(1.0, (n - i) / (0.25 * SR))
        out[i] = vol * 0.35 * s * a
    return out


def lead(freq, dur, vol=1.0):
    n = int(dur * SR)
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        vib = 1 + 0.006 * math.sin(TAU * 5.5 * t) * min(1.0, t / 0.2)
        ph = TAU * freq * vib * t
        s = math.sin(ph) + math.sin(3 * ph) / 3 * 0.6 + math.sin(5 * ph) / 5 * 0.3
        a = min(1.0, t / 0.01) * min(1.0, (n - i) / (0.04 * SR))
        out[i] = vol * 0.45 * s * a * (0.75 + 0.25 * math.exp(-t * 4))
    return out


def kick(vol=1.0):
    n = int(0.22 * SR)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        f = 45 + 90 * math.exp(-t * 30)
        ph += TAU * f / SR
        out[i] = vol * math.sin(ph) * math.exp(-t * 14)
    return out


def noise_hit(dur, decay, vol, rng, tone=0.0, tone_decay=25.0, bright=True):
    n = int(dur * SR)
    out = [0.0] * n
    prev = 0.0
    low = 0.0
    for i in range(n):
        t = i / SR
        w = rng.uniform(-1, 1)
        if bright:
            v = w - prev          # first difference: a crisp, high noise
            prev = w
        else:
            low += 0.15 * (w - low)   # one-pole low-pass: a soft puff
            v = low * 3
        s = v * math.exp(-t * decay)
        if tone:
            s += 0.6 * math.sin(TAU * tone * t) * math.exp(-t * tone_decay)
        out[i] = vol * s
    return out


def snare(rng, vol=1.0):
    return noise_hit(0.2, 22, vol * 0.5, rng, tone=185)


def hat(rng, vol=1.0, open_=False):
    return noise_hit(0.12 if open_ else 0.05, 18 if open_ else 70, vol * 0.28,
                     rng)


def sleigh(rng, vol=1.0):
    out = [0.0] * int(0.16 * SR)
    for k in range(4):
        burst = noise_hit(0.05, 60, vol * 0.16, rng)
        start = int(k * 0.025 * SR)
        for i, v in enumerate(burst):
            if start + i < len(out):
                out[start + i] += v
    return out


# ---------------------------------------------------------------------------
# Music


SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
}

# Each track: tempo, root (MIDI), scale, chord roots as scale degrees (one
# per bar), melody and chord voices, drum pattern (16 steps a bar), melody
# rhythm (note lengths in steps), swing.
TRACKS = {
    "BGMainMenuSound": dict(bpm=104, root=62, scale="major",
                            chords=[0, 5, 3, 4, 0, 5, 3, 4], melody="bell",
                            chord="pad", drums=("x.......x.......",
                                                "....x.......x...",
                                                "..x...x...x...x."),
                            rhythm=[4, 2, 2, 4, 4, 2, 2, 8], bells=True),
    "BGCharacterMusic": dict(bpm=120, root=65, scale="major",
                             chords=[0, 3, 4, 0, 5, 3, 4, 4], melody="pluck",
                             chord="bass", drums=("x...x...x...x...",
                                                  "....x.......x...",
                                                  "x.x.x.x.x.x.x.x."),
                             rhythm=[2, 2, 2, 2, 4, 2, 2]),
    "BGLevelSelectSound": dict(bpm=128, root=64, scale="mixolydian",
                               chords=[0, 6, 3, 0, 0, 6, 4, 4],
                               melody="bell", chord="bass",
                               drums=("x..x..x.x..x..x.", "....x.......x...",
                                      "xxxxxxxxxxxxxxxx"),
                               rhythm=[1, 1, 2, 1, 1, 2, 4, 4]),
    "BGMerryHigh": dict(bpm=144, root=67, scale="major",
                        chords=[0, 0, 3, 4, 0, 5, 3, 4], melody="bell",
                        chord="bass", drums=("x...x...x...x...",
                                             "....x.......x...",
                                             "x.x.x.x.x.x.x.x."),
                        rhythm=[2, 2, 4, 2, 2, 4], bells=True),
    "BGMaxSlam": dict(bpm=152, root=57, scale="minor",
                      chords=[0, 5, 6, 4, 0, 5, 2, 4], melody="lead",
                      chord="bass", drums=("x.x...x.x.x...x.",
                                           "....x.......x..x",
                                           "x.x.x.x.x.x.x.x."),
                      rhythm=[2, 1, 1, 2, 2, 4, 2, 2]),
    "BGJoyWorld": dict(bpm=132, root=69, scale="major",
                       chords=[0, 4, 5, 3, 0, 4, 3, 4], melody="pluck",
                       chord="pad", drums=("x.....x...x.....",
                                           "....x.......x...",
                                           "..x...x...x...x."),
                       rhythm=[3, 1, 2, 2, 3, 1, 4]),
    "BGAncientRuins": dict(bpm=92, root=57, scale="dorian",
                           chords=[0, 0, 6, 6, 3, 3, 4, 4], melody="bell",
                           chord="pad", drums=("x.......x.......",
                                               "............x...",
                                               "....x.......x..."),
                           rhythm=[4, 4, 2, 2, 8, 4, 4, 4]),
    "BGGridiron": dict(bpm=124, root=60, scale="major",
                       chords=[0, 3, 0, 4, 0, 3, 4, 0], melody="lead",
                       chord="bass", drums=("x...x...x...x...",
                                            "..x...x...x.x.xx",
                                            "x.x.x.x.x.x.x.x."),
                       rhythm=[2, 2, 2, 2, 4, 4]),
    "BGDollar": dict(bpm=112, root=62, scale="dorian",
                     chords=[0, 3, 0, 3, 4, 3, 0, 4], melody="pluck",
                     chord="bass", drums=("x..x..x...x.....",
                                          "....x.......x...",
                                          "x.xxx.xxx.xxx.xx"),
                     rhythm=[1, 1, 2, 3, 1, 2, 2, 4], swing=0.18),
    "BGmusic": dict(bpm=136, root=59, scale="minor",
                    chords=[0, 5, 2, 6, 0, 5, 6, 4], melody="lead",
                    chord="bass", drums=("x...x...x...x...",
                                         "....x.......x...",
                                         "x.x.x.x.x.x.x.x."),
                    rhythm=[2, 2, 1, 1, 2, 4, 4]),
    "BGAgain": dict(bpm=110, root=64, scale="lydian",
                    chords=[0, 1, 0, 1, 5, 4, 1, 4], melody="bell",
                    chord="pad", drums=("x.......x.x.....",
                                        "....x.......x...",
                                        "x.x.x.x.x.x.x.x."),
                    rhythm=[2, 4, 2, 4, 4]),
}


def degree_to_midi(root, scale, degree):
    octave, idx = divmod(degree, len(scale))
    return root + 12 * octave + scale[idx]


def mix_in(buf, samples, start):
    n = len(buf)
    for i, v in enumerate(samples):
        buf[(start + i) % n] += v      # wrap the tail: the loop is seamless


def render_track(name, track):
    rng = seeded(name)
    scale = SCALES[track["scale"]]
    step = 60.0 / track["bpm"] / 4          # one sixteenth
    bars = len(track["chords"])
    total_steps = bars * 16
    length = int(round(total_steps * step * SR))
    buf = [0.0] * length
    swing = track.get("swing", 0.0)

    def at(step_index):
        t = step_index * step
        if step_index % 2 == 1:
            t += swing * step
        return int(round(t * SR)) % length

    melody_voice = track["melody"]
    # Chords / bass line.
    for bar, deg in enumerate(track["chords"]):
        base = bar * 16
        if track["chord"] == "pad":
            for k in (0, 2, 4):
                note = degree_to_midi(track["root"] - 12, scale, deg + k)
                mix_in(buf, pad(midi_hz(note), 16 * step + 0.2, 0.5),
                       at(base))
            mix_in(buf, bass(midi_hz(degree_to_midi(track["root"] - 24, scale,
                                                    deg)), 8 * step, 0.6),
                   at(base))
            mix_in(buf, bass(midi_hz(degree_to_midi(track["root"] - 24, scale,
                                                    deg + 4)), 8 * step, 0.5),
                   at(base + 8))
        else:
            pattern = [0, 0, 4, 0, 7, 4, 0, 2]
            for k in range(8):
                off = pattern[(k + bar) % len(pattern)]
                deg_k = deg + (off if off < 7 else 7)
                note = degree_to_midi(track["root"] - 24, scale, deg_k)
                mix_in(buf, bass(midi_hz(note), 1.8 * step, 0.55),
                       at(base + 2 * k))
    # Melody: walks the scale, leaning on chord tones, repeats a motif so the
    # tune is catchy. Every second half repeats the first with a new ending.
    motif = []
    pos = 0
    deg = 4
    rhythm = track["rhythm"]
    half = total_steps // 2
    r = 0
    while pos < half:
        dur = rhythm[r % len(rhythm)]
        r += 1
        chord = track["chords"][pos // 16]
        choice = rng.random()
        if choice < 0.45:
            target = chord + rng.choice([0, 2, 4, 7])
        else:
            target = deg + rng.choice([-2, -1, 1, 1, 2])
        deg = max(2, min(11, target))
        rest = rng.random() < 0.12
        motif.append((pos, min(dur, half - pos), None if rest else deg))
        pos += dur
    notes = motif + [(p + half, d, (g if g is None or p < half - 16 else
                                   track["chords"][(p + half) // 16] + 7))
                     for p, d, g in motif]
    for p, d, g in notes:
        if g is None:
            continue
        f = midi_hz(degree_to_midi(track["root"], scale, g))
        dur_s = d * step * 0.95
        if melody_voice == "bell":
            s = bell(f, dur_s + 0.35, 0.5, 3.5)
        elif melody_voice == "pluck":
            s = pluck(f, dur_s + 0.2, 0.6, rng)
        else:
            s = lead(f, dur_s, 0.42)
        mix_in(buf, s, at(p))
    # Drums.
    kick_s = kick(0.8)
    snare_s = [snare(rng, 0.8) for _ in range(4)]
    hat_s = [hat(rng, 0.8) for _ in range(4)]
    k_pat, s_pat, h_pat = track["drums"]
    for bar in range(bars):
        for i in range(16):
            st = bar * 16 + i
            if k_pat[i] == "x":
                mix_in(buf, kick_s, at(st))
            if s_pat[i] == "x":
                mix_in(buf, snare_s[(st // 4) % 4], at(st))
            if h_pat[i] == "x":
                if track.get("bells"):
                    mix_in(buf, sleigh(rng, 0.9), at(st))
                else:
                    mix_in(buf, hat_s[st % 4], at(st))
    return normalise(buf, 0.8)


def normalise(buf, peak):
    top = max(1e-9, max(abs(v) for v in buf))
    g = peak / top
    return [v * g for v in buf]


# ---------------------------------------------------------------------------
# Effects


def seq(*parts):
    """Join (start seconds, samples) pairs into one buffer."""
    end = max(int(s * SR) + len(p) for s, p in parts)
    buf = [0.0] * end
    for s, p in parts:
        o = int(s * SR)
        for i, v in enumerate(p):
            buf[o + i] += v
    return buf


def sweep(f0, f1, dur, vol=1.0, wave_="sine", decay=0.0):
    n = int(dur * SR)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        f = f0 * (f1 / f0) ** (i / n)
        ph += f / SR
        if wave_ == "sine":
            s = math.sin(TAU * ph)
        elif wave_ == "square":
            s = 0.6 if (ph % 1.0) < 0.5 else -0.6
        else:
            s = tri(ph)
        a = min(1.0, t / 0.004) * min(1.0, (n - i) / (0.01 * SR))
        out[i] = vol * s * a * (math.exp(-t * decay) if decay else 1.0)
    return out


def square_note(freq, dur, vol=1.0, decay=0.0):
    return sweep(freq, freq, dur, vol, "square", decay)


def whoosh(rng, dur, f_lo, f_hi, vol=1.0):
    n = int(dur * SR)
    out = [0.0] * n
    low = band = 0.0
    for i in range(n):
        t = i / n
        f = f_lo + (f_hi - f_lo) * t
        k = 2 * math.sin(math.pi * f / SR)
        x = rng.uniform(-1, 1)
        low += k * band
        high = x - low - 0.5 * band
        band += k * high
        out[i] = vol * band * math.sin(math.pi * t) * 0.6
    return out


def fx_design(name):
    rng = seeded(name)
    N = midi_hz
    if name == "FXBallTreeSound":
        return seq((0, sweep(320, 150, 0.14, 0.9, "sine", 25)),
                   (0, noise_hit(0.03, 120, 0.35, rng)))
    if name == "FXCharacterSelect":
        return seq((0, bell(N(84), 0.3, 0.7, 9)), (0.09, bell(N(91), 0.4, 0.7,
                                                                 7)))
    if name in ("FXHoriAct", "FXVertAct", "FXDiagAct"):
        lo, hi = {"FXHoriAct": (400, 1600), "FXVertAct": (700, 2400),
                  "FXDiagAct": (500, 3200)}[name]
        return whoosh(rng, 0.26, lo, hi, 1.4)
    if name == "FXEndShake":
        return seq((0, kick(1.0)), (0, noise_hit(0.6, 6, 0.45, rng,
                                                 bright=False)),
                   (0.05, sweep(70, 40, 0.5, 0.6, "sine", 5)))
    if name == "FXExplo_Electric1":
        return seq((0, noise_hit(0.5, 7, 0.6, rng)),
                   (0, sweep(1200, 80, 0.45, 0.35, "square", 4)))
    if name == "FXFireworkHitLand":
        parts = [(0, kick(0.7)), (0, noise_hit(0.25, 14, 0.5, rng))]
        for k in range(9):
            parts.append((0.12 + k * 0.045 + rng.uniform(0, 0.02),
                          noise_hit(0.03, 90, 0.3, rng)))
        return seq(*parts)
    if name == "FXFishHitLand":
        return seq((0, noise_hit(0.18, 22, 0.7, rng, bright=False)),
                   (0.01, sweep(500, 900, 0.08, 0.35, "sine", 20)))
    if name == "FXFistHitLand":
        return seq((0, kick(1.0)), (0, noise_hit(0.08, 40, 0.6, rng)))
    if name == "FXGoSound":
        return seq((0, bell(N(72), 0.7, 0.5, 3)), (0, bell(N(76), 0.7, 0.45,
                                                             3)),
                   (0, bell(N(79), 0.7, 0.45, 3)),
                   (0, square_note(N(84), 0.45, 0.2, 4)))
    if name == "FXGoalEnter":
        parts = [(k * 0.08, bell(N(72 + s), 0.5, 0.55, 5))
                 for k, s in enumerate((0, 4, 7, 12))]
        parts.append((0.3, square_note(N(84), 0.45, 0.18, 3)))
        parts.append((0, noise_hit(0.8, 4, 0.12, rng, bright=False)))
        return seq(*parts)
    if name == "FXKeyCollect":
        return seq(*[(k * 0.06, bell(N(84 + s), 0.35, 0.5, 8))
                     for k, s in enumerate((0, 4, 7, 11, 12, 16))])
    if name == "FXLastSecs":
        return seq((0, bell(N(93), 0.12, 0.8, 40)),
                   (0, noise_hit(0.02, 150, 0.3, rng)))
    if name == "FXLifeLost":
        return seq(*[(k * 0.16, square_note(N(67 - s), 0.2, 0.45, 4))
                     for k, s in enumerate((0, 3, 7))])
    if name == "FXMenuMove":
        return seq((0, sweep(660, 990, 0.07, 0.5, "tri", 10)))
    if name == "FXOvertime":
        return seq(*[(k * 0.2, square_note(N(81 if k % 2 == 0 else 76), 0.18,
                                           0.4)) for k in range(4)])
    if name in ("FXP1Move", "FXP2Move"):
        base = 300 if name == "FXP1Move" else 420
        return sweep(base, base * 2.2, 0.13, 0.7, "tri", 8)
    if name == "FXPickupCoins07":
        return seq((0, square_note(N(83), 0.07, 0.35)),
                   (0.07, square_note(N(88), 0.22, 0.35, 10)))
    if name == "FXReadySetSound":
        return seq((0, sweep(660, 660, 0.2, 0.55, "tri", 8)),
                   (0, bell(N(76), 0.25, 0.3, 10)))
    if name == "FXSelectCharacter":
        return seq((0, pluck(N(79), 0.12, 0.8, rng, 0.99)),
                   (0, noise_hit(0.015, 200, 0.2, rng)))
    if name == "FXSkipTutorial":
        return whoosh(rng, 0.32, 300, 4000, 1.2)
    if name == "FXSnowballHit":
        return seq((0, noise_hit(0.3, 12, 0.9, rng, bright=False)),
                   (0, sweep(200, 90, 0.12, 0.5, "sine", 20)))
    if name == "FXSnowballHitLand":
        return noise_hit(0.2, 18, 0.7, rng, bright=False)
    if name == "FXStunSound":
        n = int(0.7 * SR)
        out = [0.0] * n
        ph = 0.0
        for i in range(n):
            t = i / SR
            f = 900 * (1 - 0.45 * t) * (1 + 0.08 * math.sin(TAU * 9 * t))
            ph += f / SR
            out[i] = 0.45 * math.sin(TAU * ph) * min(1, t / 0.01) * \
                min(1.0, (n - i) / (0.05 * SR))
        return seq((0, out), (0.02, bell(N(96), 0.3, 0.2, 10)),
                   (0.2, bell(N(93), 0.3, 0.2, 10)))
    raise KeyError(name)


EFFECTS = ["FXBallTreeSound", "FXCharacterSelect", "FXDiagAct", "FXEndShake",
           "FXExplo_Electric1", "FXFireworkHitLand", "FXFishHitLand",
           "FXFistHitLand", "FXGoSound", "FXGoalEnter", "FXHoriAct",
           "FXKeyCollect", "FXLastSecs", "FXLifeLost", "FXMenuMove",
           "FXOvertime", "FXP1Move", "FXP2Move", "FXPickupCoins07",
           "FXReadySetSound", "FXSelectCharacter", "FXSkipTutorial",
           "FXSnowballHit", "FXSnowballHitLand", "FXStunSound", "FXVertAct"]


# ---------------------------------------------------------------------------
# Files


def write_wav(path, samples):
    frames = bytearray()
    for v in samples:
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(bytes(frames))


def _ogg_crc_table():
    table = []
    for i in range(256):
        r = i << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) if r & 0x80000000 else (r << 1)
        table.append(r & 0xFFFFFFFF)
    return table


_CRC = _ogg_crc_table()


def fix_ogg_serial(path, serial):
    """Give every page the same stream serial number and recompute its CRC,
    so the encoder's random serial does not change the file each run."""
    data = bytearray(open(path, "rb").read())
    pos = 0
    while pos < len(data):
        if data[pos:pos + 4] != b"OggS":
            raise ValueError("%s: not an Ogg page at %d" % (path, pos))
        nseg = data[pos + 26]
        body = sum(data[pos + 27:pos + 27 + nseg])
        end = pos + 27 + nseg + body
        struct.pack_into("<I", data, pos + 14, serial)
        struct.pack_into("<I", data, pos + 22, 0)
        crc = 0
        for b in data[pos:end]:
            crc = ((crc << 8) & 0xFFFFFFFF) ^ _CRC[((crc >> 24) ^ b) & 0xFF]
        struct.pack_into("<I", data, pos + 22, crc)
        pos = end
    open(path, "wb").write(bytes(data))


def encode_ogg(samples, path, serial):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "music.wav")
        write_wav(wav, samples)
        subprocess.run(["sox", wav, "-C", "2", path], check=True)
    fix_ogg_serial(path, serial)


def write_sound_list():
    lines = ["// Pellmire sounds: ALIAS-file, one per line; files live in",
             "// Assets/media/. BG = looping music, FX = effect."]
    for name in sorted(TRACKS, key=str.lower):
        lines.append("%s-%s.ogg" % (name, name))
    for name in EFFECTS:
        lines.append("%s-%s.wav" % (name, name))
    with open(os.path.join(ASSETS, "SoundPath.txt"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main(argv):
    only = set(argv[argv.index("--only") + 1:]) if "--only" in argv else None
    os.makedirs(MEDIA, exist_ok=True)
    for k, (name, track) in enumerate(sorted(TRACKS.items())):
        if only and name not in only:
            continue
        encode_ogg(render_track(name, track),
                   os.path.join(MEDIA, name + ".ogg"), 0x50454C00 + k)
        print("music", name)
    for name in EFFECTS:
        if only and name not in only:
            continue
        write_wav(os.path.join(MEDIA, name + ".wav"),
                  normalise(fx_design(name), 0.85))
    write_sound_list()


if __name__ == "__main__":
    main(sys.argv[1:])
