#pragma once

#include "catalog/CatalogFixture.h"

#include "media/MediaRequest.h"
#include "platform/media/ScriptedMedia.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "common/TestWindows.h"

// A wave file of the given length: 8 kHz, 8-bit mono, a plain tone.
QByteArray waveBytes(int ms);
// A video of the given length: an AVI file of uncompressed 32 by 24 frames, 10 a second,
// that Qt Multimedia plays with the base and good GStreamer plugins alone.
QByteArray aviBytes(int ms);
// Writes a bitmap of that size into the folder; returns its path.
QString writeBitmap(const TestFolder &folder, const QString &name, QSize size);

// The program started on the sample catalogue, its main window shown and active, with
// scripted media in place of the sound card, the CD drive and the video device.
struct MediaFixture : CatalogFixture
{
    MediaFixture();

    // A wave file on disk that the scripted wave device plays for that long.
    QString addWave(const QString &name, int ms);
    // The album window, open on the sample's first album.
    Form *openAlbums();
    // The media window asked for the kind of media of a record (its ID and name as a record
    // window shows them), as the record windows' buttons ask for it.
    Form *openMedia(MediaRequest::Kind kind, std::optional<qint64> id, const QString &name);
    QString stored(const QString &table, const QString &field, qint64 id) const;
    bool checked(const QString &item) const;

    ScriptedMedia media;
};
