#!/usr/bin/python3
"""Reads the launcher's accessibility tree over AT-SPI, as a screen reader
does, and checks what a reader of it needs: the window, the page tabs, the
slot buttons and edits, the preset buttons, the Main page's picture and the
Help text. Prints "ok: ..." for each check; ends with status 1 and the
reasons when any fails.

Usage: accessible-tree.py PID window | alert"""

import sys
import time

import pyatspi

failures = []


def check(ok, what, detail=""):
    if ok:
        print("ok:", what)
    else:
        failures.append(f"{what}: {detail}" if detail else what)


def application(pid, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        time.sleep(0.2)
    sys.exit(f"FAIL: no application of process {pid} on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def role(node):
    return node.getRoleName()


def named(nodes, wanted_role):
    return {n.name: n for n in nodes if role(n) == wanted_role}


def selected(node):
    return node.getState().contains(pyatspi.STATE_SELECTED)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("press") if "press" in names else 0)


def read_alert(app):
    """An error box at start: an alert, its text the error's."""
    end = time.monotonic() + 20
    while time.monotonic() < end:
        alerts = [n for n in walk(app) if role(n) == "alert"]
        if alerts:
            texts = " ".join(n.name + " " + n.description for n in walk(alerts[0]))
            check("dockrun.kjt" in texts, "the error box is an alert that names the file", repr(texts))
            return
        time.sleep(0.2)
    roles = sorted({role(n) for n in walk(app)})
    failures.append(f"no alert among the roles {roles}")


def read_window(app):
    window = app.getChildAtIndex(0)
    check(role(window) == "frame" and window.name == "Dockrunner",
          "the window is a frame named by its title", f"{role(window)} {window.name!r}")

    nodes = list(walk(window))
    lists = [n for n in nodes if role(n) == "page tab list"]
    check(len(lists) == 1, "one page tab list", f"{len(lists)} found")
    if lists:
        tabs = [lists[0].getChildAtIndex(i) for i in range(lists[0].childCount)]
        names = [t.name for t in tabs]
        check([role(t) for t in tabs] == ["page tab"] * 6
              and names == ["Main", "Configure", "Help", "Web Sites", "Close up", "Exit"],
              "six page tabs, named by their pages", f"{[(role(t), t.name) for t in tabs]}")
        check([selected(t) for t in tabs] == [True] + [False] * 5, "the shown page's tab is selected")
        if len(tabs) == 6:
            press(tabs[1])
            time.sleep(0.5)
            check([selected(t) for t in tabs] == [False, True, False, False, False, False],
                  "pressing a tab selects its page", f"{[selected(t) for t in tabs]}")
            nodes = list(walk(window))

    edits = named(nodes, "text")
    for k in range(1, 17):
        for field in ("caption", "program", "folder"):
            check(f"Slot {k} {field}" in edits, f"the edit 'Slot {k} {field}' is named",
                  f"edits: {sorted(edits)[:6]}...")

    buttons = named(nodes, "push button")
    check("Caption one" in buttons, "a slot button is named by its caption", f"buttons: {sorted(buttons)}")
    if "Caption one" in buttons:
        description = buttons["Caption one"].description
        check("F1" in description and "prog" in description,
              "a slot button describes its key and command", repr(description))
    check("Empty slot 2" in buttons, "an empty slot's button is named so")
    if "Empty slot 16" in buttons:
        check("Shift+F8" in buttons["Empty slot 16"].description, "slot 16's key is Shift+F8",
              repr(buttons["Empty slot 16"].description))
    for preset in ("Windows Explorer", "Character Map", "On Screen Keyboard", "Control Panel"):
        check(preset in buttons, f"the preset '{preset}' reads as one line")

    images = [n for n in nodes if role(n) == "image" and n.name]
    check(len(images) >= 1, "the Main page's picture is a named image", f"{[(role(n), n.name) for n in nodes if 'image' in role(n)]}")

    help_text = [n for n in nodes if n.name == "Help text"]
    check(len(help_text) == 1, "the Help text is there by name")
    if help_text and "Text" not in help_text[0].get_interfaces():
        failures.append(f"the Help text offers no text, only {help_text[0].get_interfaces()}")
    elif help_text:
        whole = help_text[0].queryText().getText(0, -1)
        check(whole.count("\n") == 55 and "Type  Notepad  in the left hand box." in whole,
              "the Help text reads whole", f"{whole[:80]!r}... {whole.count(chr(10)) + 1} lines")



def main():
    app = application(int(sys.argv[1]))
    {"window": read_window, "alert": read_alert}[sys.argv[2]](app)
    if failures:
        for failure in failures:
            print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)


main()
