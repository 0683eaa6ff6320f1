#pragma once

#include "stores/MusicianStore.h"

#include <QStringList>
#include <QVariant>

#include <vector>

// The musician entries of an album or a track as their windows list and take them, without
// a window: what is read and written is the store's (MusicianStore).
namespace MusicianEntries {

// The entries as the grid lists them (name, instruments), each with the row id that tells
// it from an identical entry.
struct Rows
{
    std::vector<QStringList> cells;
    std::vector<QVariant> ids;
};
Rows rows(const QList<MusicianStore::Musician> &musicians);

// The count beside the grid: empty for none, else a blank, the number and the word
// (" 1 Musician", " 6 Musicians").
QString countText(qsizetype n);

// A typed entry as it is stored: the blanks around each text removed, with the name's
// sound-alike code.
MusicianStore::Entry entry(const QString &name, const QString &instrument);

} // namespace MusicianEntries
