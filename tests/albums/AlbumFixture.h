#pragma once

#include "common/ProgramFixture.h"

#include "albums/frmAlbumEntry.h"
#include "mainwindow/frmMain.h"
#include "platform/db/DateText.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"
#include "stores/Schema.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The program started on a catalogue (the sample, or one made from the schema and some
// rows), its main window active, and the album window opened from Data Entry > Albums.
struct AlbumFixture : ProgramFixture
{
    explicit AlbumFixture(const QString &rows = QString(), bool openWindow = true)
    {
        useCatalog(rows);
        start();
        messages.clear();
        DateText::setToday(QDate(2026, 12, 12));
        activeOk = showActive();
        if (openWindow)
            open();
    }
    void open()
    {
        trigger(QStringLiteral("mnuAlbums"));
        w = qobject_cast<frmAlbumEntry *>(Forms::runtime().find(QStringLiteral("frmAlbumEntry")));
    }
    Database &db() const { return App().CatalogDatabase; }
    // One row of Albums, every column the layout describes quoted, for byte-for-byte
    // comparisons.
    QString row(qint64 id) const
    {
        QStringList quoted;
        for (const Schema::Column &c : Schema::table(Table::Albums)->columns)
            quoted << QStringLiteral("quote(%1)").arg(c.name());
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM Albums WHERE ID = ?").arg(quoted.join(QStringLiteral("||"))), {id})
            ->toString();
    }
    int albums() const { return db().scalar(QStringLiteral("SELECT count(*) FROM Albums"))->toInt(); }
    // Fills the four mandatory fields of an album being added.
    void fillMandatory(const QString &category = QStringLiteral("Jazz"), const QString &medium = QStringLiteral("CD"),
                       const QString &title = QStringLiteral("Kind of Blue"),
                       const QString &artist = QStringLiteral("Miles Davis"))
    {
        w->cboCats->setEditText(category);
        w->cboMedium->setEditText(medium);
        w->txtTitle->setText(title);
        w->cboArtist->setEditText(artist);
    }

    frmAlbumEntry *w = nullptr;
    bool activeOk = false;
};

// A small catalogue: the lists' tables and two albums by two artists, one with notes.
inline QString smallCatalog()
{
    return QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz'), ('Rock'), ('Blues');
        INSERT INTO Medium VALUES ('Compact Disc','CD'), ('Long Play Vinyl','LP');
        INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (2, 'Nina Simone'), (3, 'ABC');
        INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, PurchaseDate, YearReleased, Chart,
                            ChartDate, ChartWeek, ChartYear, Soundex, PurchasePrice, Label)
            VALUES (1, 'Kind of Blue', 'Miles Davis', 1, 'Jazz', 'CD', '2001-03-05', 1959, 10, '1959-08-20', 34,
                    '59', 'K531', 12.5, ''),
                   (2, 'Pastel Blues', 'Nina Simone', 2, 'Blues', 'LP', NULL, 1965, NULL, NULL, NULL, NULL, 'P234',
                    NULL, NULL);
        INSERT INTO AlbumNotes (AlbumID, Title, Note, DateAdded) VALUES (1, 'Bought', 'In a sale.', '2001-03-05'),
                                                                        (1, 'Played', 'Often.', '2002-01-01');
        INSERT INTO Tracks (ID, Album, Title) VALUES (1, 1, 'So What'), (2, 1, 'Blue in Green'), (3, 2, 'Be My Husband');
        INSERT INTO TrackMusicians (TrackID, Name, Instrument) VALUES (1, 'Bill Evans', 'Piano');
        INSERT INTO AlbumMusicians (AlbumID, Name, Instrument) VALUES (1, 'John Coltrane', 'Tenor Sax');
    )");
}
