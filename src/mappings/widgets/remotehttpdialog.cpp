/*
 * Defines the HTTP JSON key form, its page and the one-tab dialog around it. The form adds a
 * default-keys button between "修改" and "保存". That button is turned on by "修改" and off again by
 * "保存", and pressing it writes each field's default key into its edit. The dialog sets its title,
 * starting size and a fixed font, and asks MappingForm::mayClose before closing.
 */
#include "remotehttpdialog.h"

#include "global.h"
#include "windowfit.h"

#include <QDebug>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

httpRTab1::httpRTab1(QWidget *parent)
    : MappingForm(mapping::Form::JsonKeys, parent)
{
    qDebug() << "RTab1";
    defaultButton = new QPushButton(tr("一键默认配置"));
    // Off at first because the form starts locked.
    defaultButton->setEnabled(false);
    build({defaultButton}, nullptr);
    connect(modifyButton, SIGNAL(clicked()), this, SLOT(ModR()));
    connect(saveButton, SIGNAL(clicked()), this, SLOT(SaveR()));
    connect(defaultButton, SIGNAL(clicked()), this, SLOT(autoEverything()));
}

void httpRTab1::ModR()
{
    defaultButton->setEnabled(true);
    unlock();
}

void httpRTab1::SaveR()
{
    // The button goes off before storing, whatever store() returns.
    defaultButton->setEnabled(false);
    store();
}

void httpRTab1::autoEverything()
{
    for (const mapping::MappingField &field : mapping::fields(form()))
        edit(field.column)->setText(field.defaultKey ? QString::fromUtf8(field.defaultKey) : QString());
}

httpRTab::httpRTab(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout;
    layout->addWidget(new httpRTab1);
    setLayout(layout);
}

remotehttp::remotehttp(QWidget *parent)
    : QDialog(parent)
{
    // Starting sizes: 800x450 by default, 800x650 for English, 800x750 for português.
    QSize size(800, 450);
    if (global::language == QLatin1String("English")) {
        setWindowTitle(QStringLiteral("Setting http json"));
        size = QSize(800, 650);
    } else if (global::language == QStringLiteral("português")) {
        setWindowTitle(QStringLiteral("configurações de arquivo json http"));
        size = QSize(800, 750);
    } else {
        setWindowTitle(QStringLiteral("http设置"));
    }
    // The font is set before the tab widget is added, so the form measures its fields in this
    // font.
    setFont(QFont(QStringLiteral("Arial"), 9));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    tabWidget = new QTabWidget;
    tabWidget->addTab(new httpRTab, tr("测量体成分结果"));

    auto *layout = new QVBoxLayout;
    layout->addWidget(tabWidget);
    setLayout(layout);
    windowfit::fitToScreen(this, size);
}

void remotehttp::reject()
{
    // Closing with the form changed and not saved asks first; only a yes closes the dialog.
    if (MappingForm::mayClose(this, tabWidget))
        QDialog::reject();
}
