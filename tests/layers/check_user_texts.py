#!/usr/bin/env python3
"""Fails when a Russian text of the program is written outside tr().

Every string literal holding a Cyrillic letter must stand directly inside
tr(), translate() or QT_TRANSLATE_NOOP() (and their kin), where lupdate finds
it and the English program shows its translation. Comments are not looked at.
The few literals a file format or the language list needs as they are stand
in ALLOWED with the reason.

usage: check_user_texts.py <source root> [folder ...]
       check_user_texts.py --expect <file> <root> <folder ...>
The second form passes when the report is exactly the file's text: it shows
on a sample that the check finds what it must.
"""
import os
import re
import sys

FOLDERS = ['app', 'cli', 'designer', 'document', 'graphic_dialog', 'model', 'platform', 'render', 'skinfile']
TRANSLATING = {'tr', 'translate', 'QT_TRANSLATE_NOOP', 'QT_TRANSLATE_NOOP3', 'QT_TR_NOOP',
               'QT_TRANSLATE_N_NOOP', 'QT_TR_N_NOOP', 'qsTr', 'qsTranslate'}
# (file relative to the root, the literal's text): why it stays as it is.
ALLOWED = {
    ('app/translations.cpp', 'Русский'): "a language's own name, shown the same in every language",
}
CYRILLIC = re.compile('[\u0400-\u04FF]')
IDENT = re.compile(r'[A-Za-z_][A-Za-z0-9_]*$')


def literals(code):
    """Yields (offset, text, enclosing call) for each string literal, comments skipped."""
    stack = []  # the identifier before each open bracket; '' when none
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        if code.startswith('//', i):
            i = code.find('\n', i)
            i = n if i < 0 else i
            continue
        if code.startswith('/*', i):
            end = code.find('*/', i + 2)
            i = n if end < 0 else end + 2
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', code[i:i + 24])
        if raw and (i == 0 or not (code[i - 1].isalnum() or code[i - 1] == '_')):
            close = ')' + raw.group(1) + '"'
            start = i + raw.end()
            end = code.find(close, start)
            end = n if end < 0 else end
            yield i, code[start:end], stack[-1] if stack else ''
            i = end + len(close)
            continue
        if c == '"':
            j = i + 1
            while j < n and code[j] != '"':
                j += 2 if code[j] == '\\' else 1
            yield i, code[i + 1:j], stack[-1] if stack else ''
            i = j + 1
            continue
        if c == "'":
            # A digit separator (1'000) is no character literal.
            if i > 0 and code[i - 1].isalnum() and not re.search(r'(?:u8|u|U|L)$', code[max(0, i - 2):i]):
                i += 1
                continue
            j = i + 1
            while j < n and code[j] != "'":
                j += 2 if code[j] == '\\' else 1
            i = j + 1
            continue
        if c in '([{':
            name = IDENT.search(code[max(0, i - 64):i].rstrip()) if c == '(' else None
            stack.append(name.group(0) if name else '')
        elif c in ')]}' and stack:
            stack.pop()
        i += 1


def main():
    args = sys.argv[1:]
    expect = None
    if args[:1] == ['--expect']:
        expect, args = args[1], args[2:]
    root = args[0] if args else os.path.join(os.path.dirname(__file__), '..', '..')
    folders = args[1:] or FOLDERS
    bad = []
    for folder in folders:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith(('.cpp', '.h')):
                    continue
                path = os.path.join(base, name)
                relative = os.path.relpath(path, root).replace(os.sep, '/')
                with open(path, encoding='utf-8') as f:
                    code = f.read()
                for offset, text, call in literals(code):
                    if not CYRILLIC.search(text) or call in TRANSLATING or (relative, text) in ALLOWED:
                        continue
                    line = code.count('\n', 0, offset) + 1
                    bad.append(f'{relative}:{line}: "{text}"')
    report = ''
    if bad:
        report = f'{len(bad)} Russian texts outside tr() (the English program would show them in Russian):\n'
        report += '\n'.join(bad) + '\n'
    if expect is not None:
        with open(expect, encoding='utf-8') as f:
            wanted = f.read()
        if report != wanted:
            print('the sample was not reported as expected:\n' + report)
            return 1
        print('the sample is reported as expected')
        return 0
    if report:
        print(report, end='')
        return 1
    print('every Russian text is in tr(), translate() or QT_TRANSLATE_NOOP()')
    return 0


if __name__ == '__main__':
    sys.exit(main())
