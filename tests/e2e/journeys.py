#!/usr/bin/env python3
"""End-to-end journeys through the real programs on a private X desktop.

    journeys.py JOURNEY --program-folder build/bin --screenshots DIR --expected-support TOOL

Each step waits for the exact set of shown windows the step must lead to (a window too
many, one missing or an ended program fails the journey) and keeps a screenshot.
Controls are reached where the windows place them, in twips at 96 dots per inch.
"""

import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, JourneyFailed  # noqa: E402

MAIN = "NORVANE 2006 - MAIN SCREEN - DRUSSEL & KARVEY PUBLISHING"
BOX = "[box] Norvane 2006"
EXIT_BOX = "[box] NORVANE 2006"
FIRM = "Pine & Oak Law"

# A row of a list box in the program's 8.25 point font, in pixels.
LIST_ROW = 13


def crlf_file(path, *lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


class MainScreen:
    """The main screen's controls, where it places them."""

    BUTTONS = [("FORMS-PRINT", 405), ("CLIENT FILES", 660), ("Client Info", 405),
               ("Affidavit", 405), ("Analysis", 405), ("Calculator", 405), ("Find", 405),
               ("Guidelines", 405), ("Reverse", 405), ("Split", 405), ("Start Over", 405),
               ("HELP", 405), ("About", 405), ("EXIT", 405)]
    FRAME_LEFT = 3120

    def __init__(self, desktop, window):
        self.d, self.w = desktop, window

    def press(self, caption):
        top = 105
        for name, height in self.BUTTONS:
            if name == caption:
                self.d.click_twips(self.w, 8160, top, 1440, height)
                return
            top += height + 30
        raise KeyError(caption)

    def section(self, row):
        """A row of the section list on the left."""
        self.d.click(self.w, 60 // 15 + 40, 105 // 15 + 2 + LIST_ROW * row + LIST_ROW // 2)

    def menu_row(self, row):
        """A row of the FORMS-PRINT menu, open beside its button."""
        self.d.click(self.w, 5100 // 15 + 60, 105 // 15 + 2 + LIST_ROW * row + LIST_ROW // 2)

    def box(self, frame_left, frame_top, left, top, width=1200, height=300):
        """A click into a text box of an input frame (places within the frame)."""
        self.d.click_twips(self.w, frame_left + left, frame_top + top, width, height)


class Journey:
    def __init__(self, args, name):
        self.args = args
        self.d = Desktop(name, args.program_folder, args.screenshots)
        # The update check would reach out to the network; no journey needs it.
        crlf_file(self.d.file("nvq-autoupdateconfig.txt"), "0")

    def prepared(self):
        """The state after the first start: the firm name is known."""
        crlf_file(self.d.file("nvq-firmname.txt"), FIRM)

    def expected_support(self, **fields):
        r = subprocess.run([self.args.expected_support, self.d.folder] +
                           ["%s=%s" % kv for kv in fields.items()],
                           capture_output=True, text=True, timeout=60)
        if r.returncode != 0:
            raise JourneyFailed("the expected support could not be computed: " + r.stderr)
        return r.stdout.strip()

    def start(self):
        """Starts the program on a prepared folder and waits for the main screen."""
        self.d.start_main()
        w = self.d.expect("main screen", [MAIN])
        return MainScreen(self.d, w[MAIN])

    def exit(self, main, also_shown=()):
        """EXIT, Yes to the exit question, and the program ends."""
        main.press("EXIT")
        box = self.d.expect("exit question", [MAIN, EXIT_BOX, *also_shown])[EXIT_BOX]
        self.d.keys(box, "alt+y")
        self.d.expect("program ended", [], alive=False)
        if self.d.main.wait(timeout=20) != 0:
            raise JourneyFailed("the program ended with status %d" % self.d.main.returncode)


def type_amount(j, main, frame, left, top, amount):
    """Types an amount, Enter, and chooses Yearly in the period list that opens."""
    d = j.d
    main.box(frame[0], frame[1], left, top)
    d.type(main.w, amount)
    d.keys(main.w, "Return")
    d.expect("period list for " + amount, [MAIN])
    d.keys(main.w, "Up", "Up", "Up", "Return")


# ---- the journeys ----------------------------------------------------------------------------

def first_start(j):
    d = j.d
    d.start_main()
    w = d.expect("firm name question", ["[splash] Norvane 2006", "[box] Norvane 2006 - First Start"])
    box = w["[box] Norvane 2006 - First Start"]
    d.type(box, FIRM)
    d.keys(box, "Return")
    w = d.expect("desktop icon question", ["[splash] Norvane 2006", BOX])
    d.keys(w[BOX], "alt+n")
    chooser = "nvqwpselect: [box] Norvane 2006 - Word Processor"
    w = d.expect("word processor choice", [MAIN, chooser])
    d.keys(w[chooser], "Return")
    w = d.expect("main screen", [MAIN])
    with open(d.file("nvq-firmname.txt"), "rb") as f:
        if f.read() != (FIRM + "\r\n").encode():
            raise JourneyFailed("the firm name was not kept")
    if not os.path.exists(d.file("nvqwpcheck.txt")):
        raise JourneyFailed("the word-processor choice was not kept")

    main = MainScreen(d, w[MAIN])
    main.section(1)  # Parent Names
    main.box(MainScreen.FRAME_LEFT, 105, 300, 570, 4350)
    d.type(main.w, "Pat Doe")
    d.keys(main.w, "Return")
    d.type(main.w, "Chris Doe")
    d.expect("names typed", [MAIN])
    main.section(2)  # Income
    income = (MainScreen.FRAME_LEFT, 55)
    type_amount(j, main, income, 1780, 545, "54000")
    type_amount(j, main, income, 3150, 545, "31213")
    d.expect("wages typed", [MAIN])

    expected = j.expected_support(name1="Pat Doe", name2="Chris Doe", wage1="54000.00",
                                  wage2="31213.00")
    # The support box cannot be read from outside; Worksheet Form 1 is built from the same
    # calculation and states the amount, so its document file is read while it is shown.
    main.press("FORMS-PRINT")
    d.expect("forms menu", [MAIN])
    main.menu_row(0)
    w = d.expect("worksheet preview", [MAIN, PREVIEW])
    with open(d.file("~form1.tmp"), encoding="cp1252") as f:
        document = f.read()
    if expected not in document:
        raise JourneyFailed("Worksheet Form 1 does not state the support %s" % expected)
    print("support: %s" % expected)
    d.keys(w[PREVIEW], "Escape")
    d.wait(lambda: d.active() == main.w.wid, "the main screen to come to the front")
    d.expect("back on the main screen", [MAIN, PREVIEW])
    j.exit(main, [PREVIEW])


PREVIEW = "PREVIEW - ~form1.tmp"

JOURNEYS = {f.__name__: f for f in [first_start]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("journey", choices=sorted(JOURNEYS))
    parser.add_argument("--program-folder", required=True)
    parser.add_argument("--screenshots", required=True)
    parser.add_argument("--expected-support", required=True)
    args = parser.parse_args()
    j = Journey(args, args.journey)
    try:
        with j.d:
            JOURNEYS[args.journey](j)
    except JourneyFailed as e:
        print("FAILED: %s" % e, file=sys.stderr)
        print("screenshots: %s" % j.d.shots, file=sys.stderr)
        return 1
    print("passed; screenshots in %s" % j.d.shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())
