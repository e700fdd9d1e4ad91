#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

// Every window and dialog of the program, opened the way the program opens
// it, in each UI language and sized for the smallest screen the program is
// laid out for. The screenshot tool and the test that every text fits both
// walk it.
namespace gallery {

struct Language
{
    QString tag;    // "zh", "en", "pt": in file and row names
    QString name;   // as table `language` holds it
    QString qmFile; // its translation
};
const QList<Language> &languages();

// "main-kg", "main-lb", "main-saved", "main-refreshed", "main-linked",
// "main-linkdown", "main-result" (a result received, its destinations not
// set), "main-failed" (a result whose four destinations failed),
// "main-batch" (after a batch of three, every destination failing),
// "settings", "protocol", "batch", "batch-running" (a transfer under way),
// "batch-end", "batch-failed" (a transfer of twenty ended, each result
// failing at every destination), "export" (the data list's CSV export file dialog),
// "persons", "report", "help", "contact", "progress", "chart", "nutrition",
// "fitness", "datalist", "datalist-upload" (a long list, every row chosen
// with "全选", "批量上传" under way: its progress and the list),
// "datalist-export" (the list sorted by a caption, "全选", the export under
// way: its progress and the list), "dbmapping-persons", "dbmapping-results",
// "httpmapping", "httpmapping-editing", "diet" (the plan page), "diet-menu"
// (the food table page), "poseditor" (the print position editor),
// "poseditor-note" (its K1 tab telling of moves stored out of range).
QStringList windowNames();

class Stage
{
public:
    // A temporary work folder with a database of a dozen persons and their
    // results, the message boxes recorded and the passwords in memory.
    // Translations come from `qmDir`.
    explicit Stage(const QString &qmDir);
    ~Stage();
    bool isValid() const;

    // Opens window `name` in `language` as the program does, sized for the
    // smallest screen, and hands it to `look` while it is shown (each window
    // in turn where the state shows more than one). False when it could not
    // be opened.
    bool show(const QString &name, const Language &language, const std::function<void(QWidget *)> &look);

    // The stored texts holding Chinese characters (names, food, a stored
    // diagnosis): data, shown as stored in every language.
    QStringList dataTexts() const;
    // The titles, texts and buttons of the boxes the last show() raised
    // (recorded, never shown).
    QStringList messagesShown() const;
    // What the last show() found wrong in putting its windows on the screen
    // (a progress that never got the room its label asks for).
    QStringList faults() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace gallery
