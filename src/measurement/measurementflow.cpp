#include "measurementflow.h"

#include "failurereason.h"
#include "filewrite.h"
#include "privacy.h"
#include "resultfields.h"
#include "resulttable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>

namespace measurement {

namespace {

// A JPEG file that was written to its end (it closes with the end marker).
bool isWholeJpeg(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return false;
    const QByteArray head = file.read(2);
    if (!file.seek(file.size() - 2))
        return false;
    return head == QByteArray("\xFF\xD8", 2) && file.read(2) == QByteArray("\xFF\xD9", 2);
}

QString flowText(const char *text)
{
    return QCoreApplication::translate("measurement::MeasurementFlow", text);
}

} // namespace

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QString reason;
    bool full = false;
    if (filewrite::writeWhole(path, bytes, &reason, &full))
        return true;
    // A full disk is named as the backup folder's: the system's words alone
    // do not say which disk, and may not say it at all.
    const QString folder = QFileInfo(path).absolutePath();
    if (error)
        *error = full ? flowText("备份文件夹 %1 所在的磁盘已满").arg(QDir::toNativeSeparators(folder))
                     : reason;
    return false;
}

MeasurementFlow::MeasurementFlow(evaluation::PersonLookup lookup, QObject *parent)
    : QObject(parent)
    , m_lookup(lookup ? std::move(lookup) : evaluation::PersonLookup(evaluation::findRegisteredPerson))
{
    qRegisterMetaType<storage::ResultValues>();
}

void MeasurementFlow::setPictureWriter(PictureWriter writer)
{
    m_writePicture = writer ? std::move(writer) : PictureWriter(writeWholeFile);
}

void MeasurementFlow::resetCounts()
{
    m_handled = 0;
    m_stored = 0;
    m_notStored = 0;
    m_notStoredReasons.clear();
    m_picturesNotSaved = 0;
    m_pictureReasons.clear();
}

void MeasurementFlow::notePictureNotSaved(const PictureProblem &problem)
{
    ++m_picturesNotSaved;
    if (!m_pictureReasons.contains(problem.why))
        m_pictureReasons << problem.why;
}

void MeasurementFlow::noteNotStored(const QString &reason)
{
    const QString why = reason.isEmpty() ? tr("其他原因见日志 log.txt") : reason;
    if (!m_notStoredReasons.contains(why))
        m_notStoredReasons << why;
}

void MeasurementFlow::recordLost()
{
    ++m_handled;
    ++m_notStored;
    noteNotStored(tr("记录没有完整收到"));
    emit batchProgress(m_handled, m_stored, m_notStored);
}

FlowOutcome MeasurementFlow::receive(const ReceivedMeasurement &m)
{
    qDebug() << "saveTestData" << m.testID;
    evaluation::EvaluationInput input;
    input.context = m.context;
    input.context.testID = m.testID;
    // The row records where its picture goes.
    input.context.backupFolder = m.picture.folder;
    input.texts.personData = QString::fromUtf8(m.record.personData);
    input.texts.wholeData = QString::fromUtf8(m.record.wholeData);
    input.texts.segData = QString::fromUtf8(m.record.segData);
    input.texts.impCHData = QString::fromUtf8(m.record.impCHData);
    input.texts.impData = QString::fromUtf8(m.record.impData);
    input.texts.wholeDataNet = m.record.wholeDataNet;
    input.texts.impDataNet = m.record.impDataNet;
    if (input.context.pcControl)
        input.lockedPerson = m.lockedPerson;
    // A record is read by the rule of the request that asked for it, even
    // when the batch transfer ended while it was on its way; it counts in
    // the transfer as the moment says.
    const bool countInBatch = m.context.batchTransfer;
    if (m.record.batchRequest)
        input.context.batchTransfer = *m.record.batchRequest;
    input.lookup = m_lookup;

    FlowOutcome out;
    out.testID = m.testID;
    QString notStoredReason; // for a batch's end
    PictureProblem picture;  // the report picture to be saved and not saved
    evaluation::Evaluation result = evaluation::evaluate(input);
    emit recordEvaluated(m.testID, result.ok());
    if (!result.ok()) {
        qDebug() << "result not evaluated:" << result.problem;
        out.operatorText = result.operatorMessage;
        notStoredReason = result.operatorMessage;
    } else if (!m.siteReadFailure.isEmpty()) {
        // Stored without its site it would be a wrong row: refused as a
        // store the database refused, with the same words.
        qDebug() << "the site could not be read, the result is not stored:" << m.siteReadFailure;
        notStoredReason = storage::failureReason(m.siteReadFailure);
        out.operatorText = tr("测试结果保存失败:%1").arg(notStoredReason);
    } else {
        qDebug() << "result evaluated, TestID" << m.testID << "UID" << maskIdNumber(result.values.UID);
        // The same measurement received again is stored once (the store
        // knows it by its person and its own time or texts).
        const evaluation::StoreOutcome stored =
            m_store.store(result, input.context.branch, m.picture.folder, input.context.imageMode);
        switch (stored.kind) {
        case evaluation::StoreOutcome::Stored:
            out.kind = FlowOutcome::Stored;
            out.testID = stored.testID;
            out.operatorNote = result.operatorNote;
            ++m_stored;
            out.picturePath = evaluation::picturePathInside(m.picture.folder, result.pictureName);
            if (m.picture.folder.isEmpty()) {
                qDebug() << "不生成图片";
            } else if (out.picturePath.isEmpty()) {
                qDebug() << "report picture not made: its name leads out of the backup folder" << result.pictureName;
                picture = {tr("报告图片的文件名%1不能用在备份文件夹中").arg(result.pictureName),
                           tr("文件名不能用在备份文件夹中")};
            } else {
                picture = savePicture(out.testID, out.picturePath, m.picture);
                out.pictureSaved = picture.text.isEmpty();
            }
            break;
        case evaluation::StoreOutcome::Duplicate:
            qDebug() << "the same measurement as the one stored before, not stored again";
            out.kind = FlowOutcome::Duplicate;
            // Announced with the TestID it was stored under, so the stored
            // result can be shown.
            if (!stored.testID.isEmpty())
                out.testID = stored.testID;
            picture = remakeMissingPicture(stored.testID, m.picture);
            break;
        case evaluation::StoreOutcome::Failed:
            // Why, in the operator's words: a full disk, another program
            // holding the file, a read-only file; the log may be on the same
            // full disk.
            qDebug() << "the result was not stored:" << stored.error;
            notStoredReason = storage::failureReason(stored.error);
            out.operatorText = tr("测试结果保存失败:%1").arg(notStoredReason);
            break;
        }
    }

    out.pictureProblem = picture.text;
    if (!picture.text.isEmpty())
        notePictureNotSaved(picture);
    switch (out.kind) {
    case FlowOutcome::Stored:
        // The operator hears of a picture that is not there, with the result.
        if (!out.pictureProblem.isEmpty())
            emit pictureNotSaved(out.testID, out.pictureProblem);
        emit resultStored(out.testID, result.values, out.pictureSaved ? out.picturePath : QString());
        if (!out.operatorNote.isEmpty())
            emit resultStoredWithNote(out.testID, out.operatorNote);
        break;
    case FlowOutcome::Duplicate:
        // A picture made again that could not be saved is told as well.
        if (!out.pictureProblem.isEmpty())
            emit pictureNotSaved(out.testID, out.pictureProblem);
        emit duplicateReceived(out.testID);
        break;
    case FlowOutcome::Refused: emit resultRefused(out.testID, out.operatorText); break;
    }
    if (out.kind == FlowOutcome::Refused) {
        ++m_notStored;
        noteNotStored(notStoredReason);
    }
    if (countInBatch) {
        ++m_handled;
        emit batchProgress(m_handled, m_stored, m_notStored);
    }
    return out;
}

// The picture of a stored result is written after its row: a program
// stopped in between leaves the row without it, or with a cut file. When the
// measurement comes again (a batch collected anew) its picture is made again.
MeasurementFlow::PictureProblem MeasurementFlow::remakeMissingPicture(const QString &testID,
                                                                     const PictureSettings &settings) const
{
    if (testID.isEmpty() || settings.folder.isEmpty())
        return {};
    QString error;
    const std::optional<QSqlRecord> row = storage::ResultTable().load(testID, &error);
    if (!row && !error.isEmpty()) {
        // Whether its picture is there is not known: said, never passed
        // over as whole.
        const QString why = storage::failureReason(error);
        qDebug() << "the earlier result could not be read, its picture not checked:" << error;
        return {tr("结果%1的报告没有完整读取(%2),报告图片没有生成").arg(testID, why), why};
    }
    if (!row)
        return {};
    const QString recorded = storage::resultText(*row, storage::ResultColumn::backupAddress);
    const QString path = evaluation::picturePathInside(settings.folder, QFileInfo(recorded).fileName());
    if (path.isEmpty() || QDir::cleanPath(recorded) != path || isWholeJpeg(path))
        return {};
    qDebug() << "report picture missing or cut, made again:" << path;
    return savePicture(testID, path, settings);
}

MeasurementFlow::PictureProblem MeasurementFlow::savePicture(const QString &testID, const QString &path,
                                                            const PictureSettings &settings) const
{
    report::RenderRequest request = settings.report;
    request.testID = testID;
    request.person.clear();
    const report::RenderedReport rendered = report::renderReport(request);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    PictureProblem problem;
    if (!rendered.whole()) {
        // A sheet drawn after a read that could not run is not the report.
        const QString why = storage::failureReason(rendered.readFailure);
        problem = {tr("结果%1的报告没有完整读取(%2),报告图片没有生成").arg(testID, why), why};
    } else if (!rendered.resultFound) {
        problem = {tr("结果%1无法读取,报告图片没有生成").arg(testID), tr("结果无法读取")};
    } else if (!buffer.open(QIODevice::WriteOnly) || !rendered.image.save(&buffer, "JPG")) {
        problem.text = tr("报告图片无法生成");
        problem.why = problem.text;
    } else if (QString error; !m_writePicture(path, jpeg, &error)) {
        problem = {tr("报告图片%1无法写入: %2").arg(QFileInfo(path).fileName(), error), error};
    }
    if (!problem.text.isEmpty()) {
        qDebug().noquote() << "report picture could not be saved:" << path << problem.text;
        return problem;
    }
    // Made when the result is stored, with the evaluation's own diagnosis,
    // which every sheet holds; a picture made again later shows a typed one.
    if (!rendered.diagnosisWhole)
        qDebug() << "report picture of" << testID << "shows only part of its diagnosis";
    qDebug() << "报告图片已生成" << "reportPathName=" << path;
    return {};
}

} // namespace measurement
