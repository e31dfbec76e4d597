#!/usr/bin/env python3
"""Recomputes every curve the EQ graph draws from its analogue prototype with scipy.signal.freqs
and compares them column by column with the graph's own dB arrays.

The bell, shelves and band-pass are built from their defining parameters (centre, gain,
bandwidth); the pass filters come from scipy's own designs (butter, bessel with norm='mag'), so
the check does not share the graph's pole constants.

Usage: eq_curves_against_scipy.py <EQCurveResponseWriter executable>
"""

import json
import math
import subprocess
import sys

import numpy as np
from scipy import signal

TOLERANCE_DB = 0.01
TWO_PI = 6.283185308  # the curves' corner frequencies use this 2 pi


def prototype(curve):
    w0 = TWO_PI * curve['hz']
    kind = curve['kind']
    if kind == 'bell':
        a = 10.0 ** (curve['gain_db'] / 20.0)
        # Bandwidth B gives Q = B / pi; the gain at the centre is A.
        m = math.pi / curve['bandwidth']
        h = m * (a - 1.0) / (a + 1.0)
        return [1.0, (m + h) * w0, w0 * w0], [1.0, (m - h) * w0, w0 * w0]
    if kind == 'low_shelf':
        a = 10.0 ** (curve['gain_db'] / 20.0)
        corner = TWO_PI * w0 / (1.0 + a)
        return [1.0, corner * a], [1.0, corner]
    if kind == 'high_shelf':
        a = 10.0 ** (curve['gain_db'] / 20.0)
        return [TWO_PI * a / (1.0 + a), w0], [TWO_PI / (1.0 + a), w0]
    if kind == 'band_pass':
        return [w0 / 2.9, 0.0], [1.0, w0 / 2.9, w0 * w0]
    if kind in ('low_pass', 'butter2_low'):
        return signal.butter(2, w0, 'low', analog=True)
    if kind == 'high_pass':
        return signal.butter(2, w0, 'high', analog=True)
    if kind.startswith('butter') and kind.endswith('_high'):
        return signal.butter(int(kind[6]), w0, 'high', analog=True)
    if kind == 'bessel3_high':
        return signal.bessel(3, w0, 'high', analog=True, norm='mag')
    raise ValueError('unknown curve kind ' + kind)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    curves = json.loads(subprocess.run([sys.argv[1]], check=True, capture_output=True).stdout)
    failures = 0
    for index, curve in enumerate(curves):
        b, a = prototype(curve)
        w = np.array(curve['w'])
        _, h = signal.freqs(b, a, worN=w)
        expected = 20.0 * np.log10(np.abs(h))
        actual = np.array(curve['db'])
        if actual.shape != expected.shape:
            print('curve %d (%s): %d columns, %d expected' % (index, curve['kind'], actual.size, expected.size))
            failures += 1
            continue
        error = np.abs(actual - expected)
        worst = int(np.argmax(error))
        status = 'ok' if error[worst] <= TOLERANCE_DB else 'FAILED'
        print('curve %2d %-12s %7.1f Hz: worst %.2e dB at column %d %s' %
              (index, curve['kind'], curve['hz'], error[worst], worst, status))
        if error[worst] > TOLERANCE_DB:
            failures += 1
    if len(curves) < 15:
        print('only %d curves written' % len(curves))
        failures += 1
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
