#!/usr/bin/python3
"""Reads the machine window of a running zorvane from the accessibility bus
as a screen reader would: the named buttons of the cabinet and their states,
the display's text, and a press of Start through its accessible action,
after which the display must tell of the game. Exit 0 when all holds, 1 with
the reason otherwise, 77 when the bus cannot be read at all."""
import sys
import time

try:
    import pyatspi
    from gi.repository import Atspi, GLib
except ImportError as error:
    print(f"skipped: pyatspi cannot be loaded ({error})", file=sys.stderr)
    sys.exit(77)

TIMEOUT = 60


def fail(reason):
    print(f"FAIL: {reason}", file=sys.stderr)
    sys.exit(1)


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find_app():
    try:
        desktop = pyatspi.Registry.getDesktop(0)
    except Exception as error:  # the bus is not there
        print(f"skipped: the accessibility bus cannot be read ({error})", file=sys.stderr)
        sys.exit(77)
    for app in desktop:
        if app is not None and app.name in ("zorvane", "Zorvane"):
            return app
    return None


def until(what, check):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.25)
    fail(f"waited {TIMEOUT} s for {what}")


def cabinet(app):
    for node in walk(app):
        if node.name == "Zorvane machine":
            return node
    return None


def parts(machine):
    return {machine.getChildAtIndex(i).name: machine.getChildAtIndex(i)
            for i in range(machine.childCount)}


def text_of(node):
    text = node.queryText()
    return text.getText(0, -1)


def state_names(node):
    states = node.getState()
    return {s for s in (pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE, pyatspi.STATE_CHECKED)
            if states.contains(s)}


def main():
    app = until("the program on the bus", find_app)
    machine = until("the machine view", lambda: cabinet(app))
    named = parts(machine)
    print("parts:", ", ".join(sorted(named)))
    for name in ("Display", "Win line", "Cash ladder", "Streak lamps", "Nudges", "Start",
                 "Streak", "Cancel", "Hold reel 1", "Hold reel 2", "Hold reel 3", "£1"):
        if name not in named:
            fail(f"no part named {name!r}: {sorted(named)}")
    for name in ("Start", "Streak", "Cancel", "Hold reel 1", "£1"):
        role = named[name].getRoleName()
        if role != "push button":
            fail(f"{name} is a {role}, not a push button")
    display = named["Display"]
    start = named["Start"]
    # The boot show ends by showing the credit line and giving Start back.
    until("the credit line after the boot show",
          lambda: text_of(display) == "Bank £0.00, 20 credits"
          and pyatspi.STATE_SENSITIVE in state_names(start))
    print("display:", text_of(display))
    print("Start states:", sorted(str(s) for s in state_names(start)))
    action = start.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names and "press" not in names:
        fail(f"Start has no press action: {names}")
    print("Start actions:", names, "keys:",
          [action.getKeyBinding(i) for i in range(action.nActions)])
    # A screen reader speaks what it hears of: the display must tell the bus
    # of its new text, not only answer when asked.
    told = []
    loop = GLib.MainLoop()

    def on_text(event):
        if event.source is not None and event.source.get_name() == "Display":
            told.append(event.any_data)
            loop.quit()

    listener = Atspi.EventListener.new(on_text)
    listener.register("object:text-changed:insert")
    GLib.timeout_add_seconds(10, loop.quit)
    action.doAction(names.index("Press") if "Press" in names else names.index("press"))
    loop.run()
    listener.deregister("object:text-changed:insert")
    if not told:
        fail("the display told the bus nothing after Start")
    print("display told the bus:", told[0])
    # The game takes its credit: the display never shows 20 credits again.
    seen = until("the display to change after Start",
                 lambda: (lambda t: t if t != "Bank £0.00, 20 credits" else None)(
                     text_of(display)))
    print("display after Start:", seen)
    print("win line:", text_of(named["Win line"]))
    print("PASS")


if __name__ == "__main__":
    main()
