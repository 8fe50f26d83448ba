#!/usr/bin/env python3
"""The demo read by a real AT-SPI client, as a screen reader reads it.

usage: screen_reader.py DECKDEMO

Runs inside a private D-Bus session (it starts one with dbus-run-session when it is not in
one of its own) with a private Xvfb, starts the demo in a real window with accessibility left
to find the bus by itself, and then, through pyatspi: finds the application, prints its
accessible tree, checks the decks' headers and pages, runs a header's action and waits for the
expanded state to move (printing the events that arrive meanwhile), types into an edit box
through EditableText and reads it back, and checks that the disabled group's header is
insensitive. Prints "SKIPPED: <why>" and exits 0 when a package it needs is missing.
"""
import os
import shutil
import subprocess
import sys
import time

MARK = "VCL_SCREEN_READER_SESSION"


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(0)


def fail(why):
    print("FAILED: " + why)
    sys.exit(1)


def check(condition, what):
    if not condition:
        fail(what)
    print("ok: " + what)


if len(sys.argv) != 2:
    print(__doc__)
    sys.exit(2)
DEMO = os.path.abspath(sys.argv[1])

for program in ("dbus-run-session", "Xvfb"):
    if shutil.which(program) is None:
        skip(program + " is not installed (./dev installs dbus and xvfb)")
if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
    skip("at-spi2-core is not installed (./dev installs it)")
if os.environ.get(MARK) != "1":
    env = dict(os.environ, **{MARK: "1"})
    sys.exit(subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env))

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    skip("python3-pyatspi is not installed (./dev installs it): %s" % error)


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    deadline = time.time() + 10
    while not number.endswith(b"\n") and time.time() < deadline:
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    if not number.strip():
        xvfb.kill()
        fail("Xvfb did not report a display")
    return xvfb, ":" + number.decode().strip()


def pump(seconds):
    """Lets pyatspi take the events that arrived."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(test, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.05)
        if test():
            return
    fail("timed out waiting for " + what)


STATE_NAMES = [("enabled", pyatspi.STATE_ENABLED), ("sensitive", pyatspi.STATE_SENSITIVE),
               ("showing", pyatspi.STATE_SHOWING), ("focusable", pyatspi.STATE_FOCUSABLE),
               ("focused", pyatspi.STATE_FOCUSED), ("active", pyatspi.STATE_ACTIVE),
               ("expandable", pyatspi.STATE_EXPANDABLE), ("expanded", pyatspi.STATE_EXPANDED),
               ("collapsed", pyatspi.STATE_COLLAPSED), ("editable", pyatspi.STATE_EDITABLE)]


def states(node):
    s = node.getState()
    return [name for name, state in STATE_NAMES if s.contains(state)]


def has(node, state):
    return node.getState().contains(state)


def describe(node):
    text = ""
    try:
        t = node.queryText()
        text = " text=%r" % t.getText(0, -1)
    except NotImplementedError:
        pass
    actions = ""
    try:
        a = node.queryAction()
        actions = " actions=" + ",".join(a.getName(i) for i in range(a.nActions))
    except NotImplementedError:
        pass
    return "%s %r [%s]%s%s" % (node.getRoleName(), node.name, " ".join(states(node)), actions, text)


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node))
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1, out)
    return out


def find(root, role, name):
    for _, node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    fail("no %s named %r" % (role, name))


def relation_targets(node, kind):
    return [r.getTarget(i) for r in node.getRelationSet() if r.getRelationType() == kind for i in range(r.getNTargets())]


desktop = pyatspi.Registry.getDesktop(0)  # brings the accessibility bus up in this session
xvfb, display = start_xvfb()
env = dict(os.environ, DISPLAY=display, VCL_BACKEND="sdl", SDL_VIDEODRIVER="x11")
env.pop("VCL_ACCESSIBILITY", None)  # the demo finds the bus as any program would
demo = subprocess.Popen([DEMO, "--png", os.devnull], env=env, stdout=subprocess.DEVNULL)
try:
    app = None

    def found():
        global app
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == "deckdemo" and child.childCount > 0:
                app = child
                return True
        return False

    wait_for(found, 20, "the demo on the accessibility bus")
    form = app.getChildAtIndex(0)
    print("The accessible tree:")
    for depth, node in walk(app):
        print("  " * depth + describe(node))

    check(form.getRole() == pyatspi.ROLE_FRAME and form.name == "Group deck demo", "the form is a frame named by its caption")
    sidebar = find(form, pyatspi.ROLE_PANEL, "Sidebar")
    headers = [sidebar.getChildAtIndex(i) for i in range(sidebar.childCount)
               if sidebar.getChildAtIndex(i).getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check([h.name for h in headers] == ["Inbox", "Contacts", "Calendar", "Archive (disabled)", "Settings"],
          "the sidebar's headers are buttons named by their captions, in order")
    check(all(has(h, pyatspi.STATE_EXPANDABLE) for h in headers), "every header is expandable")
    check(has(headers[0], pyatspi.STATE_EXPANDED) and all(has(h, pyatspi.STATE_COLLAPSED) for h in headers[1:]),
          "the open group's header is expanded, the others collapsed")
    check(not has(headers[3], pyatspi.STATE_SENSITIVE) and all(has(h, pyatspi.STATE_SENSITIVE) for h in headers[:3]),
          "the disabled group's header is insensitive, the others sensitive")
    check(all(has(h, pyatspi.STATE_FOCUSABLE) for h in headers), "headers are focusable (KeyboardNavigation)")
    pages = [sidebar.getChildAtIndex(h.getIndexInParent() + 1) for h in headers]
    check(all(p.getRole() == pyatspi.ROLE_PANEL for p in pages), "each header is followed by its page, a panel")
    check(all(relation_targets(h, pyatspi.RELATION_CONTROLLER_FOR) == [p] for h, p in zip(headers, pages)),
          "each header is the controller of its page")
    check(all(relation_targets(p, pyatspi.RELATION_LABELLED_BY) == [h] for h, p in zip(headers, pages)),
          "each page is labelled by its header")
    check(has(pages[0], pyatspi.STATE_SHOWING) and not any(has(p, pyatspi.STATE_SHOWING) for p in pages[1:]),
          "only the open page is showing")
    button = find(pages[0], pyatspi.ROLE_PUSH_BUTTON, "Search")
    check(button.queryAction().getName(0) == "click", "a button's default action is click")

    log = []
    moved = []  # the objects whose bounds changed, by their place in the tree

    def listen(event):
        source = event.source
        log.append("%s %s %r detail=%s" % (event.type, source.getRoleName(), source.name, event.detail1))
        if event.type.startswith("object:bounds-changed"):
            parent = source.parent
            moved.append((parent.name if parent else "", source.getIndexInParent()))

    kinds = ["object:state-changed", "object:bounds-changed", "object:children-changed",
             "object:property-change:accessible-name", "object:text-changed", "focus:"]
    pyatspi.Registry.registerEventListener(listen, *kinds)
    pump(0.3)
    log.clear()
    moved.clear()
    headers[1].queryAction().doAction(0)
    wait_for(lambda: has(headers[1], pyatspi.STATE_EXPANDED), 10, "the Contacts header to expand")
    pump(0.5)
    print("Events while the Contacts header was activated through its action:")
    for line in log:
        print("  " + line)
    check(has(headers[0], pyatspi.STATE_COLLAPSED) and has(pages[1], pyatspi.STATE_SHOWING)
          and not has(pages[0], pyatspi.STATE_SHOWING), "the action opened Contacts and closed Inbox")
    expanded = [line for line in log if "state-changed:expanded" in line]
    check(expanded == ["object:state-changed:expanded push button 'Inbox' detail=0",
                       "object:state-changed:expanded push button 'Contacts' detail=1"],
          "one expanded change for the header that closed and one for the header that opened")
    check(moved and len(moved) == len(set(moved)), "each bounds change was sent once")

    edit = [n for _, n in walk(pages[1]) if n.getRole() == pyatspi.ROLE_TEXT][0]
    check(edit.name == "Name", "the edit box is named by the label linked to it")
    edit.queryEditableText().setTextContents("Ada Lovelace")
    edit.queryEditableText().insertText(3, " King", 5)
    pump(0.2)
    check(edit.queryText().getText(0, -1) == "Ada King Lovelace", "text typed through EditableText reads back")

    headers[3].queryAction().doAction(0)
    pump(0.5)
    check(has(headers[1], pyatspi.STATE_EXPANDED) and not has(headers[3], pyatspi.STATE_EXPANDED),
          "the disabled group's action opens nothing")
    print("screen reader test: passed")
finally:
    demo.terminate()
    try:
        demo.wait(5)
    except subprocess.TimeoutExpired:
        demo.kill()
    xvfb.terminate()
    xvfb.wait()
