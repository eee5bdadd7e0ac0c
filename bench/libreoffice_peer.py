#!/usr/bin/python3
# A running LibreOffice for the benchmarks to compare a document with: it is started once,
# headless, in a profile of its own, and then told over stdin, one line at a time,
# "<document path>\t<pdf path>": it loads the document as a user's word processor would
# (hidden, no macros) and exports it to PDF, then answers "ok" (or "error <reason>").
# Started as: libreoffice_peer.py <soffice> <work folder>. The first line it writes is
# "ready", or "unavailable <reason>" before it exits. At the end of stdin LibreOffice is
# closed.
import os
import subprocess
import sys
import time


def say(text):
    sys.stdout.write(text + "\n")
    sys.stdout.flush()


def main():
    if len(sys.argv) != 3:
        say("unavailable usage: libreoffice_peer.py <soffice> <work folder>")
        return 2
    office, folder = sys.argv[1], sys.argv[2]
    try:
        import uno
        from com.sun.star.beans import PropertyValue
        from com.sun.star.connection import NoConnectException
    except ImportError as e:
        say("unavailable the UNO bridge for Python (python3-uno) is missing: %s" % e)
        return 1

    def prop(name, value):
        p = PropertyValue()
        p.Name, p.Value = name, value
        return p

    pipe = "nvqbench%d" % os.getpid()
    profile = "file://" + os.path.join(os.path.abspath(folder), "profile")
    try:
        process = subprocess.Popen(
            [office, "-env:UserInstallation=" + profile, "--headless", "--invisible", "--nologo",
             "--norestore", "--nodefault", "--nolockcheck",
             "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % pipe],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except OSError as e:
        say("unavailable LibreOffice could not be started: %s" % e)
        return 1

    desktop = None
    try:
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        context = None
        until = time.monotonic() + 60
        while context is None and time.monotonic() < until and process.poll() is None:
            try:
                context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
            except NoConnectException:
                time.sleep(0.1)
        if context is None:
            say("unavailable LibreOffice did not answer on its pipe within a minute")
            return 1
        desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        say("ready")
        load = (prop("Hidden", True),)
        export = (prop("FilterName", "writer_pdf_Export"),)
        for line in sys.stdin:
            source, _, target = line.rstrip("\n").partition("\t")
            try:
                document = desktop.loadComponentFromURL(uno.systemPathToFileUrl(source), "_blank", 0, load)
                if document is None:
                    say("error LibreOffice could not load " + source)
                    continue
                try:
                    document.storeToURL(uno.systemPathToFileUrl(target), export)
                finally:
                    document.close(True)
                say("ok")
            except Exception as e:  # the benchmark reports it and stops
                say("error %s" % e)
    finally:
        if desktop is not None:
            try:
                desktop.terminate()
            except Exception:
                pass
        try:
            process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
