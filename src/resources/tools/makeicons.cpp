// Build tool: draws the program's icons and writes them with a resource file.
//   qx_makeicons <outdir>
// Every icon is a coloured rounded tile with a simple white symbol, so the
// program needs no picture from elsewhere.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <functional>

namespace {

// Every tile and symbol is laid out on this 64-pixel square; the symbol functions use fixed
// coordinates centred on 32, so changing S alone would leave the symbols where they are.
const int S = 64; // drawing size; the program scales as it needs

using Symbol = std::function<void(QPainter &)>;

// Wraps a brace list of points into a polygon, so the symbol functions can hand point lists inline
// to drawPolyline and drawPolygon.
QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// Round caps and joins keep the ends and corners of the thick strokes smooth; the width defaults
// to 5 pixels on the 64-pixel tile.
QPen whitePen(qreal width = 5)
{
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws one icon: a transparent square, a rounded tile in the given colour inset 2 pixels on every
// side, then the symbol. The symbol function gets the painter with the white pen and no brush, so
// a symbol that wants a filled shape sets its own brush.
QImage tile(const QColor &colour, const Symbol &symbol)
{
    QImage image(S, S, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; the transparent fill keeps the corners outside the
    // rounded tile see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The tile spans 2 to 62 on both axes, with 12-pixel corner radii.
    p.drawRoundedRect(QRectF(2, 2, S - 4, S - 4), 12, 12);
    p.setPen(whitePen());
    p.setBrush(Qt::NoBrush);
    symbol(p);
    return image;
}

void gear(QPainter &p)
{
    // A hub of radius 9, then eight spokes, one every 45 degrees, from radius 14 to 20; save and
    // restore undo each translate and rotate, so every spoke starts from the untouched
    // coordinates.
    p.drawEllipse(QPointF(32, 32), 9, 9);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(32, 32);
        p.rotate(45 * i);
        p.drawLine(QPointF(0, 14), QPointF(0, 20));
        p.restore();
    }
}
void plus(QPainter &p) { p.drawLine(32, 16, 32, 48); p.drawLine(16, 32, 48, 32); }
void cross(QPainter &p) { p.drawLine(20, 20, 44, 44); p.drawLine(44, 20, 20, 44); }
void check(QPainter &p) { p.drawPolyline(poly({{18, 33}, {28, 43}, {46, 22}})); }
void magnifier(QPainter &p) { p.drawEllipse(QPointF(28, 28), 11, 11); p.drawLine(36, 36, 47, 47); }
void lines(QPainter &p) { for (int y : {20, 32, 44}) p.drawLine(18, y, 46, y); }
void people(QPainter &p)
{
    p.drawEllipse(QPointF(26, 24), 6, 6);
    // Arc angles are in sixteenths of a degree, so 180 * 16 is a half circle: the upper half of
    // each ellipse forms the shoulders under a head.
    p.drawArc(QRectF(14, 34, 24, 20), 0, 180 * 16);
    p.drawEllipse(QPointF(42, 26), 5, 5);
    p.drawArc(QRectF(34, 36, 18, 16), 0, 180 * 16);
}
void arrowUp(QPainter &p) { p.drawLine(32, 46, 32, 18); p.drawPolyline(poly({{22, 28}, {32, 18}, {42, 28}})); }
void arrowDown(QPainter &p) { p.drawLine(32, 16, 32, 42); p.drawPolyline(poly({{22, 32}, {32, 42}, {42, 32}})); p.drawLine(18, 48, 46, 48); }
void chart(QPainter &p) { p.drawPolyline(poly({{16, 44}, {26, 32}, {36, 38}, {48, 20}})); p.drawLine(14, 48, 50, 48); }
void eye(QPainter &p)
{
    QPainterPath path;
    path.moveTo(14, 32);
    path.quadTo(32, 14, 50, 32);
    path.quadTo(32, 50, 14, 32);
    p.drawPath(path);
    p.drawEllipse(QPointF(32, 32), 5, 5);
}
void disk(QPainter &p) { p.drawRect(18, 18, 28, 28); p.drawRect(24, 18, 16, 9); p.drawRect(24, 35, 16, 11); }
void card(QPainter &p) { p.drawRoundedRect(14, 20, 36, 24, 3, 3); p.drawEllipse(QPointF(24, 31), 4, 4); p.drawLine(32, 28, 44, 28); p.drawLine(32, 36, 44, 36); }
// Play and stop fill their shapes white, replacing the empty brush tile() leaves.
void play(QPainter &p) { p.setBrush(Qt::white); p.drawPolygon(poly({{24, 18}, {46, 32}, {24, 46}})); }
void stopSquare(QPainter &p) { p.setBrush(Qt::white); p.drawRect(21, 21, 22, 22); }
void printer(QPainter &p) { p.drawRect(16, 28, 32, 14); p.drawRect(22, 18, 20, 10); p.drawRect(22, 38, 20, 10); }
void question(QPainter &p)
{
    // The arc starts at -40 degrees and sweeps 220 degrees counter-clockwise, forming the hook
    // above the stem and dot.
    p.drawArc(QRectF(22, 14, 20, 18), -40 * 16, 220 * 16);
    p.drawLine(QPointF(36, 30), QPointF(32, 36));
    p.drawPoint(QPointF(32, 46));
}
void leaf(QPainter &p)
{
    QPainterPath path;
    path.moveTo(18, 46);
    path.cubicTo(18, 20, 40, 16, 48, 16);
    path.cubicTo(48, 34, 40, 46, 18, 46);
    p.drawPath(path);
    p.drawLine(18, 46, 38, 26);
}
void runner(QPainter &p)
{
    p.drawEllipse(QPointF(38, 17), 4, 4);
    p.drawPolyline(poly({{24, 28}, {34, 24}, {30, 36}, {38, 44}}));
    p.drawPolyline(poly({{30, 36}, {22, 46}}));
    p.drawPolyline(poly({{34, 24}, {42, 32}}));
}
void bubble(QPainter &p) { p.drawRoundedRect(14, 16, 36, 24, 8, 8); p.drawPolyline(poly({{24, 40}, {20, 50}, {32, 40}})); }
// The bottom arc starts at 180 degrees and sweeps half a circle, drawing only the lower rim of the
// cylinder.
void database(QPainter &p) { p.drawEllipse(QRectF(18, 14, 28, 10)); p.drawLine(18, 19, 18, 45); p.drawLine(46, 19, 46, 45); p.drawArc(QRectF(18, 40, 28, 10), 180 * 16, 180 * 16); }
void body(QPainter &p) { p.drawEllipse(QPointF(32, 17), 5, 5); p.drawLine(32, 23, 32, 38); p.drawLine(20, 28, 44, 28); p.drawLine(32, 38, 24, 50); p.drawLine(32, 38, 40, 50); }

// One icon to write: the file's base name, the tile colour and the symbol drawn on it.
struct Icon
{
    const char *name;
    QColor colour;
    Symbol symbol;
};

} // namespace

// Writes every icon as image/<name>.png under the output folder, then a contact picture, and lists
// each file in icons.qrc for the resource compiler. Returns 2 on a wrong argument count and 1 as
// soon as the resource file or any picture cannot be written.
int main(int argc, char *argv[])
{
    // The application object is created first because QFont and text drawing, used by the contact
    // picture, need a GUI application.
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: qx_makeicons <outdir>\n";
        return 2;
    }
    const QDir out(app.arguments().at(1));
    // QImage::save does not create folders, so the image folder is made before any picture is
    // saved.
    QDir().mkpath(out.filePath(QStringLiteral("image")));

    const QColor blue(0x3d, 0x7e, 0xc9), green(0x3a, 0x9d, 0x5d), grey(0x9e, 0x9e, 0x9e), red(0xd0, 0x45, 0x3b),
        orange(0xe0, 0x8a, 0x2c), teal(0x2b, 0x9a, 0x9a), purple(0x7a, 0x57, 0xb5);
    // Names may share a symbol and colour; the "nostart" and "nostop" entries reuse the play and
    // stop symbols in grey.
    const QList<Icon> icons = {
        {"icon-config", blue, gear},        {"icon-collect", teal, lines},
        {"icon-usersList", blue, people},   {"icon-dataList", teal, lines},
        {"icon-help", grey, question},      {"icon-upload", green, arrowUp},
        {"icon-chart", purple, chart},      {"icon-view", blue, eye},
        {"icon-menu", orange, arrowDown},   {"icon-yinyang", green, leaf},
        {"icon-fitness", orange, runner},   {"savedb", purple, database},
        {"icon-add", green, plus},          {"icon-cancel", red, cross},
        {"icon-search", blue, magnifier},   {"icon-save", blue, disk},
        {"icon-idcard", teal, card},        {"Valid", green, check},
        {"Error", red, cross},              {"icon-whatsapp", green, bubble},
        {"icon-wechat", green, bubble},     {"test1", blue, body},
        {"icon-start", green, play},        {"icon-stop", red, stopSquare},
        {"icon-nostart", grey, play},       {"icon-nostop", grey, stopSquare},
        {"icon-print", blue, printer},         {"icon-diet", orange, leaf},
    };

    // Truncate replaces a list left by an earlier run instead of adding to it.
    QFile qrc(out.filePath(QStringLiteral("icons.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream list(&qrc);
    list << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const Icon &icon : icons) {
        // The path is relative to the folder holding icons.qrc, so the same text serves both as
        // the save path and as the resource entry.
        const QString file = QStringLiteral("image/%1.png").arg(QLatin1String(icon.name));
        QImage image = tile(icon.colour, icon.symbol);
        // Only "Valid" and "Error" are scaled, to 28 by 28; every other icon stays 64 by 64.
        if (qstrcmp(icon.name, "Valid") == 0 || qstrcmp(icon.name, "Error") == 0)
            image = image.scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation); // the status light
        if (!image.save(out.filePath(file)))
            return 1;
        list << "    <file>" << file << "</file>\n";
    }

    // A neutral contact picture; an installation replaces it with its own.
    QImage contact(240, 160, QImage::Format_ARGB32_Premultiplied);
    // A light grey card with a darker border inset 6 pixels and centred text in a 20-pixel font.
    contact.fill(QColor(0xf2, 0xf2, 0xf2));
    {
        // The painter lives in its own block, so it has finished with the image before
        // contact.save reads it.
        QPainter p(&contact);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xbd, 0xbd, 0xbd), 3));
        p.drawRoundedRect(QRectF(6, 6, 228, 148), 12, 12);
        p.setPen(QColor(0x75, 0x75, 0x75));
        QFont font;
        font.setPixelSize(20);
        p.setFont(font);
        p.drawText(contact.rect(), Qt::AlignCenter, QStringLiteral("Quenmorax"));
    }
    if (!contact.save(out.filePath(QStringLiteral("image/contact.png"))))
        return 1;
    list << "    <file>image/contact.png</file>\n";
    // The text stream is declared after the file, so it is destroyed first at the return and
    // flushes everything into the file before it closes.
    list << "  </qresource>\n</RCC>\n";
    return 0;
}
