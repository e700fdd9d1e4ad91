/*
 * Defines the person and result mapping forms, the pages that hold them and the two-tab dialog
 * around them. Each form calls build() and then connects "修改" to unlock() and "保存" to store(). The
 * result form also passes a text box that build() places below its list; after each save that is
 * not refused, it appends a SELECT preview there. The dialog picks its title and starting size by
 * language and lets MappingForm::mayClose decide whether it may close.
 */
#include "remotedbdialog.h"

#include "global.h"
#include "windowfit.h"

#include <QDebug>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

PTab1::PTab1(QWidget *parent)
    : MappingForm(mapping::Form::Persons, parent)
{
    qDebug() << "construct Parameter Table";
    // modifyButton and saveButton are created by build(), so the connects must follow it.
    build({}, nullptr);
    connect(modifyButton, SIGNAL(clicked()), this, SLOT(ModP()));
    connect(saveButton, SIGNAL(clicked()), this, SLOT(SaveP()));
}

void PTab1::ModP()
{
    unlock();
}

void PTab1::SaveP()
{
    store();
}

RTab1::RTab1(QWidget *parent)
    : MappingForm(mapping::Form::Results, parent)
{
    qDebug() << "construct Parameter Table";
    preview = new QPlainTextEdit;
    preview->setMaximumHeight(80);
    preview->setAccessibleName(QStringLiteral("Select"));
    // Tab goes on to the next control, as from every field.
    preview->setTabChangesFocus(true);
    // The preview is passed as `below`: it sits between the list and the buttons and follows the
    // list in the tab order.
    build({}, preview);
    connect(modifyButton, SIGNAL(clicked()), this, SLOT(ModR()));
    connect(saveButton, SIGNAL(clicked()), this, SLOT(SaveR()));
}

void RTab1::ModR()
{
    unlock();
}

void RTab1::SaveR()
{
    // A refused name stores nothing, and so has nothing to preview.
    if (store() == Outcome::Refused)
        return;
    preview->appendPlainText(mapping::selectPreview([this](int column) {
        QLineEdit *line = edit(column);
        return line ? line->text() : QString();
    }));
}

namespace {

void holdAlone(QWidget *page, QWidget *form)
{
    // The page owns the form once this layout is installed.
    auto *layout = new QVBoxLayout;
    layout->addWidget(form);
    page->setLayout(layout);
}

} // namespace

PTab::PTab(QWidget *parent)
    : QWidget(parent)
{
    holdAlone(this, new PTab1);
}

RTab::RTab(QWidget *parent)
    : QWidget(parent)
{
    holdAlone(this, new RTab1);
}

namespace mapping {

remotedb::remotedb(QWidget *parent)
    : QDialog(parent)
{
    // Starting sizes: 400x450 by default, 600x650 for English, 850x700 for português.
    QSize size(400, 450);
    if (global::language == QLatin1String("English")) {
        setWindowTitle(QStringLiteral("Setting remote database"));
        size = QSize(600, 650);
    } else if (global::language == QStringLiteral("português")) {
        setWindowTitle(QStringLiteral("Configurando banco de dados remoto"));
        size = QSize(850, 700);
    } else {
        setWindowTitle(QStringLiteral("远程数据库表设置"));
    }
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    tabWidget = new QTabWidget;
    auto *persons = new PTab;
    auto *results = new RTab;
    tabWidget->addTab(persons, tr("测量人员"));
    tabWidget->addTab(results, tr("测量结果"));
    tabWidget->setCurrentIndex(0);

    auto *layout = new QVBoxLayout;
    layout->addWidget(tabWidget);
    setLayout(layout);
    // The size above is where the dialog starts; it grows to what its
    // lists need and stays within the screen.
    windowfit::fitToScreen(this, size);
}

void remotedb::reject()
{
    // Esc and the window's close button both end in reject(); the dialog closes only when mayClose
    // agrees.
    if (MappingForm::mayClose(this, tabWidget))
        QDialog::reject();
}

} // namespace mapping
