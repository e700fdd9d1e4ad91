#!/usr/bin/env python3
"""Every count the program tells in English or Portuguese agrees with its number.

A Chinese text counts something when a number placeholder is followed by a
measure word ("%1 条", "%1 人", "%1 行", ...; "第%1行", the line number, is
no count). Its English or Portuguese must not put a fixed plural after the
number ("1 persons", "1 linhas"): such a text is looked up with its count
(tr(text, nullptr, n), "%n" in the text) and has a form for one and a form
for more, or it takes the count from such a text.

Usage: translation_counts.py --translations <folder>
Fails naming each text, its language and its wording.
"""
import argparse
import re
import sys
import xml.etree.ElementTree as ET

# A number placeholder and a measure word after it; not an ordinal.
COUNT = re.compile(r'(?<!第)(?<!第 )%\d+\s*(?:条|人|行|种|张|页|个|位|秒|字节|份|项|名|天|次)')
# A placeholder and the two words after it: one of them in the plural.
AFTER = re.compile(r'%\d+\)?\s+([^\W\d_]+)(?:\s+([^\W\d_]+))?')
# Words that end in "s" and are no plural.
NOT_PLURAL = {'is', 'was', 'has', 'does', 'this', 'its', 'mais', 'após', 'dos', 'das', 'os', 'as', 'nos', 'nas'}


def plural(text):
    for match in AFTER.finditer(text):
        for word in match.groups():
            if word and len(word) > 2 and word.endswith('s') and word.lower() not in NOT_PLURAL:
                return True
    return False

# Counts left worded as they are.
NOT_YET = {
    # bytes of a file: never one
    ',没有确认收到%1(共%2字节),不知道它收到了多少',
}


def check(path, language):
    wrong = []
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            if message.get('numerus') == 'yes' or not COUNT.search(source) or source in NOT_YET:
                continue
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                continue
            text = translation.text or ''
            if plural(text):
                wrong.append('%s [%s] %r: %r' % (language, name, source, text))
    return wrong


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--translations', required=True)
    args = parser.parse_args()
    wrong = []
    for language, name in (('English', 'tarnwick_en_CN.ts'), ('Portuguese', 'tarnwick_pt_CN.ts')):
        wrong += check('%s/%s' % (args.translations, name), language)
    for line in wrong:
        print(line)
    if wrong:
        print('%d count texts put a fixed plural after their number: look them up with their count '
              '(tr(text, nullptr, n), "%%n"), with a form for one and one for more' % len(wrong))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
