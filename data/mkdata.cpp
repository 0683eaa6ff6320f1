// Builds the files shipped in the program folder: the empty catalogue template, the sample
// catalogue and the default quiz, each made from the description of its layout
// (stores/Tables.h) with the rows of the SQL in data/. The sample's columns worked out from
// other rows (its sound-alike codes by the program's own SoundexCode) are worked out exactly
// as its windows would, and it gets the seed rows the description gives (the standard
// reports) as a new catalogue does.

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "stores/LayoutStore.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString &what)
{
    std::fprintf(stderr, "mkdata: %s\n", qPrintable(what));
    return 1;
}

} // namespace

// mkdata OUT catalog|quiz [ROWS...] : makes a new file OUT with the catalogue's or the
// quiz file's layout, runs each script of rows on it, then works out the columns that follow
// from other rows and gives it what it lacks besides (the seed rows, the indexes a catalogue
// is given as it opens). A file made without rows (the template) stays without any.
int main(int argc, char **argv)
{
    const QString usage = QStringLiteral("usage: mkdata OUT catalog|quiz [ROWS...]");
    if (argc < 3)
        return fail(usage);
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString kind = QString::fromLocal8Bit(argv[2]);
    if (kind != QLatin1String("catalog") && kind != QLatin1String("quiz"))
        return fail(usage);
    const Schema::File file = kind == QLatin1String("quiz") ? Schema::File::Quiz : Schema::File::Catalog;
    const QString temp = out + QStringLiteral(".part");
    QFile::remove(temp);
    {
        const Result<Database> made = Database::create(temp);
        if (!made)
            return fail(made.error().text);
        const Database db = *made;
        const LayoutStore layout(db, file);
        Transaction tx(db);
        if (const Outcome laidOut = layout.create(); !laidOut)
            return fail(laidOut.error().text);
        for (int i = 3; i < argc; ++i) {
            QFile script(QString::fromLocal8Bit(argv[i]));
            if (!script.open(QIODevice::ReadOnly))
                return fail(QStringLiteral("cannot read %1").arg(script.fileName()));
            if (const Outcome ran = db.execScript(QString::fromUtf8(script.readAll())); !ran)
                return fail(script.fileName() + QStringLiteral(": ") + ran.error().text);
        }
        if (const Outcome worked = layout.fillWorkedOut(); !worked)
            return fail(worked.error().text);
        // A file with rows is made whole as an update makes it; every file ships with the
        // indexes the program would add to it when opened.
        if (argc > 3) {
            if (const Result<LayoutParts> whole = layout.upgrade(); !whole)
                return fail(whole.error().text);
        } else if (const Outcome built = layout.addIndexesBuiltAtOpen(); !built) {
            return fail(built.error().text);
        }
        if (const Result<LayoutParts> left = layout.missing(); !left || !left->isEmpty())
            return fail(QStringLiteral("%1 lacks part of its layout").arg(out));
        if (const Outcome committed = tx.commit(); !committed)
            return fail(committed.error().text);
        if (const Outcome vacuumed(db.exec(QStringLiteral("VACUUM"))); !vacuumed)
            return fail(vacuumed.error().text);
    }
    QFile::remove(out);
    if (!QFile::rename(temp, out))
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}
