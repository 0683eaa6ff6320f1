#pragma once

// What the faces of the windows that hang on a record another window shows (the lyrics and
// the musicians of a track or an album) have in common: a small catalogue, and the way the
// user opens such a window from the window that shows its record.

#include "records/RecordFace.h"

#include "common/Keys.h"
#include "common/ProgramFixture.h"

#include "platform/forms/Forms.h"
#include "records/RecordWindow.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>

namespace HangingWindows {

// One album with two tracks, in title order: 1 Blue in Green, 2 So What.
inline QString twoTracks()
{
    return QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz');
        INSERT INTO Medium VALUES ('Compact Disc', 'CD');
        INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis');
        INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium) VALUES
            (1, 'Kind of Blue', 'Miles Davis', 1, 'Jazz', 'CD'),
            (2, 'Milestones', 'Miles Davis', 1, 'Jazz', 'CD');
        INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Soundex) VALUES
            (1, 1, 'Kind of Blue', 'So What', 'Miles Davis', 'S3'),
            (2, 1, 'Kind of Blue', 'Blue in Green', 'Miles Davis', 'B45');
    )");
}

// The window `name`, opened by the button of the window the menu item opens, once a click
// on row `gridRow` of that window's grid has chosen its record (none: the record it shows).
inline RecordWindow *openFrom(ProgramFixture &p, const char *menuItem, const char *owner, int gridRow,
                              const char *button, const char *name)
{
    p.trigger(QString::fromLatin1(menuItem));
    Form *shown = Forms::runtime().find(QString::fromLatin1(owner));
    if (!shown)
        return nullptr;
    if (gridRow > 0) {
        auto *grid = shown->findChild<QAbstractItemView *>(QStringLiteral("Grid1"));
        if (!grid)
            return nullptr;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(gridRow, 0)).center());
    }
    auto *open = shown->findChild<QPushButton *>(QString::fromLatin1(button));
    if (!open)
        return nullptr;
    QTest::mouseClick(open, Qt::LeftButton);
    return qobject_cast<RecordWindow *>(Forms::runtime().find(QString::fromLatin1(name)));
}

} // namespace HangingWindows
