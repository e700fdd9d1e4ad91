#pragma once

#include <QDialog>
#include <QString>

#include <QPixmap>

#include "reportrender.h"

#include <functional>
#include <optional>

class PaintArea;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

// The report window: the sheet of one result (the result in focus when the
// window opens, unless it is told another), its diagnosis and physician to
// edit and store with that result, and the sheet as a JPEG picture, a PDF
// file or a print. What it draws and stores is that result's alone: the
// physician saved with a diagnosis is not the one the next result is stored
// under, and the age rule the operator chose for this report holds for it
// alone.
class reportdlg : public QDialog
{
    Q_OBJECT

public:
    explicit reportdlg(QWidget *parent = nullptr);

    // The sheet the window shows (a sheet type, or "linechart" for the
    // history chart); it starts as the sheet chosen in the settings.
    void setSheet(const QString &sheet);
    QString sheet() const;
    // The result the window shows, with its stored diagnosis and physician.
    void showResult(const QString &testID);
    QString testID() const { return m_testID; }
    // How the age of a result of an earlier year is counted on this report:
    // "record" in its test year, anything else the age of today (the start).
    void setAgeMode(const QString &ageMode);

    // The diagnosis and physician as last loaded or stored.
    QString storedDiagnosis() const { return m_diagnosis; }
    QString storedDoctor() const { return m_doctor; }

    // Printing onto pre-printed forms (a print mode other than "0"): the
    // form printer prints the TestIDs it is handed, one page each. Until one
    // is installed the hand-over tells the operator that it is not available
    // yet.
    using FormPrinter = std::function<void(QWidget *parent, const QStringList &testIDs)>;
    static void setFormPrinter(FormPrinter printer); // empty: none
    static void handOverToFormPrinter(QWidget *parent, const QStringList &testIDs);

    PaintArea *reportWidget = nullptr;
    QScrollArea *scrollArea = nullptr;
    QPlainTextEdit *diagnosisEdit = nullptr;
    QLineEdit *doctorEdit = nullptr;
    QPushButton *printButton = nullptr, *jpegButton = nullptr, *pdfButton = nullptr, *saveDiagnosisButton = nullptr,
                *defaultDiagnosisButton = nullptr;
    // Shown when the stored diagnosis and physician, or the sheet's values,
    // could not be read: the fields then hold no stored text and nothing
    // can be saved over it, the sheet shows no stored value, until
    // "重新读取" reads them again.
    QLabel *readProblemLabel = nullptr;
    QPushButton *readAgainButton = nullptr;

    // Closing (Escape, the close button) with a diagnosis or physician typed
    // and not stored asks first: store it, throw it away, or stay.
    void reject() override;

public slots:
    void savePdf();
    void printReport2();
    void saveJpeg();
    void saveDiagnosis();
    void morenDiagnosis();
    void printReportWithPic();
    void readAgain();

private:
    // The report as drawn now when it was read whole; otherwise the
    // operator is told (under `title`) and nothing is returned.
    std::optional<report::RenderedReport> wholeReport(const QString &title);
    // Says that the picture printed or saved shows only part of its
    // diagnosis, where it does.
    void tellWhenPictureCut(const report::RenderedReport &picture);
    void saveFailed(const QString &fileName, const QString &reason = QString());
    // Stores the diagnosis and physician as typed; false (and said) when
    // they could not be stored.
    bool storeTexts();
    bool textsChanged() const;
    // Says that the paper shows only part of `diagnosis` where it is too
    // long for its box on the paper the print mode prints (the sheet's
    // picture, or the form at the printer's resolution).
    void tellWhenDiagnosisCut(const QString &diagnosis);
    // Says what could not be read (the texts, the sheet), or nothing.
    void showReadProblem();

    QString m_testID;
    QString m_diagnosis;
    QString m_doctor;
    QString m_unreadReason; // the database's text of a diagnosis read that could not run
};
