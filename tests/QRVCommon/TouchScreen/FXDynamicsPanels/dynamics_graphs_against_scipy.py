#!/usr/bin/env python3
"""Recomputes the dynamics graphs' curves with scipy.signal.freqs and compares them column by
column with the graphs' own dB arrays.

The multiband crossover bands are built from scipy's own designs: a first-order Butterworth per
side for "Slope 6", a first-order Butterworth times a Q = 1 second-order section for "Slope 18"
and two second-order Butterworth sections for "Slope 24". The dynamic EQ's bands are the
standard peaking and first-order shelving prototypes at the gain that the static rule, recomputed
here from threshold, mode and ratio factor, gives.

Usage: dynamics_graphs_against_scipy.py <DynamicsGraphResponseWriter executable>
"""

import json
import subprocess
import sys

import numpy as np
from scipy import signal

TOLERANCE_DB = 0.01
TWO_PI = 6.283185308  # the graphs' corner frequencies use this 2 pi


def side(slope, hz, kind):
    """The numerator and denominator of one crossover side, low or high."""
    wc = TWO_PI * hz
    first = signal.butter(1, wc, kind, analog=True)
    if slope == 0:
        return first
    if slope == 1:
        if kind == 'low':
            second = ([wc * wc], [1.0, wc, wc * wc])
        else:
            second = ([1.0, 0.0, 0.0], [1.0, wc, wc * wc])
        return np.polymul(first[0], second[0]), np.polymul(first[1], second[1])
    b, a = signal.butter(2, wc, kind, analog=True)
    return np.polymul(b, b), np.polymul(a, a)


def crossover_band_db(curve):
    corners = curve['crossover_hz']
    band = curve['band']
    w = np.array(curve['w'])
    h = np.ones(len(w), dtype=complex)
    if band > 0:
        b, a = side(curve['slope'], corners[band - 1], 'high')
        h *= signal.freqs(b, a, worN=w)[1]
    if band < len(corners):
        b, a = side(curve['slope'], corners[band], 'low')
        h *= signal.freqs(b, a, worN=w)[1]
    return 20.0 * np.log10(np.abs(h))


def static_gain(curve):
    x = curve['threshold'] if curve['above'] else -80.0 - curve['threshold']
    return -min(15.0, max(-15.0, x * curve['factor']))


def dynamic_eq_db(curve, gain_db):
    w0 = TWO_PI * curve['hz']
    a = 10.0 ** (gain_db / 20.0)
    if curve['kind'] == 'bell':
        bandwidth = w0 / curve['q']
        b, den = [1.0, a * bandwidth, w0 * w0], [1.0, bandwidth, w0 * w0]
    elif curve['kind'] == 'low_shelf':
        b, den = [1.0, a * w0], [1.0, w0]
    else:
        b, den = [a, w0], [1.0, w0]
    return 20.0 * np.log10(np.abs(signal.freqs(b, den, worN=np.array(curve['w']))[1]))


def compare(name, expected, actual):
    error = np.max(np.abs(np.array(actual) - expected))
    if error > TOLERANCE_DB:
        print('%s: %.4f dB off (column %d)' % (name, error, int(np.argmax(np.abs(np.array(actual) - expected)))))
        return 1
    return 0


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    document = json.loads(subprocess.run([sys.argv[1]], check=True, capture_output=True).stdout)
    failures = 0
    for curve in document['crossovers']:
        failures += compare('slope %d band %d' % (curve['slope'], curve['band']), crossover_band_db(curve),
                            curve['db'])
    for index, curve in enumerate(document['dynamic_eq']):
        gain = static_gain(curve)
        if abs(gain - curve['static_gain_db']) > 1e-9:
            print('dynamic EQ curve %d: static gain %.4f, recomputed %.4f' % (index, curve['static_gain_db'], gain))
            failures += 1
        failures += compare('dynamic EQ curve %d (%s)' % (index, curve['kind']), dynamic_eq_db(curve, gain),
                            curve['db'])
    checked = len(document['crossovers']) + len(document['dynamic_eq'])
    print('%d curves checked, %d failed' % (checked, failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
