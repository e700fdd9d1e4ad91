#pragma once

// The result records the fake instrument sends, built from the fixture files
// in fixtures/ (see README.md for their format).

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>

// The eight fixture files.
enum class FixtureKind {
    Person,                  // person.txt: the person as the program registers it
    SerialPerson,            // serial_person.txt: data frame 85
    SerialWholeBody,         // serial_wholebody.txt: data frame 86
    SerialSegments,          // serial_segments.txt: data frame 87
    SerialChannelImpedance,  // serial_channel_impedance.txt: data frame 88
    SerialSegmentImpedance,  // serial_segment_impedance.txt: data frame 89
    NetResult,               // tcp_mydata.txt: the fields after "MYDATA#"
    NetImpedance,            // tcp_mydzkd.txt: the fields after "MYDZKD#"
};

struct FixtureField
{
    QString name;
    QString value;
};

// One fixture file: its fields in sending order.
class FixtureText
{
public:
    QVector<FixtureField> fields;

    // Value of the first field of that name; empty when there is none.
    QString value(const QString &name) const;
    int indexOf(const QString &name) const;
    // The text on the wire: every value followed by '#', with the values of
    // the named fields replaced from `overrides` (every field of that name).
    QString text(const QHash<QString, QString> &overrides = {}) const;

    // Reads "name = value" lines; '#' starts a comment line, blank lines are
    // skipped. False with a message for a line without '=' or a value that
    // holds '#'.
    static bool parse(const QByteArray &content, FixtureText *out, QString *error);
};

// What distinguishes one record from the fixture: the values that replace
// fixture fields, per link, and the instrument time of the measurement.
struct FakeRecord
{
    QDateTime time;                          // instrument time of the test
    QHash<QString, QString> serialOverrides; // for the five serial texts
    QHash<QString, QString> netOverrides;    // for the two network texts
    int storedIndex = -1;                    // index among stored records, -1 for a new test
};

class FakeFixtures
{
public:
    // The fixtures built into the library.
    static QString builtInDir();
    static QString fileName(FixtureKind kind);

    // Loads all eight files of `dir`. False with a message when one is
    // missing or malformed.
    bool load(const QString &dir, QString *error = nullptr);
    bool isLoaded() const { return m_loaded; }

    const FixtureText &fixture(FixtureKind kind) const;

    // Instrument time of the fixture record (the network result's Time).
    QDateTime recordTime() const;

    // The wire text of one part of a record (all kinds but Person).
    QString text(FixtureKind kind, const FakeRecord &record) const;

    // Record `index` of `count` stored records: the fixture record, one day
    // apart each, the last one at the fixture's own time.
    FakeRecord storedRecord(int index, int count) const;

    // A new measurement at `time` for the person the PC sent on the serial
    // link (its text "UID#*#sex#birthYear#age#age#height#").
    FakeRecord serialPcRecord(const QString &personText, const QDateTime &time) const;
    // A new measurement at `time` for the person of an "INFORM" command
    // (fields after the word: UID, name, sex, age, height, clothes, 0).
    FakeRecord netPcRecord(const QStringList &informFields, const QDateTime &time) const;
    // A new measurement at `time` of the fixture person.
    FakeRecord fixtureRecord(const QDateTime &time) const;

private:
    QVector<FixtureText> m_texts;
    bool m_loaded = false;
};
