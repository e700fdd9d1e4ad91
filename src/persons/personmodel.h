#pragma once

#include "personlistmodel.h"

// Sets up `model` for every registered person, newest first, with the
// column captions, and lists them. Used by every window that lists persons.
// False when the persons could not be read (model->lastError() says why):
// the list is empty, which is not "nobody registered".
bool initializeModelPerson(storage::PersonListModel *model);

// What a window says when its list of persons could not be read, in the
// operator's words and the UI language.
QString personListUnreadText(const storage::PersonListModel *model);

// How many of the persons found a search names in its log record.
constexpr int foundRowsLogged = 5;

// Shows the persons that `filter` finds (the list reads their columns as
// they are shown) and logs one record: how many were found and the ID and
// name of the first foundRowsLogged of them. Returns the count, or -1 when
// the persons could not be read (none found is 0).
int selectPersons(storage::PersonListModel *model, const storage::SqlFilter &filter);
