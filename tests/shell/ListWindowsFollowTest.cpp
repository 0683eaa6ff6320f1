#include "SampleProgram.h"
#include "common/ModalDriver.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "artists/frmAlbumList.h"
#include "grids/frmAGrid.h"
#include "inlay/frmTrkInlay.h"
#include "platform/db/ChangeNotices.h"
#include "platform/db/Database.h"
#include "platform/forms/Follower.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Subscription.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/grid/FlexGrid.h"
#include "platform/outline/Outline.h"
#include "shell/AppState.h"
#include "stores/Tables.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

#include <QPointer>

namespace {

// The one row another program adds to a table a list window follows, on the sample
// catalogue: one that every list of that table shows, whatever it is filtered by (an album
// and a track of the first artist's first album, the artist's list showing that artist).
QString insertInto(const QString &table)
{
    const QMap<QString, QString> inserts{
        {Table::Albums, "INSERT INTO Albums (Title, Artist, ArtistID, Category, Medium) "
                        "SELECT 'Added Elsewhere', Artist, ID, PrimaryCategory, (SELECT Medium FROM Medium LIMIT 1) "
                        "FROM Artists ORDER BY ID LIMIT 1"},
        {Table::Tracks, "INSERT INTO Tracks (Album, AlbumTitle, Title, Artist, Position, Side) "
                        "SELECT ID, Title, 'Added Elsewhere', Artist, 99, 'A' FROM Albums "
                        "WHERE ArtistID = (SELECT min(ID) FROM Artists) ORDER BY ID LIMIT 1"},
        {Table::Artists, "INSERT INTO Artists (Artist, Soundex) VALUES ('Added Elsewhere', 'A334')"},
        {Table::Categories, "INSERT INTO Categories (Category) VALUES ('Added Elsewhere')"},
        {Table::Medium, "INSERT INTO Medium (Medium, Code) VALUES ('Added Elsewhere', 'AE')"},
        {Table::TrackMusicians, "INSERT INTO TrackMusicians (TrackID, Name, Instrument, Soundex) "
                                "SELECT min(ID), 'Added Elsewhere', 'Oboe', 'A334' FROM Tracks"},
        {Table::Reports,
         "INSERT INTO Reports (ID, Name, Description, filename) VALUES ('9', 'Added', 'Added elsewhere', 'added')"},
    };
    return inserts.value(table);
}

qint64 firstId(const char *sql) { return App().CatalogDatabase.scalar(QString::fromLatin1(sql))->toLongLong(); }

// What a window lists only once the user or its opener says whose rows it shows: the first
// artist's albums; the tracks of that artist's first album, clicked in the album grid or
// chosen in the inlays' track chooser; and in an outline, the items under "A" (where the
// row added stands) opened.
void showAsTheUserDoes(Form *window)
{
    if (qobject_cast<frmAlbumList *>(window))
        Open(AlbumListRequest{firstId("SELECT min(ID) FROM Artists")});
    const qint64 album = firstId("SELECT min(ID) FROM Albums WHERE ArtistID = (SELECT min(ID) FROM Artists)");
    if (auto *chooser = qobject_cast<frmTrkInlay *>(window))
        for (int row = 0; row < chooser->lstAlbums->count(); ++row)
            if (chooser->lstAlbums->item(row)->data(Qt::UserRole).toLongLong() == album)
                chooser->lstAlbums->setCurrentRow(row);
    if (auto *grid = qobject_cast<frmAGrid *>(window)) {
        for (int row = grid->grdDate->fixedRows(); row < grid->grdDate->rows(); ++row)
            if (grid->grdDate->rowData(row).toLongLong() == album) {
                grid->grdDate->setRow(row);
                emit grid->grdDate->Click();
            }
    }
    for (Outline *outline : window->findChildren<Outline *>())
        for (int i = 0; i < outline->listCount(); ++i)
            if (outline->list(i) == QLatin1String("A"))
                outline->setItemExpanded(i, true);
}

// The tables each list of the window follows, in the order it declared them.
QStringList listTables(const Form *window)
{
    QStringList tables;
    for (const Follower *list : window->subscription().lists)
        for (const QString &table : list->tables())
            if (!tables.contains(table))
                tables << table;
    return tables;
}

// The rows each list, grid, outline and drop-down list of the window holds, by its name.
QMap<QString, int> rowsShown(const Form *window)
{
    QMap<QString, int> rows;
    const std::function<int(const QAbstractItemModel *, const QModelIndex &)> count =
        [&count](const QAbstractItemModel *model, const QModelIndex &parent) {
            int n = model->rowCount(parent);
            for (int r = 0, end = n; r < end; ++r)
                n += count(model, model->index(r, 0, parent));
            return n;
        };
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        if (view->model() && !qobject_cast<const QComboBox *>(view->parent()))
            rows[view->objectName()] = count(view->model(), {});
    for (const QComboBox *list : window->findChildren<QComboBox *>())
        rows[list->objectName()] = list->count();
    return rows;
}

// Whether one of the window's lists shows one more row than before, and none fewer.
QString oneMoreRow(const QMap<QString, int> &before, const QMap<QString, int> &after)
{
    int grown = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const int now = after.value(it.key());
        if (now < it.value())
            return it.key() + QStringLiteral(" lost rows");
        grown = qMax(grown, now - it.value());
    }
    return grown == 1 ? QString() : QStringLiteral("no list shows one more row");
}

} // namespace

class ListWindowsFollowTest : public QObject
{
    Q_OBJECT

private slots:
    // Every window the program registers that keeps lists read whole sees another
    // program's new row in each table its lists follow, once the program hears of it.
    void everyListWindowFollowsAnotherProgramsInsert_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        const SampleProgram p;
        WindowRegistry &windows = Forms::runtime().windows();
        QStringList following;
        for (const QString &name : windows.names()) {
            // A window may declare what it follows as it loads.
            QPointer<Form> made(windows.factory(name)());
            if (made->subscription().lists.isEmpty())
                made->Load();
            const QStringList tables = made ? listTables(made) : QStringList();
            if (made && made->isLoaded())
                made->Unload();
            delete made;
            for (const QString &table : tables) {
                QTest::newRow(qPrintable(name + u' ' + table)) << name << table;
                following << name;
            }
        }
        QVERIFY(following.contains(QStringLiteral("frmAGrid")));
    }

    void everyListWindowFollowsAnotherProgramsInsert()
    {
        QFETCH(QString, window);
        QFETCH(QString, table);
        const QString insert = insertInto(table);
        QVERIFY2(!insert.isEmpty(), qPrintable(QStringLiteral("no row to add to ") + table));
        SampleProgram p;
        Forms::runtime().setModalHook({});
        QString fault = QStringLiteral("not opened");
        const auto follows = [&](Form *w) {
            showAsTheUserDoes(w);
            QCoreApplication::processEvents();
            const QMap<QString, int> before = rowsShown(w);
            QVERIFY(otherConnection(App().CatalogDatabase.path(), insert.toUtf8().constData()));
            Database::noticeOtherWriters();
            ChangeNotices::instance().deliverPending();
            QCoreApplication::processEvents();
            fault = oneMoreRow(before, rowsShown(w));
        };
        Form *w = Forms::runtime().get(window);
        QVERIFY(w);
        if (w->kind() == Form::Kind::Dialog) {
            QVERIFY(driveModal([w] { w->ShowModal(); }, [w](Form *f) { return f == w; }, follows));
        } else {
            w->Show();
            follows(w);
        }
        QVERIFY2(fault.isEmpty(), qPrintable(window + u' ' + table + QStringLiteral(": ") + fault));
    }
};

SONDRILLA_TEST(ListWindowsFollowTest)
#include "ListWindowsFollowTest.moc"
