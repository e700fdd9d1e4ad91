#pragma once

#include "ages.h"
#include "computations.h"
#include "filenames.h"
#include "receivedrecords.h"
#include "resultvalues.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// The evaluation of one received result: from the received texts and the
// person of the measurement to the values of its Result row. It reads no
// shared state and no clock: everything comes in as an argument.

namespace evaluation {

// A registered person: the one locked in the person panel for a
// PC-controlled test, or a `Person` row.
struct RegisteredPerson
{
    QString uid;
    QString name;
    QString sex; // a sex word
    int birthYear = 0;
    int birthMonth = 0; // 0 when not known
    int birthDay = 0;   // 0 when not known
    double height = 0;  // cm
    // The age in whole years when the caller has worked it out (the station
    // does for a PC-controlled test, when it starts); otherwise it is taken
    // from the date of birth.
    std::optional<int> age;
};

// The age of a registered person on the day `on`: the one the caller gave,
// else from the date of birth (the whole date when known, else the year
// alone); UnknownAge without a birth year.
int registeredAge(const RegisteredPerson &p, const QDate &on);

// What a look-up of a person number came to: the registered person, none
// (the register was read and has no such number), or the register could
// not be read (`unreadReason` says why, in the operator's words). A read
// that failed is never "not registered".
struct PersonLookupAnswer
{
    PersonLookupAnswer() = default;
    PersonLookupAnswer(std::optional<RegisteredPerson> found)
        : person(std::move(found))
    {
    }
    static PersonLookupAnswer unread(const QString &reason)
    {
        PersonLookupAnswer answer;
        answer.unreadReason = reason.isEmpty() ? QStringLiteral("?") : reason;
        return answer;
    }
    bool unread() const { return !unreadReason.isEmpty(); }

    std::optional<RegisteredPerson> person;
    QString unreadReason;
};

// Finds the `Person` row of a person number.
using PersonLookup = std::function<PersonLookupAnswer(const QString &uid)>;

struct EvaluationContext
{
    LinkBranch branch = LinkBranch::Serial;
    bool pcControl = false;     // a PC-controlled test is running
    bool batchTransfer = false; // a batch transfer is running
    QString language;           // "简体中文", "English" or "português"
    QString testID;             // "yyyyMMddhhmmss": the key the row is stored under
    QString siteUuid;
    QString deviceType;
    QString doctor;
    QString backupFolder; // folder of the report pictures; may be empty
    QString imageMode;    // "ID" or "ID+time"
};

struct EvaluationInput
{
    EvaluationContext context;
    ReceivedTexts texts;
    // The person of a PC-controlled test (required under PC control).
    std::optional<RegisteredPerson> lockedPerson;
    // Looks up the Person row of the result's number; may be empty.
    PersonLookup lookup;
};

enum class EvaluationStatus {
    Evaluated, // values hold the row to store
    Malformed, // a received text was too short or unreadable: store nothing
    NoPerson,  // no person for the result (or, under PC control, no sex): store nothing
    PersonUnread, // the register could not be read for the result's person: store nothing
    BadTestID, // the TestID is not "yyyyMMddhhmmss": store nothing
};

struct Evaluation
{
    EvaluationStatus status = EvaluationStatus::Malformed;
    QString problem;         // what was wrong, for the log
    QString operatorMessage; // what to tell the operator when nothing is stored
    // What to tell the operator of a result that is stored all the same
    // (a person whose sex is not known); empty when there is nothing to say.
    QString operatorNote;
    ResultValues values;     // the row; empty unless evaluated
    Subject subject;         // sex and age the computations used
    QString instrumentTime;  // network: the instrument's time text of the result
    QString wholeBodyUid;    // serial: field 0 of the whole-body record
    QString receivedDigest;  // serial: digest of the received record texts
    QString pictureName;     // file name of the report picture

    bool ok() const { return status == EvaluationStatus::Evaluated; }
};

// Ages follow the program's one age rule.
using ages::ageInYears;
using ages::UnknownAge;

// The program's one file-name rule.
using filenames::fileNamePart;

// File name of a report picture: the person number through fileNamePart
// ("~" when it is empty), then "_" and the TestID unless the mode is "ID",
// then ".jpg": distinct for distinct numbers on every file system, and
// within the length a name may have. Names stored in rows before keep
// working: the rows carry their picture's path.
QString reportPictureName(const QString &personNumber, const QString &testID, const QString &imageMode);

// Where a report picture of that name is kept, as the Result row records it:
// the backup folder, "/", the file name (also when the folder is empty).
QString pictureAddress(const QString &backupFolder, const QString &pictureName);

// Evaluates one received result.
Evaluation evaluate(const EvaluationInput &input);

} // namespace evaluation
