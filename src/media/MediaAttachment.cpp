/*
 * Maps each requested media kind to its row in kKinds, indexed by the kind's value. Reading and
 * writing an attachment path are routed to the store of the owning table. Artist records take only
 * a photo, so their store is called without the attached column.
 */
#include "MediaAttachment.h"

#include "platform/filelists/PickFile.h"
#include "stores/AlbumStore.h"
#include "stores/ArtistStore.h"
#include "stores/Tables.h"
#include "stores/TrackStore.h"

namespace {

using Owner = MediaKind::Owner;
using Kind = MediaRequest::Kind;

// In the order of the kinds.
constexpr MediaKind kKinds[] = {
    {Kind::AlbumsPhoto, &Pickers::AlbumsPhoto, " Album Photo", "Album", Owner::Album, Attached::Photo},
    {Kind::AlbumsSound, &Pickers::AlbumsSound, " Sound Sample", "Album", Owner::Album, Attached::Sound},
    {Kind::AlbumsVideo, &Pickers::AlbumsVideo, " Video", "Album", Owner::Album, Attached::Video},
    {Kind::ArtistsPhoto, &Pickers::ArtistsPhoto, " Artist Photo", "Artist", Owner::Artist, Attached::Photo},
    {Kind::TracksSound, &Pickers::TracksSound, " Sound Sample", "Track", Owner::Track, Attached::Sound},
    {Kind::TracksVideo, &Pickers::TracksVideo, " Video", "Track", Owner::Track, Attached::Video},
};

// Checks at compile time that each row's kind equals its position and that the table ends at
// TracksVideo, so mediaKindOf can index the table directly. A row out of order or a missing kind
// fails the build.
constexpr bool inKindOrder()
{
    int at = 0;
    for (const MediaKind &k : kKinds)
        if (static_cast<int>(k.kind) != at++)
            return false;
    return at == static_cast<int>(Kind::TracksVideo) + 1;
}
static_assert(inKindOrder());

} // namespace

bool MediaKind::isPhoto() const { return attached == Attached::Photo; }

// Track falls out of the switch to the last return.
const QString &MediaKind::table() const
{
    switch (owner) {
    case Owner::Album: return Table::Albums;
    case Owner::Artist: return Table::Artists;
    case Owner::Track: break;
    }
    return Table::Tracks;
}

const MediaKind &mediaKindOf(MediaRequest::Kind kind) { return kKinds[static_cast<int>(kind)]; }

Lookup<Attachment> readAttachment(const Database &db, const MediaKind &kind, const QVariant &recordId)
{
    // With no record named, the result is an empty optional and no store is queried.
    if (!recordId.isValid())
        return std::optional<Attachment>();
    const qint64 id = recordId.toLongLong();
    switch (kind.owner) {
    case Owner::Album: return AlbumStore(db).attachment(id, kind.attached);
    // The artist store is called without kind.attached; only the photo is read or written.
    case Owner::Artist: return ArtistStore(db).photo(id);
    case Owner::Track: break;
    }
    return TrackStore(db).attachment(id, kind.attached);
}

Outcome writeAttachment(const Database &db, const MediaKind &kind, const QVariant &recordId, const QString &path)
{
    // An invalid id is reported as no current record before any store is opened.
    if (!recordId.isValid())
        return DbError::make(DbError::NoCurrentRecord);
    const qint64 id = recordId.toLongLong();
    switch (kind.owner) {
    case Owner::Album: return AlbumStore(db).setAttachment(id, kind.attached, path);
    case Owner::Artist: return ArtistStore(db).setPhoto(id, path);
    case Owner::Track: break;
    }
    return TrackStore(db).setAttachment(id, kind.attached, path);
}
