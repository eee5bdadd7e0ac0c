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
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, JourneyFailed  # noqa: E402

MAIN = "NORVANE 2006 - MAIN SCREEN - DRUSSEL & KARVEY PUBLISHING"
BOX = "[box] Norvane 2006"
EXIT_BOX = "[box] NORVANE 2006"
FIRM = "Pine & Oak Law"

# A row of a list box in the program's 8.25 point font, in pixels.
LIST_ROW = 13
# Beyond this a journey is stuck (ctest's own limit is above it).
JOURNEY_SECONDS = 200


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

    def worksheet_form1(self):
        """Worksheet Form #1 from the FORMS-PRINT menu, built from the case on the screen; the
        windows shown then, the preview among them."""
        self.press("FORMS-PRINT")
        self.d.expect("forms menu", [MAIN])
        self.menu_row(0)
        return self.d.expect("worksheet preview", [MAIN, PREVIEW])

    def box(self, frame_left, frame_top, left, top, width=1200, height=300):
        """A click into a text box of an input frame (places within the frame)."""
        self.d.click_twips(self.w, frame_left + left, frame_top + top, width, height)


class Journey:
    def __init__(self, args, name):
        self.args = args
        self.d = Desktop(name, args.program_folder, args.screenshots,
                         focus_follows_mouse=name == "focus_follows_mouse")
        self.d.dialog_windows = {"About the Norvane 2006", "  NORVANE 2006",
                                 "   2007 Norvane - Order Page",
                                 "Norvane 2006 - Program Configuration"}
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

def type_names(d, main):
    """The two parents' names on the Parent Names section, the second reached with Enter."""
    main.section(1)  # Parent Names
    main.box(MainScreen.FRAME_LEFT, 105, 300, 570, 4350)
    d.type(main.w, "Pat Doe")
    d.keys(main.w, "Return")
    d.type(main.w, "Chris Doe")
    d.expect("names typed", [MAIN])


def to_desktop_icon_question(d):
    """The first start up to the desktop-icon question, the firm name answered; gives its box."""
    d.start_main()
    w = d.expect("firm name question", ["[splash] Norvane 2006", "[box] Norvane 2006 - First Start"])
    box = w["[box] Norvane 2006 - First Start"]
    d.type(box, FIRM)
    d.keys(box, "Return")
    return d.expect("desktop icon question", ["[splash] Norvane 2006", BOX])[BOX]


def first_start(j):
    d = j.d
    d.keys(to_desktop_icon_question(d), "alt+n")
    chooser = "nvqwpselect: [box] Norvane 2006 - Word Processor"
    w = d.expect("word processor choice", [MAIN, chooser])
    d.keys(w[chooser], "Return")
    w = d.expect("main screen", [MAIN])
    with open(d.file("nvq-firmname.txt"), "rb") as f:
        if f.read() != (FIRM + "\r\n").encode():
            raise JourneyFailed("the firm name was not kept")
    # The chooser is a program of its own: its file may come a moment after its window goes.
    d.wait(lambda: os.path.exists(d.file("nvqwpcheck.txt")), "the word-processor choice to be kept")

    main = MainScreen(d, w[MAIN])
    type_names(d, main)
    main.section(2)  # Income
    income = (MainScreen.FRAME_LEFT, 55)
    type_amount(j, main, income, 1780, 545, "54000")
    type_amount(j, main, income, 3150, 545, "31213")
    d.expect("wages typed", [MAIN])

    expected = j.expected_support(name1="Pat Doe", name2="Chris Doe", wage1="54000.00",
                                  wage2="31213.00")
    # The support box cannot be read from outside; Worksheet Form 1 is built from the same
    # calculation and states the amount, so its document file is read while it is shown.
    w = main.worksheet_form1()
    with open(d.file("~form1.tmp"), encoding="cp1252") as f:
        document = f.read()
    if expected not in document:
        raise JourneyFailed("Worksheet Form 1 does not state the support %s" % expected)
    print("support: %s" % expected)
    d.keys(w[PREVIEW], "Escape")
    d.wait(lambda: d.active() == main.w.wid, "the main screen to come to the front")
    d.expect("back on the main screen", [MAIN, PREVIEW])
    j.exit(main, [PREVIEW])


def icon_message_above_chooser(j):
    """Yes to the desktop icon at the first start of a program that is not installed: the icon
    maker's message and the word-processor chooser open together, the message on top, where
    the user sees it."""
    d = j.d
    d.keys(to_desktop_icon_question(d), "alt+y")
    chooser = "nvqwpselect: [box] Norvane 2006 - Word Processor"
    icon = "nvq-createicon: [box] nvq-createicon"
    w = d.expect("the icon maker's message and the chooser", [MAIN, chooser, icon])
    d.wait(lambda: d.stacked_above(w[icon], w[chooser]), "the icon maker's message to be above the chooser")
    d.keys(w[icon], "Return")
    w = d.expect("the chooser", [MAIN, chooser])
    d.keys(w[chooser], "Return")
    main = MainScreen(d, d.expect("main screen", [MAIN])[MAIN])
    j.exit(main)


CASE_INFO = "Norvane 2006  -  Information For Forms and Documents"
LAWYERS = "List of Lawyers"
CONTENT_LIST = "Alphabetical Content List"


class CaseInformation:
    """The case-information window's controls."""

    def __init__(self, desktop, window):
        self.d, self.w = desktop, window

    def row(self, row):
        self.d.click(self.w, 75 // 15 + 40, 150 // 15 + 2 + LIST_ROW * row + LIST_ROW // 2)

    def button(self, left, top, width):
        self.d.click_twips(self.w, left, top, width, 315)


def open_case_information(j, main, shown=(), label=CASE_INFO):
    main.press("Client Info")
    w = j.d.expect("case information", [*shown, label])
    return CaseInformation(j.d, w[label])


def lawyer_rows(j):
    try:
        with open(j.d.file("nvqlawy.txt"), "rb") as f:
            return f.read().decode("cp1252").split("\r\n")[:-1]
    except FileNotFoundError:
        return []


def add_lawyer(j, lawyers, name, pin, shown=(CASE_INFO, LAWYERS), box_label=BOX):
    """Add, the name, the PIN and Yes; `shown` are the windows on the screen meanwhile."""
    d = j.d
    d.focus(lawyers)  # over any other window that stands in the same place
    d.click_twips(lawyers, 1155, 2625, 1215, 315)  # Add
    box = d.expect("name of " + name, [*shown, box_label])[box_label]
    d.type(box, name)
    d.keys(box, "Return")
    box = d.expect("PIN of " + name, [*shown, box_label])[box_label]
    d.type(box, pin)
    d.keys(box, "Return")
    box = d.expect("is this correct, " + name, [*shown, box_label])[box_label]
    d.keys(box, "alt+y")
    d.expect(name + " added", list(shown))


def open_lawyer_list(j, main, shown=(), label=CASE_INFO):
    """The lawyer list from the lawyer page of the case information; `shown` are the other
    windows on the screen."""
    info = open_case_information(j, main, shown, label)
    info.row(5)  # Lawyer Name & PIN
    info.button(5000, 1600, 3000)  # List of Lawyers
    return info


def start_on_lawyer_list(j):
    """The prepared program started and its List of Lawyers opened from the case information."""
    j.prepared()
    main = j.start()
    info = open_lawyer_list(j, main)
    return main, info, j.d.expect("lawyer list", [CASE_INFO, LAWYERS])[LAWYERS]


def lawyer_list(j):
    d = j.d
    j.prepared()
    main = j.start()
    open_lawyer_list(j, main)
    lawyers = d.expect("lawyer list", [CASE_INFO, LAWYERS])[LAWYERS]

    add_lawyer(j, lawyers, "Lee Ames", "AT0001")
    add_lawyer(j, lawyers, "Kim Bard", "AT0002")
    want = ["Kim Bard".ljust(40) + "AT0002".rjust(20), "Lee Ames".ljust(40) + "AT0001".rjust(20)]
    # The row is written as the answer's box goes, a moment after the windows are as before.
    d.wait(lambda: lawyer_rows(j) == want, "nvqlawy.txt to hold both lawyers in order")

    # The row just added is the selected one.
    d.click_twips(lawyers, 3045, 2625, 1215, 315)  # Delete
    box = d.expect("remove Kim Bard?", [CASE_INFO, LAWYERS, BOX])[BOX]
    d.keys(box, "Return")  # OK
    d.expect("Kim Bard removed", [CASE_INFO, LAWYERS])
    d.wait(lambda: lawyer_rows(j) == want[1:], "nvqlawy.txt to lose the deleted lawyer")

    # Choosing the remaining (first) row goes back to the main screen.
    d.focus(lawyers)
    d._x(["xdotool", "mousemove", "--window", lawyers.wid, "200", str(735 // 15 + 8),
          "click", "--repeat", "2", "--delay", "80", "1"])
    main.w = d.expect("lawyer chosen", [MAIN])[MAIN]
    # The lawyer page remembers the chosen lawyer into nvqmem.txt on request.
    info = open_case_information(j, main)
    info.row(5)
    d.expect("lawyer page", [CASE_INFO])
    info.button(5000, 1200, 3000)  # Remember This Information
    d.wait(lambda: os.path.exists(d.file("nvqmem.txt")) and
           open(d.file("nvqmem.txt"), "rb").read().split(b"\r\n")[1:2] == [b"Lee Ames"],
           "nvqmem.txt to remember the chosen lawyer")
    box = d.expect("remembered", [CASE_INFO, BOX])[BOX]
    d.keys(box, "Return")
    d.expect("lawyer page again", [CASE_INFO])
    info.button(8325, 6210, 990)  # Return
    main.w = d.expect("back on the main screen", [MAIN])[MAIN]
    j.exit(main)


def unreadable_lawyer_list(j):
    """A lawyer list that is there but cannot be read (larger than any list the program
    reads) is said to be so when the list opens, and Add leaves the file as it is."""
    d = j.d
    j.prepared()
    path = d.file("nvqlawy.txt")
    row = "Ann Smith".ljust(40) + "AT0001".rjust(20) + "\r\n"
    crlf_file(path, row[:-2])
    size = 16 * 1024 * 1024 + 1
    os.truncate(path, size)
    main = j.start()
    open_lawyer_list(j, main)
    w = d.expect("the list cannot be read", [CASE_INFO, LAWYERS, BOX])
    d.keys(w[BOX], "Return")
    lawyers = d.expect("the list, empty", [CASE_INFO, LAWYERS])[LAWYERS]
    # Add is refused with a message: what is typed into it goes nowhere, and Enter closes
    # it. (A name box would ask for the PIN next.)
    d.focus(lawyers)
    d.click_twips(lawyers, 1155, 2625, 1215, 315)  # Add
    box = d.expect("Add refused", [CASE_INFO, LAWYERS, BOX])[BOX]
    d.type(box, "ZedHale")  # no blank, which would press the box's button
    d.keys(box, "Return")
    d.expect("after the refusal", [CASE_INFO, LAWYERS])
    with open(path, "rb") as f:
        head = f.read(len(row))
    if os.path.getsize(path) != size or head != row.encode():
        raise JourneyFailed("the lawyer list that could not be read was rewritten")
    d.click_twips(lawyers, 6300, 2625, 1215, 315)  # RETURN
    info = CaseInformation(d, d.expect("the list closed", [CASE_INFO])[CASE_INFO])
    info.button(8325, 6210, 990)  # Return
    main.w = d.expect("back on the main screen", [MAIN])[MAIN]
    j.exit(main)


SECOND = "xnvq06-second"


def two_copies(j):
    """Two copies of the program on one program folder: a lawyer added or deleted in the
    first copy's list, open all along, keeps the lawyers the second copy added meanwhile."""
    d = j.d
    j.prepared()
    ann, bea, cy, dee = (name.ljust(40) + pin.rjust(20) for name, pin in
                         [("Ann Smith", "AT0001"), ("Bea Brown", "AT0002"), ("Cy Dunn", "AT0003"),
                          ("Dee Ford", "AT0004")])
    crlf_file(d.file("nvqlawy.txt"), ann)
    # The second copy is the same program under another name, so that its windows can be
    # told from the first copy's.
    shutil.copy2(d.file("xnvq06"), d.file(SECOND))
    main = j.start()
    d.launch(SECOND)
    theirs = lambda title: "%s: %s" % (SECOND, title)  # noqa: E731
    w = d.expect("second copy warns", [MAIN, theirs("[splash] Norvane 2006"), theirs(BOX)])
    d.keys(w[theirs(BOX)], "Return")
    w = d.expect("second copy's main screen", [MAIN, theirs(MAIN)])
    second_main = MainScreen(d, w[theirs(MAIN)])

    d.focus(main.w)
    open_lawyer_list(j, main, [theirs(MAIN)])
    first = d.expect("first copy's list", [CASE_INFO, LAWYERS, theirs(MAIN)])[LAWYERS]
    ours = [CASE_INFO, LAWYERS]
    d.focus(second_main.w)
    open_lawyer_list(j, second_main, ours, theirs(CASE_INFO))
    both = ours + [theirs(CASE_INFO), theirs(LAWYERS)]
    second = d.expect("second copy's list", both)[theirs(LAWYERS)]

    def second_copy_adds(second, name, pin):
        add_lawyer(j, second, name, pin, both, theirs(BOX))
        # Its list goes (RETURN): a box chain in one copy may leave the window manager's
        # focus on the other copy's case information for a moment, which closes that
        # copy's list; the first copy's list is the one that must stay open here.
        d.focus(second)
        d.click_twips(second, 6300, 2625, 1215, 315)  # RETURN
        return d.expect("second copy's list closed", ours + [theirs(CASE_INFO)])[theirs(CASE_INFO)]

    second_info = CaseInformation(d, second_copy_adds(second, "Bea Brown", "AT0002"))
    d.wait(lambda: lawyer_rows(j) == [ann, bea], "the second copy to add Bea Brown")
    # The first copy's list was read before Bea Brown came; its Add keeps her.
    add_lawyer(j, first, "Cy Dunn", "AT0003", ours + [theirs(CASE_INFO)])
    d.wait(lambda: lawyer_rows(j) == [ann, bea, cy], "the first copy to add Cy Dunn beside Bea Brown")

    d.focus(second_info.w)
    second_info.button(5000, 1600, 3000)  # List of Lawyers
    second = d.expect("second copy's list again", both)[theirs(LAWYERS)]
    second_copy_adds(second, "Dee Ford", "AT0004")
    d.wait(lambda: lawyer_rows(j) == [ann, bea, cy, dee], "the second copy to add Dee Ford")
    # The first copy's list never saw Dee Ford; deleting Cy Dunn there (the row it added,
    # still selected) keeps her.
    d.focus(first)
    d.click_twips(first, 3045, 2625, 1215, 315)  # Delete
    shown = ours + [theirs(CASE_INFO)]
    box = d.expect("remove Cy Dunn?", shown + [BOX])[BOX]
    d.keys(box, "Return")  # OK
    d.expect("Cy Dunn removed", shown)
    d.wait(lambda: lawyer_rows(j) == [ann, bea, dee], "the first copy to delete only Cy Dunn")


def point_beside(d, window, cover):
    """Puts the pointer on a point of `window` that `cover` does not hide, and waits until the
    window manager, following the pointer, has made `window` the active one."""
    wx, wy, ww, wh = d.geometry(window)
    cx, cy, cw, ch = d.geometry(cover)
    for x, y in ((ww - 20, wh - 20), (20, wh - 20), (ww - 20, 20), (ww // 2, wh - 10)):
        if not (cx <= wx + x < cx + cw and cy <= wy + y < cy + ch):
            d.point_at(window, x, y)
            d.wait(lambda: d.active() == window.wid, "the pointer to focus %r" % window.title)
            return x, y
    raise JourneyFailed("%r covers all of %r" % (cover.title, window.title))


def focus_follows_mouse(j):
    """With the window manager's focus following the pointer, the lawyer list and the content
    list stay open while the pointer crosses the program's other windows; only a click or a
    key there is a change of window, and closes them."""
    d = j.d
    main, info, lawyers = start_on_lawyer_list(j)
    x, y = point_beside(d, info.w, lawyers)
    d.expect("the pointer crossed the case information", [CASE_INFO, LAWYERS])
    d.point_at(lawyers, 20, 20)
    d.wait(lambda: d.active() == lawyers.wid, "the pointer to focus the lawyer list")
    d.expect("the pointer back on the lawyer list", [CASE_INFO, LAWYERS])
    point_beside(d, info.w, lawyers)
    d.click(info.w, x, y)
    d.expect("a click on the case information closes the lawyer list", [CASE_INFO])
    info.button(8325, 6210, 990)  # Return
    main.w = d.expect("back on the main screen", [MAIN])[MAIN]

    main.press("Find")
    content = d.expect("content list", [MAIN, CONTENT_LIST])[CONTENT_LIST]
    d.click(content, 120 // 15 + 60, 120 // 15 + 2 + LIST_ROW * 3 + LIST_ROW // 2)  # a subject chosen
    point_beside(d, main.w, content)
    d.expect("the pointer crossed the main screen", [MAIN, CONTENT_LIST])
    # A key typed into the main screen, which has the keyboard now, is the user's change.
    d._x(["xdotool", "key", "--clearmodifiers", "shift"])
    d.expect("a key in the main screen hides the content list", [MAIN])
    j.exit(main)


AFFIDAVIT = "NORVANE 2006 - AFFIDAVIT PROGRAM - DRUSSEL & KARVEY PUBLISHING"
AFFIDAVIT_PREVIEW = "PREVIEW - ~Financial_Affidavit.tmp"


def affidavit(j):
    d = j.d
    j.prepared()
    main = j.start()
    main.press("Affidavit")
    a = d.expect("affidavit window", [AFFIDAVIT])[AFFIDAVIT]

    def section(row):
        d.click(a, 105 // 15 + 50, 105 // 15 + 2 + LIST_ROW * row + LIST_ROW // 2)

    def entry(left, top, width, text):
        d.click_twips(a, left, top, width, 315)
        d.type(a, text)

    section(5)  # Real Estate: the asset page
    entry(2100 + 100, 820, 3000, "Farm house")
    entry(2100 + 4800, 820, 1150, "120000")
    d.click_twips(a, 2100 + 3700, 1480, 1000, 375)  # Add
    d.expect("asset added", [AFFIDAVIT])
    section(19)  # House & Residence: an expense page with its suggested items
    d.expect("expense page", [AFFIDAVIT])
    entry(3100 + 300, 820, 3000, "Cable TV")
    entry(3100 + 3400, 820, 1150, "45")
    d.click_twips(a, 3100 + 2500, 1480, 1200, 375)  # Add Item
    d.expect("expense added", [AFFIDAVIT])
    # The installment row is below the list's visible part: the arrow key scrolls to it.
    section(30)
    d.keys(a, "Down")
    d.expect("installment page", [AFFIDAVIT])
    entry(2100 + 100, 820, 3000, "Car loan")
    entry(2100 + 3200, 820, 1150, "250")
    entry(2100 + 4450, 820, 1150, "9000")
    d.click_twips(a, 2100 + 3700, 1480, 1000, 375)  # Add
    d.expect("installment added", [AFFIDAVIT])
    d.click_twips(a, 3570 + 5 * 945, 6195, 900, 375)  # RETURN
    main.w = d.expect("back on the main screen", [MAIN])[MAIN]

    # The financial affidavit lists the three items.
    main.press("FORMS-PRINT")
    main.menu_row(3)
    w = d.expect("financial affidavit preview", [MAIN, AFFIDAVIT_PREVIEW])
    with open(d.file("~Financial_Affidavit.tmp"), encoding="cp1252") as f:
        document = f.read()
    for item in ("Farm house", "Cable TV", "Car loan"):
        if item not in document:
            raise JourneyFailed("the financial affidavit does not list %r" % item)
    d.keys(w[AFFIDAVIT_PREVIEW], "Escape")
    d.expect("main screen over the preview", [MAIN, AFFIDAVIT_PREVIEW])
    # The affidavit window comes back with its items.
    main.press("Affidavit")
    d.expect("affidavit window again", [AFFIDAVIT, AFFIDAVIT_PREVIEW])
    d.click_twips(a, 3570 + 5 * 945, 6195, 900, 375)  # RETURN
    main.w = d.expect("back on the main screen again", [MAIN, AFFIDAVIT_PREVIEW])[MAIN]
    j.exit(main, [AFFIDAVIT_PREVIEW])


SAVE_DIALOG = "[box] Save File"
OPEN_DIALOG = "[box] Open Client File"
SAVED = "[box] File Saved Successfully"
CLEARING = "[box] CLEARING ALL INFORMATION!"


def client_file_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("cp1252").split("\r\n")


def password_file(j):
    d = j.d
    j.prepared()
    main = j.start()
    case = os.path.join(d.home, "case1.nvq")
    type_names(d, main)

    main.press("CLIENT FILES")
    d.expect("client files panel", [MAIN])
    main.box(MainScreen.FRAME_LEFT, 105, 600, 1440, 4050, 450)  # the password option's caption
    main.box(MainScreen.FRAME_LEFT, 105, 2625, 300, 2025, 450)  # SAVE A FILE
    box = d.expect("save dialog", [MAIN, SAVE_DIALOG])[SAVE_DIALOG]
    d.type(box, case)
    d.keys(box, "Return")
    for step in ("password", "password again"):
        box = d.expect(step, [MAIN, BOX])[BOX]
        d.type(box, "s3cret")
        d.keys(box, "Return")
    box = d.expect("saved", [MAIN, SAVED])[SAVED]
    d.keys(box, "Return")
    d.expect("back after saving", [MAIN])
    lines = client_file_lines(case)
    if "Pat Doe" not in lines or any("s3cret" in line for line in lines):
        raise JourneyFailed("the saved file does not hold the case, or holds the password")

    main.press("Start Over")
    box = d.expect("start over question", [MAIN, CLEARING])[CLEARING]
    d.keys(box, "alt+y")
    d.expect("new case", [MAIN])

    def open_file(password):
        main.press("CLIENT FILES")
        d.expect("client files panel", [MAIN])
        main.box(MainScreen.FRAME_LEFT, 105, 300, 300, 2025, 450)  # OPEN A FILE
        box = d.expect("open dialog", [MAIN, OPEN_DIALOG])[OPEN_DIALOG]
        d.type(box, case)
        d.keys(box, "Return")
        box = d.expect("password for opening", [MAIN, BOX])[BOX]
        d.type(box, password)
        d.keys(box, "Return")
        return d.expect("after the password " + password, [MAIN, BOX])[BOX]

    box = open_file("wrong")
    d.keys(box, "Return")
    d.expect("wrong password refused", [MAIN])
    box = open_file("s3cret")  # the summary of the opened file
    d.keys(box, "Return")
    d.expect("file opened", [MAIN])
    # Saved again without a password, the opened case is the one typed.
    main.press("CLIENT FILES")
    d.expect("client files panel", [MAIN])
    main.box(MainScreen.FRAME_LEFT, 105, 600, 1440, 4050, 450)  # password option off
    main.box(MainScreen.FRAME_LEFT, 105, 2625, 300, 2025, 450)  # SAVE A FILE
    box = d.expect("save dialog again", [MAIN, SAVE_DIALOG])[SAVE_DIALOG]
    copy = os.path.join(d.home, "case2.nvq")
    d.type(box, copy)
    d.keys(box, "Return")
    box = d.expect("saved again", [MAIN, SAVED])[SAVED]
    d.keys(box, "Return")
    d.expect("back after saving again", [MAIN])
    lines = client_file_lines(copy)
    if "Pat Doe" not in lines or "Chris Doe" not in lines:
        raise JourneyFailed("the opened case is not the saved one")
    j.exit(main)


PREVIEW = "PREVIEW - ~form1.tmp"
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "clientfiles", "data")


def start_on_case(j, fixture):
    """Starts the program on a client file given on its command line; its summary box is
    answered."""
    d = j.d
    case = os.path.join(d.home, os.path.basename(fixture))
    with open(os.path.join(FIXTURES, fixture), "rb") as src, open(case, "wb") as dst:
        dst.write(src.read())
    d.start_main(case)
    box = d.expect("file opened at the start", ["[splash] Norvane 2006", BOX])[BOX]
    d.keys(box, "Return")
    w = d.expect("main screen with the case", [MAIN])
    return MainScreen(d, w[MAIN])


def on_screen(d, window):
    x, y, width, height = d.geometry(window)
    return x >= 0 and y >= 0 and x + width <= d.screen[0] and y + height <= d.screen[1]


def leave_unfinished_write(path, minutes_ago):
    """A hidden file as a write that was killed leaves it."""
    with open(path, "wb") as f:
        f.write(b"half a setting")
    then = time.time() - minutes_ago * 60
    os.utime(path, (then, then))


def form1_preview(j):
    d = j.d
    j.prepared()
    killed = d.file(".nvqtxfont.txt.Ab3dE9xZ")
    just_begun = d.file(".nvq-viewsize.txt.Qw8rTy2u")
    leave_unfinished_write(killed, 60)
    leave_unfinished_write(just_begun, 1)
    main = start_on_case(j, "xnvq06-full.nvq")
    # The start clears what a killed write left, but not a write that may still be going on.
    d.wait(lambda: not os.path.exists(killed), "the killed write's hidden file to be removed")
    if not os.path.exists(just_begun):
        raise JourneyFailed("the start removed the hidden file of a write only just begun")
    for attempt in ("first", "second"):
        main.press("FORMS-PRINT")
        d.expect("forms menu, %s time" % attempt, [MAIN] + ([PREVIEW] if attempt == "second" else []))
        main.menu_row(0)  # Worksheet Form #1
        preview = d.expect("worksheet preview, %s time" % attempt, [MAIN, PREVIEW])[PREVIEW]
        d.wait(lambda: d.active() == preview.wid, "the preview to be the active window")
        if not on_screen(d, preview):
            raise JourneyFailed("the preview does not fit the screen: %s" % (d.geometry(preview),))
        # RETURN, the menu bar's fifth item.
        d.click(preview, 525, 8)
        d.wait(lambda: d.active() == main.w.wid, "the main screen to come to the front")
        d.expect("returned, %s time" % attempt, [MAIN, PREVIEW])
    j.exit(main, [PREVIEW])

def xdg_open(j):
    """Installed by the install script into the private home, a client file opened with
    xdg-open on a desktop that names itself nowhere (openbox alone) starts the program on
    that case."""
    d = j.d
    source = os.path.dirname(os.path.abspath(__file__))
    build = os.path.dirname(os.path.abspath(j.args.program_folder))
    shutil.rmtree(d.folder)
    env = dict(d.env, NVQ_BUILD_DIR=build, QT_QPA_PLATFORM="offscreen")
    for name in ("DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID"):
        env.pop(name, None)
    r = subprocess.run(["bash", os.path.join(source, "..", "..", "scripts", "install.sh"), d.folder],
                       env=env, capture_output=True, text=True, timeout=120)
    if r.returncode != 0:
        raise JourneyFailed("the install failed: %s%s" % (r.stdout, r.stderr))
    crlf_file(d.file("nvq-autoupdateconfig.txt"), "0")
    j.prepared()

    case = os.path.join(d.home, "Hansen case.nvq")
    shutil.copyfile(os.path.join(FIXTURES, "xnvq06-full.nvq"), case)
    env.pop("QT_QPA_PLATFORM")
    with open(os.path.join(d.root, "xnvq06.log"), "ab") as log:
        # xdg-open waits for the program it starts, so it stands for the program here.
        d.main = subprocess.Popen(["xdg-open", case], env=env, cwd=d.home, stdout=log, stderr=log,
                                  start_new_session=True)
    d.processes.append(d.main)
    box = d.expect("file opened at the start", ["[splash] Norvane 2006", BOX])[BOX]
    started = [pid for pid in d._our_pids() if os.readlink("/proc/%d/exe" % pid) == d.file("xnvq06")]
    with open("/proc/%d/cmdline" % started[0], "rb") as f:
        arguments = f.read().decode().split("\0")[1:-1]
    if arguments != [case]:
        raise JourneyFailed("the program was started with %r, not the case" % arguments)
    d.keys(box, "Return")
    main = MainScreen(d, d.expect("main screen with the case", [MAIN])[MAIN])
    preview = main.worksheet_form1()[PREVIEW]
    if "ROBERT HANSEN" not in worksheet_text(d).upper():
        raise JourneyFailed("the worksheet is not of the opened case")
    d.keys(preview, "Escape")
    d.wait(lambda: d.active() == main.w.wid, "the main screen to come to the front")
    d.expect("back on the main screen", [MAIN, PREVIEW])
    j.exit(main, [PREVIEW])


def alt_f9(j):
    """Alt+F9 typed on the main screen asks the exit question; No keeps the program and the
    case typed."""
    d = j.d
    j.prepared()
    main = j.start()
    type_names(d, main)
    d.keys(main.w, "alt+F9")
    box = d.expect("exit question after Alt+F9", [MAIN, EXIT_BOX])[EXIT_BOX]
    d.keys(box, "alt+n")
    d.expect("still running after No", [MAIN])
    # The case is still there: the worksheet built from it names the parents (in capitals).
    w = main.worksheet_form1()
    document = worksheet_text(d)
    if "PAT DOE" not in document or "CHRIS DOE" not in document:
        raise JourneyFailed("the case typed before Alt+F9 is gone")
    d.keys(w[PREVIEW], "Escape")
    d.wait(lambda: d.active() == main.w.wid, "the main screen to come to the front")
    d.expect("back on the main screen", [MAIN, PREVIEW])
    j.exit(main, [PREVIEW])


PRINTER_SELECTION = "[box] Printer Selection"


def printer_selection(j):
    """The preview's Select Printer: the list is a fixed dialog over the preview whose title
    the window manager shows whole."""
    d = j.d
    j.prepared()
    main = start_on_case(j, "xnvq06-full.nvq")
    preview = main.worksheet_form1()[PREVIEW]
    d.click(preview, 408, 8)  # Options
    menu = d.expect("options menu", [MAIN, PREVIEW, "Norvane 2006"])["Norvane 2006"]
    d.click(menu, 60, 30)  # Select Printer, the second of its five rows
    printers = d.expect("printer list", [MAIN, PREVIEW, PRINTER_SELECTION])[PRINTER_SELECTION]
    if printers.owner != int(preview.wid):
        raise JourneyFailed("the printer list does not stand over the preview")
    props = d._x(["xprop", "-id", printers.wid, "WM_NORMAL_HINTS", "_NET_WM_ALLOWED_ACTIONS",
                  "_NET_FRAME_EXTENTS"])
    sizes = re.findall(r"program specified (minimum|maximum) size: (\d+ by \d+)", props)
    if len(sizes) != 2 or sizes[0][1] != sizes[1][1]:
        raise JourneyFailed("the printer list is not of a fixed size: %s" % props)
    for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE"):
        if action in props:
            raise JourneyFailed("the window manager offers %s for the printer list" % action)
    # Beside the caption the title bar holds the window's icon and three buttons, with their
    # gaps some six times as wide as the bar is high; the caption's bold letters take some
    # 7.5 pixels each.
    bar = int(re.search(r"_NET_FRAME_EXTENTS\(CARDINAL\) = \d+, \d+, (\d+)", props).group(1))
    width = d.geometry(printers)[2]
    if width - 6 * bar < 7.5 * len("Printer Selection"):
        raise JourneyFailed("the printer list, %d pixels wide, cuts its title short" % width)
    d.keys(printers, "Escape")
    d.expect("printer list closed", [MAIN, PREVIEW])
    d.click(preview, 525, 8)  # RETURN
    d.wait(lambda: d.active() == main.w.wid, "the main screen to come to the front")
    j.exit(main, [PREVIEW])

EVERY_OTHER_YEAR = "NORVANE 2006"
SHARED_CUSTODY = "Norvane 2006 - Shared Custody"


def worksheet_text(d):
    with open(d.file("~form1.tmp"), encoding="cp1252") as f:
        return f.read()


def scenarios(j):
    d = j.d
    j.prepared()
    main = start_on_case(j, "xnvq06-full.nvq")

    main.press("FORMS-PRINT")
    main.menu_row(8)  # Claiming Children Every Other Year
    years = d.expect("every-other-year calculator", [MAIN, EVERY_OTHER_YEAR])[EVERY_OTHER_YEAR]
    d.click_twips(years, 480, 6060, 1800, 420)  # Calculate
    d.expect("both years calculated", [MAIN, EVERY_OTHER_YEAR])
    d.click_twips(years, 2520, 6060, 2280, 420)  # Create Worksheet
    preview = d.expect("worksheet of both years", [MAIN, PREVIEW])[PREVIEW]
    if worksheet_text(d).count("CHILD SUPPORT GUIDELINES WORKSHEET") < 2:
        raise JourneyFailed("the every-other-year worksheet does not hold both years")
    d.keys(preview, "Escape")
    d.wait(lambda: d.active() == main.w.wid, "the main screen to come to the front")
    d.expect("back from the worksheet of both years", [MAIN, PREVIEW])

    main.press("FORMS-PRINT")
    main.menu_row(7)  # Shared Custody
    # The case has extraordinary visitation, which shared custody replaces on Yes.
    box = d.expect("visitation question", [MAIN, PREVIEW, BOX])[BOX]
    d.keys(box, "alt+y")
    # Both ways are calculated as the calculator opens.
    shared = d.expect("shared-custody calculator", [MAIN, PREVIEW, SHARED_CUSTODY])[SHARED_CUSTODY]
    d.click_twips(shared, 360, 5580, 3600, 480)  # Create A Shared Custody Worksheet
    # The preview takes the activation; the calculator goes as it loses it.
    preview = d.expect("shared-custody worksheet", [MAIN, PREVIEW])[PREVIEW]
    d.wait(lambda: d.active() == preview.wid, "the preview to be the active window")
    if "SUMMARY AND OFFSET OF SHARED CUSTODY CALCULATION" not in worksheet_text(d):
        raise JourneyFailed("the shared-custody worksheet has no summary and offset")
    d.keys(preview, "Escape")
    d.wait(lambda: d.active() == main.w.wid, "the main screen to come to the front")
    d.expect("back from the shared-custody worksheet", [MAIN, PREVIEW])
    j.exit(main, [PREVIEW])


def every_window(j):
    """Every window and menu the main screen reaches, opened and closed in turn; after each
    the main screen is the one window shown. Windows with no button of their own to leave
    are closed as a user closes any window (Alt+F4 of the window manager) or with Esc."""
    d = j.d
    j.prepared()
    main = j.start()

    def visit(name, open_it, shown, close_keys, back=()):
        open_it()
        w = d.expect(name, [MAIN, *shown])
        d.keys(w[shown[-1]], *close_keys)
        for label in back:  # a box or window that leaving brings
            box = d.expect(name + ": " + label, [MAIN, label])[label]
            d.keys(box, "Escape")
        main.w = d.expect(name + " closed", [MAIN])[MAIN]

    def menu(row):
        return lambda: (main.press("FORMS-PRINT"), d.expect("forms menu", [MAIN]), main.menu_row(row))

    def link(left, top, width, height):
        return lambda: d.click_twips(main.w, left, top, width, height)

    main.press("About")
    about = d.expect("About box", [MAIN, "[box] About the Norvane 2006"])["[box] About the Norvane 2006"]
    d.click_twips(about, 3960, 6180, 1920, 375)  # OK
    main.w = d.expect("About box closed", [MAIN])[MAIN]
    visit("content list", lambda: main.press("Find"), ["Alphabetical Content List"], ["Escape"])
    visit("guidelines viewer", lambda: main.press("Guidelines"),
          ["nvq-viewguide: [box] Viewer - Child Support Guidelines"], ["alt+F4"])
    visit("help viewer", lambda: main.press("HELP"), ["nvq-help: Norvane 2006 - Online Help Files"],
          ["alt+F4"])
    visit("monthly support help", lambda: d.click_twips(main.w, 120, 3645, 2865, 450), [BOX], ["Return"])
    main.section(1)  # Parent Names
    visit("topic help", lambda: d.keys(main.w, "F1"), ["[box] Help - Parent Names"], ["Return"])
    # The menu says first that the journeys turned the automatic update check off.
    link(180, 4860, 2865, 300)()
    box = d.expect("online services: update check off", [MAIN, BOX])[BOX]
    visit("online services", lambda: d.keys(box, "Return"), ["[box]   NORVANE 2006"], ["alt+F4"])
    visit("order page", link(60, 5970, 2985, 420), ["[box]    2007 Norvane - Order Page"], ["alt+F4"])
    d.keys(main.w, "alt+F2")
    box = d.expect("configuration: update check off", [MAIN, BOX])[BOX]
    visit("configuration", lambda: d.keys(box, "Return"),
          ["[box] Norvane 2006 - Program Configuration"], ["alt+F4"])
    visit("start over question", lambda: main.press("Start Over"), [CLEARING], ["alt+n"])
    visit("reverse question", lambda: main.press("Reverse"), ["[box] Reversing Information"], ["Escape"])
    visit("split question", lambda: main.press("Split"), [BOX], ["Escape"])

    def case_information():
        info = open_case_information(j, main)
        info.button(8325, 6210, 990)  # Return
    case_information()
    main.w = d.expect("case information closed", [MAIN])[MAIN]
    main.press("Affidavit")
    a = d.expect("affidavit window", [AFFIDAVIT])[AFFIDAVIT]
    d.click_twips(a, 3570 + 5 * 945, 6195, 900, 375)  # RETURN
    main.w = d.expect("affidavit window closed", [MAIN])[MAIN]

    main.press("CLIENT FILES")
    d.expect("client files panel", [MAIN])
    visit("client files help", lambda: main.box(MainScreen.FRAME_LEFT, 105, 2625, 870, 2025, 450),
          ["[box] File Help"], ["Return"])

    main.section(2)  # Income
    visit("wage calculator", lambda: main.box(MainScreen.FRAME_LEFT, 55, 900, 2190, 3300, 255),
          ["Norvane 2006"], ["Escape"])
    main.section(5)  # Tax Information
    visit("credits page", lambda: main.box(MainScreen.FRAME_LEFT, 105, 300, 3400, 4350, 300),
          ["ADDITIONAL TAX CREDITS & SURCHARGES"], ["Escape"])
    visit("overrides page", lambda: main.section(8), ["Norvane 2006"], ["Escape"])

    main.press("Calculator")
    d.expect("calculator menu", [MAIN])
    # The menu opens beside its button (the sixth, below the taller CLIENT FILES).
    calculator_top = 105 + 4 * 435 + 690
    visit("finance calculator", lambda: d.click(main.w, 6100 // 15 + 40,
                                                 calculator_top // 15 + 2 + LIST_ROW + LIST_ROW // 2),
          ["Finance Calculator  -  Norvane 2006"], ["Escape"])

    for row, document in ((1, "~form2.tmp"), (2, "~Cover_Page.tmp"), (5, "~analysis.tmp")):
        visit("forms menu row %d" % row, menu(row), ["PREVIEW - " + document], ["alt+F4"])
    visit("missing information", menu(14), [BOX], ["Return"])
    visit("analysis button", lambda: main.press("Analysis"), ["PREVIEW - ~analysis.tmp"], ["alt+F4"])
    visit("word processor chooser", menu(12), ["nvqwpselect: [box] Norvane 2006 - Word Processor"],
          ["Escape"])
    j.exit(main)


JOURNEYS = {f.__name__: f for f in [first_start, lawyer_list, affidavit, password_file,
                                     form1_preview, scenarios, every_window, xdg_open,
                                     unreadable_lawyer_list, two_copies, alt_f9, printer_selection,
                                     focus_follows_mouse, icon_message_above_chooser]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("journey", choices=sorted(JOURNEYS))
    parser.add_argument("--program-folder", required=True)
    parser.add_argument("--screenshots", required=True)
    parser.add_argument("--expected-support", required=True)
    args = parser.parse_args()
    j = Journey(args, args.journey)

    # A journey that hangs (or ctest's own end of it) still tidies up its X server and
    # programs: both end up as an exception inside the desktop's with-block.
    def give_up(signum, frame):
        raise JourneyFailed("the journey took longer than %d seconds" % JOURNEY_SECONDS
                            if signum == signal.SIGALRM else "stopped by signal %d" % signum)

    signal.signal(signal.SIGALRM, give_up)
    signal.signal(signal.SIGTERM, give_up)
    signal.alarm(JOURNEY_SECONDS)
    try:
        with j.d:
            JOURNEYS[args.journey](j)
    except (JourneyFailed, OSError, subprocess.SubprocessError) as e:
        print("FAILED: %s" % e, file=sys.stderr)
        print("screenshots: %s" % j.d.shots, file=sys.stderr)
        return 1
    print("passed; screenshots in %s" % j.d.shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())
