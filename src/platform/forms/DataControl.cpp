#include "DataControl.h"

#include "platform/db/DateText.h"
#include "platform/db/NumberText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

DataControl::DataControl(QObject *parent, const QString &name) : QObject(parent) { setObjectName(name); }

void DataControl::bind(QWidget *control, const QString &field, Kind kind, Typing typing)
{
    m_bindings.append({control, field, kind, typing.in, typing.stored, typing.shownFromRow, QString(), false, {}});
}

QString DataControl::textOf(const QWidget *control)
{
    if (auto *e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(control))
        return t->toPlainText();
    return QString();
}

void DataControl::setTextOf(QWidget *control, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(control)) {
        e->setText(text);
        e->home(false); // a value wider than its box shows from its first character
    } else if (auto *l = qobject_cast<QLabel *>(control)) {
        l->setText(text);
    } else if (auto *t = qobject_cast<QPlainTextEdit *>(control)) {
        t->setPlainText(text);
    } else if (auto *c = qobject_cast<QComboBox *>(control)) {
        // A list typed in: on the entry written so, or none, the text as given.
        c->setCurrentIndex(c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        c->setEditText(text);
    }
}

void DataControl::show(Binding &b, const QVariant &value)
{
    const QString text = display(value, b.kind);
    b.seen = value;
    b.shown = text;
    b.cut = false;
    if (!b.control)
        return;
    setTextOf(b.control, text);
    // What the control holds, not what it was given: a box shorter than a stored value
    // holds its start, and a save that leaves that untouched must not write the start back
    // in place of the whole value.
    b.shown = textOf(b.control);
    b.cut = b.shown != text;
}

bool DataControl::untouched(const Binding &b, const QString &text)
{
    // The start of a long value that ends in a blank loses it when its box is left (every
    // text box trims itself): still no change of the user's.
    return text == b.shown || (b.cut && text == b.shown.trimmed());
}

QString DataControl::display(const QVariant &value, Kind kind) const
{
    if (value.isNull() || !value.isValid())
        return QString();
    switch (kind) {
    case Kind::Date: return DateText::isoToShort(value.toString());
    case Kind::Number: return NumberText::numberText(value);
    case Kind::Text: return value.toString();
    }
    return value.toString();
}

Outcome DataControl::Refresh()
{
    m_rs = Recordset();
    m_entry = Entry::None; // the rows read again: no entry is under way on them
    Result<Database> db = Database::open(m_databaseName);
    if (!db) {
        m_db = Database();
        return db.error();
    }
    m_db = std::move(db).value();
    Result<Recordset> rs = Recordset::open(m_db, m_source);
    if (!rs)
        return rs.error();
    m_rs = std::move(rs).value();
    if (!m_rs.hasCurrent())
        clearControls();
    showCurrent();
    return {};
}

bool DataControl::hasRow() const { return m_entry != Entry::Adding && m_rs.isOpen() && m_rs.hasCurrent(); }

QVariant DataControl::value(const QString &column) const { return hasRow() ? m_rs.value(column) : QVariant(); }

QString DataControl::text(const QString &column) const { return hasRow() ? m_rs.text(column) : QString(); }

QVariant DataControl::rowId() const { return hasRow() ? m_rs.bookmark() : QVariant(); }

Result<int> DataControl::rowCount()
{
    if (!m_rs.isOpen())
        return 0;
    return m_rs.recordCount();
}

Result<DataControl::Found> DataControl::rereadAt(const QString &idField, const QVariant &id, IfGone ifGone)
{
    if (const Outcome opened = Refresh(); !opened)
        return opened.error();
    if (!m_rs.hasCurrent())
        return Found::NoRows;
    const Result<bool> found = id.isValid() ? findEqual(idField, id) : Result<bool>(true);
    if (!found.ok())
        return found.error();
    if (*found)
        return Found::Row;
    if (ifGone == IfGone::ShowFirst)
        return Found::Gone;
    clearControls();
    // The moves go on from where the record stood, to its neighbours.
    m_rs.standWhereGone(id.toLongLong());
    return Found::Gone;
}

void DataControl::clearControls()
{
    for (Binding &b : m_bindings)
        if (b.fromRow)
            show(b, QVariant());
}

void DataControl::showCurrent()
{
    const bool adding = m_entry == Entry::Adding;
    if (m_rs.isOpen() && (m_rs.hasCurrent() || adding)) {
        for (Binding &b : m_bindings)
            if (b.fromRow)
                show(b, adding ? QVariant() : m_rs.value(b.field));
    }
    emit Reposition();
}

void DataControl::showValues(const ColumnValues &values)
{
    for (Binding &b : m_bindings) {
        if (b.fromRow)
            continue;
        const auto value = std::find_if(values.cbegin(), values.cend(),
                                        [&b](const auto &field) { return field.first == b.field; });
        show(b, value != values.cend() ? value->second : QVariant());
    }
}

Outcome DataControl::shown(Outcome moved)
{
    showCurrent();
    return moved;
}

Outcome DataControl::moveBy(Outcome (Recordset::*go)(), bool (Recordset::*offEnd)() const)
{
    // Only a move that goes somewhere leaves the row an entry was on: one refused at the
    // end the set stands off keeps it.
    if (m_rs.isOpen() && !(offEnd && (m_rs.*offEnd)()))
        m_entry = Entry::None;
    return shown((m_rs.*go)());
}

Outcome DataControl::moveFirst() { return moveBy(&Recordset::moveFirst); }

Outcome DataControl::moveLast() { return moveBy(&Recordset::moveLast); }

Outcome DataControl::moveNext() { return moveBy(&Recordset::moveNext, &Recordset::isEof); }

Outcome DataControl::movePrevious() { return moveBy(&Recordset::movePrevious, &Recordset::isBof); }

Result<bool> DataControl::findEqual(const QString &column, const QVariant &value, Recordset::Compare compare)
{
    const Outcome ran = m_rs.findEqual(column, value, compare);
    if (!ran)
        return ran.error();
    if (m_rs.noMatch())
        return false;
    showCurrent();
    return true;
}

Outcome DataControl::toEnd(Outcome (DataControl::*move)())
{
    // A set that is empty has no end row; one that could not be counted is tried.
    const Result<int> count = m_rs.recordCount();
    if (count.ok() && *count == 0)
        return {};
    return (this->*move)();
}

Outcome DataControl::step(Outcome (DataControl::*move)(), bool (Recordset::*offEnd)() const,
                          Outcome (DataControl::*back)())
{
    if ((m_rs.*offEnd)())
        return {};
    if (const Outcome moved = (this->*move)(); !moved)
        return moved;
    return (m_rs.*offEnd)() ? (this->*back)() : Outcome();
}

Outcome DataControl::firstRecord() { return toEnd(&DataControl::moveFirst); }

Outcome DataControl::previousRecord()
{
    return step(&DataControl::movePrevious, &Recordset::isBof, &DataControl::moveFirst);
}

Outcome DataControl::nextRecord() { return step(&DataControl::moveNext, &Recordset::isEof, &DataControl::moveLast); }

Outcome DataControl::lastRecord() { return toEnd(&DataControl::moveLast); }

Outcome DataControl::addNew()
{
    if (!m_rs.isOpen())
        return DbError::make(DbError::ObjectNotSet);
    m_entry = Entry::Adding;
    showCurrent();
    return {};
}

Outcome DataControl::edit()
{
    if (const Outcome current = m_rs.currentRow(); !current)
        return current;
    m_entry = Entry::Editing;
    // An edit starts from what is stored: text that reached a bound control while the row
    // was only shown is dropped here, so that nothing is kept or derived from it.
    for (Binding &b : m_bindings)
        if (b.fromRow)
            show(b, m_rs.value(b.field));
    return {};
}

QString DataControl::typedText(const Binding &b)
{
    const QString text = textOf(b.typedIn ? b.typedIn : b.control);
    return b.stored ? b.stored(text) : text;
}

Result<QVariant> DataControl::valueOf(const Binding &b, const QString &text)
{
    switch (b.kind) {
    case Kind::Date: {
        const auto iso = DateText::shortToIso(text);
        if (!iso) // a text that is not a whole date is never stored as one
            return DbError::make(DbError::General, QStringLiteral("'%1' is not a date").arg(text));
        return iso->isEmpty() ? QVariant() : QVariant(*iso);
    }
    case Kind::Number: {
        // Likewise a text that is not one number never reaches a number column, where the
        // engine would keep it as text ("8.5.5").
        const auto number = NumberText::numberValue(text);
        if (!number)
            return DbError::make(DbError::General, QStringLiteral("'%1' is not a number").arg(text));
        return *number;
    }
    case Kind::Text: break;
    }
    return text.isEmpty() ? QVariant() : QVariant(text);
}

Result<ColumnValues> DataControl::collect() const
{
    const bool adding = m_entry == Entry::Adding;
    ColumnValues typed;
    for (const Binding &b : m_bindings) {
        if (!b.control)
            continue;
        const QString text = typedText(b);
        if (!adding && b.fromRow && untouched(b, text))
            continue; // untouched: the stored value stays as it is
        if ((adding || !b.fromRow) && text.isEmpty())
            continue;
        const Result<QVariant> value = valueOf(b, text);
        if (!value)
            return value.error();
        typed.append({b.field, *value});
    }
    return typed;
}

ColumnValues DataControl::changedAsShown() const
{
    ColumnValues shown;
    if (m_entry != Entry::Editing)
        return shown;
    for (const Binding &b : m_bindings)
        if (b.control && b.fromRow && !untouched(b, typedText(b)))
            shown.append({b.field, b.seen});
    return shown;
}

Result<QList<DataControl::StoredOver>> DataControl::rereadUnderEntry(TypedAgainst against)
{
    if (!m_rs.isOpen())
        return DbError::make(DbError::ObjectNotSet);
    if (const Outcome read = m_rs.setBookmark(m_rs.bookmark()); !read)
        return read.error();
    QList<StoredOver> both;
    for (Binding &b : m_bindings) {
        if (!b.control || !b.fromRow)
            continue;
        const QVariant value = m_rs.value(b.field);
        // Compared as shown: a box holds the start of a long value, and the same amount
        // may come back as another type.
        const QString stored = display(value, b.kind);
        const bool changed = stored != display(b.seen, b.kind);
        const QString typed = typedText(b);
        if (untouched(b, typed)) {
            if (!changed)
                continue; // the box stays as it is, the cursor where it stands
            show(b, value);
            // A list typed in during the entry stands for the box: it shows the value too.
            if (b.typedIn)
                setTextOf(b.typedIn, b.shown);
            continue;
        }
        if (changed && stored != typed)
            both << StoredOver{b.control, stored};
        if (against == TypedAgainst::StoredNow) {
            b.seen = value;
            b.shown = stored;
            b.cut = false;
        }
    }
    return both;
}

void DataControl::endEntry()
{
    m_entry = Entry::None;
    showCurrent();
}
