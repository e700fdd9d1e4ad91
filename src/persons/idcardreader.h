#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

// Reads resident identity cards through the card reader's own library,
// loaded at run time ("Termb", with the platform's suffix). The library is
// only called; every entry point is looked up before use, and a missing one
// is never called.
class IdCardReader
{
public:
    // `library`: the library to load; by default "Termb" beside the program,
    // else wherever the system finds it.
    explicit IdCardReader(const QString &library = QString());

    enum class Outcome {
        NotLoaded,        // the library could not be loaded
        Incomplete,       // an entry point needed for reading is missing
        Read,             // the card was read (see the field flags)
        NoCard,           // authentication 2: no card found
        NotSelected,      // authentication 3
        NoReader,         // authentication 4: reader not connected
        LibraryNotReady,  // authentication 0
        OtherAuthentication,
        ContentFailed,    // the card content could not be read
    };

    struct Reading
    {
        Outcome outcome = Outcome::NotLoaded;
        int port = 0;                // the port the reader answered on; 0 = none
        QStringList missing;         // entry points the library lacks
        QString loadError;
        bool hasNumber = false, hasName = false, hasSex = false, hasBirth = false;
        QString number, name, sex;   // number decoded as UTF-8, name and sex as local 8-bit
        int year = 0, month = 0, day = 0;
        bool closed = false;
    };

    Reading read();

    static constexpr int bufferSize = 40;

private:
    using InitComm = int (*)(int);
    using Plain = int (*)();
    using Field = int (*)(char *, int *);

    QString readField(Field function, bool *ok, bool localEncoding);

    QLibrary m_library;
    QString m_fallback;
    char m_buffer[bufferSize + 1] = {};
    int m_length = bufferSize;
};
