#!/usr/bin/env python3
"""Fills the English and Portuguese .ts files from the phrase table.

The phrase table src/resources/translations/phrases.tsv holds one source text
per line with its English and Portuguese wording, tab-separated. Run
`lupdate` first (see README), then this script; it sets every translation
that the table knows and leaves the others untranslated
(--verbose lists them).
"""
import csv
import os
import sys
import xml.etree.ElementTree as ET

here = os.path.dirname(os.path.abspath(__file__))
tdir = os.path.join(here, '..', 'src', 'resources', 'translations')


def load_phrases():
    phrases = {}
    with open(os.path.join(tdir, 'phrases.tsv'), encoding='utf-8') as f:
        for row in csv.reader(f, delimiter='\t', quoting=csv.QUOTE_NONE):
            if not row or row[0].startswith('#'):
                continue
            if len(row) != 3:
                sys.exit('phrases.tsv: expected 3 fields, got %r' % (row,))
            phrases[row[0].replace('\\n', '\n')] = (row[1].replace('\\n', '\n'), row[2].replace('\\n', '\n'))
    return phrases


def fill(name, column, phrases):
    path = os.path.join(tdir, name)
    tree = ET.parse(path)
    missing = []
    for message in tree.getroot().iter('message'):
        source = message.find('source').text or ''
        translation = message.find('translation')
        if source in phrases:
            translation.text = phrases[source][column]
            translation.attrib.pop('type', None)
        else:
            missing.append(source)
    tree.write(path, encoding='utf-8', xml_declaration=True)
    return missing


def main():
    phrases = load_phrases()
    verbose = '--verbose' in sys.argv
    for name, column in (('tarnwick_en_CN.ts', 0), ('tarnwick_pt_CN.ts', 1)):
        missing = sorted(set(fill(name, column, phrases)))
        print('%s: %d texts without a translation' % (name, len(missing)))
        if verbose:
            for source in missing:
                print('  %r' % source)


if __name__ == '__main__':
    main()
