#!/usr/bin/env python3
"""Checks the lunar table against its generator and the Hong Kong Observatory:
 - src/core/lunar_table_2051_2100.inc is what scripts/lunar_table.py writes;
 - the table 1901–2050 of src/core/lunar_calendar.cpp is the computed calendar;
 - the entries 2051–2100, read as LunarCodeOfDate reads them, give every day
   to the end of the lunar year 2099 as python3-lunardate (the Observatory's
   tables) does;
 - the events the Observatory names as too near midnight to date surely: its
   new moons begin months on its dates, and its solar terms change no month
   whichever side of midnight they fall.

usage: lunar_table_test.py REPO_ROOT

Needs Debian's python3-erfa, libnova-0.16-0 and python3-lunardate."""

import datetime
import importlib
import os
import sys

# Debian's python3-erfa and python3-lunardate are on the system interpreter's
# path only: a python3 of its own (pyenv, a virtual environment) hands over.
try:
    import erfa  # noqa: F401
    import lunardate
except ImportError:
    if not os.path.exists('/usr/bin/python3') or \
            os.path.realpath(sys.executable) == os.path.realpath('/usr/bin/python3'):
        raise
    os.execv('/usr/bin/python3', ['/usr/bin/python3'] + sys.argv)

# The lunar year 2099 is the Observatory's (and lunardate's) last.
ORACLE_END = datetime.date(2100, 2, 8)

# The new moons the Observatory names, and the lunar code of their day in its table.
DISPUTED_NEW_MOONS = [(datetime.date(2057, 9, 28), 901), (datetime.date(2089, 9, 4), 801),
                      (datetime.date(2097, 8, 7), 701)]
# The solar terms it names: (the Sun's longitude, the date the computation gives it).
DISPUTED_TERMS = [(270, datetime.date(2021, 12, 21)), (0, datetime.date(2051, 3, 20)),
                  (315, datetime.date(2083, 2, 3)), (0, datetime.date(2084, 3, 19))]


def load_generator(root):
    sys.dont_write_bytecode = True  # leave no cache in the tree
    sys.path.insert(0, os.path.join(root, 'scripts'))
    return importlib.import_module('lunar_table')


def oracle_code(day):
    d = datetime.date.fromordinal(day)
    lunar = lunardate.LunarDate.fromSolarDate(d.year, d.month, d.day)
    code = lunar.month * 100 + lunar.day
    return -code if lunar.isLeapMonth else code


def from_midnight(seconds):
    """How far `seconds` after midnight lies from a midnight, in seconds."""
    return min(seconds, 86400 - seconds)


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, what, details=()):
        if ok:
            self.passed += 1
            return
        self.failed += 1
        print(f'FAILED: {what}')
        for line in list(details)[:20]:
            print(f'  {line}')


def main(argv):
    if len(argv) != 1:
        print(__doc__[__doc__.index('usage:'):], file=sys.stderr)
        return 1
    root = argv[0]
    gen = load_generator(root)
    checks = Checks()
    inc_path = os.path.join(root, 'src', 'core', 'lunar_table_2051_2100.inc')
    cpp_path = os.path.join(root, 'src', 'core', 'lunar_calendar.cpp')

    first, last = gen.INC_YEARS
    calendar = gen.Calendar(first, last)
    generated = gen.inc_text(gen.entries(first, last, calendar))
    with open(inc_path, encoding='utf-8') as f:
        written = f.read()
    checks.check(written == generated, f'{inc_path} is not what scripts/lunar_table.py writes',
                 [f'line {i + 1}: {a!r} / generated {b!r}'
                  for i, (a, b) in enumerate(zip(written.splitlines(), generated.splitlines())) if a != b])

    older = gen.read_table(cpp_path)
    found = gen.differences(older, gen.Calendar(min(older), max(older)), older)
    checks.check(not found, f'{len(found)} days of {min(older)}–{max(older)} differ from the computation',
                 [f'{date}: table {got}, computed {want}' for date, got, want in found])

    table = dict(older)
    table.update(gen.read_table(inc_path))
    checks.check(sorted(table) == list(range(min(older), last + 1)), f'the tables do not run {min(older)}–{last}')
    days = range(datetime.date(first, 1, 1).toordinal(), ORACLE_END.toordinal() + 1)
    wrong = [(datetime.date.fromordinal(d), gen.decode(table, d), oracle_code(d)) for d in days
             if gen.decode(table, d) != oracle_code(d)]
    checks.check(not wrong, f'{len(wrong)} days of {first}-01-01 to {ORACLE_END} differ from lunardate',
                 [f'{date}: table {got}, lunardate {want}' for date, got, want in wrong])

    for date, code in DISPUTED_NEW_MOONS:
        day = date.toordinal()
        got = [gen.decode(table, d) for d in (day - 1, day, day + 1)]
        want = [oracle_code(d) for d in (day - 1, day, day + 1)]
        checks.check(got[1] == code and got == want, f'the new moon of {date}: the table has {got}, lunardate {want}')
        near = [t for t in calendar.moons if abs(gen.beijing_time(t)[0] - day) <= 1]
        checks.check(len(near) == 1 and from_midnight(gen.beijing_time(near[0])[1]) < 600,
                     f'the new moon of {date} is not within 10 minutes of midnight')

    for degrees, date in DISPUTED_TERMS:
        around = gen.Calendar(date.year, date.year)
        terms = [t for t, d in around.terms if d == degrees and abs(gen.beijing_time(t)[0] - date.toordinal()) <= 1]
        if not terms:
            checks.check(False, f'no solar term at {degrees}° near {date}')
            continue
        day, after = gen.beijing_time(terms[0])
        checks.check(datetime.date.fromordinal(day) == date and from_midnight(after) < 600,
                     f'the solar term at {degrees}° falls at {gen.clock(terms[0])}, not near midnight on {date}')
        months = (list(around.starts), list(around.numbers))
        moved = dict(gen.OBSERVATORY_DATES)
        other = date + datetime.timedelta(days=1 if after > 43200 else -1)  # across that midnight
        moved[('term', datetime.date.fromordinal(day))] = other
        around.number(moved)
        checks.check((around.starts, around.numbers) == months,
                     f'the solar term of {date} on {other} changes the months')

    print(f'{checks.passed} passed, {checks.failed} failed')
    return 1 if checks.failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
