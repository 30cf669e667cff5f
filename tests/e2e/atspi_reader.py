#!/usr/bin/python3
"""What a screen reader sees of a program over AT-SPI, for the end-to-end tests.

  atspi_reader.py record LOG READY     # writes READY, then one line per event to LOG until killed
  atspi_reader.py tree APP             # one line per accessible of the program named APP
  atspi_reader.py act APP NAME ACTION [ROLE]   # runs the action on the accessible named NAME (of that ROLE)
  atspi_reader.py insert APP NAME OFFSET TEXT   # inserts TEXT at OFFSET of NAME's text
  atspi_reader.py delete APP NAME START END     # deletes START..END of NAME's text
  atspi_reader.py set-value APP NAME VALUE      # sets NAME's current value (inf, nan allowed)
  atspi_reader.py text APP NAME                 # prints NAME's text, or its value if it has no text
  atspi_reader.py word-at APP NAME OFFSET       # prints the word at OFFSET of NAME's text

Lines are tab-separated: for the tree "role name description actions", the
actions by name, joined with "|"; for an event "type role name detail", the
detail being the value of a slider, the description or name that changed, or
empty. Roles are AT-SPI's names ("list item", "slider").
"""

import sys

import pyatspi


def role(accessible):
    return accessible.getRoleName()


def action_names(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    sys.exit(f"no application named {name!r} on the accessibility bus")


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def tree(app_name):
    for accessible in walk(application(app_name)):
        actions = "|".join(action_names(accessible))
        print("\t".join([role(accessible), clean(accessible.name), clean(accessible.description), actions]))


def act(app_name, name, action_name, role_name=None):
    for accessible in walk(application(app_name)):
        if accessible.name == name and role_name in (None, role(accessible)):
            names = action_names(accessible)
            if action_name not in names:
                sys.exit(f"{name!r} offers no action {action_name!r}, only {names}")
            accessible.queryAction().doAction(names.index(action_name))
            return
    sys.exit(f"no accessible named {name!r}")


def offers(accessible, query):
    try:
        query(accessible)
        return True
    except NotImplementedError:
        return False


# The accessible with that name that has the interface (a label may share the name).
def named(app_name, name, query):
    for accessible in walk(application(app_name)):
        if accessible.name == name and offers(accessible, query):
            return accessible
    sys.exit(f"no accessible named {name!r} with that interface")


def text_or_value(accessible):
    if offers(accessible, lambda a: a.queryText()):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    return f"{accessible.queryValue().currentValue:g}"


def edit(command, app_name, name, *args):
    if command == "set-value":
        query = lambda a: a.queryValue()
    elif command == "text":
        query = lambda a: a.queryText() if offers(a, lambda b: b.queryText()) else a.queryValue()
    elif command == "word-at":
        query = lambda a: a.queryText()
    else:
        query = lambda a: a.queryEditableText()
    accessible = named(app_name, name, query)
    if command == "insert":
        offset, text = int(args[0]), args[1]
        accessible.queryEditableText().insertText(offset, text, len(text))
    elif command == "delete":
        accessible.queryEditableText().deleteText(int(args[0]), int(args[1]))
    elif command == "set-value":
        accessible.queryValue().currentValue = float(args[0])
    elif command == "word-at":
        print(accessible.queryText().getTextAtOffset(int(args[0]), pyatspi.TEXT_BOUNDARY_WORD_START)[0])
    else:
        print(text_or_value(accessible))


# The events a screen reader such as Orca listens to for these controls.
EVENTS = [
    "focus:",
    "object:state-changed:focused",
    "object:property-change:accessible-value",
    "object:value-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
]


def detail(event):
    source = event.source
    if event.type.startswith(("object:property-change:accessible-value", "object:value-changed")):
        return str(int(source.queryValue().currentValue))
    if event.type == "object:property-change:accessible-description":
        return clean(source.description)
    if event.type == "object:state-changed:focused":
        return str(event.detail1)
    return ""


def record(log_path, ready_path):
    log = open(log_path, "a", buffering=1, encoding="utf-8")

    def heard(event):
        try:
            line = [str(event.type), role(event.source), clean(event.source.name), detail(event)]
        except Exception as error:  # the source may be gone already
            line = [str(event.type), "?", "?", clean(str(error))]
        log.write("\t".join(line) + "\n")

    pyatspi.Registry.registerEventListener(heard, *EVENTS)
    with open(ready_path, "w", encoding="utf-8") as ready:
        ready.write("ready\n")
    pyatspi.Registry.start()


# A client's calls, by the length of their command line.
CLIENT_CALLS = {"insert": 6, "delete": 6, "set-value": 5, "word-at": 5, "text": 4}


def main(argv):
    if len(argv) == 4 and argv[1] == "record":
        record(argv[2], argv[3])
    elif len(argv) == 3 and argv[1] == "tree":
        tree(argv[2])
    elif len(argv) in (5, 6) and argv[1] == "act":
        act(*argv[2:])
    elif len(argv) == CLIENT_CALLS.get(argv[1] if len(argv) > 1 else "", 0):
        edit(argv[1], *argv[2:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
