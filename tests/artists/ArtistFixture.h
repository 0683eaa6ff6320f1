#pragma once

#include "common/ModalDriver.h"
#include "common/ProgramFixture.h"

#include "artists/frmArtists.h"
#include "mainwindow/frmMain.h"
#include "platform/db/DateText.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <functional>

// A catalogue of three artists: Miles Davis with two albums (tracks, musicians, lyrics, a
// loan with its notes, album notes) and three notes, Nina Simone with one album, and the
// artist of a compilation holding a track by Miles Davis.
inline QString artistCatalog()
{
    return QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz'), ('rock'), ('Blues');
        INSERT INTO Medium VALUES ('Compact Disc','CD'), ('Long Play Vinyl','LP');
        INSERT INTO Artists (ID, Artist, AKA, PrimaryRole, PrimaryCategory, Definition, Soundex) VALUES
            (1, 'Miles Davis', ' ', 'Trumpeter', 'Jazz', 'Solo Artist', 'M423'),
            (2, 'Nina Simone', 'High Priestess of Soul', 'Singer', 'Blues', ' ', 'N525'),
            (3, 'Various', ' ', ' ', ' ', ' ', 'V62');
        INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium) VALUES
            (1, 'Sketches of Spain', 'Miles Davis', 1, 'Jazz', 'CD'),
            (2, 'Kind of Blue', 'Miles Davis', 1, 'Jazz', 'LP'),
            (3, 'Pastel Blues', 'Nina Simone', 2, 'Blues', 'LP'),
            (4, 'Jazz Giants', 'Various', 3, 'Jazz', 'CD');
        INSERT INTO Tracks (ID, Album, Title, Artist) VALUES (1, 2, 'So What', 'Miles Davis'),
            (2, 1, 'Solea', 'Miles Davis'), (3, 4, 'Milestones', 'Miles Davis'), (4, 3, 'Be My Husband', 'Nina Simone');
        INSERT INTO TrackMusicians (TrackID, Name, Instrument) VALUES (1, 'Bill Evans', 'Piano'),
            (3, 'Red Garland', 'Piano');
        INSERT INTO Lyrics (Track, Lyrics) VALUES (1, 'none'), (4, 'Be my husband');
        INSERT INTO Loans (Album, Borrower, LoanDate) VALUES (2, 'Bob', '2026-01-01'), (4, 'Ann', '2026-02-01');
        INSERT INTO LoanNotes (LoanID, Title, Note) VALUES (2, 'Scratched', 'Side two.'), (4, 'Due', 'Soon.');
        INSERT INTO AlbumNotes (AlbumID, Title, Note) VALUES (2, 'Bought', 'In a sale.'), (4, 'Gift', 'From Ann.');
        INSERT INTO AlbumMusicians (AlbumID, Name, Instrument) VALUES (2, 'John Coltrane', 'Tenor Sax'),
            (4, 'Paul Chambers', 'Bass');
        INSERT INTO ArtistNotes (ArtistID, Title, Note, DateAdded, LastUpdate) VALUES
            (1, 'Early years', 'Born in Alton.', '2001-03-05', '2001-03-05'),
            (1, 'Quote: the best', 'So what.', '2002-01-01', '2003-04-05'),
            (1, 'Early years', 'Juilliard.', '2004-06-07', NULL),
            (2, 'Voice', 'Contralto.', '2005-01-01', '2005-01-01');
    )");
}

// The program started on a catalogue made from the schema and some rows, its main window
// active, and the artist window opened from Data Entry > Artists.
struct ArtistFixture : ProgramFixture, ModalDriver
{
    explicit ArtistFixture(const QString &rows = artistCatalog(), bool openWindow = true)
    {
        useCatalog(rows);
        start();
        messages.clear();
        DateText::setToday(QDate(2026, 12, 12));
        activeOk = showActive();
        if (openWindow) {
            trigger(QStringLiteral("mnuArtists"));
            w = qobject_cast<frmArtists *>(Forms::runtime().find(QStringLiteral("frmArtists")));
        }
    }
    ~ArtistFixture() { Forms::runtime().setModalHook({}); }

    Database &db() const { return App().CatalogDatabase; }
    int count(const QString &sql, const QVariantList &params = {}) const { return db().scalar(sql, params)->toInt(); }
    QString text(const QString &sql, const QVariantList &params = {}) const
    {
        return db().scalar(sql, params)->toString();
    }
    bool menuEnabled(const char *item) const { return main()->menuItem(QString::fromLatin1(item))->isEnabled(); }

    // The Data menu's First, Add, Edit, Delete, Confirm, Cancel, Find and Like items:
    // o enabled, f disabled, h hidden.
    QString dataMenu() const
    {
        QString s;
        for (const char *item :
             {"mnuFirst", "mnuAdd", "mnuEdit", "mnuDelete", "mnuConfirm", "mnuCancel", "mnuFind", "mnuLike"}) {
            QAction *a = main()->menuItem(QString::fromLatin1(item));
            s += !a->isVisible() ? u'h' : a->isEnabled() ? u'o' : u'f';
        }
        return s;
    }

    // A click on a line of a list, as the user makes it.
    static void clickLine(QListWidget *list, int row)
    {
        QListWidgetItem *item = list->item(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    static QStringList lines(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    frmArtists *w = nullptr;
    bool activeOk = false;
};

// A gain of focus as the user makes it: a click or Tab into the control.
inline void clickInto(QWidget *w) { w->setFocus(Qt::MouseFocusReason); }

inline QString mandatory(const char *field)
{
    return QStringLiteral("A Mandatory Field for this record has not been completed.\n"
                          "The cursor is being returned to the %1 Field.")
        .arg(QLatin1String(field));
}
