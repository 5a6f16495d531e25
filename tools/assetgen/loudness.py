#!/usr/bin/env python3
"""Loudness of every sound under assets/, measured with sox.

Prints a Markdown table: sox's peak and RMS of the whole file, the RMS of
its loudest 50 ms (a blip) and 400 ms (the body of an effect, a beat of
music), and the 400 ms figure as played at the game's default volumes
(music 1.0, effects 0.8). Run from the repository root: python3 tools/assetgen/loudness.py
"""
import array
import math
import pathlib
import subprocess
import sys

MUSIC_VOLUME, EFFECTS_VOLUME = 1.0, 0.8


def sox_stats(path):
    out = subprocess.run(["sox", str(path), "-n", "stats"], capture_output=True, text=True).stderr
    vals = {}
    for line in out.splitlines():
        parts = line.rsplit(None, 1)
        if len(parts) == 2:
            vals[parts[0].strip()] = parts[1]
    return float(vals["Pk lev dB"]), float(vals["RMS lev dB"])


def loudest_window_db(path, seconds=0.4):
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-"],
                         capture_output=True, check=True).stdout
    s = array.array("h", raw)
    n = max(1, min(len(s), int(44100 * seconds)))
    hop = 441
    acc = sum(v * v for v in s[:n])
    best = acc
    for start in range(hop, len(s) - n + 1, hop):
        acc -= sum(v * v for v in s[start - hop:start])
        acc += sum(v * v for v in s[start + n - hop:start + n])
        best = max(best, acc)
    rms = math.sqrt(best / n) / 32768.0
    return 20 * math.log10(rms) if rms > 0 else -120.0


def main():
    assets = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets")
    print("| file | peak | RMS | loudest 50 ms | loudest 400 ms | 400 ms at default volume |")
    print("|---|---|---|---|---|---|")
    for folder, volume in (("sounds", EFFECTS_VOLUME), ("bso", MUSIC_VOLUME)):
        for path in sorted((assets / folder).glob("*.ogg"), key=lambda p: p.name.lower()):
            peak, rms = sox_stats(path)
            blip = loudest_window_db(path, 0.05)
            win = loudest_window_db(path)
            played = win + 20 * math.log10(volume)
            print(f"| {folder}/{path.name} | {peak:.1f} | {rms:.1f} | {blip:.1f} | {win:.1f} | {played:.1f} |")


if __name__ == "__main__":
    main()
