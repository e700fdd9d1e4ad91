#pragma once

#include <QList>
#include <QString>

#include <functional>

// The three mapping forms of the data exchange: the person mapping
// (RemotedbP), the result mapping (RemotedbR) and the HTTP JSON keys
// (httpBCA). Each shows row 0 of its table as a list of fields, a label and
// one edit per table column, in an order of its own on screen. This is what
// a field is and where it stands; the widgets only lay it out.
namespace mapping {

struct MappingField
{
    int column;            // table column the edit writes (by position)
    int row;               // grid row of the form
    const char *label;     // left cell, e.g. "TestID="; null: no label (JSON pairs)
    const char *caption;   // placeholder of the empty edit, Chinese; translate in context "MappingForms"
    bool required;         // red mark before the label, on screen only
    const char *defaultKey = nullptr; // JSON keys: what the default fill writes (null: empty)
    int cell = 1;          // grid column of the edit (the JSON pairs: 0 key, 1 value)
};

enum class Form { Persons, Results, JsonKeys };

// Every field of `form`, in table column order.
const QList<MappingField> &fields(Form form);

// The table `form` edits: "RemotedbP", "RemotedbR" or "httpBCA".
QString tableName(Form form);

// The translation context of the captions.
constexpr const char *captionContext = "MappingForms";

// The text a label shows: a required field's label behind a red asterisk.
QString labelMarkup(const MappingField &field);

// The label without its "=": how a message names the field.
QString fieldName(const MappingField &field);

// The SELECT text the result form shows after each save: "Select " and the
// TestID name, then every other non-empty name (Diagnosis, ImgFile, ID,
// UUID, the measured values, Doctor and the ranges), then the UID name,
// and " from " with the result table. `text` gives what the edit of a
// column holds.
QString selectPreview(const std::function<QString(int column)> &text);

// The check a name gets before it is stored, the same the remote database
// gives it when it loads the mapping: the first non-empty text that is not
// a plain identifier refuses the whole form, with a message naming its
// field. Empty when every name may be stored. JSON keys are no SQL names
// and are never refused.
QString nameRefusal(Form form, const std::function<QString(int column)> &text);

} // namespace mapping
