#include "MediaAttachment.h"

#include "stores/AlbumStore.h"
#include "stores/ArtistStore.h"
#include "stores/Tables.h"
#include "stores/TrackStore.h"

namespace {

using Owner = MediaKind::Owner;

const MediaKind kKinds[] = {
    {"AlbumsPhoto", " Album Photo", "Album", Owner::Album, Attached::Photo},
    {"AlbumsSound", " Sound Sample", "Album", Owner::Album, Attached::Sound},
    {"AlbumsVideo", " Video", "Album", Owner::Album, Attached::Video},
    {"ArtistsPhoto", " Artist Photo", "Artist", Owner::Artist, Attached::Photo},
    {"TracksSound", " Sound Sample", "Track", Owner::Track, Attached::Sound},
    {"TracksVideo", " Video", "Track", Owner::Track, Attached::Video},
};

} // namespace

bool MediaKind::isPhoto() const { return attached == Attached::Photo; }

const QString &MediaKind::table() const
{
    switch (owner) {
    case Owner::Album: return Table::Albums;
    case Owner::Artist: return Table::Artists;
    case Owner::Track: break;
    }
    return Table::Tracks;
}

const MediaKind *mediaKindOf(const QString &tag)
{
    for (const MediaKind &k : kKinds)
        if (tag == QLatin1String(k.tag))
            return &k;
    return nullptr;
}

Lookup<Attachment> readAttachment(const Database &db, const MediaKind &kind, const QVariant &recordId)
{
    if (!recordId.isValid())
        return std::optional<Attachment>();
    const qint64 id = recordId.toLongLong();
    switch (kind.owner) {
    case Owner::Album: return AlbumStore(db).attachment(id, kind.attached);
    case Owner::Artist: return ArtistStore(db).photo(id);
    case Owner::Track: break;
    }
    return TrackStore(db).attachment(id, kind.attached);
}

Outcome writeAttachment(const Database &db, const MediaKind &kind, const QVariant &recordId, const QString &path)
{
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
