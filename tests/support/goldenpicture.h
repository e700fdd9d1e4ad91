#pragma once

#include <QImage>
#include <QString>

// The comparison of a drawn picture with its golden picture, a PNG file
// kept in the repository and looked at when it was written.
//
// goldenPictureDifference() is empty when `picture` is the golden picture
// `name`.png in `folder`, no colour channel of any pixel further off than
// `tolerance` (the rounding of a decoded JPEG background). Otherwise it
// says what differs: the file is missing or unreadable, its size, or how
// many pixels differ and where the first is. A missing golden picture
// fails; it is never made by a test run, unless QX_WRITE_GOLDEN is set:
// then `picture` is written as the golden one (after a deliberate change,
// to be looked at before it is committed) and only a failed write is
// reported.
QString goldenPictureDifference(const QImage &picture, const QString &folder, const QString &name,
                                int tolerance = 24);
