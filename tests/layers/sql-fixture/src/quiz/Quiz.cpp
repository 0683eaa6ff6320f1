// Comments are no code: db.exec("SELECT * FROM Quiz WHERE ID = ?");
/* db.exec("DELETE FROM Quiz");
   db.exec("DROP TABLE Scores"); */
const qint64 big = 1'000'000; // no character literal
QString messages()
{
    // The program's own words, upper case and all, are no SQL.
    return QStringLiteral("Select a file, or press Cancel to drop it.\n")
           + QStringLiteral("The selected .mdb file is NOT a Quiz Database.")
           + QStringLiteral("Choose \"from\" the list; UPDATED where ORDERED.")
           + QLatin1String("STOP WASTING MY TIME!  YOU GOT THEM ALL WRONG!");
}
QString stray(int id)
{
    db.exec(QStringLiteral("UPDATE Quiz SET Used = 0")); /* a comment after it */
    const QString link = QStringLiteral("see http://example.org/"), gone = QStringLiteral("DELETE FROM Scores");
    const QChar quote = u'"'; const QString where = QStringLiteral("Winner = ?");
    return QStringLiteral("SELECT Question "
                          "FROM Quiz ORDER BY ID");
}
