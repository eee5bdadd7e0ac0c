"""A private X desktop for the end-to-end journeys.

Each journey gets its own Xvfb (numbered by the server itself through -displayfd, so
parallel runs never collide), the openbox window manager, a private copy of the program
folder and a private home, so that it starts from a known state and never touches the
user's files. The programs are driven with real X input through xdotool, their shown
windows found by process through xdotool and told apart by title and window type (xprop).
"""

import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
# How long a window may take to come or go. Generous, because CI machines are busy; the
# waits end as soon as the state is there.
WAIT_SECONDS = 20.0
# How long a shown window may stay unpainted.
PAINT_SECONDS = 5.0


def _link_program_or_copy(source, target):
    """The programs (a quarter of a gigabyte with their debugging data) are hard-linked into a
    journey's program folder where the file system allows, so that journeys run side by side
    do not write gigabytes of copies while the programs start on a busy machine. Nothing
    writes to a program file; the data files, which journeys and programs write, are copied."""
    if os.access(source, os.X_OK) and not os.path.islink(source):
        try:
            os.link(source, target)
            return target
        except OSError:
            pass
    return shutil.copy2(source, target)


class JourneyFailed(Exception):
    pass


class ScreenDump:
    """A dump of the whole screen by `xwd -root` (24-bit TrueColor, as Xvfb runs here)."""

    def __init__(self, xwd):
        header = struct.unpack(">25I", xwd[:100])
        header_size, depth, self.width, self.height = header[0], header[3], header[4], header[5]
        byte_order, bits_per_pixel, self.bytes_per_line, ncolors = (header[7], header[11],
                                                                     header[12], header[19])
        if bits_per_pixel not in (24, 32) or depth != 24:
            raise JourneyFailed("unexpected screen dump format: depth %d, %d bits per pixel" %
                                (depth, bits_per_pixel))
        self.step = bits_per_pixel // 8
        self.data = bytearray(xwd[header_size + 12 * ncolors:])
        if byte_order == 0:  # least significant byte first: B G R (x)
            self.rgb_at = (2, 1, 0)
        else:
            self.rgb_at = (self.step - 3, self.step - 2, self.step - 1)

    def _row(self, y, x0, x1):
        at = y * self.bytes_per_line
        return self.data[at + x0 * self.step:at + x1 * self.step]

    def blank(self, x, y, width, height):
        """Whether the part of the screen is black throughout: a window mapped but not
        painted (nothing of this program paints a whole window black)."""
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + width), min(self.height, y + height)
        return all(not self._row(row, x0, x1).strip(b"\x00") for row in range(y0, y1))

    def paste(self, other, x, y):
        """Puts another dump (of one window) over this one with its top-left corner at x, y."""
        x0, x1 = max(0, x), min(self.width, x + other.width)
        if x1 <= x0:
            return
        for row in range(max(0, y), min(self.height, y + other.height)):
            at = row * self.bytes_per_line
            source = other._row(row - y, x0 - x, x1 - x)
            target = self.data[at + x0 * self.step:at + x1 * self.step]
            # The two dumps may differ in bytes per pixel (a window's is 32 bits, the
            # screen's 24 on Xvfb): the colours are copied plane by plane.
            for mine, theirs in zip(self.rgb_at, other.rgb_at):
                target[mine::self.step] = source[theirs::other.step]
            self.data[at + x0 * self.step:at + x1 * self.step] = target

    def save_png(self, path):
        rows = []
        r_at, g_at, b_at = self.rgb_at
        for y in range(self.height):
            line = self._row(y, 0, self.width)
            rgb = bytearray(self.width * 3)
            rgb[0::3] = line[r_at::self.step]
            rgb[1::3] = line[g_at::self.step]
            rgb[2::3] = line[b_at::self.step]
            rows.append(b"\x00" + bytes(rgb))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        png = (b"\x89PNG\r\n\x1a\n" +
               chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)) +
               chunk(b"IDAT", zlib.compress(b"".join(rows), 1)) + chunk(b"IEND", b""))
        with open(path, "wb") as f:
            f.write(png)


# The kinds of window told apart in the expected states; a message box has the same title
# as the main screen, so its kind is part of its label.
KINDS = {"_NET_WM_WINDOW_TYPE_DIALOG": "[box] ", "_NET_WM_WINDOW_TYPE_SPLASH": "[splash] "}


class Window:
    def __init__(self, wid, program, title, kind, owner):
        self.wid, self.program, self.title, self.kind, self.owner = wid, program, title, kind, owner

    def label(self):
        own = self.kind + self.title
        return own if self.program == "xnvq06" else "%s: %s" % (self.program, own)

    def __repr__(self):
        return "%s (%s)" % (self.label(), self.wid)


class Desktop:
    """Xvfb, openbox, the private folders and the programs started in them."""

    def __init__(self, journey, program_folder, screenshot_root, focus_follows_mouse=False):
        self.journey = journey
        # The window manager set to give the focus to the window under the pointer, a
        # setting every common window manager offers.
        self.focus_follows_mouse = focus_follows_mouse
        self.source_folder = program_folder
        self.shots = os.path.join(screenshot_root, journey)
        shutil.rmtree(self.shots, ignore_errors=True)
        os.makedirs(self.shots)
        self.step = 0
        self.screen = (SCREEN_WIDTH, SCREEN_HEIGHT)
        # Titles of windows that are dialogs of their own, not message or input boxes, and
        # so need no owner.
        self.dialog_windows = set()
        self.processes = []
        self.main = None
        self.root = tempfile.mkdtemp(prefix="nvq-e2e-%s-" % journey)
        self.folder = os.path.join(self.root, "program")
        shutil.copytree(program_folder, self.folder, symlinks=True, copy_function=_link_program_or_copy)
        self.home = os.path.join(self.root, "home")
        for sub in ("", ".config", ".local/share", ".cache", "runtime", "Desktop"):
            os.makedirs(os.path.join(self.home, sub), exist_ok=True)
        os.chmod(os.path.join(self.home, "runtime"), 0o700)
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND_", "DISPLAY"))}
        self.env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "runtime"),
            "TMPDIR": self.root,
            # No desktop's web browser or editor is started from a journey.
            "BROWSER": "true",
        })

    # ---- the X server and the window manager ---------------------------------------------
    def start(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % (SCREEN_WIDTH, SCREEN_HEIGHT), "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.processes.append(xvfb)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + WAIT_SECONDS
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                raise JourneyFailed("Xvfb did not start")
            piece = os.read(read_end, 16)
            if not piece:
                raise JourneyFailed("Xvfb ended at start")
            number += piece
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        wm_command = ["openbox", "--sm-disable"]
        if self.focus_follows_mouse:
            with open("/etc/xdg/openbox/rc.xml") as f:
                rc = f.read()
            for setting, value in (("followMouse", "yes"), ("focusDelay", "0"), ("raiseOnFocus", "no")):
                start, end = rc.index("<%s>" % setting), rc.index("</%s>" % setting)
                rc = rc[:start] + "<%s>%s" % (setting, value) + rc[end:]
            path = os.path.join(self.root, "openbox-rc.xml")
            with open(path, "w") as f:
                f.write(rc)
            wm_command += ["--config-file", path]
        wm = subprocess.Popen(wm_command, env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              start_new_session=True)
        self.processes.append(wm)
        self.wait(lambda: self._x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
                  .find("window id") >= 0, "the window manager to start")

    def close(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait()
        # Anything a program of ours started in the private folder (a companion, a stand-in).
        for pid in self._our_pids():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        if exc[0] is not None:
            try:
                self.screenshot("failure")
                print("windows at the failure: %s" % self.windows(), file=sys.stderr)
                print("the program's own output:\n%s" % self._program_errors(), file=sys.stderr)
            except Exception:  # the server may be gone; the failure itself is what counts
                pass
        self.close()
        return False

    # ---- programs -----------------------------------------------------------------------
    def start_main(self, *arguments):
        self.main = self.launch("xnvq06", *arguments)
        return self.main

    def launch(self, program, *arguments):
        # What the program says on stderr is shown when the journey fails.
        with open(os.path.join(self.root, program + ".log"), "ab") as log:
            p = subprocess.Popen([os.path.join(self.folder, program), *arguments], env=self.env,
                                 cwd=self.home, stdout=log, stderr=log, start_new_session=True)
        self.processes.append(p)
        return p

    def alive(self):
        return self.main is not None and self.main.poll() is None

    def _our_pids(self):
        pids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                exe = os.readlink("/proc/%s/exe" % entry)
            except OSError:
                continue
            if exe.startswith(self.folder + os.sep):
                pids.append(int(entry))
        return pids

    def _x(self, command, check=True):
        r = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)
        if check and r.returncode != 0:
            raise JourneyFailed("%s failed: %s" % (" ".join(command), r.stderr.strip()))
        return r.stdout

    def windows(self):
        """The shown windows of every program running from the private program folder."""
        found = []
        for pid in self._our_pids():
            try:
                program = os.path.basename(os.readlink("/proc/%d/exe" % pid))
            except OSError:
                continue
            ids = self._x(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", ""],
                          check=False).split()
            for wid in ids:
                title = self._x(["xdotool", "getwindowname", wid], check=False).rstrip("\n")
                props = self._x(["xprop", "-id", wid, "_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR"],
                                check=False)
                kind = next((k for t, k in KINDS.items() if t in props), "")
                owner = None
                for line in props.splitlines():
                    if line.startswith("WM_TRANSIENT_FOR") and "#" in line:
                        owner = int(line.split("#")[-1].strip(), 16)
                found.append(Window(wid, program, title, kind, owner))
        return found

    # ---- waiting and checking -----------------------------------------------------------
    def wait(self, condition, what, seconds=WAIT_SECONDS):
        deadline = time.monotonic() + seconds
        while True:
            if condition():
                return
            if time.monotonic() > deadline:
                raise JourneyFailed("timed out waiting for " + what)
            time.sleep(0.05)

    def expect(self, step, titles, alive=True):
        """Waits until exactly these windows are shown (labels: a title of xnvq06's window, or
        "program: title" for another program of ours), checks the program is alive or has
        ended, and keeps a screenshot of the step. Returns the windows by label."""
        wanted = sorted(titles)
        seen = []

        def matches():
            nonlocal seen
            if alive and not self.alive():
                raise JourneyFailed("step %r: the program ended (exit status %s)\n%s" %
                                    (step, self.main.returncode, self._program_errors()))
            seen = self.windows()
            return sorted(w.label() for w in seen) == wanted and (alive or not self.alive())

        try:
            self.wait(matches, "windows %s" % wanted)
        except JourneyFailed as e:
            raise JourneyFailed("step %r: %s; shown: %s" % (step, e, sorted(w.label() for w in seen)))
        # A box stands over a shown window of its own program, never alone. A program whose
        # only window is a dialog (the word-processor chooser) or that shows only its start-up
        # window has no window to own it.
        for box in (w for w in seen if w.kind == KINDS["_NET_WM_WINDOW_TYPE_DIALOG"] and
                    w.title not in self.dialog_windows):
            others = [w for w in seen if w.program == box.program and w is not box and
                      w.kind != KINDS["_NET_WM_WINDOW_TYPE_SPLASH"]]
            if others and not any(int(w.wid) == box.owner for w in others):
                raise JourneyFailed("step %r: the box %r has no shown owner window" % (step, box.title))
        blank = self.screenshot(step, seen)
        if blank:
            raise JourneyFailed("step %r: shown but never painted: %s" % (step, blank))
        return {w.label(): w for w in seen}

    def _program_errors(self):
        try:
            with open(os.path.join(self.root, "xnvq06.log"), "rb") as f:
                return f.read().decode(errors="replace")[-2000:]
        except OSError:
            return ""

    def _dump(self, *target):
        r = subprocess.run(["xwd", "-silent", *target], env=self.env, capture_output=True,
                           timeout=30)
        return ScreenDump(r.stdout) if r.returncode == 0 and r.stdout else None

    def _picture(self, windows):
        """The screen as the user sees it, and the top window's own picture. The root
        window's dump on Xvfb can lag behind what a window holds, so each shown window's own
        content goes over it, bottom to top (a window off the screen's edges cannot be
        dumped on its own and stays as the root dump has it)."""
        screen = self._dump("-root")
        stacking = self._x(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], check=False)
        order = [int(v, 16) for v in stacking.replace(",", " ").split() if v.startswith("0x")]
        by_id = {int(w.wid): w for w in windows}
        top = None
        for wid in order:
            if wid in by_id:
                own = self._dump("-id", str(wid))
                top = (by_id[wid], own)
                # A window under another may come back blank from its own dump; the screen
                # dump then has the better picture of it.
                if own and not own.blank(0, 0, own.width, own.height):
                    x, y, _, _ = self.geometry(by_id[wid])
                    screen.paste(own, x, y)
        return screen, top

    def screenshot(self, step, windows=()):
        """Keeps a picture of the screen once it has settled: a window is mapped before it
        is painted, so the picture is taken again until two in a row are the same and the
        top window is not blank. Returns the top window when it stayed blank."""
        self.step += 1
        name = "%02d-%s.png" % (self.step, "".join(c if c.isalnum() else "-" for c in step))
        before, _ = self._picture(windows)
        deadline = time.monotonic() + PAINT_SECONDS
        while True:
            time.sleep(0.1)
            screen, top = self._picture(windows)
            blank = top is not None and top[1] is not None and top[1].blank(
                0, 0, top[1].width, top[1].height)
            if (screen.data == before.data and not blank) or time.monotonic() > deadline:
                break
            before = screen
        screen.save_png(os.path.join(self.shots, name))
        return [top[0]] if blank else []

    def stacked_above(self, upper, lower):
        """Whether the window manager stacks `upper` above `lower`."""
        stacking = self._x(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], check=False)
        order = [int(v, 16) for v in stacking.replace(",", " ").split() if v.startswith("0x")]
        ids = [int(upper.wid), int(lower.wid)]
        return all(i in order for i in ids) and order.index(ids[0]) > order.index(ids[1])

    # ---- input --------------------------------------------------------------------------
    def active(self):
        return self._x(["xdotool", "getactivewindow"], check=False).strip()

    def focus(self, window):
        """Brings the window to the front and gives it the keyboard, as a user's click on its
        title bar does, and waits until the window manager says it is active."""
        self._x(["xdotool", "windowactivate", "--sync", window.wid], check=False)
        self.wait(lambda: self.active() == window.wid,
                  "window %r to be active" % window.title)

    def keys(self, window, *keys):
        self.focus(window)
        self._x(["xdotool", "key", "--clearmodifiers", "--delay", "30", *keys])

    def type(self, window, text):
        self.focus(window)
        self._x(["xdotool", "type", "--clearmodifiers", "--delay", "15", text])

    def point_at(self, window, x, y):
        """Moves the pointer to a point of the window's client area, in pixels, clicking
        nothing."""
        self._x(["xdotool", "mousemove", "--window", window.wid, str(x), str(y)])

    def click(self, window, x, y):
        """A left click at a point of the window's client area, in pixels."""
        self._x(["xdotool", "mousemove", "--window", window.wid, str(x), str(y), "click", "1"])

    def click_twips(self, window, left, top, width=0, height=0):
        """A left click in the middle of a control placed in twips (at 96 dots per inch)."""
        self.click(window, (left + width // 2) // 15, (top + height // 2) // 15)

    def geometry(self, window):
        """The window's client area on the screen: x, y, width, height."""
        out = self._x(["xwininfo", "-id", window.wid])
        v = {}
        for line in out.splitlines():
            if ":" in line:
                key, value = line.split(":", 1)
                v[key.strip()] = value.strip()
        return (int(v["Absolute upper-left X"]), int(v["Absolute upper-left Y"]),
                int(v["Width"]), int(v["Height"]))

    def file(self, name):
        return os.path.join(self.folder, name)
