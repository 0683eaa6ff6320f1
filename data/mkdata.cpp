// Builds the files shipped in the program folder from the SQL in data/: the empty
// catalogue template, the sample catalogue and the default quiz. The sample's sound-alike
// codes are computed by the program's own SoundexCode, exactly as its windows would.

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "shell/CatalogIndexes.h"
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

// mkdata OUT SCRIPT... : runs each SQL script on a new file OUT, then fills the Soundex
// columns of every catalogue table the file has that keeps one.
int main(int argc, char **argv)
{
    if (argc < 3)
        return fail(QStringLiteral("usage: mkdata OUT SCRIPT..."));
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString temp = out + QStringLiteral(".part");
    QFile::remove(temp);
    {
        const Result<Database> made = Database::create(temp);
        if (!made)
            return fail(made.error().text);
        const Database db = *made;
        Transaction tx(db);
        for (int i = 2; i < argc; ++i) {
            QFile script(QString::fromLocal8Bit(argv[i]));
            if (!script.open(QIODevice::ReadOnly))
                return fail(QStringLiteral("cannot read %1").arg(script.fileName()));
            if (const Outcome ran = db.execScript(QString::fromUtf8(script.readAll())); !ran)
                return fail(script.fileName() + QStringLiteral(": ") + ran.error().text);
        }
        if (const Outcome coded = LayoutStore(db).fillSoundex(); !coded)
            return fail(coded.error().text);
        // A catalogue ships with the indexes the program would add to it when opened.
        if (db.tableExists(Table::Albums).value_or(false))
            AddCatalogIndexes(db);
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
