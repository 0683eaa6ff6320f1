#pragma once

#include "platform/db/GridQuery.h"

#include <QString>
#include <QStringList>

// The dialogs of this folder that a grid window opens to order its rows, to search a column
// and to select its rows, as the grid windows see them: each takes a request of its own
// type and answers it with a value (Asked.h), so that the opener names none of its
// controls. The grid windows include this header alone of the folder.

// The key chosen from the grid's list, and the direction.
struct SortChoice
{
    QString key;
    bool ascending = true;
};

// The sort dialog, offering the keys of the grid that asks (its rows say which they are).
struct SortRequest
{
    static constexpr const char *kWindow = "frmSort";
    QStringList keys;
    using Answer = SortChoice;
};

// The column chosen and the value typed.
struct GridSearch
{
    QString field;
    QString text;
};

// The grid search dialog: the columns it offers, in the opener's order with the one at
// index 1 chosen, and its caption.
struct GridSearchRequest
{
    static constexpr const char *kWindow = "frmSGrid";
    QStringList items;
    QString caption;
    using Answer = GridSearch;
};

// The selection dialogs: each answers the criteria chosen, a condition on its grid's table
// with its values bound.
struct AlbumSelectionRequest
{
    static constexpr const char *kWindow = "frmAlbumSelect";
    using Answer = GridQuery::Criteria;
};
struct TrackSelectionRequest
{
    static constexpr const char *kWindow = "frmTrackSelect";
    using Answer = GridQuery::Criteria;
};
struct ArtistSelectionRequest
{
    static constexpr const char *kWindow = "frmArtistSelect";
    using Answer = GridQuery::Criteria;
};
