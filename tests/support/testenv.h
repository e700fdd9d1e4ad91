#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh temporary folder made the working directory for the lifetime of
// the object; the previous working directory comes back afterwards.
class TempWorkDir
{
public:
    TempWorkDir();
    ~TempWorkDir();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Opens a fresh database made from the schema as the default connection in
// the current working directory. False when it could not be made.
bool openFreshDefaultDatabase();

// Closes and removes the default connection.
void closeDefaultDatabase();

// Reads one whole text file (empty when missing).
QByteArray readFile(const QString &path);
