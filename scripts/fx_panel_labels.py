"""The names the FX fronts print at their controls, for scripts/make-fx-images.py.

Each front lists its controls as the panel places them (x, y, width and height at the panel's
790 x 272) with the name printed at it; the drawing puts a name above or below its control where
there is room, or at the place given after its control. OBSTACLES are the panels' own widgets that no name may cover (meters, read-outs,
graphs, listen buttons). The panels whose own widgets name their controls (the
reverb, the paged parameter panels, the multiband compressors and the dynamic EQ) are not here,
and neither is a switch whose picture names it."""

LABELS = {
    "FXIEchoAndDelay/Echo/EchoFXUnitBackground.png": [
        ("INPUT", 139, 159, 50, 50), ("REPEAT RATE", 430, 159, 50, 50), ("MODE", 298, 108, 60, 60),
        ("INTENSITY", 523, 159, 50, 50), ("BASS", 430, 78, 50, 50), ("TREBLE", 523, 78, 50, 50),
        ("ECHO VOLUME", 616, 159, 50, 50), ("NOISE", 227, 138, 26, 66),
    ],
    "FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitBackground.png": [
        ("LFO PHASE", 234, 211, 57, 34), ("WIDTH", 403, 177, 57, 34), ("SPEED", 214, 99, 92, 92),
        ("DEPTH", 383, 44, 92, 92), ("REGEN", 594, 44, 92, 92),
        # The radio groups: the LFO column and the three predelay buttons.
        ("LFO", 57, 38, 42, 201), ("PREDELAY", 531, 183, 221, 22),
    ],
    "FXIModulator/Modulator/Chorus/ModulatorChorusFXUnitBackground.png": [
        ("SPEED", 326, 104, 84, 84), ("DEPTH", 456, 104, 84, 84), ("PAN SPEED", 637, 58, 60, 60),
        ("PAN DEPTH", 637, 161, 60, 60), ("LFO", 335, 195, 68, 38), ("PHASE", 81, 171, 38, 68),
        ("WIDTH", 140, 171, 38, 68), ("VOICES", 202, 171, 38, 68),
    ],
    "FXIModulator/Modulator/Doubler/ADT-Doubler_Faceplate.png": [
        ("DEPTH", 468, 41, 67, 68), ("WIDTH", 416, 174, 68, 32), ("PREDELAY", 358, 41, 67, 68),
        ("VOICES", 159, 210, 68, 32), ("PAN SPEED", 616, 41, 67, 68), ("PAN DEPTH", 616, 153, 67, 68),
    ],
    "FXIDigitalDelay/DigitalDelay/DigitalDelaySubTsFXUnitBackground.png": [
        ("HPF", 72, 70, 50, 50), ("LPF", 176, 70, 50, 50), ("DAMP FREQ", 564, 70, 50, 50),
        ("DAMP SLOPE", 668, 70, 50, 50), ("FEEDBACK", 564, 191, 50, 50), ("WIDTH", 668, 191, 50, 50),
        ("SCATTER", 115, 194, 68, 45), ("LINK", 361, 194, 68, 45), ("LEFT", 274, 45, 82, 133),
        ("RIGHT", 434, 45, 82, 133),
    ],
    "FXIDigitalDelay/DigitalDelay/StereoDelayFXUnitBackground.png": [
        ("HPF", 72, 70, 40, 40), ("LPF", 176, 70, 40, 40), ("DAMP FREQ", 564, 70, 40, 40),
        ("DAMP SLOPE", 668, 70, 40, 40), ("FEEDBACK", 564, 191, 40, 40), ("WIDTH", 668, 191, 40, 40),
        ("LINK", 361, 194, 68, 45), ("LEFT", 259, 45, 112, 133), ("RIGHT", 419, 45, 112, 133),
    ],
    "FXIModulator/Modulator/Symph/ModulatorSymphFXUnitBackground.png": [
        ("SPEED", 503, 102, 70, 70), ("DEPTH", 658, 102, 70, 70),
    ],
    "FXImages/SubHarmonic/SubHarmonicFXUnitBackground.png": [
        ("INPUT BELL", 208, 46, 67, 68), ("INFRA LEVEL", 328, 76, 67, 68), ("SUB LEVEL", 523, 76, 67, 68),
        ("HARMONIC", 673, 76, 67, 68), ("PHASE", 220, 157, 44, 69),
    ],
    "FXImages/GatedVerb/GatedVerbFXUnitBackground.png": [
        ("PREDELAY", 255, 168, 71, 71), ("ATTACK", 349, 168, 71, 71), ("HOLD", 453, 168, 71, 71),
        ("RELEASE", 549, 168, 71, 71), ("DIFFUSION", 662, 168, 71, 71), ("LF CUT", 51, 168, 71, 71),
        ("HF CUT", 147, 168, 71, 71), ("PATTERN", 647, 23, 43, 58), ("WIDTH", 647, 94, 43, 58),
    ],
    "FXIModulator/Modulator/Phaser/ModulatorPhaserFXUnitBackground.png": [
        ("LFO", 482, 163, 52, 52), ("SPEED", 482, 46, 52, 52), ("REGEN", 338, 111, 52, 52),
        ("FILTERS A", 216, 163, 52, 52), ("FILTERS B", 216, 47, 52, 52), ("DEPTH", 678, 47, 52, 52),
        ("OFFSET", 678, 162, 52, 52), ("LFO PHASE", 565, 150, 39, 55),
    ],
    "FXImages/DeEsser/DeEsserFXUnitBackground.png": [
        # Between the pots' rings and beside the frequency read-outs.
        ("REDUCTION", 46, 150, 112, 112), ("FREQ", 175, 33, 112, 112, 140, 80),
        ("RESPONSE", 177, 150, 112, 112, 202, 142), ("REDUCTION", 511, 150, 112, 112),
        ("FREQ", 639, 33, 112, 112, 604, 80), ("RESPONSE", 642, 150, 112, 112, 667, 142),
    ],
    "FXImages/VocalShift/VocalShiftFXUnitBackground.png": [
        ("SEMITONES", 69, 96, 66, 66), ("CENTS", 236, 96, 66, 66), ("OCTAVE", 75, 203, 51, 37),
        ("SEMITONES", 488, 96, 66, 66), ("CENTS", 655, 96, 66, 66), ("OCTAVE", 496, 203, 51, 37),
        ("LINK", 369, 38, 51, 37), ("WIDTH", 374, 149, 40, 40), ("FLATTEN", 246, 206, 45, 31),
        ("FLATTEN", 663, 206, 45, 31),
    ],
    "FXImages/PitchDoubler/PitchDoublerFXUnitBackground.png": [
        ("DELAY", 35, 116, 58, 97), ("CENTS", 123, 40, 58, 173), ("DELAY", 485, 116, 58, 97),
        ("CENTS", 574, 40, 58, 173), ("SPEED", 265, 48, 40, 40), ("DEPTH", 210, 102, 40, 40),
        ("LEVEL", 256, 172, 40, 40), ("SPEED", 716, 48, 40, 40), ("DEPTH", 662, 102, 40, 40),
        ("LEVEL", 707, 172, 40, 40), ("WIDTH", 374, 119, 40, 40),
        # The modulation switches name themselves on the shade that lies over a section while off.
        ("", 207, 55, 47, 32), ("", 657, 55, 47, 32),
    ],
    "FXImages/RotarySpeaker/RotarySpeakerFXUnitBackground.png": [
        ("STOP", 46, 63, 36, 44), ("SPEED", 86, 50, 65, 65), ("WIDTH", 40, 165, 65, 65),
        ("BALANCE", 130, 165, 65, 65), ("DEFLECTORS", 238, 179, 36, 44), ("BACK PANEL", 330, 179, 36, 44),
        ("MICS", 412, 170, 35, 62), ("MAINS DEPTH", 631, 170, 35, 62), ("MAINS FREQ", 703, 179, 36, 44),
        ("DRIVE", 640, 50, 65, 65), ("DRIVE BY", 710, 63, 36, 44),
    ],
    "FXIDistTrans/TransientDesigner/TransientFXUnitBackground.png": [
        ("PRE GAIN", 306, 55, 44, 44), ("ATTACK", 385, 48, 58, 58), ("SUSTAIN", 477, 48, 58, 58),
        ("OUT GAIN", 570, 55, 44, 44), ("MODE", 201, 58, 45, 45), ("PRE GAIN", 306, 177, 44, 44),
        ("ATTACK", 385, 170, 58, 58), ("SUSTAIN", 477, 170, 58, 58), ("OUT GAIN", 570, 177, 44, 44),
        ("MODE", 201, 182, 45, 45),
    ],
    "FXIEchoAndDelay/BucketBrigade/BucketBrigadeFXUnitBackground.png": [
        ("HPF", 33, 45, 44, 44), ("LPF", 158, 45, 44, 44), ("WIDTH", 96, 122, 44, 44),
        ("HF DAMP", 718, 68, 44, 44), ("LF DAMP", 634, 68, 44, 44), ("FEEDBACK", 553, 162, 52, 52),
        ("LINK", 356, 63, 55, 39), ("DIST", 546, 70, 55, 39), ("LF EQ", 625, 173, 40, 63),
        ("HF EQ", 727, 173, 40, 63), ("GLOBAL", 279, 218, 50, 45), ("BPM/MS", 439, 218, 50, 45),
    ],
    "FXIEchoAndDelay/BeatDelay/BeatDelayFXUnitBackground.png": [
        ("HPF", 73, 71, 40, 40), ("LPF", 186, 71, 40, 40), ("DAMP FREQ", 565, 71, 40, 40),
        ("DAMP SLOPE", 674, 71, 40, 40), ("FEEDBACK", 565, 194, 40, 40), ("WIDTH", 674, 194, 40, 40),
        ("LINK", 376, 159, 41, 35), ("SCATTER", 620, 130, 41, 35), ("GLOBAL", 285, 209, 51, 47),
        ("BPM/MS", 459, 209, 51, 47),
    ],
    "FXIDimension/Dimension/Front.png": [
        ("INSERT/SEND", 134, 163, 160, 51), ("MODE", 102, 54, 274, 54),
    ],
}

OBSTACLES = {
    "FXIEchoAndDelay/Echo/EchoFXUnitBackground.png": [(104, 54, 126, 74), (586, 50, 122, 30)],
    "FXImages/GatedVerb/GatedVerbFXUnitBackground.png": [(259, 47, 356, 96)],
    "FXImages/DeEsser/DeEsserFXUnitBackground.png": [
        (82, 32, 43, 52), (546, 32, 43, 52), (150, 50, 76, 24), (614, 50, 76, 24), (55, 122, 103, 14),
        (518, 122, 103, 14),
    ],
}
