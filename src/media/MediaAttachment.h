#pragma once

#include "stores/StoreRows.h"

#include <QString>

class Database;

// The kinds of media a record can have attached, by the tag its opener sets: whose record
// keeps the path, what the media window shows, and who plays the file.
struct MediaKind
{
    enum class Owner { Album, Artist, Track };

    const char *tag;
    const char *caption;   // the media window's caption
    const char *item;      // "Album", "Artist", "Track"
    const char *opener;    // the window that opens the media window
    const char *idLabel;   // the opener's label holding the record's ID
    const char *nameField; // the opener's field holding the record's name
    Owner owner;           // the record's table keeps the path
    Attached attached;     // in the column of this kind
    const char *player;    // "frmBMPViewer", "frmWave" or "frmVPlayer"
    bool isPhoto() const;
    // The table of the record.
    const QString &table() const;
};

const MediaKind *mediaKindOf(const QString &tag);

// The record's name and attached path (empty when none) as stored now: none when there is
// no such record, the engine's error when the catalogue could not be read.
Lookup<Attachment> readAttachment(const Database &db, const MediaKind &kind, const QString &recordId);
// Attaches a path to the record, or removes the attachment when the path is empty (the
// field becomes Null); the engine's error when the write failed, RecordDeleted when the record
// named is no longer stored, or no current record when none is named.
[[nodiscard]] Outcome writeAttachment(const Database &db, const MediaKind &kind, const QString &recordId,
                                      const QString &path);
