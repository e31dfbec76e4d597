#!/usr/bin/env python3
"""Recomputes the dynamics graphs' curves with scipy.signal.freqs and compares them column by
column with the graphs' own dB arrays.

Crossovers: "Slope 6" is one first-order section each side, "Slope 18" a first-order section
times a second-order one with a1 = w0 (third-order Butterworth), "Slope 24" two second-order
sections with a1 = sqrt(2) w0; a band is the high-pass side of the crossover below it times the
low-pass side of the crossover above it. Dynamic EQ: the bell s^2 + A (w0/Q) s + w0^2 over
s^2 + (w0/Q) s + w0^2, the shelves (s + A w0) / (s + w0) and (A s + w0) / (s + w0), with A the
band's static gain.

Usage: dynamics_curves_against_scipy.py <DynamicsCurveResponseWriter executable>
"""

import json
import math
import subprocess
import sys

import numpy as np
from scipy import signal

TOLERANCE_DB = 0.01
TWO_PI = 6.283185308  # the sections' corner frequencies use this 2 pi


def sides(slope, w0):
    """Numerator and denominator of the low-pass and the high-pass side of one crossover."""
    if slope == 0:
        return ([w0], [1.0, w0]), ([1.0, 0.0], [1.0, w0])
    if slope == 1:
        low = (np.polymul([w0], [w0 * w0]), np.polymul([1.0, w0], [1.0, w0, w0 * w0]))
        high = (np.polymul([1.0, 0.0], [1.0, 0.0, 0.0]), np.polymul([1.0, w0], [1.0, w0, w0 * w0]))
        return low, high
    k = math.sqrt(2.0) * w0
    second_low = ([w0 * w0], [1.0, k, w0 * w0])
    second_high = ([1.0, 0.0, 0.0], [1.0, k, w0 * w0])
    low = (np.polymul(second_low[0], second_low[0]), np.polymul(second_low[1], second_low[1]))
    high = (np.polymul(second_high[0], second_high[0]), np.polymul(second_high[1], second_high[1]))
    return low, high


def crossover_band(curve):
    hz = curve['crossovers_hz']
    used = [hz[0], hz[2]] if curve['bands'] == 3 else hz
    # The band's index among the bands that take part: the three-band compressor has no band 2.
    position = {3: [0, 1, None, 2], 4: [0, 1, 2, 3]}[curve['bands']][curve['band']]
    b, a = [1.0], [1.0]
    if position > 0:
        _, high = sides(curve['slope'], TWO_PI * used[position - 1])
        b, a = np.polymul(b, high[0]), np.polymul(a, high[1])
    if position < len(used):
        low, _ = sides(curve['slope'], TWO_PI * used[position])
        b, a = np.polymul(b, low[0]), np.polymul(a, low[1])
    return b, a


def dynamic_eq_band(curve):
    w0 = TWO_PI * curve['hz']
    gain = 10.0 ** (curve['gain_db'] / 20.0)
    if curve['kind'] == 'bell':
        bandwidth = w0 / curve['q']
        return [1.0, gain * bandwidth, w0 * w0], [1.0, bandwidth, w0 * w0]
    if curve['kind'] == 'low_shelf':
        return [1.0, gain * w0], [1.0, w0]
    return [gain, w0], [1.0, w0]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    output = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    curves = json.loads(output.strip().splitlines()[-1])
    failures = 0
    for index, curve in enumerate(curves):
        b, a = crossover_band(curve) if curve['kind'] == 'crossover' else dynamic_eq_band(curve)
        w = np.array(curve['w'])
        _, h = signal.freqs(b, a, worN=w)
        magnitude = np.abs(h)
        expected = np.where(magnitude == 0.0, -80.0, 20.0 * np.log10(np.maximum(magnitude, 1e-300)))
        # The crossover graph draws no deeper than its axis; below -80 dB there is nothing to see.
        expected = np.maximum(expected, -80.0)
        got = np.maximum(np.array(curve['db']), -80.0)
        worst = int(np.argmax(np.abs(expected - got)))
        error = abs(expected[worst] - got[worst])
        name = ' '.join(f"{k}={curve[k]}" for k in ('kind', 'slope', 'bands', 'band', 'hz') if k in curve)
        if error > TOLERANCE_DB:
            failures += 1
            print(f"curve {index} ({name}): column {worst} differs by {error:.4f} dB "
                  f"(graph {got[worst]:.4f}, scipy {expected[worst]:.4f})")
    print(f"{len(curves)} curves checked, {failures} outside {TOLERANCE_DB} dB")
    return 1 if failures or not curves else 0


if __name__ == '__main__':
    sys.exit(main())
