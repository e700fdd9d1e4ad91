/*
 * Writes stored results as CSV lines to a device, reading the rows from the database a page at a
 * time. exportSelection and exportTable each hand writeRows a page callback. writeRows writes the
 * header, then pulls pages until one comes back empty. It passes each line to a LineWriter, which
 * writes to the device in pieces of about kChunk bytes. It reports (done, total) after each result
 * and asks the stop callback before and after each page is read. appendRow builds a line from a
 * query row, and appendText copies plain ASCII text straight in and falls back to csvtext::field
 * otherwise. The column list, built once, fixes the order of every line.
 */
#include "resultexport.h"

#include "csvtext.h"
#include "failurereason.h"
#include "resultqueries.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QSqlQuery>

#include <functional>

namespace records {

namespace {

// Written to the device in pieces of about this size; a cancel or the end
// writes what is gathered, so the file always ends with a whole line.
constexpr int kChunk = 256 * 1024;

// Marked with QT_TRANSLATE_NOOP in the "resultdlg" context, so the literal stays the source text
// and exportHeader() looks up its translation at run time in that same context; the two context
// strings must stay equal.
const char *const kHeader = QT_TRANSLATE_NOOP(
    "resultdlg",
    "测试编号,仪器型号,单位标识,用户编号,姓名,性别,出生日期,身高(cm),测试日期,脂肪(kg),骨质(kg),蛋白质(kg),总水分(kg),细胞内液(kg),细胞外液(kg),肌肉(kg),去脂体重(kg),体重(kg),目标体重(kg),体重控制(kg),脂肪控制量(kg),肌肉控制量(kg),体脂百分比(%),骨骼肌(kg),BMI,腰臀比,基础代谢(kcal),全身水肿系数,内脏脂肪指数%,身体年龄,健康评分,体型,脂肪肝风险度%,躯干脂肪(kg),左上肢脂肪(kg),右上肢脂肪(kg),左下肢脂肪(kg),右下肢脂肪(kg),躯干肌肉(kg),左上肢肌肉(kg),右上肢肌肉(kg),左下肢肌肉(kg),右下肢肌肉(kg),躯干骨质(kg),左上肢骨质(kg),右上肢骨质(kg),左下肢骨质(kg),右下肢骨质(kg),躯干去脂体重(kg),左上肢去脂体重(kg),右上肢去脂体重(kg),左下肢去脂体重(kg),右下肢去脂体重(kg),躯干水分(kg),左上肢水分(kg),右上肢水分(kg),左下肢水分(kg),右下肢水分(kg),躯干内水(kg),左上肢内水(kg),右上肢内水(kg),左下肢内水(kg),右下肢内水(kg),躯干外水(kg),左上肢外水(kg),右上肢外水(kg),左下肢外水(kg),右下肢外水(kg),躯干水肿系数,左上肢水肿系数,右上肢水肿系数,左下肢水肿系数,右下肢水肿系数,RA5,LA5,TR5,LL5,RL5,RA50,LA50,TR50,LL50,RL50,RA100,LA100,TR100,LL100,RL100,RA250,LA250,TR250,LL250,RL250,RA500,LA500,TR500,LL500,RL500,T5KCH1,T5KCH2,T5KCH3,T5KCH4,T5KCH5,T5KCH6,T50KCH1,T50KCH2,T50KCH3,T50KCH4,T50KCH5,T50KCH6,T100KCH1,T100KCH2,T100KCH3,T100KCH4,T100KCH5,T100KCH6,T250KCH1,T250KCH2,T250KCH3,T250KCH4,T250KCH5,T250KCH6,T500KCH1,T500KCH2,T500KCH3,T500KCH4,T500KCH5,T500KCH6,四肢骨骼肌指数(ASMI),多余水分OH,干体重DW,主治医生姓名,体重上限(kg),体重下限(kg),总水分上限(kg),总水分下限(kg),细胞内液上限(kg),细胞内液下限(kg),细胞外液上限(kg),细胞外液下限(kg),水肿系数上限,水肿系数下限,蛋白质上限(kg),蛋白质下限(kg),骨质上限(kg),骨质下限(kg),脂肪上限(kg),脂肪下限(kg),体脂百分比上限(%),体脂百分比下限(%),肌肉上限(kg),肌肉下限(kg),骨骼肌上限(kg),骨骼肌下限(kg),BMI上限,BMI下限,腰臀比上限,腰臀比下限,诊断,皮下脂肪(kg),出生月,出生日");

// Gathers result lines and writes them in pieces.
class LineWriter
{
public:
    // The extra 64 KiB leaves room for the line that carries the buffer past kChunk before done()
    // writes it out.
    explicit LineWriter(QIODevice &out) : m_out(out) { m_buffer.reserve(kChunk + 64 * 1024); }

    bool add(const QByteArray &bytes)
    {
        m_buffer += bytes;
        // False only when a write to the device failed; callers take that as a write failure, not
        // a read failure.
        return done();
    }
    // Nothing reaches the device while the buffer is under kChunk, so the last lines stay buffered
    // until flush() is called at the end.
    bool done() { return m_buffer.size() < kChunk || flush(); }
    bool flush()
    {
        // A short write counts as a failure: the device's error text is kept and the buffer is
        // left as it was.
        if (!m_buffer.isEmpty() && m_out.write(m_buffer) != m_buffer.size()) {
            m_error = m_out.errorString();
            return false;
        }
        m_buffer.clear();
        return true;
    }
    QString error() const { return m_error; }

private:
    QIODevice &m_out;
    QByteArray m_buffer;
    QString m_error;
};

// Appends `text` as a field of a line (csvtext::field()) in UTF-8. Most
// values are short plain ASCII (numbers, dates, TestIDs): those are copied
// byte by byte without a text of their own.
void appendText(QByteArray &line, const QString &text)
{
    // A null QString (no value) adds nothing, leaving an empty field between the commas; an empty
    // but non-null text writes "" so the two stay apart in the file.
    if (text.isEmpty()) { // no value: nothing; an empty text: ""
        if (!text.isNull())
            line += "\"\"";
        return;
    }
    const QChar *s = text.constData();
    const int n = text.size();
    const int at = line.size();
    // Grows the line by one byte per QChar up front; this is only right while every character is
    // ASCII, which the loop checks as it copies.
    line.resize(at + n);
    char *out = line.data() + at;
    for (int i = 0; i < n; ++i) {
        const ushort c = s[i].unicode();
        // Any code unit of 0x80 or more, or a character that needs quoting, sends the whole text
        // through csvtext::field(). For example, with "1,5" the "1" already copied is dropped at
        // the comma and the field()-quoted form is appended instead.
        if (c >= 0x80 || c == ',' || c == '"' || c == '\n' || c == '\r') {
            // Not plain: written as csvtext::field() has it.
            line.resize(at);
            // Returns at once, because `out` pointed into the buffer before the resize and must
            // not be used after it.
            line += csvtext::field(text).toUtf8();
            return;
        }
        out[i] = char(c);
    }
}

// Appends the values of the row `query` stands on (the columns from 1 on)
// as one result line.
void appendRow(QByteArray &line, const QSqlQuery &query, int columns)
{
    // Column 0 of the query is not written; the exported values are read from 1 to `columns`, in
    // exportColumns() order.
    for (int i = 1; i <= columns; ++i) {
        const QVariant value = query.value(i);
        // Strings go to appendText without a toString() conversion, and integers are formatted
        // directly as bytes. Any other type (such as a real number) goes through toString(), and a
        // null value of such a type writes nothing.
        switch (value.userType()) {
        case QMetaType::QString:
            // The cast is valid only because userType() was just checked to be QString.
            appendText(line, *static_cast<const QString *>(value.constData()));
            break;
        case QMetaType::LongLong:
        case QMetaType::Int:
            line += QByteArray::number(value.toLongLong());
            break;
        default:
            if (!value.isNull())
                appendText(line, value.toString());
            break;
        }
        // Every value, the last one too, is followed by a comma, so a line has one comma per
        // column before its CR LF.
        line += ',';
    }
    line += "\r\n";
}

} // namespace

// Built once in a function-local static; the order here is the column order of every result line.
// It must stay in step with the captions in kHeader and its translations, since a reader of the
// file matches fields by position.
const QVector<storage::ResultColumn> &exportedColumns()
{
    static const QVector<storage::ResultColumn> columns = [] {
        using namespace storage;
        using C = ResultColumn;
        // The leading single columns, in the order of the first captions.
        QVector<C> c = {C::TestID, C::DeviceType, C::UUID, C::UID, C::Name, C::Sex, C::BirthYear, C::Height,
                        C::TestDate, C::Fat, C::Bone, C::Protein, C::Water, C::ICW, C::ECW, C::Muscle, C::LBM,
                        C::Weight, C::Standard_weight, C::Weight_control, C::Fat_control, C::Muscle_control, C::PBF,
                        C::SMM, C::BMI, C::WHR, C::BMR, C::Edema, C::VFI, C::Body_age, C::Score, C::BodyType,
                        C::LiverRisk};
        // Each segment part: trunk, left arm, right arm, left leg, right leg.
        for (SegmentPart part : {PartFat, PartMuscle, PartBone, PartLBM, PartWater, PartICW, PartECW, PartEdema})
            for (Segment segment : {TR, LA, RA, LL, RL})
                c << segmentColumn(segment, part);
        // The impedances of each frequency: right arm, left arm, trunk, left leg, right leg.
        for (int f = 0; f < FrequencyCount; ++f)
            for (Segment segment : {RA, LA, TR, LL, RL})
                c << impedanceColumn(Frequency(f), segment);
        // Channels are numbered from 1 to ChannelCount within each frequency, all channels of one
        // frequency before the next.
        for (int f = 0; f < FrequencyCount; ++f)
            for (int channel = 1; channel <= ChannelCount; ++channel)
                c << channelColumn(Frequency(f), channel);
        c << C::ASMI << C::OH << C::DW << C::Doctor;
        // Each range adds its maximum, then its minimum, the pair order the captions use.
        for (int q = 0; q < RangeCount; ++q)
            c << rangeColumn(RangeOf(q), RangeMax) << rangeColumn(RangeOf(q), RangeMin);
        c << C::Diagnosis << C::Subcutaneous_fat << C::BirthMonth << C::BirthDay;
        return c;
    }();
    return columns;
}

// The database names of exportedColumns(), in the same order, cached once; joined with commas they
// form the spreadsheet-style caption knownCaptions() accepts.
const QStringList &exportColumns()
{
    static const QStringList names = [] {
        QStringList n;
        for (storage::ResultColumn c : exportedColumns())
            n << storage::columnName(c);
        return n;
    }();
    return names;
}

QString exportHeader()
{
    // Translated on each call, so a change of UI language after start-up shows in the next export;
    // with no translation installed the source text comes back.
    return QCoreApplication::translate("resultdlg", kHeader);
}

QStringList knownCaptions()
{
    // The header as the English and the Portuguese program write it (their
    // translations of kHeader).
    static const char *const english =
        "Test ID,Device model,Site ID,User number,Name,Sex,Date of birth,Height(cm),Test date,Fat(kg),"
        "Bone(kg),Protein(kg),Total water(kg),ICW(kg),ECW(kg),Muscle(kg),Lean body mass(kg),Weight(kg),"
        "Target weight(kg),Weight control(kg),Fat control(kg),Muscle control(kg),Body fat(%),"
        "Skeletal muscle(kg),BMI,Waist-hip ratio,BMR(kcal),Edema index,Visceral fat index%,Body age,"
        "Health score,Body type,Fatty liver risk%,Trunk fat(kg),Left arm fat(kg),Right arm fat(kg),"
        "Left leg fat(kg),Right leg fat(kg),Trunk muscle(kg),Left arm muscle(kg),Right arm muscle(kg),"
        "Left leg muscle(kg),Right leg muscle(kg),Trunk bone(kg),Left arm bone(kg),Right arm bone(kg),"
        "Left leg bone(kg),Right leg bone(kg),Trunk lean mass(kg),Left arm lean mass(kg),"
        "Right arm lean mass(kg),Left leg lean mass(kg),Right leg lean mass(kg),Trunk water(kg),"
        "Left arm water(kg),Right arm water(kg),Left leg water(kg),Right leg water(kg),Trunk ICW(kg),"
        "Left arm ICW(kg),Right arm ICW(kg),Left leg ICW(kg),Right leg ICW(kg),Trunk ECW(kg),"
        "Left arm ECW(kg),Right arm ECW(kg),Left leg ECW(kg),Right leg ECW(kg),Trunk edema index,"
        "Left arm edema index,Right arm edema index,Left leg edema index,Right leg edema index,RA5,LA5,TR5,"
        "LL5,RL5,RA50,LA50,TR50,LL50,RL50,RA100,LA100,TR100,LL100,RL100,RA250,LA250,TR250,LL250,RL250,RA500,"
        "LA500,TR500,LL500,RL500,T5KCH1,T5KCH2,T5KCH3,T5KCH4,T5KCH5,T5KCH6,T50KCH1,T50KCH2,T50KCH3,T50KCH4,"
        "T50KCH5,T50KCH6,T100KCH1,T100KCH2,T100KCH3,T100KCH4,T100KCH5,T100KCH6,T250KCH1,T250KCH2,T250KCH3,"
        "T250KCH4,T250KCH5,T250KCH6,T500KCH1,T500KCH2,T500KCH3,T500KCH4,T500KCH5,T500KCH6,ASMI,"
        "Excess water OH,Dry weight DW,Physician,Weight max(kg),Weight min(kg),Total water max(kg),"
        "Total water min(kg),ICW max(kg),ICW min(kg),ECW max(kg),ECW min(kg),Edema index max,Edema index min,"
        "Protein max(kg),Protein min(kg),Bone max(kg),Bone min(kg),Fat max(kg),Fat min(kg),Body fat max(%),"
        "Body fat min(%),Muscle max(kg),Muscle min(kg),Skeletal muscle max(kg),Skeletal muscle min(kg),"
        "BMI max,BMI min,Waist-hip ratio max,Waist-hip ratio min,Diagnosis,Subcutaneous fat(kg),Birth month,"
        "Birth day";
    // Kept field for field in the order of the English caption above, so every caption in the list
    // has one entry per exported column.
    static const char *const portuguese =
        "ID do teste,Modelo do aparelho,ID da unidade,Número do usuário,Nome,Sexo,Data de nascimento,"
        "Altura(cm),Data do teste,Gordura(kg),Osso(kg),Proteína(kg),Água total(kg),ICW(kg),ECW(kg),"
        "Músculo(kg),Massa magra(kg),Peso(kg),Peso ideal(kg),Controle de peso(kg),Controle de gordura(kg),"
        "Controle muscular(kg),Gordura corporal(%),Músculo esquelético(kg),IMC,Relação cintura-quadril,"
        "TMB(kcal),Índice de edema,Índice de gordura visceral%,Idade corporal,Pontuação de saúde,"
        "Tipo corporal,Risco de fígado gorduroso%,Gordura do tronco(kg),Gordura do braço esquerdo(kg),"
        "Gordura do braço direito(kg),Gordura da perna esquerda(kg),Gordura da perna direita(kg),"
        "Músculo do tronco(kg),Músculo do braço esquerdo(kg),Músculo do braço direito(kg),"
        "Músculo da perna esquerda(kg),Músculo da perna direita(kg),Osso do tronco(kg),"
        "Osso do braço esquerdo(kg),Osso do braço direito(kg),Osso da perna esquerda(kg),"
        "Osso da perna direita(kg),Massa magra do tronco(kg),Massa magra do braço esquerdo(kg),"
        "Massa magra do braço direito(kg),Massa magra da perna esquerda(kg),Massa magra da perna direita(kg),"
        "Água do tronco(kg),Água do braço esquerdo(kg),Água do braço direito(kg),Água da perna esquerda(kg),"
        "Água da perna direita(kg),ICW do tronco(kg),ICW do braço esquerdo(kg),ICW do braço direito(kg),"
        "ICW da perna esquerda(kg),ICW da perna direita(kg),ECW do tronco(kg),ECW do braço esquerdo(kg),"
        "ECW do braço direito(kg),ECW da perna esquerda(kg),ECW da perna direita(kg),Edema do tronco,"
        "Edema do braço esquerdo,Edema do braço direito,Edema da perna esquerda,Edema da perna direita,RA5,"
        "LA5,TR5,LL5,RL5,RA50,LA50,TR50,LL50,RL50,RA100,LA100,TR100,LL100,RL100,RA250,LA250,TR250,LL250,"
        "RL250,RA500,LA500,TR500,LL500,RL500,T5KCH1,T5KCH2,T5KCH3,T5KCH4,T5KCH5,T5KCH6,T50KCH1,T50KCH2,"
        "T50KCH3,T50KCH4,T50KCH5,T50KCH6,T100KCH1,T100KCH2,T100KCH3,T100KCH4,T100KCH5,T100KCH6,T250KCH1,"
        "T250KCH2,T250KCH3,T250KCH4,T250KCH5,T250KCH6,T500KCH1,T500KCH2,T500KCH3,T500KCH4,T500KCH5,T500KCH6,"
        "ASMI,Excesso de água OH,Peso seco DW,Médico,Peso máx(kg),Peso mín(kg),Água total máx(kg),"
        "Água total mín(kg),ICW máx(kg),ICW mín(kg),ECW máx(kg),ECW mín(kg),Índice de edema máx,"
        "Índice de edema mín,Proteína máx(kg),Proteína mín(kg),Osso máx(kg),Osso mín(kg),Gordura máx(kg),"
        "Gordura mín(kg),Gordura corporal máx(%),Gordura corporal mín(%),Músculo máx(kg),Músculo mín(kg),"
        "Músculo esquelético máx(kg),Músculo esquelético mín(kg),IMC máx,IMC mín,Relação cintura-quadril máx,"
        "Relação cintura-quadril mín,Diagnóstico,Gordura subcutânea(kg),Mês de nascimento,Dia de nascimento";
    // The untranslated source, the English and Portuguese wordings, the current UI translation
    // (which may repeat one of the three), and the column names. kHeader goes through fromUtf8
    // because its literal is UTF-8.
    return {QString::fromUtf8(kHeader), QString::fromUtf8(english), QString::fromUtf8(portuguese), exportHeader(),
            exportColumns().join(QLatin1Char(','))};
}

// Unlike appendRow, every value goes through csvtext::field(), with no ASCII shortcut and no
// null-or-empty distinction made here.
QByteArray exportLine(const QStringList &values)
{
    QString line;
    for (const QString &value : values)
        line += csvtext::field(value) + QLatin1Char(',');
    line += QLatin1String("\r\n");
    return line.toUtf8();
}

namespace {

// A page of result lines, each with its line end, in the order they are
// written; an empty one stands for a result no longer stored.
using Lines = QVector<QByteArray>;

// The header line, then the lines `nextPage` makes (a page at a time), with
// (done, total) after each; `stopped` is asked before and after each page
// is read.
ExportOutcome writeRows(QIODevice &out, int total, const std::function<bool(Lines *lines, QString *error)> &nextPage,
                        const Progress &progress, const Stopped &stopped)
{
    ExportOutcome outcome;
    outcome.total = total;
    LineWriter writer(out);
    // A header that cannot be written is a write failure, and nothing else is tried.
    if (!writer.add((exportHeader() + QLatin1String("\r\n")).toUtf8())) {
        outcome.error = writer.error();
        outcome.writeFailed = true;
        return outcome;
    }
    int done = 0;
    Lines lines;
    // An empty Stopped counts as never stopped.
    const auto stop = [&] { return stopped && stopped(); };
    while (!outcome.cancelled) {
        lines.clear();
        // A read given up because of the cancel is the cancel.
        bool cancelled = stop();
        if (!cancelled) {
            nextPage(&lines, &outcome.error);
            cancelled = stop();
        }
        if (cancelled) {
            outcome.cancelled = true;
            outcome.error.clear();
            break;
        }
        if (!outcome.error.isEmpty()) {
            // Told in the operator's words (another program holding the
            // database), not in SQLite's.
            outcome.error = storage::failureReason(outcome.error);
            // Returns with ok still false and the buffered lines unwritten.
            return outcome;
        }
        // An empty page is the end of the data. A selection page whose TestIDs are all missing
        // still holds one empty line per TestID, so it does not end the loop.
        if (lines.isEmpty())
            break;
        for (const QByteArray &line : qAsConst(lines)) {
            // An empty line is a TestID without a stored result: it counts in done but not in
            // rows. For example, with 3 TestIDs and one of them missing, done ends at 3 and rows
            // at 2.
            if (!line.isEmpty()) {
                if (!writer.add(line)) {
                    outcome.error = writer.error();
                    outcome.writeFailed = true;
                    return outcome;
                }
                ++outcome.rows;
            }
            ++done;
            // A progress callback that returns false ends the export after this result. The inner
            // loop breaks here, and the while condition ends the outer loop.
            if (progress && !progress(done, outcome.total)) {
                outcome.cancelled = true;
                break;
            }
        }
    }
    // Also reached after a cancel, so a cancelled export still writes every whole line gathered
    // and ends with ok true and cancelled set.
    if (!writer.flush()) {
        outcome.error = writer.error();
        outcome.writeFailed = true;
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

} // namespace

ExportOutcome exportSelection(QIODevice &out, const Selection &selection, const Progress &progress,
                              const QSqlDatabase &db, const Stopped &stopped)
{
    storage::ResultPageReader reader(exportColumns(), db);
    const int columns = exportColumns().size();
    // The cursor into the selection; selection.next() advances it by up to kReadPageRows TestIDs
    // per page.
    int at = 0;
    return writeRows(
        out, selection.count(),
        [&](Lines *lines, QString *error) {
            const QVector<QByteArray> page = selection.next(&at, storage::kReadPageRows);
            // Each line in the place of its TestID; the rows come in the
            // database's order.
            *lines = Lines(page.size());
            return reader.read(
                page, [&](int position, const QSqlQuery &row) { appendRow((*lines)[position], row, columns); },
                error);
        },
        progress, stopped);
}

ExportOutcome exportTestIDs(QIODevice &out, const QStringList &testIDs, const Progress &progress,
                            const QSqlDatabase &db)
{
    // No Stopped is passed, so only the progress callback can end this export early.
    return exportSelection(out, Selection(testIDs), progress, db);
}

ExportOutcome exportTable(QIODevice &out, const Progress &progress, const QSqlDatabase &db, const Stopped &stopped)
{
    ExportOutcome counted;
    // The count gives writeRows its total. A failed count returns at once, with ok false and the
    // error in the operator's words.
    const std::optional<int> count = storage::resultCount(storage::ResultRows(), &counted.error, db);
    if (!count) {
        counted.error = storage::failureReason(counted.error);
        return counted;
    }
    storage::ResultPageReader reader(exportColumns(), db);
    const int columns = exportColumns().size();
    // The position in the table; readTable moves it on past each page it reads, so each call
    // continues where the last one stopped.
    qint64 after = storage::ResultPageReader::tableStart;
    return writeRows(
        out, *count,
        [&](Lines *lines, QString *error) {
            int read = 0;
            return reader.readTable(
                &after,
                [&](int, const QSqlQuery &row) {
                    // Rows are appended in the table's order, and each gives a non-empty line, so
                    // done and rows advance together here.
                    lines->append(QByteArray());
                    appendRow(lines->last(), row, columns);
                },
                &read, error);
        },
        progress, stopped);
}

} // namespace records
