#pragma once

#include "common/TestFiles.h"

#include "platform/db/Database.h"
#include "stores/StoreRows.h"

#include <QFile>
#include <QStringList>
#include <QTest>

#include <sqlite3.h>

// A catalogue of its own for one test: the schema with the rows given, open.
// What a save answers when it stored the record under that ID.
inline Result<StoreRows::Saved> storedUnder(qint64 id) { return StoreRows::Saved{id}; }

class Catalogue
{
public:
    explicit Catalogue(const QString &rows = QString())
        : m_path(m_folder.makeCatalog(QStringLiteral("Stores.mdb"), rows)), db(Database::open(m_path).value())
    {}

    // The ways an open catalogue stops being readable: another program dropped the tables
    // a store reads, or the file was overwritten with what is no database at all.
    enum Fault { TablesDropped, FileGarbage };

    void spoil(int fault, const QStringList &tables)
    {
        if (fault == TablesDropped) {
            for (const QString &table : tables)
                QVERIFY(db.exec(QStringLiteral("DROP TABLE ") + table));
        } else {
            QVERIFY(!m_folder.writeFile(QStringLiteral("Stores.mdb"), QByteArray("no catalogue here. ").repeated(300))
                         .isEmpty());
        }
    }

    // Another program's writes, on a connection of its own.
    void otherProgram(const QString &sql) const
    {
        if (sql.isEmpty())
            return;
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        const int done = sqlite3_exec(other, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_close_v2(other);
        QCOMPARE(done, SQLITE_OK);
    }

    // One value as stored, for exact comparisons (quote() tells NULL from empty text).
    QString stored(const QString &sql, const QVariantList &params = {}) const
    {
        return db.scalar(sql, params)->toString();
    }

private:
    TestFolder m_folder;
    QString m_path;

public:
    Database db;
};

// The rows of a test that a catalogue which cannot be read is never taken for one without
// rows: its tables dropped, or its file garbage.
inline void unreadableCatalogues()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("tables dropped") << int(Catalogue::TablesDropped);
    QTest::newRow("file replaced by garbage") << int(Catalogue::FileGarbage);
}
