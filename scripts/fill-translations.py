#!/usr/bin/env python3
"""Fills the English and Portuguese .ts files from the phrase table.

The phrase table src/resources/translations/phrases.tsv holds one source text
per line with its English and Portuguese wording, tab-separated. A text the
code looks up with a count (tr(text, nullptr, n): a numerus message, "%n"
in the text stands for the count) has its forms separated by "|", singular
first: "%n line skipped|%n lines skipped". Run `lupdate` first (see README),
then this script; it sets every translation that the table knows and leaves
the others untranslated (--verbose lists them).
"""
import csv
import os
import re
import sys
import xml.etree.ElementTree as ET

here = os.path.dirname(os.path.abspath(__file__))
tdir = os.path.join(here, '..', 'src', 'resources', 'translations')


def load_table(name, fields):
    table = {}
    with open(os.path.join(tdir, name), encoding='utf-8') as f:
        for row in csv.reader(f, delimiter='\t', quoting=csv.QUOTE_NONE):
            if not row or row[0].startswith('#'):
                continue
            if len(row) != fields:
                sys.exit('%s: expected %d fields, got %r' % (name, fields, row))
            table[row[0].replace('\\n', '\n')] = tuple(field.replace('\\n', '\n') for field in row[1:])
    return table


def load_phrases():
    return load_table('phrases.tsv', 3)


def fill(name, column, phrases):
    path = os.path.join(tdir, name)
    tree = ET.parse(path)
    missing = []
    for message in tree.getroot().iter('message'):
        source = message.find('source').text or ''
        translation = message.find('translation')
        if source not in phrases:
            missing.append(source)
            continue
        wording = phrases[source][column]
        if message.get('numerus') == 'yes':
            # One form for each numerusform lupdate made for the language;
            # a wording without "|" serves for all of them.
            slots = translation.findall('numerusform')
            forms = wording.split('|')
            if len(forms) != 1 and len(forms) != len(slots):
                sys.exit('%s: %r has %d forms, the language has %d' % (name, source, len(forms), len(slots)))
            for i, slot in enumerate(slots):
                slot.text = forms[min(i, len(forms) - 1)]
        else:
            translation.text = wording
        translation.attrib.pop('type', None)
    tree.write(path, encoding='utf-8', xml_declaration=True)
    return missing


def fill_in_place(name, table):
    """Sets the translations `table` knows in the file as lupdate wrote it,
    changing nothing else in it."""
    path = os.path.join(tdir, name)
    with open(path, encoding='utf-8') as f:
        text = f.read()

    def escape(value):
        return value.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')

    def translate(match):
        source = match.group(2).replace('&lt;', '<').replace('&gt;', '>').replace('&amp;', '&')
        if source not in table:
            return match.group(0)
        return '%s<translation>%s</translation>' % (match.group(1), escape(table[source][0]))

    text = re.sub(r'(<source>(.*?)</source>\s*)<translation[^>]*?(?:/>|>.*?</translation>)', translate, text,
                  flags=re.S)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    phrases = load_phrases()
    verbose = '--verbose' in sys.argv
    # The Chinese screens take the source texts as they stand, except the
    # few that are not Chinese (chinese.tsv).
    fill_in_place('tarnwick_cn_CN.ts', load_table('chinese.tsv', 2))
    for name, column in (('tarnwick_en_CN.ts', 0), ('tarnwick_pt_CN.ts', 1)):
        missing = sorted(set(fill(name, column, phrases)))
        print('%s: %d texts without a translation' % (name, len(missing)))
        if verbose:
            for source in missing:
                print('  %r' % source)


if __name__ == '__main__':
    main()
