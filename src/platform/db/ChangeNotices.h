#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <utility>

// What one committed group of writes changed in one database file: the rows of each table
// that were added, changed or deleted (by their row id, which is the ID of the catalogue's
// tables), a whole table where too many rows changed to list or a statement gave no rows
// (a table emptied or rebuilt), or everything (another file opened in the file's place).
class CatalogChanges
{
public:
    QString path;
    bool everything = false;
    // What of this program wrote it, where the writer said so (the Value Adjuster, an
    // artist's rename): a window editing a record names it as what changed a field under
    // the user. Empty: not said, or many wrote.
    QString by;

    bool isEmpty() const { return !everything && m_tables.isEmpty(); }
    // Whether any row of the table may have changed. Table names are compared without case.
    bool touches(const QString &table) const;
    // Whether that row of the table may have changed (it is listed, or the table is whole).
    bool touches(const QString &table, qint64 id) const;
    // Whether the table changed as a whole rather than row by row.
    bool wholeTable(const QString &table) const;
    // The listed rows of a table (none when the table or everything changed as a whole).
    QList<qint64> rows(const QString &table) const;

    void addRow(const QString &table, qint64 id);
    void addTable(const QString &table);
    void merge(const CatalogChanges &other);

private:
    struct Table
    {
        bool whole = false;
        QSet<qint64> ids;
    };
    QHash<QString, Table> m_tables; // keyed by the lower-case table name
};

// Tells the windows that a database file changed under them. Every write through a shared
// connection is collected while its transaction runs; a rollback forgets it; once the
// outermost transaction has committed (or a write outside one has finished) the changes go
// out as one notice, from the event loop, after the code that wrote has returned. Writes to
// temporary work tables are not told.
class ChangeNotices : public QObject
{
    Q_OBJECT

public:
    static ChangeNotices &instance();

    // Queues a notice; notices waiting for the same file are joined into one.
    void post(const CatalogChanges &changes);
    // A whole file is to be read again by every window (another catalogue was opened, a
    // file was rebuilt under the program).
    void announceEverything(const QString &path);
    // Sends what is waiting now, rather than from the event loop; nothing while held.
    void deliverPending();

    // While one lives no notice goes out: a long read that keeps the windows painted runs
    // the event loop, and a window told of a change there would read again in the middle
    // of its own read. What comes meanwhile waits; the last to go sends it from the event
    // loop.
    class Held
    {
    public:
        Held() { ++instance().m_held; }
        ~Held() { instance().letGo(); }
        Held(const Held &) = delete;
        Held &operator=(const Held &) = delete;
    };

    // While one lives, what this program writes is told as written by `who` ("the Value
    // Adjuster"): a batch of writes that changes records other windows may be editing.
    class WrittenBy
    {
    public:
        explicit WrittenBy(const QString &who) : m_outer(std::exchange(instance().m_author, who)) {}
        ~WrittenBy() { instance().m_author = m_outer; }
        WrittenBy(const WrittenBy &) = delete;
        WrittenBy &operator=(const WrittenBy &) = delete;

    private:
        QString m_outer;
    };

signals:
    void changed(const CatalogChanges &changes);

private:
    ChangeNotices() = default;
    void schedule();
    void letGo();
    QList<CatalogChanges> m_waiting;
    bool m_scheduled = false;
    int m_held = 0;
    QString m_author;
};
