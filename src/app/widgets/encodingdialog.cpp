/*
 * Builds the dialog that asks which encoding an unmarked, non-UTF-8 file is read in. It shows a
 * combo of textencoding::choices() that starts at the one likelyChoice() points to, a read-only
 * preview and a summary line. Each change of the combo reruns showPreview(). That reads the file
 * through textencoding::preview() in the chosen encoding, rewrites the preview and the summary,
 * and enables the read button only while some encoding is picked. chosen() hands the combo's
 * current data, the encoding name, to whoever ran the dialog.
 */
#include "encodingdialog.h"

#include "windowfit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

EncodingDialog::EncodingDialog(QWidget *parent, QIODevice &file, const QString &fileName, const QString &language)
    : QDialog(parent)
    , m_file(file)
    , m_choices(textencoding::choices())
{
    setWindowTitle(tr("选择文件编码"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("文件“%1”既没有标明编码，也不是UTF-8文本。请选择它的编码：")
                                 .arg(QFileInfo(fileName).fileName()));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *row = new QHBoxLayout;
    auto *caption = new QLabel(tr("编码"));
    encodingCombo = new QComboBox;
    caption->setBuddy(encodingCombo);
    encodingCombo->setAccessibleName(caption->text());
    // The encoding the file's own bytes point to; none when they do not
    // say it surely (a short file): the operator picks.
    const QByteArray preferred = textencoding::likelyChoice(file, language);
    for (const textencoding::Choice &choice : qAsConst(m_choices))
        encodingCombo->addItem(choice.label, choice.name);
    // findData() gives -1 when `preferred` is empty or not among the choices, so the combo then
    // starts with nothing picked and the read button off.
    encodingCombo->setCurrentIndex(encodingCombo->findData(preferred));
    row->addWidget(caption);
    row->addWidget(encodingCombo, 1);
    layout->addLayout(row);

    auto *previewCaption = new QLabel(tr("预览（含非ASCII字符的前几行）"));
    previewText = new QPlainTextEdit;
    previewText->setReadOnly(true);
    previewText->setLineWrapMode(QPlainTextEdit::NoWrap);
    previewText->setAccessibleName(previewCaption->text());
    previewCaption->setBuddy(previewText);
    layout->addWidget(previewCaption);
    layout->addWidget(previewText, 1);
    summaryLabel = new QLabel;
    summaryLabel->setWordWrap(true);
    layout->addWidget(summaryLabel);

    auto *buttons = new QDialogButtonBox;
    // Kept in a member so showPreview() can enable it; its AcceptRole makes a click emit
    // accepted() and so accept the dialog.
    readButton = buttons->addButton(tr("读取"), QDialogButtonBox::AcceptRole);
    QPushButton *read = readButton;
    buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    // Enter reads in the chosen encoding.
    read->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(encodingCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EncodingDialog::showPreview);

    // The signal is connected only after the first index was set, so that index never reached
    // showPreview(); the first preview is drawn here by hand.
    showPreview();
    windowfit::fitToScreen(this, QSize(560, 360));
}

QByteArray EncodingDialog::chosen() const
{
    // With no item current, currentData() is an invalid QVariant, so the name is empty.
    return encodingCombo->currentData().toByteArray();
}

void EncodingDialog::showPreview()
{
    // Nothing is read before an encoding is picked.
    readButton->setEnabled(encodingCombo->currentIndex() >= 0);
    if (encodingCombo->currentIndex() < 0) {
        previewText->clear();
        summaryLabel->setText(tr("无法确定文件的编码：请选择一种编码，并核对预览中的文字。"));
        return;
    }
    const textencoding::Preview preview = textencoding::preview(m_file, chosen());
    QStringList lines;
    for (const textencoding::Preview::Line &line : preview.lines)
        lines << tr("第%1行: %2")
                     .arg(line.number)
                     .arg(line.clean     ? line.text
                              : line.tooLong ? tr("（这一行太长，不会导入）")
                              : line.nul     ? tr("（这一行含有空字符(NUL)，不会导入）")
                                             : tr("（无法按此编码读取）"));
    previewText->setPlainText(lines.join(QLatin1Char('\n')));
    // Lines the import refuses in any encoding are told first: then no
    // sentence says that every line can be read.
    const bool someUnreadable = preview.unreadable > 0;
    const QString unreadable =
        someUnreadable ? tr("有%n行太长或含有空字符(NUL)，用任何编码都不会导入，导入结束时会逐行列出。", nullptr,
                                preview.unreadable)
                       : QString();
    // Branches in order: a read error replaces everything; then no undecodable line in UTF-8; then
    // a single-byte code page; then any other encoding; else the count, e.g. 3 undecodable lines
    // in GBK give "有3行无法读取". The `unreadable` sentence is put in front wherever it applies.
    if (!preview.error.isEmpty())
        summaryLabel->setText(tr("文件无法读取: %1").arg(preview.error));
    else if (preview.undecodable == 0 && chosen() == "UTF-8")
        summaryLabel->setText(someUnreadable ? unreadable + tr("按此编码，其余各行都能读取。")
                                             : tr("按此编码，每一行都能读取。"));
    else if (preview.undecodable == 0 && textencoding::isSingleByte(chosen()))
        // Any byte is some letter in a code page: reading says nothing.
        summaryLabel->setText(unreadable
                              + tr("此编码把任何字节都读成文字，能读取并不说明选对了：请核对预览中的姓名等文字是否正确。"));
    else if (preview.undecodable == 0)
        summaryLabel->setText(someUnreadable ? unreadable + tr("按此编码，其余各行都能读取；请核对预览中的文字是否正确。")
                                             : tr("按此编码，每一行都能读取；请核对预览中的文字是否正确。"));
    else
        summaryLabel->setText(unreadable
                              + tr("按此编码，有%n行无法读取：这些行不会导入，导入结束时会逐行列出。", nullptr,
                                   preview.undecodable));
}
