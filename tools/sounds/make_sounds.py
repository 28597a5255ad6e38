#!/usr/bin/env python3
"""Synthesise the machine's 22 sound cues into assets/sounds/.

Python 3 standard library only, so the cues can be rebuilt anywhere without
installing an audio toolkit.  The three spoken cues use espeak-ng when it is
on the PATH; without it they fall back to a sung jingle with the rhythm of
the phrase, so a fresh machine can still produce a full set.

    python3 tools/sounds/make_sounds.py            # write all cues, then check
    python3 tools/sounds/make_sounds.py --check    # only check the files there
    python3 tools/sounds/make_sounds.py --no-speech  # force the sung fallback

The output is deterministic: every cue draws its noise from its own seeded
generator, so rebuilding gives identical files (given the same espeak-ng).
"""

import argparse
import array
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave
import zlib
from collections import deque

SR = 44100
TWO_PI = 2.0 * math.pi
SEED = 20240611

# Loudness is matched on the loudest 100 ms of each cue (K-weighted, so a
# bass buzzer and a treble ping come out equally loud to the ear rather than
# equal on a meter), then any peak above the ceiling is limited.
TARGET_LOUDNESS_DB = -14.0
PEAK_CEILING_DB = -1.0
LOUDNESS_TOLERANCE_DB = 1.5

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sounds"))

# --------------------------------------------------------------------------
# Basic signal helpers.  Buffers are plain lists of floats in -1..1.
# --------------------------------------------------------------------------


def secs(n):
    return int(round(n * SR))


def mtof(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def mix_into(dst, src, at=0.0, gain=1.0):
    """Add src into dst starting at `at` seconds, growing dst as needed."""
    start = secs(at)
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def scale(buf, gain):
    return [v * gain for v in buf]


def as_freq_fn(freq):
    if callable(freq):
        return freq
    return lambda t, f=float(freq): f


def glide(f0, f1, dur, curve="exp"):
    """Pitch moving from f0 to f1 over dur seconds, then holding f1."""
    if curve == "exp":
        ratio = f1 / f0

        def fn(t):
            x = min(t / dur, 1.0) if dur > 0 else 1.0
            return f0 * ratio ** x
    else:
        def fn(t):
            x = min(t / dur, 1.0) if dur > 0 else 1.0
            return f0 + (f1 - f0) * x
    return fn


def with_vibrato(freq, rate=6.0, semis=0.25, delay=0.0):
    base = as_freq_fn(freq)

    def fn(t):
        if t < delay:
            return base(t)
        depth = min((t - delay) / 0.08, 1.0) * semis
        return base(t) * 2.0 ** (depth * math.sin(TWO_PI * rate * (t - delay)) / 12.0)
    return fn


def _polyblep(t, dt):
    # Softens the hard edges of square/pulse waves so high notes do not
    # alias into a harsh, out-of-tune fizz.
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def osc(kind, freq, dur, duty=0.5, phase=0.0):
    fn = as_freq_fn(freq)
    n = secs(dur)
    out = [0.0] * n
    ph = phase
    for i in range(n):
        f = fn(i / SR)
        dt = f / SR
        if kind == "sine":
            v = math.sin(TWO_PI * ph)
        elif kind == "triangle":
            # Summed odd harmonics below Nyquist: a plain folded ramp would
            # alias audibly once the pitch glides or wobbles.
            v = 0.0
            top = min(15, int(0.45 * SR / max(f, 1.0)))
            sign = 1.0
            for h in range(1, top + 1, 2):
                v += sign * math.sin(TWO_PI * h * ph) / (h * h)
                sign = -sign
            v *= 8.0 / (math.pi * math.pi)
        elif kind in ("square", "pulse"):
            d = 0.5 if kind == "square" else duty
            v = 1.0 if ph < d else -1.0
            v += _polyblep(ph, dt)
            v -= _polyblep((ph - d) % 1.0, dt)
        elif kind == "saw":
            v = 2.0 * ph - 1.0 - _polyblep(ph, dt)
        else:
            raise ValueError(kind)
        out[i] = v
        ph += dt
        ph -= math.floor(ph)
    return out


def adsr(n, attack=0.005, decay=0.05, sustain=0.7, release=0.05):
    """Envelope over n samples; release ends exactly at the last sample."""
    a = max(secs(attack), 1)
    d = max(secs(decay), 1)
    r = max(secs(release), 1)
    env = [0.0] * n
    rel_start = max(n - r, 0)
    for i in range(n):
        if i < a:
            v = i / a
        elif i < a + d:
            v = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            v = sustain
        if i >= rel_start:
            v *= max(0.0, (n - 1 - i) / max(r - 1, 1))
        env[i] = v
    return env


def perc(n, attack=0.002, tau=0.1, tail=0.01):
    """Struck envelope: quick rise, exponential decay, short fade to zero."""
    a = max(secs(attack), 1)
    tl = max(secs(tail), 1)
    env = [0.0] * n
    for i in range(n):
        v = i / a if i < a else math.exp(-(i - a) / (tau * SR))
        if i >= n - tl:
            v *= (n - 1 - i) / max(tl - 1, 1)
        env[i] = v
    return env


def apply_env(buf, env):
    return [b * e for b, e in zip(buf, env)]


def note(kind, freq, dur, vol=1.0, duty=0.5, attack=0.004, decay=0.06,
         sustain=0.6, release=0.04):
    tone = osc(kind, freq, dur, duty)
    return scale(apply_env(tone, adsr(len(tone), attack, decay, sustain, release)), vol)


def pluck(kind, freq, dur, vol=1.0, duty=0.5, tau=0.12, attack=0.002):
    tone = osc(kind, freq, dur, duty)
    return scale(apply_env(tone, perc(len(tone), attack, tau)), vol)


def fm_bell(freq, dur, ratio=3.5, index=2.5, tau=0.25, index_tau=None, vol=1.0):
    """Two-operator FM: an inharmonic ratio gives the metallic chime partials,
    and a decaying index lets the strike start bright and mellow out."""
    n = secs(dur)
    itau = index_tau if index_tau else tau * 0.5
    env = perc(n, 0.001, tau)
    out = [0.0] * n
    fc = as_freq_fn(freq)
    pc = 0.0
    pm = 0.0
    for i in range(n):
        t = i / SR
        f = fc(t)
        idx = index * math.exp(-t / itau)
        out[i] = vol * env[i] * math.sin(TWO_PI * pc + idx * math.sin(TWO_PI * pm))
        pc += f / SR
        pm += f * ratio / SR
    return out


def noise(dur, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(secs(dur))]


# --------------------------------------------------------------------------
# Filters and effects.
# --------------------------------------------------------------------------


def lowpass1(buf, cutoff):
    a = 1.0 - math.exp(-TWO_PI * cutoff / SR)
    y = 0.0
    out = [0.0] * len(buf)
    for i, x in enumerate(buf):
        y += a * (x - y)
        out[i] = y
    return out


def biquad(buf, kind, f0, q=0.707, gain_db=0.0):
    """RBJ cookbook biquad."""
    w0 = TWO_PI * f0 / SR
    cw, sw = math.cos(w0), math.sin(w0)
    alpha = sw / (2.0 * q)
    A = 10.0 ** (gain_db / 40.0)
    if kind == "lowpass":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "highpass":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "bandpass":
        b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "highshelf":
        sa = 2.0 * math.sqrt(A) * alpha
        b0 = A * ((A + 1) + (A - 1) * cw + sa)
        b1 = -2 * A * ((A - 1) + (A + 1) * cw)
        b2 = A * ((A + 1) + (A - 1) * cw - sa)
        a0 = (A + 1) - (A - 1) * cw + sa
        a1 = 2 * ((A - 1) - (A + 1) * cw)
        a2 = (A + 1) - (A - 1) * cw - sa
    else:
        raise ValueError(kind)
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(buf)
    for i, x in enumerate(buf):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def echo(buf, delay=0.09, feedback=0.35, wet=0.35, tail=None, damp=3500.0):
    """Feedback delay with a damped loop, the cabinet-speaker sparkle of
    arcade jingles.  The buffer grows by `tail` seconds (four repeats by
    default) so the echoes can ring out."""
    d = secs(delay)
    extra = d * 4 if tail is None else secs(tail)
    src = buf + [0.0] * extra
    line = [0.0] * len(src)
    a = 1.0 - math.exp(-TWO_PI * damp / SR)
    lp = 0.0
    out = [0.0] * len(src)
    for i, x in enumerate(src):
        fb = line[i - d] if i >= d else 0.0
        lp += a * (fb - lp)
        line[i] = x + lp * feedback
        out[i] = x + wet * lp
    return out


def fade(buf, fade_in=0.002, fade_out=0.008):
    """Ramp both ends so playback never starts or stops on a step."""
    n = len(buf)
    fi = min(secs(fade_in), n // 2)
    fo = min(secs(fade_out), n // 2)
    out = list(buf)
    for i in range(fi):
        out[i] *= i / fi
    for i in range(fo):
        out[n - 1 - i] *= i / fo
    return out


def trim_tail(buf, floor_db=-60.0, pad=0.01):
    """Drop a silent tail left by envelopes or echoes, keeping a short pad."""
    thr = 10.0 ** (floor_db / 20.0) * max(1e-9, max(abs(v) for v in buf))
    last = len(buf) - 1
    while last > 0 and abs(buf[last]) < thr:
        last -= 1
    return buf[: min(len(buf), last + 1 + secs(pad))]


# --------------------------------------------------------------------------
# Loudness and limiting.
# --------------------------------------------------------------------------


def k_weight(buf):
    # The two-stage weighting of ITU-R BS.1770 (shelf near 1.7 kHz, then a
    # rumble high-pass), which tracks how loud short sounds seem.
    y = biquad(buf, "highshelf", 1681.974, q=0.7072, gain_db=3.99984)
    return biquad(y, "highpass", 38.135, q=0.5003)


def window_loudness_db(buf, window=0.1, hop=0.01):
    """Loudest K-weighted RMS over any `window` seconds of the cue."""
    kw = k_weight(buf)
    sq = [v * v for v in kw]
    w = max(1, min(secs(window), len(sq)))
    h = max(1, secs(hop))
    acc = sum(sq[:w])
    best = acc
    i = 0
    while i + w < len(sq):
        step = min(h, len(sq) - w - i)
        acc += sum(sq[i + w: i + w + step]) - sum(sq[i: i + step])
        i += step
        best = max(best, acc)
    rms = math.sqrt(max(best, 0.0) / w)
    return 20.0 * math.log10(max(rms, 1e-9))


def limit(buf, ceiling, lookahead=0.003, release=0.06):
    """Peak limiter: gain falls ahead of any over (no clipping, no click)
    and recovers smoothly, so only the transients are tamed."""
    n = len(buf)
    need = [1.0] * n
    for i, v in enumerate(buf):
        a = abs(v)
        if a > ceiling:
            need[i] = ceiling / a
    la = secs(lookahead)
    # Sliding minimum of `need` over [i, i+la] via a monotone deque.
    target = [1.0] * n
    dq = deque()
    for j in range(n + la):
        if j < n:
            while dq and need[dq[-1]] >= need[j]:
                dq.pop()
            dq.append(j)
        i = j - la
        if i >= 0:
            while dq[0] < i:
                dq.popleft()
            target[i] = need[dq[0]]
    # Attack ramps across the look-ahead; release is exponential.
    rel = math.exp(-1.0 / (release * SR))
    g = 1.0
    out = [0.0] * n
    att_step = 1.0 / max(la, 1)
    for i in range(n):
        t = target[i]
        if t < g:
            g = max(t, g - att_step)
        else:
            g = t + (g - t) * rel
        out[i] = buf[i] * g
    # A last guard for any residue the ramp could not catch.
    return [max(-ceiling, min(ceiling, v)) for v in out]


def normalise(buf):
    ceiling = 10.0 ** (PEAK_CEILING_DB / 20.0)
    for _ in range(3):
        gain = 10.0 ** ((TARGET_LOUDNESS_DB - window_loudness_db(buf)) / 20.0)
        buf = limit(scale(buf, gain), ceiling)
        if abs(window_loudness_db(buf) - TARGET_LOUDNESS_DB) < 0.2:
            break
    return buf


# --------------------------------------------------------------------------
# WAV input/output.
# --------------------------------------------------------------------------


def write_wav(path, buf):
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767)) for v in buf))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    """Return (samples as floats, rate, channels, sample width)."""
    with wave.open(path, "rb") as w:
        ch, width, rate, n = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
        raw = w.readframes(n)
    if width != 2:
        raise ValueError("expected 16-bit PCM")
    pcm = array.array("h")
    pcm.frombytes(raw)
    if sys.byteorder == "big":
        pcm.byteswap()
    if ch > 1:
        mono = [sum(pcm[i:i + ch]) / ch for i in range(0, len(pcm), ch)]
    else:
        mono = list(pcm)
    return [v / 32768.0 for v in mono], rate, ch, width


def resample(buf, src_rate, dst_rate, pitch=1.0, taps=12):
    """Windowed-sinc resampler.  `pitch` > 1 plays the source faster and
    higher, tape-style, which brightens a synthetic voice."""
    step = src_rate * pitch / dst_rate
    n_out = int(len(buf) / step)
    cutoff = min(1.0, 1.0 / step)  # band-limit when shrinking
    out = [0.0] * n_out
    n_in = len(buf)
    for k in range(n_out):
        pos = k * step
        c = int(pos)
        acc = 0.0
        wsum = 0.0
        for j in range(c - taps + 1, c + taps + 1):
            x = pos - j
            if abs(x) >= taps:
                continue
            arg = math.pi * x * cutoff
            s = cutoff if x == 0 else math.sin(arg) / (math.pi * x)
            win = 0.5 + 0.5 * math.cos(math.pi * x / taps)
            w = s * win
            wsum += w
            if 0 <= j < n_in:
                acc += buf[j] * w
        out[k] = acc / wsum if wsum else 0.0
    return out


# --------------------------------------------------------------------------
# Speech.
# --------------------------------------------------------------------------


def espeak_available():
    return shutil.which("espeak-ng") is not None


def speak(ssml, voice="en-gb+m3", pitch=1.06):
    """Render SSML with espeak-ng and bring it to the house format.

    A British voice suits the pub setting; the SSML lifts pitch and range so
    the phrase bounces instead of droning, and the slight tape-speed lift
    adds a cheeky brightness."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "speech.wav")
        subprocess.run(["espeak-ng", "-m", "-v", voice, "-a", "180", "-w", path, ssml],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        buf, rate, _, _ = read_wav(path)
    buf = resample(buf, rate, SR, pitch=pitch)
    # espeak leaves a pad of silence at both ends; the cue must start at once.
    peak = max(abs(v) for v in buf) or 1.0
    thr = peak * 0.02
    first = next((i for i, v in enumerate(buf) if abs(v) > thr), 0)
    last = len(buf) - 1 - next((i for i, v in enumerate(reversed(buf)) if abs(v) > thr), 0)
    buf = buf[max(0, first - secs(0.01)): last + secs(0.03)]
    buf = biquad(buf, "highpass", 90.0)
    # A little presence lift, as from a small cabinet speaker.
    buf = biquad(buf, "highshelf", 2500.0, gain_db=3.0)
    buf = [v / peak for v in buf]
    # espeak starts vowels at full voice; a soft onset avoids a tick.
    return fade(buf, 0.012, 0.015)


def sung_phrase(syllables, kind="pulse", duty=0.3):
    """Fallback for a spoken cue: the phrase's rhythm and tune on a
    vowel-coloured pulse, so it still reads as 'talking'.

    syllables: (midi, duration, glide_semitones, formant_hz)."""
    out = []
    t = 0.0
    for midi, dur, bend, formant in syllables:
        f0 = mtof(midi)
        f1 = mtof(midi + bend)
        tone = osc(kind, with_vibrato(glide(f0, f1, dur * 0.8), 7.0, 0.2, 0.05), dur, duty)
        # A resonant band on the pulse suggests a vowel.
        voiced = [a * 0.6 + b * 1.4 for a, b in
                  zip(lowpass1(tone, 1200.0), biquad(tone, "bandpass", formant, q=3.0))]
        voiced = apply_env(voiced, adsr(len(voiced), 0.012, 0.05, 0.75, 0.05))
        mix_into(out, voiced, t)
        t += dur + 0.02
    return out


# --------------------------------------------------------------------------
# The cues.  Each builder takes its own seeded generator and returns a raw
# buffer; normalising and fading happen in one place afterwards.
# --------------------------------------------------------------------------


def cue_start(rng):
    # Heard for only a fraction of a second before reel 1 stops and cuts it
    # off, so the whole character is in a quick rising sweep and run.
    out = []
    sweep = osc("triangle", glide(220.0, 880.0, 0.18), 0.2)
    mix_into(out, apply_env(sweep, adsr(len(sweep), 0.003, 0.05, 0.6, 0.05)), 0.0, 0.35)
    for k, m in enumerate((72, 76, 79, 84)):
        mix_into(out, note("pulse", mtof(m), 0.07, duty=0.25, decay=0.03, sustain=0.7,
                           release=0.02), 0.02 + k * 0.055, 0.5)
    top = note("square", with_vibrato(mtof(88), 9.0, 0.15, 0.05), 0.26, decay=0.08,
               sustain=0.45, release=0.14)
    mix_into(out, top, 0.24, 0.4)
    mix_into(out, fm_bell(mtof(96), 0.3, ratio=2.0, index=1.5, tau=0.08), 0.24, 0.25)
    return echo(out, 0.07, 0.25, 0.25, tail=0.08)


def cue_reelstop(rng, reel):
    # A clunk: a falling thump for the reel's mass, a bright noise click for
    # the catch, and a wooden knock.  Each reel is a little lower, so the
    # three stops walk down like a cabinet settling.
    k = (1.0, 0.88, 0.77)[reel - 1]
    dur = 0.12
    thump = osc("sine", glide(190.0 * k, 60.0 * k, 0.05), dur)
    thump = apply_env(thump, perc(len(thump), 0.0015, 0.03))
    click = noise(0.012, rng)
    click = biquad(click, "bandpass", 2600.0 * k, q=1.2)
    click = apply_env(click, perc(len(click), 0.0005, 0.003))
    knock = [0.0] * secs(dur)
    for freq, amp, tau in ((520.0, 0.6, 0.022), (1340.0, 0.3, 0.012), (2210.0, 0.15, 0.007)):
        part = osc("sine", freq * k, dur)
        part = apply_env(part, perc(len(part), 0.0008, tau))
        mix_into(knock, part, 0.0, amp)
    out = []
    mix_into(out, thump, 0.0, 1.0)
    mix_into(out, knock, 0.0, 0.55)
    mix_into(out, click, 0.0, 0.9)
    return lowpass1(out, 7000.0)


def cue_winner(rng):
    # The fanfare: three quick pick-ups and a held top note with vibrato,
    # over a bass and a bell sparkle.
    lead = []
    melody = [(67, 0.09), (67, 0.09), (67, 0.09), (72, 0.28), (69, 0.11), (72, 0.14),
              (76, 0.75)]
    t = 0.0
    for i, (m, d) in enumerate(melody):
        f = with_vibrato(mtof(m), 6.5, 0.3, 0.12) if d > 0.5 else mtof(m)
        rel = 0.3 if i == len(melody) - 1 else 0.02
        mix_into(lead, note("square", f, d, decay=0.05, sustain=0.7, release=rel), t)
        # A fifth below on a thinner pulse fattens the lead like two voices.
        mix_into(lead, note("pulse", mtof(m - 5) if d > 0.1 else mtof(m), d, duty=0.25,
                            decay=0.05, sustain=0.6, release=rel), t, 0.35)
        t += d + 0.015
    bass = []
    for m, at, d in ((48, 0.0, 0.3), (43, 0.31, 0.3), (48, 0.64, 0.22), (48, 0.9, 0.8)):
        mix_into(bass, note("triangle", mtof(m), d, decay=0.1, sustain=0.6, release=0.1), at)
    sparkle = []
    for k, m in enumerate((84, 88, 91, 96)):
        mix_into(sparkle, fm_bell(mtof(m), 0.5, ratio=3.0, index=1.8, tau=0.15), 0.9 + k * 0.06)
    out = []
    mix_into(out, lead, 0.0, 0.45)
    mix_into(out, bass, 0.0, 0.55)
    mix_into(out, sparkle, 0.0, 0.22)
    return echo(out, 0.11, 0.3, 0.25, tail=0.15)


def cue_win(rng):
    # "You've won": a bell cascade like coins spilling, with a warm chord
    # underneath; mostly FM so it is plainly a different colour from the
    # square-wave fanfare that comes just before it.
    out = []
    run = [72, 76, 79, 84, 79, 84, 88, 91, 88, 91, 96]
    for i, m in enumerate(run):
        mix_into(out, fm_bell(mtof(m), 0.4, ratio=3.5, index=2.0, tau=0.12), i * 0.055, 0.5)
    chord_at = len(run) * 0.055
    for m in (72, 76, 79, 84):
        mix_into(out, note("triangle", with_vibrato(mtof(m), 5.5, 0.12, 0.1), 0.6,
                           attack=0.01, decay=0.15, sustain=0.5, release=0.3), chord_at, 0.25)
    mix_into(out, fm_bell(mtof(96), 0.7, ratio=3.5, index=2.5, tau=0.25), chord_at, 0.45)
    mix_into(out, note("triangle", mtof(48), 0.55, decay=0.1, sustain=0.5, release=0.25),
             chord_at, 0.5)
    return trim_tail(echo(out, 0.08, 0.25, 0.25))


def cue_bonuswin(rng):
    # A bubbling trill that climbs an octave, capped with a ding: extra
    # money arriving, busier and brighter than the other jingles.
    out = []
    t = 0.0
    step = 0.035
    i = 0
    while t < 0.56:
        base = 79 + 12.0 * (t / 0.56)
        m = base + (0 if i % 2 == 0 else 4)
        mix_into(out, note("pulse", mtof(m), step + 0.01, duty=0.125, attack=0.002,
                           decay=0.015, sustain=0.6, release=0.008), t, 0.5)
        t += step
        i += 1
    mix_into(out, fm_bell(mtof(96), 0.34, ratio=2.0, index=2.0, tau=0.1), t, 0.8)
    mix_into(out, note("square", mtof(91), 0.2, decay=0.05, sustain=0.4, release=0.12), t, 0.25)
    return echo(out, 0.06, 0.2, 0.2, tail=0.08)


def cue_win2bank(rng):
    # One coin into the bank.  The ticks come every 40-100 ms and each cuts
    # the last off, so the bright strike has to land in the first 30 ms.
    out = []
    mix_into(out, fm_bell(glide(2093.0, 2349.0, 0.012), 0.085, ratio=1.41, index=1.2,
                          tau=0.03, index_tau=0.01))
    mix_into(out, pluck("square", 1568.0, 0.03, tau=0.008), 0.0, 0.25)
    return out


def cue_repeat(rng):
    # A zig-zag up a pedal note: restless, "again?".  The alternation starts
    # half a second in and cuts this off, so it is done by then.
    out = []
    seq = [72, 79, 72, 81, 72, 83, 84]
    for i, m in enumerate(seq):
        d = 0.055 if i < len(seq) - 1 else 0.13
        mix_into(out, note("pulse", mtof(m), d, duty=0.25, decay=0.02, sustain=0.75,
                           release=0.02 if d < 0.1 else 0.1), i * 0.052, 0.55)
    mix_into(out, fm_bell(mtof(96), 0.16, ratio=3.0, index=1.5, tau=0.05), 6 * 0.052, 0.3)
    return echo(out, 0.06, 0.2, 0.2, tail=0.04)


def cue_yesno(rng):
    # A two-note question, low then high with a lift at the end.
    out = []
    mix_into(out, fm_bell(mtof(76), 0.25, ratio=2.0, index=1.4, tau=0.12), 0.0)
    mix_into(out, note("triangle", mtof(76), 0.16, decay=0.05, sustain=0.5, release=0.06), 0.0, 0.5)
    up = with_vibrato(glide(mtof(81), mtof(83), 0.22), 7.0, 0.1, 0.1)
    mix_into(out, fm_bell(up, 0.36, ratio=2.0, index=1.4, tau=0.12), 0.17)
    mix_into(out, note("triangle", up, 0.3, decay=0.06, sustain=0.5, release=0.14), 0.17, 0.5)
    return echo(out, 0.09, 0.2, 0.2, tail=0.08)


def cue_norepeat(rng):
    # "Wah-wah-waaah": three falling semitones on a muted, buzzy horn,
    # the last one sagging and wobbling.
    out = []
    parts = [(67, 0.2, 0.0), (66, 0.2, 0.0), (65, 0.5, -1.5)]
    t = 0.0
    for m, d, bend in parts:
        f = glide(mtof(m), mtof(m + bend), d) if bend else mtof(m)
        if d > 0.3:
            f = with_vibrato(f, 5.0, 0.45, 0.12)
        tone = osc("saw", f, d)
        # A sweeping low-pass gives each note the "wah" of a plunger mute.
        n = len(tone)
        muted = [0.0] * n
        y1 = y2 = 0.0
        for i, x in enumerate(tone):
            cut = 500.0 + 1600.0 * math.sin(math.pi * min(i / (n * 0.7), 1.0))
            a = 1.0 - math.exp(-TWO_PI * cut / SR)
            y1 += a * (x - y1)
            y2 += a * (y1 - y2)
            muted[i] = y2
        muted = apply_env(muted, adsr(n, 0.015, 0.05, 0.8, 0.06 if d < 0.3 else 0.18))
        mix_into(out, muted, t)
        t += d + 0.03
    return out


def cue_hold(rng, reel):
    # A bright latch: click plus a short note with an upward flick.  The
    # three holds climb a major triad, so holding left to right sounds
    # like a tiny tune.
    m = (84, 88, 91)[reel - 1]
    out = []
    flick = osc("square", glide(mtof(m - 5), mtof(m), 0.018), 0.11)
    mix_into(out, apply_env(flick, adsr(len(flick), 0.002, 0.04, 0.45, 0.05)), 0.0, 0.35)
    mix_into(out, fm_bell(mtof(m), 0.14, ratio=2.0, index=1.2, tau=0.05), 0.004, 0.6)
    click = biquad(noise(0.006, rng), "bandpass", 4000.0, q=1.0)
    mix_into(out, apply_env(click, perc(len(click), 0.0005, 0.0015)), 0.0, 0.4)
    return out


def cue_badhold(rng):
    # A proper buzzer: two short blasts of detuned low pulses, slightly
    # overdriven, unmistakably "no".
    out = []
    for k in range(2):
        d = 0.16
        a = osc("pulse", 110.0, d, duty=0.35)
        b = osc("pulse", 116.5, d, duty=0.45)
        c = osc("square", 55.0, d)
        raw = [(x + y) * 0.6 + z * 0.3 for x, y, z in zip(a, b, c)]
        raw = [math.tanh(1.8 * v) for v in raw]
        raw = lowpass1(raw, 2500.0)
        raw = apply_env(raw, adsr(len(raw), 0.006, 0.02, 0.9, 0.025))
        mix_into(out, raw, k * 0.2)
    return out


def cue_cancel(rng):
    # A quick descending blip: things being let go.
    sweep = osc("pulse", glide(1400.0, 420.0, 0.11), 0.13, duty=0.3)
    sweep = apply_env(sweep, adsr(len(sweep), 0.002, 0.03, 0.7, 0.05))
    out = []
    mix_into(out, lowpass1(sweep, 5000.0), 0.0, 0.8)
    mix_into(out, pluck("triangle", glide(700.0, 210.0, 0.11), 0.13, tau=0.05), 0.0, 0.5)
    return out


def cue_addnudge(rng):
    # One cog counted on: a ratchet click and a short rising chirp.
    out = []
    click = biquad(noise(0.01, rng), "bandpass", 1800.0, q=2.0)
    mix_into(out, apply_env(click, perc(len(click), 0.0005, 0.0025)), 0.0, 0.8)
    chirp = osc("pulse", glide(660.0, 990.0, 0.06), 0.09, duty=0.25)
    mix_into(out, apply_env(chirp, adsr(len(chirp), 0.003, 0.03, 0.6, 0.035)), 0.008, 0.5)
    mix_into(out, fm_bell(990.0, 0.09, ratio=3.0, index=1.0, tau=0.03), 0.05, 0.35)
    return out


def cue_ping(rng):
    # The running light ticks every 100-200 ms, so the ping decays within
    # about 50 ms and leaves room between steps.
    out = []
    mix_into(out, fm_bell(1760.0, 0.07, ratio=2.0, index=0.8, tau=0.018, index_tau=0.006))
    mix_into(out, pluck("sine", 3520.0, 0.03, tau=0.006), 0.0, 0.2)
    return out


def cue_none(rng):
    # A sad little "ohh": a soft two-step fall that sags at the end.
    out = []
    mix_into(out, note("triangle", with_vibrato(mtof(76), 5.0, 0.15, 0.05), 0.16,
                       attack=0.01, decay=0.04, sustain=0.7, release=0.05), 0.0)
    fall = with_vibrato(glide(mtof(72), mtof(66), 0.42), 4.5, 0.3, 0.12)
    mix_into(out, note("triangle", fall, 0.45, attack=0.015, decay=0.1, sustain=0.6,
                       release=0.25), 0.18)
    mix_into(out, note("sine", glide(mtof(60), mtof(54), 0.42), 0.45, attack=0.015,
                       decay=0.1, sustain=0.5, release=0.25), 0.18, 0.4)
    return out


def chime_up(m1, m2, gap=0.07):
    out = []
    mix_into(out, fm_bell(mtof(m1), 0.3, ratio=3.0, index=1.6, tau=0.1), 0.0)
    mix_into(out, fm_bell(mtof(m2), 0.45, ratio=3.0, index=1.6, tau=0.16), gap)
    return out


def slide_whistle(f0, f1, dur):
    tone = osc("sine", with_vibrato(glide(f0, f1, dur), 8.0, 0.2, 0.02), dur)
    return apply_env(tone, adsr(len(tone), 0.01, 0.02, 0.8, 0.04))


def with_speech(intro, speech, speech_at, intro_gain=0.45):
    out = []
    mix_into(out, intro, 0.0, intro_gain)
    # Duck the chime's tail under the voice so the words stay clear.
    start = secs(speech_at) - secs(0.03)
    ramp = secs(0.03)
    for i in range(max(start, 0), len(out)):
        out[i] *= 1.0 - 0.5 * min((i - start) / ramp, 1.0)
    mix_into(out, echo(speech, 0.045, 0.12, 0.12, damp=3000.0), speech_at, 1.0)
    return out


def cue_like_it(rng, use_speech):
    # The free spin starts 1.2 s after this, so everything fits in that.
    if use_speech:
        speech = speak('<speak><prosody rate="115%" range="x-high">'
                       '<prosody pitch="+15%">I</prosody> '
                       '<prosody pitch="+70%">like</prosody> '
                       '<prosody pitch="+40%">it!</prosody></prosody></speak>')
        return with_speech(chime_up(79, 84), speech, 0.14)
    out = []
    mix_into(out, chime_up(79, 84), 0.0, 0.45)
    sung = sung_phrase([(74, 0.14, 0.0, 800.0), (79, 0.2, 2.0, 700.0), (76, 0.16, -1.0, 1900.0)])
    mix_into(out, sung, 0.14, 0.8)
    return out


def cue_okeydoke(rng, use_speech):
    intro = slide_whistle(600.0, 1250.0, 0.14)
    if use_speech:
        speech = speak('<speak><prosody rate="120%" range="x-high">'
                       '<prosody pitch="+25%">Okey</prosody> '
                       '<prosody pitch="+75%">dokey!</prosody></prosody></speak>')
        return with_speech(intro, speech, 0.12, intro_gain=0.35)
    out = []
    mix_into(out, intro, 0.0, 0.35)
    sung = sung_phrase([(76, 0.11, 0.0, 500.0), (72, 0.11, 0.0, 1900.0),
                        (79, 0.11, 0.0, 500.0), (81, 0.18, 1.0, 1900.0)])
    mix_into(out, sung, 0.12, 0.8)
    return out


def cue_nudgenow(rng, use_speech):
    # A two-tone alert, the same in both versions; the voice sits after it.
    alert = []
    for k, m in enumerate((81, 88)):
        mix_into(alert, note("square", mtof(m), 0.07, decay=0.03, sustain=0.6, release=0.03),
                 k * 0.075, 0.5)
        mix_into(alert, fm_bell(mtof(m + 12), 0.18, ratio=2.0, index=1.2, tau=0.06),
                 k * 0.075, 0.35)
    if use_speech:
        speech = speak('<speak><prosody rate="110%" range="x-high">'
                       '<prosody pitch="+35%">Nudge</prosody> '
                       '<prosody pitch="+60%"><emphasis>now!</emphasis></prosody>'
                       '</prosody></speak>')
        return with_speech(alert, speech, 0.17, intro_gain=0.45)
    out = []
    mix_into(out, alert, 0.0, 0.45)
    for k, m in enumerate((81, 88)):
        mix_into(out, note("square", mtof(m), 0.07, decay=0.03, sustain=0.6, release=0.03),
                 0.2 + k * 0.075, 0.5)
    mix_into(out, fm_bell(mtof(100), 0.4, ratio=2.0, index=1.5, tau=0.12), 0.35, 0.4)
    return out


# Name, builder, longest allowed duration in seconds, whether it speaks,
# and a one-line description for the table and the README.
CUES = [
    ("start.wav", cue_start, 0.7, False, "rising sweep and arpeggio: a paid game starts"),
    ("like-it.wav", cue_like_it, 1.2, True, 'chime + "I like it!": the free spin starts'),
    ("reelstop1.wav", lambda r: cue_reelstop(r, 1), 0.15, False, "clunk, highest: reel 1 stops"),
    ("reelstop2.wav", lambda r: cue_reelstop(r, 2), 0.15, False, "clunk, middle: reel 2 stops"),
    ("reelstop3.wav", lambda r: cue_reelstop(r, 3), 0.15, False, "clunk, lowest: reel 3 stops"),
    ("winner.wav", cue_winner, 2.0, False, "square-wave fanfare: a win or a streak starts"),
    ("win.wav", cue_win, 1.5, False, "bell cascade and chord: YOU'VE WON"),
    ("bonuswin.wav", cue_bonuswin, 1.0, False, "climbing trill and ding: pence bonus"),
    ("win2bank.wav", cue_win2bank, 0.1, False, "coin tink: one step paid or transferred"),
    ("repeat.wav", cue_repeat, 0.55, False, "zig-zag run: the repeat chance begins"),
    ("yesno.wav", cue_yesno, 0.7, False, "two-note question: YES/NO alternation begins"),
    ("norepeat.wav", cue_norepeat, 1.2, False, "wah-wah-waaah: the repeat ends on NO"),
    ("hold1.wav", lambda r: cue_hold(r, 1), 0.15, False, "latch blip, low: reel 1 held"),
    ("hold2.wav", lambda r: cue_hold(r, 2), 0.15, False, "latch blip, middle: reel 2 held"),
    ("hold3.wav", lambda r: cue_hold(r, 3), 0.15, False, "latch blip, high: reel 3 held"),
    ("badhold.wav", cue_badhold, 0.5, False, "double buzzer: a hold is refused"),
    ("cancel.wav", cue_cancel, 0.2, False, "descending blip: holds released"),
    ("okeydoke.wav", cue_okeydoke, 1.2, True, 'slide whistle + "Okey dokey!": advice given'),
    ("addnudge.wav", cue_addnudge, 0.15, False, "ratchet click and chirp: one nudge counted"),
    ("nudgenow.wav", cue_nudgenow, 1.2, True, 'two-tone alert + "Nudge now!": nudging begins'),
    ("ping.wav", cue_ping, 0.1, False, "short ping: each step of the running light"),
    ("none.wav", cue_none, 0.8, False, "soft falling 'ohh': nudges used up, no win"),
]


def build(name, builder, speaks, use_speech):
    rng = random.Random(SEED ^ zlib.crc32(name.encode()))
    buf = builder(rng, use_speech) if speaks else builder(rng)
    buf = biquad(buf, "highpass", 30.0)  # no DC offset or sub-audible rumble
    # Echo and bell tails far below the body add length, not sound.
    buf = trim_tail(buf, floor_db=-48.0, pad=0.004)
    buf = fade(buf, 0.002, 0.008)
    buf = normalise(buf)
    return fade(buf, 0.001, 0.004)


# --------------------------------------------------------------------------
# Checking.
# --------------------------------------------------------------------------


def db(x):
    return 20.0 * math.log10(max(x, 1e-9))


def check(out_dir, quiet=False):
    """Check every cue file and print a table; return True when all pass."""
    ok_all = True
    rows = []
    for name, _, max_dur, speaks, desc in CUES:
        path = os.path.join(out_dir, name)
        if not os.path.exists(path):
            rows.append((name, "-", "-", "-", "-", "-", "MISSING"))
            ok_all = False
            continue
        problems = []
        with wave.open(path, "rb") as w:
            fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        if fmt != (1, 2, SR):
            problems.append("format %s" % (fmt,))
        buf, _, _, _ = read_wav(path)
        dur = len(buf) / SR
        peak = max(abs(v) for v in buf) if buf else 0.0
        rms = math.sqrt(sum(v * v for v in buf) / len(buf)) if buf else 0.0
        loud = window_loudness_db(buf) if buf else -200.0
        edge = max(abs(buf[0]), abs(buf[-1])) if buf else 0.0
        if dur > max_dur + 1e-6:
            problems.append("too long")
        if dur < 0.02:
            problems.append("too short")
        if peak >= 0.999:
            problems.append("clips")
        if abs(loud - TARGET_LOUDNESS_DB) > LOUDNESS_TOLERANCE_DB:
            problems.append("loudness")
        if edge > 0.002:
            problems.append("click at edge")
        status = "ok" if not problems else ", ".join(problems)
        ok_all = ok_all and not problems
        rows.append((name, "%4d / %4d" % (round(dur * 1000), round(max_dur * 1000)),
                     "%6.1f" % db(peak), "%6.1f" % db(rms), "%6.1f" % loud,
                     "%.4f" % edge, status))
    if not quiet:
        head = ("file", "ms / max", "peak dB", "rms dB", "loud dB", "edge", "status")
        widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
        line = "  ".join(h.ljust(widths[i]) for i, h in enumerate(head))
        print(line)
        print("-" * len(line))
        for r in rows:
            print("  ".join(str(c).ljust(widths[i]) for i, c in enumerate(r)))
        print("loud = loudest 100 ms, K-weighted; target %.1f dB +/- %.1f; peak ceiling %.1f dB"
              % (TARGET_LOUDNESS_DB, LOUDNESS_TOLERANCE_DB, PEAK_CEILING_DB))
        print("%d cues: %s" % (len(rows), "all ok" if ok_all else "PROBLEMS"))
    return ok_all


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=DEFAULT_OUT, help="folder for the WAV files")
    ap.add_argument("--check", action="store_true", help="only check the existing files")
    ap.add_argument("--no-speech", action="store_true",
                    help="use the sung fallback even if espeak-ng is installed")
    ap.add_argument("--only", nargs="*", help="build just these cue names")
    args = ap.parse_args(argv)

    if not args.check:
        use_speech = espeak_available() and not args.no_speech
        if not use_speech and not args.no_speech:
            print("espeak-ng not found: spoken cues use the sung fallback", file=sys.stderr)
        os.makedirs(args.out, exist_ok=True)
        for name, builder, _, speaks, _ in CUES:
            if args.only and name not in args.only:
                continue
            write_wav(os.path.join(args.out, name), build(name, builder, speaks, use_speech))
            print("wrote %s%s" % (name, " (speech)" if speaks and use_speech else ""))
    return 0 if check(args.out) else 1


if __name__ == "__main__":
    sys.exit(main())
