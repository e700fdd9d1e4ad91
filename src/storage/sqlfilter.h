#pragma once

#include <QString>
#include <QVariantList>

namespace storage {

// A WHERE condition with a "?" for each of `values`, in order: a search
// text (a quote, a NUL character, anything the operator types) is a bound
// value and never part of the statement.
struct SqlFilter
{
    QString text;
    QVariantList values;
};

} // namespace storage
