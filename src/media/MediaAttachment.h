#pragma once

#include "media/MediaRequest.h"
#include "stores/StoreRows.h"

#include <QString>
#include <QVariant>

class Database;
struct PickerKind;

// The kinds of media a record can have attached, by the kind its opener asks for: whose
// record keeps the path, what the media window shows, and who plays the file.
struct MediaKind
{
    enum class Owner { Album, Artist, Track };

    MediaRequest::Kind kind;
    const PickerKind *picker; // its file picker, whose name for it the players are told
    const char *caption;      // the media window's caption
    const char *item;         // "Album", "Artist", "Track"
    Owner owner;              // the record's table keeps the path
    Attached attached;        // in the column of this kind
    bool isPhoto() const;
    // The table of the record.
    const QString &table() const;
};

const MediaKind &mediaKindOf(MediaRequest::Kind kind);

// The record's name and attached path (empty when none) as stored now: none when there is
// no such record (or no record is named), the engine's error when the catalogue could not be
// read.
Lookup<Attachment> readAttachment(const Database &db, const MediaKind &kind, const QVariant &recordId);
// Attaches a path to the record, or removes the attachment when the path is empty (the
// field becomes Null); the engine's error when the write failed, RecordDeleted when the record
// named is no longer stored, or no current record when none is named.
[[nodiscard]] Outcome writeAttachment(const Database &db, const MediaKind &kind, const QVariant &recordId,
                                      const QString &path);
