// A pattern matching text that opens with SELECT, with two fixed strings beside it.
static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\b"));
QString why() { return QStringLiteral("the \"sql\" is not a SELECT"); }
QString stray() { return QStringLiteral("SELECT * FROM Albums"); }
