#pragma once

#include "common/ProgramFixture.h"

#include "mainwindow/frmMain.h"
#include "platform/db/DateText.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "tracks/frmTracksEntry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <tuple>

// Three albums (the second by an artist whose name holds "&", the third by an artist who
// is gone), tracks with titles alike and with pattern characters, one track with a
// musician and lyrics.
inline QString trackCatalog()
{
    return QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz'), ('Pop');
        INSERT INTO Medium VALUES ('Compact Disc','CD');
        INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (2, 'Simon & Garfunkel'), (3, 'Nina Simone');
        INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium)
            VALUES (1, 'Kind of Blue', 'Miles Davis', 1, 'Jazz', 'CD'),
                   (2, 'Bookends & More', 'Simon & Garfunkel', 2, 'Pop', 'CD'),
                   (3, 'Pastel Blues', 'Nina Simone (old)', 99, 'Jazz', 'CD');
        INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, RecordedAs, Position, Side, Minutes, Seconds, MusicBy,
                            LyricsBy, Chart, ChartDate, ChartWeek, ChartYear, Soundex)
            VALUES (1, 1, 'Kind of Blue', 'So What', 'Miles Davis', 'Miles', 1, 'A', 9, 22, 'Davis', NULL, 5,
                    '1959-08-20', 34, '59', 'S3'),
                   (2, 1, 'Kind of Blue', 'Blue in Green', 'Miles Davis', NULL, 3, 'A', 5, 37, NULL, NULL, NULL, NULL,
                    NULL, NULL, 'B45'),
                   (3, 1, 'Kind of Blue', 'All Blues', 'Miles Davis', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                    NULL, NULL, NULL, 'A412'),
                   (4, 2, 'Bookends', 'Mrs. Robinson', 'Simon & Garfunkel', NULL, 7, 'B', 4, 2, NULL, NULL, 1, NULL,
                    NULL, NULL, 'M62'),
                   (5, 2, 'Bookends', 'mrs. robinson', 'Simon & Garfunkel', NULL, 8, 'B', 3, 50, NULL, NULL, NULL,
                    NULL, NULL, NULL, 'M62'),
                   (6, 2, 'Bookends', 'Track #1 [live]', 'Simon & Garfunkel', NULL, 1, 'A', 2, 0, NULL, NULL, NULL,
                    NULL, NULL, NULL, 'T62');
        INSERT INTO TrackMusicians (TrackID, Name, Instrument, Soundex)
            VALUES (1, 'Bill Evans', 'Piano', 'B415'), (2, 'Paul Chambers', 'Bass', 'P4');
        INSERT INTO Lyrics (Track, Lyrics) VALUES (1, 'So what?'), (2, 'Blue');
    )");
}

// The program started on a catalogue, its main window active, and the track window opened
// from Data Entry > Tracks.
struct TrackFixture : ProgramFixture
{
    explicit TrackFixture(const QString &rows = trackCatalog(), bool openWindow = true)
    {
        useCatalog(rows);
        start();
        messages.clear();
        DateText::setToday(QDate(2026, 3, 3));
        activeOk = showActive();
        if (openWindow)
            open();
    }
    void open()
    {
        trigger(QStringLiteral("mnuTracks"));
        w = qobject_cast<frmTracksEntry *>(Forms::runtime().find(QStringLiteral("frmTracksEntry")));
    }
    Database &db() const { return App().CatalogDatabase; }
    int count(const QString &sql) const { return db().scalar(sql)->toInt(); }
    // One Tracks row, every written column quoted, for exact comparisons.
    QString track(qint64 id) const
    {
        return db()
            .scalar(QStringLiteral("SELECT quote(Album)||quote(AlbumTitle)||quote(Title)||quote(Artist)||"
                                   "quote(RecordedAs)||quote(Position)||quote(Side)||quote(Minutes)||"
                                   "quote(Seconds)||quote(MusicBy)||quote(LyricsBy)||quote(Chart)||"
                                   "quote(ChartDate)||quote(ChartWeek)||quote(ChartYear)||quote(Soundex) "
                                   "FROM Tracks WHERE ID = ?"),
                    {id})
            ->toString();
    }
    qint64 lastTrack() const { return db().scalar(QStringLiteral("SELECT max(ID) FROM Tracks"))->toLongLong(); }
    // A click on a cell of the grid, as the user makes it.
    void clickGrid(int row, int col = 0) const
    {
        QTableView *view = w->Grid1;
        const QRect cell = view->visualRect(view->model()->index(row, col));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // The grid's cells of one column, rows 1 onwards.
    QStringList column(int col) const
    {
        QStringList cells;
        for (int r = 1; r < w->Grid1->rows(); ++r)
            cells << w->Grid1->textMatrix(r, col);
        return cells;
    }
    // Data menu: First, Add, Edit, Delete, Confirm, Cancel, Find, Like as o on, f off, h hidden.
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
    // Record buttons Add, Delete, Save, Cancel, Find, Like.
    QString recordButtons() const
    {
        QString s;
        for (int k : {8, 10, 11, 12, 20, 22})
            s += main()->toolbar(0)->isButtonEnabled(k) ? u'o' : u'f';
        return s;
    }
    // The track's boxes in the order of the form: by its lines, left to right, a list just
    // after the box it stands in for, and the chart date before the week and year it can
    // be shown as (they stand in its place).
    QList<QWidget *> boxes() const
    {
        QList<QWidget *> found;
        for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<QLineEdit *>(child) || qobject_cast<TypeAheadCombo *>(child))
                found << child;
        const auto place = [this](const QWidget *box) {
            const bool week = box == w->txtChartWeek || box == w->txtChartYear;
            return std::tuple{box->y(), week, box->x(), qobject_cast<const TypeAheadCombo *>(box) != nullptr};
        };
        std::stable_sort(found.begin(), found.end(),
                         [&place](const QWidget *a, const QWidget *b) { return place(a) < place(b); });
        return found;
    }
    // Of those, the ones an add types in now: shown and open.
    QList<QWidget *> openBoxes() const
    {
        QList<QWidget *> open;
        for (QWidget *box : boxes())
            if (box->isVisible() && box->isEnabled())
                open << box;
        return open;
    }
    // Where Enter goes on from the chart boxes: the first box after them an add types in
    // now, or Save.
    QWidget *afterChart() const
    {
        const QList<QWidget *> all = boxes();
        const QList<QWidget *> open = openBoxes();
        for (qsizetype i = all.indexOf(w->txtChartYear) + 1; i < all.size(); ++i)
            if (open.contains(all.at(i)))
                return all.at(i);
        return w->cmdConfirm;
    }
    void startAdd(const QString &artist = QStringLiteral("Miles Davis"),
                  const QString &title = QStringLiteral("Flamenco"))
    {
        w->AddNewRecord();
        w->cboArtist->selectMatching(artist);
        w->txtTrack->setText(title);
    }

    frmTracksEntry *w = nullptr;
    bool activeOk = false;
};
