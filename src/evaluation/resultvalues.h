#pragma once

// The evaluation's names for the Result row, which storage owns
// (resultrow.h): the evaluation fills a storage::ResultValues and its code
// keeps spelling it evaluation::ResultValues.
#include "resultrow.h"

namespace evaluation {

using storage::ChannelCount;
using storage::Frequency;
using storage::FrequencyCount;
using storage::Range;
using storage::Ranges;
using storage::ResultValues;
using storage::Segment;
using storage::SegmentCount;
using storage::SegmentValues;
using storage::F5;
using storage::F50;
using storage::F100;
using storage::F250;
using storage::F500;
using storage::RA;
using storage::LA;
using storage::TR;
using storage::RL;
using storage::LL;

using storage::f1;
using storage::f2;
using storage::frequencyKHz;
using storage::resultColumnNames;
using storage::resultColumnValue;
using storage::resultInsertStatement;
using storage::resultRowValues;
using storage::segmentName;

} // namespace evaluation
