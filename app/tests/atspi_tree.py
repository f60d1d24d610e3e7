#!/usr/bin/env python3
"""What a screen reader sees of a running program, read through AT-SPI (pyatspi).

usage: atspi_tree.py PID picture   the station picture's items, one a line:
                                   ROLE<TAB>NAME<TAB>STATES
       atspi_tree.py PID tree      the program's whole tree, indented, for a person to read
Waits up to 10 s for the program to appear on the accessibility bus; exits 3 when it does not.
"""
import sys
import time

import pyatspi

SHOWN_STATES = {
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_SELECTED: "selected",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_SELECTABLE: "selectable",
}


def states_of(node):
    states = node.getState()
    return ",".join(text for state, text in SHOWN_STATES.items() if states.contains(state))


def application(pid):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went meanwhile
                continue
        time.sleep(0.2)
    return None


# Containers whose children are cells, rows or menu entries: never where the picture is.
SKIPPED_ROLES = {
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_MENU_BAR,
    pyatspi.ROLE_MENU,
    pyatspi.ROLE_TOOL_BAR,
    pyatspi.ROLE_PAGE_TAB_LIST,
}


def find(top, role, name):
    """The first node of that role and name, breadth first."""
    queue = [top]
    while queue:
        node = queue.pop(0)
        try:
            node_role = node.getRole()
            if node_role == role and node.name == name:
                return node
            if node_role in SKIPPED_ROLES:
                continue
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:  # a node that went meanwhile
            continue
    return None


def dump(node, depth, lines, limit):
    try:
        role, name, count = node.getRoleName(), node.name, node.childCount
        description = node.description
    except Exception:
        return
    line = "  " * depth + "[%s] %s" % (role, repr(name) if name else "")
    if description:
        line += " (%s)" % description.replace("\n", " / ")
    states = states_of(node)
    if states:
        line += " {%s}" % states
    lines.append(line.rstrip())
    for i in range(count):
        if i == limit and count > limit + 1:
            lines.append("  " * (depth + 1) + "... %d more" % (count - limit))
            break
        dump(node.getChildAtIndex(i), depth + 1, lines, limit)


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("picture", "tree"):
        sys.stderr.write(__doc__)
        return 2
    app = application(int(sys.argv[1]))
    if app is None:
        sys.stderr.write("atspi_tree: the program is not on the accessibility bus\n")
        return 3
    if sys.argv[2] == "tree":
        lines = []
        dump(app, 0, lines, 12)
        print("\n".join(lines))
        return 0
    picture = find(app, pyatspi.ROLE_LIST, "Station picture")
    if picture is None:
        sys.stderr.write("atspi_tree: no station picture\n")
        return 4
    for i in range(picture.childCount):
        item = picture.getChildAtIndex(i)
        print("%s\t%s\t%s" % (item.getRoleName(), item.name, states_of(item)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
