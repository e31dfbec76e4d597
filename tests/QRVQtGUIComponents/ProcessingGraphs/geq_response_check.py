#!/usr/bin/env python3
"""Checks the GEQ response graph's dB arrays against scipy's freqz of the same biquads.

Usage: geq_response_check.py <GEQResponseDump program>
Every band's array and the sum must agree with freqz, column by column, within 0.01 dB; a
column where the response is exactly zero must show the graph's floor of -80 dB.
"""
import json
import os
import subprocess
import sys
import tempfile

import numpy as np
from scipy.signal import freqz

TOLERANCE_DB = 0.01
FLOOR_DB = -80.0


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "response.json")
        subprocess.run([sys.argv[1], path], check=True, stdout=subprocess.DEVNULL)
        with open(path, encoding="ascii") as file:
            graph = json.load(file)
    width = graph["width"]
    low, high = graph["minFrequency"], graph["maxFrequency"]
    one = float(1 << graph["fractionBits"])
    columns = np.arange(width)
    frequencies = low * 10.0 ** (columns * np.log10(high / low) / (width - 1))

    failures = 0
    expected_sum = np.zeros(width)
    for index, band in enumerate(graph["bands"]):
        a0, a1, a2, b1, b2 = (value / one for value in band["coefficients"])
        _, response = freqz([a0, a1, a2], [1.0, -b1, -b2], worN=frequencies, fs=graph["sampleRate"])
        magnitude = np.abs(response)
        with np.errstate(divide="ignore"):
            expected = np.where(magnitude > 0.0, 20.0 * np.log10(magnitude), FLOOR_DB)
        expected_sum += expected
        shown = np.array(band["db"])
        error = np.max(np.abs(shown - expected))
        if shown.shape != expected.shape or error > TOLERANCE_DB:
            print(f"band {index}: {error:.5f} dB from freqz")
            failures += 1
    error = np.max(np.abs(np.array(graph["sum"]) - expected_sum))
    if error > TOLERANCE_DB:
        print(f"sum: {error:.5f} dB from the sum of freqz")
        failures += 1
    print(f"{len(graph['bands'])} bands over {width} columns checked against freqz, {failures} failing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
