#!/usr/bin/python3
"""Plays whole games in the running program with the keyboard alone and reads
everything a screen reader reads through the accessibility bus (AT-SPI):
names, roles, states and actions of the controls, the question after each
answer, the message boxes and the announcement of each new question.

Usage: accessible_game.py R1 ... R15, the right answers (1 to 4 for A to D)
of the fifteen questions in the banks the program plays."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

RIGHT = [int(a) for a in sys.argv[1:16]]
LETTERS = "ABCD"
PRIZES = [100, 200, 300, 500, 1000, 2000, 4000, 8000, 16000, 32000,
          64000, 125000, 250000, 500000, 1000000]

def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, check, limit=15.0):
    """Polls check() until it returns something true; fails after limit."""
    end = time.monotonic() + limit
    while True:
        pump()
        try:
            value = check()
        except Exception:  # the tree changes under us while boxes come and go
            value = None
        if value:
            return value
        if time.monotonic() > end:
            fail("timed out waiting for " + what)
        time.sleep(0.05)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "vornaks":
            return app
    return None


def top_levels():
    return [w for w in program() if w is not None]


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return {}
    return {action.getName(i): (i, action.getKeyBinding(i)) for i in range(action.nActions)}


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


# The main window and its controls.
window = wait_for("the main window on the bus",
                  lambda: next(w for w in top_levels() if w.getRoleName() == "frame"))
# Read fresh from the program each time: a stale cache would hide changes.
program().set_cache_mask(Atspi.Cache.NONE)
if window.name != "Ворнакс 1.1":
    fail(f"the window is named {window.name!r}")
everything = list(descendants(window))


def control(role, name):
    found = [a for a in everything if a.getRoleName() == role and a.name == name]
    if len(found) != 1:
        fail(f"{len(found)} controls are a {role} named {name!r}")
    return found[0]


# Every control a player acts on or reads: role, name, the key that
# presses it (empty for none) and its hint.
COMMANDS = [
    ("Старт", "F2", "Начать игру"),
    ("Стоп", "F3", "Стоп! Беру баллы!"),
    ("Убрать два неправильных ответа", "F5", ""),
    ("Помощь извне", "F6", ""),
    ("Прозвонить друга", "F7", ""),
    ("О программе", "F1", ""),
    ("Об авторе", "F8", ""),
    ("О редактировании", "F9", ""),
    ("Свернуть", "", ""),
    ("Закрыть", "", ""),
]
for name, binding, hint in COMMANDS:
    button = control("push button", name)
    acts = actions(button)
    if "Press" not in acts:
        fail(f"{name!r} cannot be pressed: actions {sorted(acts)}")
    if acts["Press"][1] != binding:
        fail(f"{name!r} names its key {acts['Press'][1]!r}, not {binding!r}")
    if button.description != hint:
        fail(f"{name!r} is described as {button.description!r}, not {hint!r}")
    if "focusable" in states(button):
        fail(f"{name!r} joined the Tab order")

lifelines = [control("push button", n) for n, _, _ in COMMANDS[2:5]]
answers = [control("push button", f"{letter}:") for letter in LETTERS]
question_label = control("label", "Вопрос №")
ladder = control("list", "№ вопроса и цена")
memo = next(a for a in everything if a.getRoleName() == "text")
start, stop, about = (control("push button", n) for n in ("Старт", "Стоп", "О программе"))
for lifeline in lifelines:
    if {"checked", "pressed"} & states(lifeline):
        fail(f"{lifeline.name!r} is latched before any game: {sorted(states(lifeline))}")
if any("focusable" not in states(a) for a in answers):
    fail("an answer button cannot take the focus")

# New questions are announced by the question area's name.
announced = []
pyatspi.Registry.registerEventListener(
    lambda e: announced.append(e.source.name) if e.source.getRoleName() == "text" else None,
    "object:property-change:accessible-name")


def message_box():
    """The open message box: its window and the text it shows."""
    boxes = [w for w in top_levels() if w.getRoleName() in ("dialog", "alert")
             and "showing" in states(w)]
    if not boxes:
        return None
    labels = [a.name for a in descendants(boxes[0]) if a.getRoleName() == "label" and a.name]
    return boxes[0], labels


def close_box_with_enter(expected_text):
    box, labels = wait_for(f"the message box {expected_text!r}", message_box)
    if box.name != "Ворнакс 1.1":
        fail(f"the box is captioned {box.name!r}")
    if expected_text not in labels:
        fail(f"the box shows {labels}, not {expected_text!r}")
    key("Return")
    wait_for("the box to close", lambda: message_box() is None)


def focus():
    """Where the focus is in the Tab order: -2 the ladder, -1 the question
    area, 0 to 3 the answers."""
    for n, acc in enumerate([ladder, memo] + answers):
        if "focused" in states(acc):
            return n - 2
    return None


def answer_with_keys(n):
    """Moves the focus to answer n (0 to 3) with Tab and presses Enter."""
    for _ in range(8):
        now = wait_for("a control with the focus", lambda: (focus(),) if focus() is not None else None)[0]
        if now == n:
            break
        key("Tab" if now < n else "shift+Tab")
        wait_for("the focus to move", lambda: focus() != now)
    else:
        fail(f"Tab never reached answer {LETTERS[n]}")
    key("Return")


def selected_ladder_rows():
    return [row.name for row in ladder if "selected" in states(row)]


def expect_question(k, announcement=True):
    wait_for(f"question {k} in the question area", lambda: text_of(memo) == f"Вопрос {k}")
    if memo.name != f"Вопрос {k}":
        fail(f"the question area is named {memo.name!r}")
    if question_label.name != f"Вопрос № {k}":
        fail(f"the question label reads {question_label.name!r}")
    captions = [a.name for a in answers]
    if captions != [f"{letter}: ответ {k}{letter}" for letter in LETTERS]:
        fail(f"question {k} offers {captions}")
    if announcement:
        wait_for(f"question {k} announced", lambda: f"Вопрос {k}" in announced)


# The keyboard goes to the window, and the ladder has the focus.
window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "vornaks"],
                           check=True, capture_output=True, text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=True)
wait_for("the ladder to have the focus", lambda: "focused" in states(ladder))

# The information boxes, by key and through the accessibility interface.
key("F1")
close_box_with_enter('Программа "Ворнакс 1.1" - вариант телевизионной игры "Брентолия".')
about.queryAction().doAction(actions(about)["Press"][0])
close_box_with_enter('Программа "Ворнакс 1.1" - вариант телевизионной игры "Брентолия".')
key("F9")
box_text = wait_for("the editing box", message_box)[1]
if not any(t.startswith("Для того, чтобы получить возможность самим подготовить") for t in box_text):
    fail(f"F9 showed {box_text}")
key("Return")
wait_for("the box to close", lambda: message_box() is None)
key("F8")
box_text = wait_for("the author box", message_box)[1]
if not any(t.startswith('Программа "Ворнакс 1.1". Автор:') for t in box_text):
    fail(f"F8 showed {box_text}")
key("Return")
wait_for("the box to close", lambda: message_box() is None)

# Game 1: F2, then every question answered right with Tab and Enter; the
# lifelines by their keys along the way.
key("F2")
expect_question(1)
for k in range(1, 16):
    right = RIGHT[k - 1] - 1
    if k == 2:
        key("F5")
        wait_for("50:50 latched", lambda: {"checked", "pressed"} <= states(lifelines[0]))
        blank = [n for n, a in enumerate(answers) if a.name == ""]
        if len(blank) != 2 or right in blank:
            fail(f"50:50 left {[a.name for a in answers]}")
    if k == 3:
        key("F6")
        box = wait_for("the vote", message_box)[1]
        if not any(t.startswith("Голоса распределились так: A-") for t in box):
            fail(f"F6 showed {box}")
        key("Return")
        wait_for("the vote to close", lambda: message_box() is None)
        wait_for("audience latched", lambda: "checked" in states(lifelines[1]))
    if k == 4:
        key("F7")
        box = wait_for("the friend", message_box)[1]
        if box not in (["Я не знаю правильного ответа!"], [f'Я считаю правильным ответ "{LETTERS[right]}"']):
            fail(f"F7 showed {box}")
        key("Return")
        wait_for("the call to close", lambda: message_box() is None)
        wait_for("phone latched", lambda: "checked" in states(lifelines[2]))
    answer_with_keys(right)
    if k == 15:
        break
    wait_for(f"the box after question {k}", message_box)
    if k == 1:
        # While a box is up the command keys do nothing.
        for stray in ("F2", "F3", "F5"):
            key(stray)
        time.sleep(0.3)
        if len([w for w in top_levels() if "showing" in states(w)]) != 2:
            fail("a command key acted while a message box was open")
    close_box_with_enter(f"Молодец! Совершенно верно! Есть {PRIZES[k - 1]} баллов")
    expect_question(k + 1)
    rows = selected_ladder_rows()
    if len(rows) != 1 or not rows[0].startswith(f" {k} "):
        fail(f"after question {k} the ladder selects {rows}")
    if k == 1 and "checked" in states(lifelines[0]):
        fail("F5 pressed under the box latched 50:50")

close_box_with_enter("Молодец! Совершенно верно! Есть 1000000 баллов")
wait_for("the win", lambda: text_of(memo) == "Все! Поздравляю! Вы выиграли 1 000 000 баллов")
wait_for("the win announced", lambda: "Все! Поздравляю! Вы выиграли 1 000 000 баллов" in announced)
if selected_ladder_rows():
    fail("the ladder keeps a selection after the win")

# Game 2, started through the accessibility interface: one right answer,
# then F3 takes the points.
start.queryAction().doAction(actions(start)["Press"][0])
expect_question(1, announcement=False)
if any("checked" in states(lifeline) for lifeline in lifelines):
    fail("Start left a lifeline latched")
answer_with_keys(RIGHT[0] - 1)
close_box_with_enter("Молодец! Совершенно верно! Есть 100 баллов")
expect_question(2, announcement=False)
key("F3")
close_box_with_enter("Чтож не хотите играть дальше - до свидания! Вы выиграли 100 баллов.")
wait_for("the stop text", lambda: text_of(memo) == 'Для начала новой игры нажми "Старт"')

# Game 3: a wrong answer at once.
key("F2")
expect_question(1, announcement=False)
answer_with_keys(RIGHT[0] % 4)
wait_for("the loss", lambda: text_of(memo) == "Как сильно вы ошибаетесь! Ваш выигрыш сегодня составил 0 баллов")
print("PASS")
