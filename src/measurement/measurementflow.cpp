#include "measurementflow.h"

#include <QDebug>
#include <QSaveFile>

namespace measurement {


MeasurementFlow::MeasurementFlow(evaluation::PersonLookup lookup, QObject *parent)
    : QObject(parent)
    , m_lookup(lookup ? std::move(lookup) : evaluation::PersonLookup(evaluation::findRegisteredPerson))
{
    qRegisterMetaType<storage::ResultValues>();
}

void MeasurementFlow::resetCounts()
{
    m_handled = 0;
    m_stored = 0;
}

void MeasurementFlow::recordLost()
{
    ++m_handled;
    emit batchProgress(m_handled, m_stored);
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
    input.lookup = m_lookup;

    FlowOutcome out;
    out.testID = m.testID;
    evaluation::Evaluation result = evaluation::evaluate(input);
    emit recordEvaluated(m.testID, result.ok());
    if (!result.ok()) {
        qDebug() << "result not evaluated:" << result.problem;
        out.operatorText = result.operatorMessage;
    } else {
        qDebug() << "result evaluated, TestID" << m.testID << "UID" << result.values.UID;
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
            if (m.picture.folder.isEmpty())
                qDebug() << "不生成图片";
            else if (out.picturePath.isEmpty())
                qDebug() << "report picture not made: its name leads out of the backup folder" << result.pictureName;
            else
                out.pictureSaved = savePicture(out.testID, out.picturePath, m.picture);
            break;
        case evaluation::StoreOutcome::Duplicate:
            qDebug() << "the same measurement as the one stored before, not stored again";
            out.kind = FlowOutcome::Duplicate;
            break;
        case evaluation::StoreOutcome::Failed:
            qDebug() << "the result was not stored:" << stored.error;
            out.operatorText = tr("测试结果保存失败!");
            break;
        }
    }

    switch (out.kind) {
    case FlowOutcome::Stored:
        emit resultStored(out.testID, result.values, out.pictureSaved ? out.picturePath : QString());
        if (!out.operatorNote.isEmpty())
            emit resultStoredWithNote(out.testID, out.operatorNote);
        break;
    case FlowOutcome::Duplicate: emit duplicateReceived(out.testID); break;
    case FlowOutcome::Refused: emit resultRefused(out.testID, out.operatorText); break;
    }
    if (input.context.batchTransfer) {
        ++m_handled;
        emit batchProgress(m_handled, m_stored);
    }
    return out;
}

bool MeasurementFlow::savePicture(const QString &testID, const QString &path, const PictureSettings &settings) const
{
    report::RenderRequest request = settings.report;
    request.testID = testID;
    request.person.clear();
    const report::RenderedReport rendered = report::renderReport(request);
    // The file is replaced only once the whole picture is written.
    QSaveFile file(path);
    if (!rendered.resultFound || !file.open(QIODevice::WriteOnly) || !rendered.image.save(&file, "JPG")
        || !file.commit()) {
        qDebug() << "report picture could not be saved:" << path;
        return false;
    }
    qDebug() << "报告图片已生成" << "reportPathName=" << path;
    return true;
}

} // namespace measurement
