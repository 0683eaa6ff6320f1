#pragma once

// What a record window shows while browsing.
enum class RecordState {
    Shown,      // a record is on show
    Gone,       // the record on show was deleted meanwhile: nothing of it stays on show
    Empty,      // the table holds no record
    Unreadable, // the catalogue could not be read: what is shown cannot be trusted
};
