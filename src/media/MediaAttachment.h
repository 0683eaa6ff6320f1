#pragma once

#include <QString>

class Database;

// The kinds of media a record can have attached, by the tag its opener sets: where the
// path is kept, what the media window shows, and who plays the file.
struct MediaKind
{
    const char *tag;
    const char *caption;     // the media window's caption
    const char *item;        // "Album", "Artist", "Track"
    const char *opener;      // the window that opens the media window
    const char *idLabel;     // the opener's label holding the record's ID
    const char *nameField;   // the opener's field holding the record's name
    const char *table;
    const char *field;
    const char *player;      // "frmBMPViewer", "frmWave" or "frmVPlayer"
    const char *nameColumn;  // the record's name as the table holds it
    bool isPhoto() const;
};

const MediaKind *mediaKindOf(const QString &tag);

// The path attached to a record (empty when none); false when there is no such record.
bool readAttachment(const Database &db, const MediaKind &kind, const QString &recordId, QString *path);
// The record's name as stored now; false when there is no such record (or it cannot be read).
bool readRecordName(const Database &db, const MediaKind &kind, const QString &recordId, QString *name);
// Attaches a path to the record, or removes the attachment when the path is empty (the
// field becomes Null); false when no record took it.
bool writeAttachment(const Database &db, const MediaKind &kind, const QString &recordId, const QString &path);
