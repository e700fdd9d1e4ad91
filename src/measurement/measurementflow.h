#pragma once

// The measurement flow: the road of one complete record received from the
// instrument, without a window.
//
//   received texts -> evaluation -> Result row stored once -> report picture
//   saved -> announced
//
// Whoever holds the link hands each complete record to receive() together
// with the context of the moment (link, PC control, batch, language, site,
// picture settings); nothing is read from the shared state here. What
// happened is announced by signals, so the main window, the uploads and the
// remote write-back all learn of a stored result the same way:
//
//   recordEvaluated(testID, ok)     every record handed over
//   pictureNotSaved(testID, reason) before resultStored (or, for a
//                                   missing picture made again, before
//                                   duplicateReceived), when a backup
//                                   folder is set and the report picture
//                                   could not be saved there (reason: why,
//                                   for the operator, a full disk named as
//                                   such); before duplicateReceived, when
//                                   the earlier result's missing picture
//                                   could not be made again (its row not
//                                   read, the file not written)
//   resultStored(testID, row, pic)  the row is in table Result under testID;
//                                   pic: the picture file saved, or empty
//   resultStoredWithNote(testID, text)  after resultStored, when the stored
//                                   result has something the operator must
//                                   see to (a person whose sex is not known)
//   duplicateReceived(testID)       the measurement was stored before, under
//                                   testID (the earlier one)
//   resultRefused(testID, text)     nothing stored; text for the operator
//                                   (empty when there is nothing to say)
//   batchProgress(handled, stored, notStored)  after each record of a batch
//                                   transfer (handled = stored + stored
//                                   before + notStored)

#include "evaluator.h"
#include "linksession.h"
#include "reportrender.h"
#include "resultstore.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace measurement {

// How the report picture of a stored result is made.
struct PictureSettings
{
    QString folder;            // the backup folder; empty: no picture is made
    report::RenderRequest report; // sheet, language, units, flags; its TestID and person are set per result
};

// One complete record and the moment it arrived in.
struct ReceivedMeasurement
{
    QString testID; // the receive time "yyyyMMddhhmmss"
    qxlink::ReceivedRecord record;
    evaluation::EvaluationContext context;
    // The person locked in the panel for a PC-controlled test.
    std::optional<evaluation::RegisteredPerson> lockedPerson;
    PictureSettings picture;
    // The site identifier the context carries could not be read (the
    // database's reason): the result is not stored with an empty one.
    QString siteReadFailure;
};

struct FlowOutcome
{
    enum Kind { Stored, Duplicate, Refused } kind = Refused;
    QString testID;            // the TestID stored under (Stored) or stored under before
                               // (Duplicate), else the one handed in
    bool pictureSaved = false;
    QString picturePath;       // where the picture went (Stored with a folder)
    QString pictureProblem;    // the picture to be saved (Stored with a folder, or a Duplicate's
                               // missing one made again) is not: why, for the operator (empty: saved);
                               // pictureNotSaved tells it, before resultStored or
                               // duplicateReceived
    QString operatorText;      // Refused: what the operator is told (may be empty)
    QString operatorNote;      // Stored: what the operator is told of the stored result (may be empty)
};

// Puts the bytes of a finished report picture (a JPEG) into its file;
// false with `error` (for the operator) when it could not.
using PictureWriter = std::function<bool(const QString &path, const QByteArray &jpeg, QString *error)>;

// The writer the flow uses unless told otherwise: the file is replaced
// only once every byte is on disk, so a program stopped on the way leaves
// the earlier file (or none), never a cut one. A failure gives why in
// `error`: a full disk as such (the disk of the file's folder), anything
// else in the system's words.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

class MeasurementFlow : public QObject
{
    Q_OBJECT

public:
    // `lookup` finds the registered person of a result's number; empty:
    // the local Person table.
    explicit MeasurementFlow(evaluation::PersonLookup lookup = {}, QObject *parent = nullptr);

    FlowOutcome receive(const ReceivedMeasurement &measurement);

    // Where the report pictures' bytes go (a program that stores them
    // elsewhere, a test that stops the program half way); empty: writeWholeFile.
    void setPictureWriter(PictureWriter writer);

    // The counts of a batch transfer (and of results stored since): back to
    // nothing when a transfer starts or ends.
    void resetCounts();
    // A record of a batch transfer that arrived incomplete and was never
    // handed over: it counts as handled, not stored.
    void recordLost();
    int handledCount() const { return m_handled; }
    int storedCount() const { return m_stored; }
    int notStoredCount() const { return m_notStored; }
    // Why the records counted as not stored were not stored, each reason
    // once, for the operator (a full disk, another program holding the
    // database, a record not received whole); a record refused without a
    // word adds "other reasons in the log".
    QStringList notStoredReasons() const { return m_notStoredReasons; }
    // The report pictures that were to be saved and were not (a stored
    // result's, or a missing one made again), and why, each reason once
    // (a full disk, a file that cannot be written), for the operator.
    int picturesNotSavedCount() const { return m_picturesNotSaved; }
    QStringList picturesNotSavedReasons() const { return m_pictureReasons; }

    // Makes the report picture of the stored result `testID` again when it
    // is missing or cut (the program stopped between the row and its
    // picture), as it is needed again; why it could not be, for the
    // operator (empty: there, made, or none to make).
    QString remakePicture(const QString &testID, const PictureSettings &settings) const
    {
        return remakeMissingPicture(testID, settings).text;
    }

signals:
    void recordEvaluated(const QString &testID, bool evaluated);
    void pictureNotSaved(const QString &testID, const QString &reason);
    void resultStored(const QString &testID, const storage::ResultValues &row, const QString &picturePath);
    void resultStoredWithNote(const QString &testID, const QString &text);
    void duplicateReceived(const QString &testID);
    void resultRefused(const QString &testID, const QString &operatorText);
    void batchProgress(int handled, int stored, int notStored);

private:
    // Why a picture was not saved: what the operator is told of it, and
    // the reason alone, as many pictures share it.
    struct PictureProblem
    {
        QString text, why;
    };
    // Empty when the picture is saved; else why not.
    PictureProblem savePicture(const QString &testID, const QString &path, const PictureSettings &settings) const;
    // Why the picture that was to be made again is not saved (empty: saved,
    // or nothing to make).
    PictureProblem remakeMissingPicture(const QString &testID, const PictureSettings &settings) const;
    void noteNotStored(const QString &reason);
    void notePictureNotSaved(const PictureProblem &problem);

    evaluation::PersonLookup m_lookup;
    evaluation::ResultStore m_store;
    PictureWriter m_writePicture = writeWholeFile;
    int m_handled = 0;
    int m_stored = 0;
    int m_notStored = 0;
    QStringList m_notStoredReasons;
    int m_picturesNotSaved = 0;
    QStringList m_pictureReasons;
};

} // namespace measurement

Q_DECLARE_METATYPE(storage::ResultValues)
