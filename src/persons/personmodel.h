#pragma once

#include "personlistmodel.h"

// Sets up `model` for every registered person, newest first, with the
// column captions, and lists them. Used by every window that lists persons.
void initializeModelPerson(storage::PersonListModel *model);

// How many of the persons found a search names in its log record.
constexpr int foundRowsLogged = 5;

// Shows the persons that `filter` finds (the list reads their columns as
// they are shown) and logs one record: how many were found and the ID and
// name of the first foundRowsLogged of them. Returns the count.
int selectPersons(storage::PersonListModel *model, const storage::SqlFilter &filter);
